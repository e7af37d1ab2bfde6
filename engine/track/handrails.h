#pragma once
// Tube handrails of the walkway (walkway details 1 and 2): a vertical post at
// every panel boundary and three rails along the post tops, all polyline tubes,
// so in the shadow pass they cast shadow triangles. Walkway rules: walkways.h.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

struct Handrail {
  float x;            // at +-x on the flagged sides
  float anchorLift;   // the anchor a lies this far above the placed point (world y)
  int sides;
  float radius;
  bool bothSides = false;  // a walkway on either side gets both handrails, -x first
};

void drawHandrail(const Handrail& block, TrackObject& track, const TrackPoint* points, int count);

// rs5's handrails: posts from 1 to 6 above the walkway point, rails at 6, 4.6, 3.2.
namespace handrail {
inline constexpr Handrail kHigh{7.125f, 1.0f, 5, 0.1f};
inline constexpr Handrail kMedium{7.125f, 1.0f, 4, 0.1f};
inline constexpr Handrail kLow{7.125f, 1.0f, 3, 0.1f};
}  // namespace handrail

}  // namespace engine
