// The tube spine at one detail level.

#include "styles/rs4/tube_spine.h"

#include "engine/lifecycle/host_context.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"
#include "styles/rs4/ties.h"

namespace rs4 {

namespace {

// Fills the ramp from a colour entry of the current segment; false without one.
bool setRamp(engine::TrackObject& track, int entry) {
  // The segment is looked up again on every call, so the ramp follows whichever segment
  // track.currentSegment names at that moment. A missing segment, or an entry outside 0 to
  // kSegmentColorCount - 1, leaves the ramp as it was.
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || entry < 0 || entry >= engine::kSegmentColorCount) return false;
  engine::setColorRamp(track, segment->colors[entry]);
  return true;
}

}  // namespace

void drawTubeSpineStructure(const TubeSpine& block, engine::TrackObject& track, const engine::TrackPoint* points,
                            int count) {
  if (points == nullptr || count <= 0 || !setRamp(track, block.tubeColor)) return;
  int sides = block.sides;
  int sampling = block.sampling;
  // Only kTubeSpineLow sets this flag. With no render options, or with support detail 0, it draws
  // 3 sides at sampling 160 instead of 4 sides at 80.
  if (block.followsSupportDetail) {
    const engine::RenderOptions* options = engine::renderOptions();
    if (options == nullptr || options->supportDetail == 0) {
      sides = block.plainSides;
      sampling = block.plainSampling;
    }
  }
  engine::drawSegmentTube(track.colorRamp, block.offset, block.radius, points, count, sides, sampling);

  if (!setRamp(track, block.tieColor)) return;
  const engine::Model& tie = engine::styleModel(block.tie);
  // The ties read the ramp after it has been refilled from the tie colour, so they take that
  // colour's shades, not the tube's.
  walkTies(count, block.tieSampling, [&](const TieSample& sample) {
    const engine::Vector3& c = track.colorRamp.shades[sample.shade];
    const float rgb[3] = {c.x, c.y, c.z};
    tie.drawModelInColor(points[sample.index], rgb);
  });
}

}  // namespace rs4
