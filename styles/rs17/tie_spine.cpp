// The tie spine at three detail levels.

#include "styles/rs17/tie_spine.h"

#include <limits>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"

namespace rs17 {
namespace {

// The step of a walk of base `spacing`: count / n, or unbounded when the
// segment is too short for one sample (n = 0), so that a walk from 0 visits
// position 0 only and a walk from the step visits nothing.
float walkStep(int count, int spacing) {
  const int n = engine::sampleCount(count, spacing);
  if (n == 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(count) / static_cast<float>(n);
}

struct Sample {
  int index;
  int shade;
};

template <typename Visit>
void walk(float first, float step, int count, Visit&& visit) {
  // Positions may run up to margin past the last point; for example with count 100 and step 40,
  // positions 40 and 80 are visited and 120 stops the loop because it is not below 120.
  const float bound = static_cast<float>(count + kTieSpineMargin);
  for (float pos = first; pos < bound; pos += step) {
    // An index that lands past count minus the margin is snapped to the last point, so the overrun
    // never reads beyond the array.
    const int k = engine::snapToLastPoint(engine::sampleIndex(pos), count, kTieSpineMargin);
    visit(Sample{k, engine::shadeIndex(pos, k, count)});
  }
}

void drawInShade(ModelRole role, const TrackObject& track, const TrackPoint& at, int shade) {
  // Reads the ramp most recently set by setColorRamp, so callers must set the model colour before
  // drawing.
  const Vector3& c = track.colorRamp.shades[shade];
  const float rgb[3] = {c.x, c.y, c.z};
  engine::styleModel(role).drawModelInColor(at, rgb);
}

const float* colorOf(const engine::SegmentRecord& segment, int entry) {
  // An out-of-range entry falls back to colour entry 0.
  return segment.colors[entry >= 0 && entry < engine::kSegmentColorCount ? entry : 0];
}

unsigned supportDetail() {
  const engine::RenderOptions* options = engine::renderOptions();
  // With no render options the detail is 0, so plates need a plateDetail of 0 and the low piece
  // takes its plain branch.
  return options != nullptr ? static_cast<unsigned>(options->supportDetail) : 0u;
}

void drawTies(ModelRole tie, int sampling, TrackObject& track, const TrackPoint* points, int count) {
  const float step = walkStep(count, sampling);
  // Ties start at one step, not 0, so a segment too short for a sample gets no tie.
  walk(step, step, count, [&](const Sample& s) { drawInShade(tie, track, points[s.index], s.shade); });
}

}  // namespace

void drawTieSpineStructure(const TieSpine& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || points == nullptr || count <= 0) return;
  // The spine ramp is set first, then replaced by the model ramp before the ties, because
  // drawInShade reads track.colorRamp.
  engine::setColorRamp(track, colorOf(*segment, block.spineColor));
  engine::drawSegmentTube(track.colorRamp, block.offset, block.radius, points, count, block.sides,
                          block.tubeSampling);
  engine::setColorRamp(track, colorOf(*segment, block.modelColor));
  drawTies(block.tie, block.tieSampling, track, points, count);

  if (supportDetail() < block.plateDetail) return;
  // The counter lives on the track object, so the plate rhythm carries across segments.
  int& counter = block.counter == PlateCounter::High ? track.highPlateCount : track.mediumPlateCount;
  walk(0.0f, walkStep(count, block.plateSampling), count, [&](const Sample& s) {
    // Pre-increment then reset: with plateAfter 6, samples one to six only count and the seventh
    // draws a plate.
    if (++counter > block.plateAfter) {
      drawInShade(block.plate, track, points[s.index], s.shade);
      counter = 0;
    }
  });
}

void drawTubeSpineStructureLow(const TubeSpineLow& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || points == nullptr || count <= 0) return;
  engine::setColorRamp(track, colorOf(*segment, block.spineColor));
  // At detail 0 the low piece draws only the plain tube and no ties.
  if (supportDetail() == 0) {
    engine::drawSegmentTube(track.colorRamp, block.offset, block.radius, points, count, block.plainSides,
                            block.plainSampling);
    return;
  }
  engine::drawSegmentTube(track.colorRamp, block.offset, block.radius, points, count, block.sides, block.sampling);
  engine::setColorRamp(track, colorOf(*segment, block.modelColor));
  drawTies(block.tie, block.tieSampling, track, points, count);
}

}  // namespace rs17
