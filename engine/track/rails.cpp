// Running rails.

#include "engine/track/rails.h"

#include <initializer_list>

#include "engine/track/color_ramp.h"
#include "engine/lifecycle/plugin.h"
#include "engine/style/style_table.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/tubes.h"

namespace engine {
namespace {

// The segment colour the rails (and spines) are drawn in.
constexpr int kRailColor = 0;

struct RailSweep {
  int sides;
  int divisor;
};

constexpr RailSweep kHighRails{5, 20};
constexpr RailSweep kMediumRails{4, 40};
constexpr RailSweep kLowRails{3, 160};
constexpr RailSweep kLowRailsDetailed{3, 80};

// The +x rail, then the -x rail, in the current segment's rail colour.
void drawRails(TrackObject& track, const TrackPoint* points, int count, const RailSweep& sweep) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) {
    return;
  }
  setColorRamp(track, segment->colors[kRailColor]);
  const StyleValues& values = styleValues();
  for (const float side : {1.0f, -1.0f}) {
    const Vector3 offset{side * values.railOffset, 0.0f, 0.0f};
    drawSegmentTube(track.colorRamp, offset, values.railRadius, points, count, sweep.sides, sweep.divisor);
  }
}

}  // namespace

void drawRailsHigh(TrackObject& track, const TrackPoint* points, int count) {
  drawRails(track, points, count, kHighRails);
}

void drawRailsMedium(TrackObject& track, const TrackPoint* points, int count) {
  drawRails(track, points, count, kMediumRails);
}

void drawRailsLow(TrackObject& track, const TrackPoint* points, int count) {
  const HostContext* host = hostContext();
  const bool detailed = host != nullptr && host->renderOptions != nullptr && host->renderOptions->trackDetail != 0;
  drawRails(track, points, count, detailed ? kLowRailsDetailed : kLowRails);
}

}  // namespace engine
