#pragma once
// The running rails: two segment tubes, one each side of the track centre at
// the style's rail offset, coloured from the segment's rail colour. Every
// segment list starts with them; one builder per detail level.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

// High list: 5-sided tubes with a ring about every 20 points.
void drawRailsHigh(TrackObject& track, const TrackPoint* points, int count);
// Medium list: 4 sides, about every 40 points.
void drawRailsMedium(TrackObject& track, const TrackPoint* points, int count);
// Low list: 3 sides, about every 160 points (80 with the track-detail option).
void drawRailsLow(TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
