// Track-point lookup: the frame at a (segment, point) address anywhere on the
// track, crossing segment ends and resolving the station segment and the
// shifted segment to where their pieces really lie.
#pragma once

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

// Writes the frame at point `point` of segment `segment` of the ride into
// `frame`. Points past a segment's end run on into the next segments, points
// below 1 back into the previous ones, wrapping between the last segment and
// segment 1. pathFlag picks the second path of a sliding or rolling station.
// Returns false, leaving `frame` unchanged, for an address outside the track:
// no segments, a segment outside 1..segmentCount-1, or a walk that meets a
// segment with fewer than two points or reads one without points. Within the
// track, an empty station piece or an unknown station kind also leaves the
// frame as it was.
bool lookUpTrackFrame(const RideRecord& ride, int pathFlag, int segment, int point, TrackPoint& frame);

// The track object's form: leaves the result in TrackObject::currentFrame,
// reading the ride and path flag of the object.
inline bool trackFrameAt(TrackObject& track, int segment, int point) {
  return track.ride && lookUpTrackFrame(*track.ride, track.pathFlag, segment, point, track.currentFrame);
}

}  // namespace engine
