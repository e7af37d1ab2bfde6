#pragma once
// Side-tube rails: the engine's two running rails flanked by a thin tube on
// each side that hangs lower where the track's second angle is large (the
// hanger drop). The side tubes are swept by a sweep of their own, since
// their offset changes from ring to ring: a strip at every sample, also where
// the ring has not moved, and the last sample snapped to the last point once
// it passes count - snapMargin.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/rails.h"

namespace rs3 {

using engine::TrackObject;
using engine::TrackPoint;

// A track point's second angle folded into 0..180 degrees; a value that is
// not finite counts as 0.
float foldedSecondAngle(float degrees);
// How far the side tubes, hangers and front bogies hang below a point:
// 2 sin(a / 2) of its folded second angle a (0 at 0 degrees, 2 at 180).
float hangerDrop(const TrackPoint& point);

struct SideTubes {
  float x;                // tubes at -x (drawn first), then +x
  float radius;
  int sides;
  int divisor;            // a ring about every `divisor` points
  int detailedDivisor;    // with the track-detail option on, when not 0
  int snapMargin;         // an index past count - snapMargin becomes the last point
  int color;              // segment colour entry of the tubes
};

struct SideTubeRails {
  engine::RailSweep rails;
  SideTubes tubes;
};

// The running rails (engine::drawRails), then the two side tubes.
void drawSideTubeRails(const SideTubeRails& block, TrackObject& track, const TrackPoint* points, int count);

// rs3's three lists.
inline constexpr SideTubeRails kSideTubeRailsHigh{engine::kHighRails, {3.375f, 0.2f, 5, 20, 0, 20, 1}};
inline constexpr SideTubeRails kSideTubeRailsMedium{engine::kMediumRails, {3.375f, 0.2f, 4, 40, 0, 20, 1}};
inline constexpr SideTubeRails kSideTubeRailsLow{engine::kLowRails, {3.375f, 0.2f, 3, 160, 80, 20, 1}};

}  // namespace rs3
