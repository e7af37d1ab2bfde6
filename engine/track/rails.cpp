// Running rails.

#include "engine/track/rails.h"

#include <initializer_list>

#include "engine/lifecycle/plugin.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"

namespace engine {
namespace {

// The segment colour the rails (and spines) are drawn in.
constexpr int kRailColor = 0;

// True only when render options exist and have track detail non-zero; without options the plain
// divisor is used.
bool trackDetailOn() {
  const RenderOptions* options = renderOptions();
  return options != nullptr && options->trackDetail != 0;
}

}  // namespace

void drawRails(const RailSweep& sweep, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) {
    return;
  }
  setColorRamp(track, segment->colors[kRailColor]);
  // The detailed divisor applies only when the sweep has one and the option is on: kLowRails rings
  // about every 80 points with detail and every 160 without, while kHighRails stays at 20.
  const int divisor = sweep.detailedDivisor != 0 && trackDetailOn() ? sweep.detailedDivisor : sweep.divisor;
  for (const float side : {1.0f, -1.0f}) {
    // The offset is along local x: +2, then -2 for rs5.
    const Vector3 offset{side * sweep.offset, 0.0f, 0.0f};
    drawSegmentTube(track.colorRamp, offset, sweep.radius, points, count, sweep.sides, divisor);
  }
}

}  // namespace engine
