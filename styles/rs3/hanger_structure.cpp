// The hanger structure and the tie spine.

#include "styles/rs3/hanger_structure.h"

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"
#include "styles/rs3/side_tube_rails.h"
#include "styles/rs3/walk.h"

namespace rs3 {
namespace {

void drawInShade(ModelRole role, const TrackPoint& frame, const TrackObject& track, int shade) {
  // The shade indexes the colour ramp most recently set on the track, so callers must set the ramp
  // first.
  const Vector3& c = track.colorRamp.shades[shade];
  const float colour[3] = {c.x, c.y, c.z};
  engine::styleModel(role).drawModelInColor(frame, colour);
}

void drawStructure(const HangerStructure& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || points == nullptr || count <= 0) return;
  engine::setColorRamp(track, segment->colors[block.spineColor]);
  engine::drawSegmentTube(track.colorRamp, block.spineOffset, block.spineRadius, points, count, block.spineSides,
                          block.spineDivisor);
  // Must follow the spine drawing: ties, hangers and plates all read track.colorRamp, so this
  // switches them to the model colour.
  engine::setColorRamp(track, segment->colors[block.modelColor]);

  const float step = walkStep(count, block.spacing);
  // Walks stop below count + endMargin. For example, count 200 with margin 20 samples up to 220,
  // and snapToLastPoint maps the samples near the end onto the last point.
  const float bound = static_cast<float>(count) + static_cast<float>(block.endMargin);
  auto sampleAt = [&](float pos, int& k, int& shade) {
    k = engine::snapToLastPoint(engine::sampleIndex(pos), count, block.endMargin);
    shade = engine::shadeIndex(pos, k, count);
  };

  // Ties from the step on, each with its hanger dropped below it.
  walkPositions(step, step, bound, [&](float pos) {
    int k, shade;
    sampleAt(pos, k, shade);
    drawInShade(block.tie, points[k], track, shade);
    if (block.hanger == ModelRole::None) return;
    TrackPoint hung = points[k];
    Vector3 below{0.0f, -hangerDrop(points[k]), 0.0f};
    // The hanger drop is turned by the point's bank and added to its position, giving the hung
    // point.
    engine::toWorldPoint(points[k], below, points[k].position, points[k].bank);
    hung.position = below;
    drawInShade(block.hanger, hung, track, shade);
  });

  // Plates from point 0 on, the counter carried across segments.
  const engine::RenderOptions* options = engine::renderOptions();
  // Compared unsigned, so null options count as detail 0 and a negative support detail passes
  // every threshold.
  const unsigned detail = options != nullptr ? static_cast<unsigned>(options->supportDetail) : 0u;
  if (detail < static_cast<unsigned>(block.plateDetail)) return;
  // Points into the track, so the count carries on from the previous segment instead of restarting
  // at each one.
  int& counter = block.counter == PlateCounter::High ? track.highPlateCount : track.mediumPlateCount;
  walkPositions(0.0f, step, bound, [&](float pos) {
    int k, shade;
    sampleAt(pos, k, shade);
    // With plateAfter 6, a plate falls on every seventh sample, and the counter then restarts at
    // 0.
    if (++counter > block.plateAfter) {
      drawInShade(block.plate, points[k], track, shade);
      counter = 0;
    }
  });
}

}  // namespace

void drawHangerStructureHigh(const HangerStructure& block, TrackObject& track, const TrackPoint* points, int count) {
  // Both entry points share one body; the block alone decides the hangers, the models and the
  // counter used.
  drawStructure(block, track, points, count);
}

void drawTieSpineStructureMedium(const HangerStructure& block, TrackObject& track, const TrackPoint* points,
                                 int count) {
  drawStructure(block, track, points, count);
}

}  // namespace rs3
