// Tie rows.

#include "styles/rs12/ties.h"

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"

namespace rs12 {

// Picks the spacing by track detail, then draws the tie model at each sample, coloured by the ramp
// shade for that sample.
void drawTieRowStructure(const TieRow& block, engine::TrackObject& track, const engine::TrackPoint* points,
                         int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return;
  engine::setColorRamp(track, segment->colors[block.colorIndex]);
  const engine::RenderOptions* options = engine::renderOptions();
  // The detailed spacing applies only when it is set and track detail is 2. kTieRowLow sets it to
  // 0, so it always samples every 160.
  const int spacing =
      block.detailedSpacing > 0 && options && options->trackDetail == 2 ? block.detailedSpacing : block.spacing;
  // Returns before the model lookup when there are no points or no samples.
  if (points == nullptr || engine::sampleCount(count, spacing) == 0) return;
  const float step = engine::sampleStep(count, spacing);
  const engine::Model& tie = engine::styleModel(block.tie);
  // As with the walkways, `t` may run 20 past `count` and snapToLastPoint gets the same margin.
  for (float t = step; t < static_cast<float>(count + 20); t += step) {
    const int index = engine::snapToLastPoint(engine::sampleIndex(t), count, 20);
    const engine::Vector3& shade = track.colorRamp.shades[engine::shadeIndex(t, index, count)];
    const float colour[3] = {shade.x, shade.y, shade.z};
    tie.drawModelInColor(points[index], colour);
  }
}

}  // namespace rs12
