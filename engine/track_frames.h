// Track-point lookup: the frame at a (segment, point) address anywhere on the
// track, crossing segment ends and resolving the station segment and the
// shifted segment to where their pieces really lie.
#pragma once

#include "engine/host_records.h"
#include "engine/track_object.h"

namespace engine {

// Writes the frame at point `point` of segment `segment` of the ride into
// `frame`. Points past a segment's end run on into the next segments, points
// below 1 back into the previous ones, wrapping between the last segment and
// segment 1. pathFlag picks the second path of a sliding or rolling station.
// An address the track cannot resolve (no segments, a segment outside
// 1..segmentCount-1, a segment with fewer than two points or no points, an
// empty station piece, an unknown station kind) leaves `frame` unchanged.
void lookUpTrackFrame(const RideRecord& ride, int pathFlag, int segment, int point, TrackPoint& frame);

// The track object's form: leaves the result in TrackObject::currentFrame,
// reading the ride and path flag of the object.
inline void trackFrameAt(TrackObject& track, int segment, int point) {
  if (track.ride) lookUpTrackFrame(*track.ride, track.pathFlag, segment, point, track.currentFrame);
}

}  // namespace engine
