#pragma once
// The running rails: two segment tubes, one each side of the track centre,
// coloured from the segment's rail colour. Every segment list starts with them;
// the style binds drawRails once per list with that list's sweep.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

struct RailSweep {
  float offset;           // rails at x +-offset
  float radius;
  int sides;
  int divisor;            // a ring about every `divisor` points
  int detailedDivisor;    // with the track-detail option on, when not 0
};

// rs5's rails: 5 sides about every 20 points in the high list, 4 about every
// 40 in the medium list, 3 about every 160 (80 with the track-detail option)
// in the low list.
inline constexpr RailSweep kHighRails{2.0f, 0.25f, 5, 20, 0};
inline constexpr RailSweep kMediumRails{2.0f, 0.25f, 4, 40, 0};
inline constexpr RailSweep kLowRails{2.0f, 0.25f, 3, 160, 80};

// The +x rail, then the -x rail, in the current segment's rail colour.
void drawRails(const RailSweep& sweep, TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
