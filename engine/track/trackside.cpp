// Trackside models along a segment, and the tyre items of the high tyre builders.

#include "engine/track/trackside.h"

#include <cstdlib>

#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"

namespace engine {
namespace {

// The segment colour the trackside models are drawn in.
constexpr int kTracksideColor = 2;
// A sample looks toward the next sample; one within this many points of the
// end looks toward the last point.
constexpr int kDirectionEndMargin = 10;

ModelRole roleAtGrade(const TracksideModel& model, int grade) {
  if (!model.graded) return model.roles[0];
  return grade >= 0 && grade <= 2 ? model.roles[grade] : ModelRole::None;
}

// One sample of the walk.
struct TracksideSample {
  TrackPoint frame;  // point `index`, its axes turned toward the next sample
  int index;
  int shade;
  int phase;         // the model phase at this sample
};

// Walks the samples t = 0, step, 2 step ... below count - endMargin and
// advances the model phase after each. Too few points for one step: no samples.
template <typename Visit>
void walkSamples(TrackObject& track, const TrackPoint* points, int count, const TracksideRecipe& recipe,
                 Visit&& visit) {
  if (points == nullptr || sampleCount(count, recipe.spacing) == 0) {
    return;
  }
  const float step = static_cast<float>(count * recipe.stepMultiple) /
                     static_cast<float>(sampleCount(count, recipe.spacing));
  float limit = static_cast<float>(count - recipe.endMargin);
  if (recipe.marginAddsStep) limit -= step;
  for (float t = 0.0f; t < limit; t += step) {
    TracksideSample sample;
    sample.index = sampleIndex(t);
    const int ahead = snapToLastPoint(sampleIndex(t + step), count, kDirectionEndMargin);
    sample.frame = points[sample.index];
    frameFromDirectionUp(points[ahead].position - points[sample.index].position, sample.frame, points[ahead].up,
                         0.0f);
    sample.shade = shadeIndex(t, sample.index, count);
    sample.phase = track.modelPhase;
    visit(sample);
    track.modelPhase = track.modelPhase >= recipe.lastPhase ? 0 : track.modelPhase + 1;
  }
}

void drawAt(const TracksideModel& model, int grade, const TrackPoint& frame, const Vector3& shade) {
  const ModelRole role = roleAtGrade(model, grade);
  if (role == ModelRole::None) {
    return;
  }
  if (model.plainColors) {
    styleModel(role).drawModelAtFrame(frame, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  const float colour[3] = {shade.x, shade.y, shade.z};
  styleModel(role).drawModelInColor(frame, colour);
}

// Fills the ramp from the segment's trackside colour and draws the recipe's
// models; returns how many samples got a tyre item's wheel base.
int drawModels(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count, int grade) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) {
    return 0;
  }
  setColorRamp(track, segment->colors[kTracksideColor]);
  int wheelBases = 0;
  walkSamples(track, points, count, recipe, [&](const TracksideSample& sample) {
    const Vector3& shade = track.colorRamp.shades[sample.shade];
    for (const TracksideModel& model : recipe.models) {
      if (sample.phase == model.phase ||
          (sample.phase > model.phase && sample.phase < model.phase + model.phaseSpan)) {
        drawAt(model, grade, sample.frame, shade);
      }
    }
    if (sample.phase == recipe.tyres.phase) {
      ++wheelBases;
    }
  });
  return wheelBases;
}

// The placements of one tyre item at a sample: each tyre offset turned into
// the world by the sample's track point and added to the sample frame's
// position.
void placeTyreItem(const TyreItems& tyres, const TrackPoint& point, const TrackPoint& frame, Matrix4* out) {
  for (int tyre = 0; tyre < tyres.tyresPerItem; ++tyre) {
    Vector3 offset = tyres.offsets[tyre];
    toWorldDirection(point, offset, point.bank);
    TrackPoint placed = frame;
    placed.position = placed.position + offset;
    matrixFromFrame(placed, out[tyre]);
  }
}

// Draws the recipe's models, then replaces the segment's tyre matrices with one
// item per wheel base, walking the same samples again without drawing.
void drawWithTyreItems(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count,
                       int grade) {
  const int segment = track.currentSegment;
  if (segment < 0 || segment >= kMaxSegments) {
    return;
  }
  const TyreItems& tyres = recipe.tyres;
  const int phaseBefore = track.modelPhase;
  const int wheelBases = drawModels(recipe, track, points, count, grade);
  track.modelPhase = phaseBefore;
  track.freeTyreMatrices(segment);
  // No wheel base: no tyres, the item count and mode keep their old values,
  // and the phase stays where it was before the pass.
  if (wheelBases == 0 || tyres.tyresPerItem < 1 || tyres.tyresPerItem > 2) {
    return;
  }
  const int matrixCount = wheelBases * tyres.tyresPerItem;
  auto* matrices = static_cast<Matrix4*>(std::malloc(sizeof(Matrix4) * matrixCount));
  if (matrices == nullptr) {
    return;
  }
  track.tyreMatrices[segment] = matrices;
  track.tyrePairCounts[segment] = tyres.countsMatrices ? matrixCount : wheelBases;
  track.tyreModes[segment] = tyres.mode;
  track.tyreItemSizes[segment] = tyres.countsMatrices ? 1 : tyres.tyresPerItem;
  // The second pass advances the phase as the first did.
  int placed = 0;
  walkSamples(track, points, count, recipe, [&](const TracksideSample& sample) {
    if (sample.phase == tyres.phase && placed < matrixCount) {
      placeTyreItem(tyres, points[sample.index], sample.frame, matrices + placed);
      placed += tyres.tyresPerItem;
    }
  });
}

}  // namespace

void drawTrackside(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count,
                   int grade) {
  if (recipe.tyres.phase == kNoPhase) {
    drawModels(recipe, track, points, count, grade);
  } else {
    drawWithTyreItems(recipe, track, points, count, grade);
  }
}

void drawTracksideRun(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count) {
  drawTrackside(recipe, track, points, count, 0);
}

}  // namespace engine
