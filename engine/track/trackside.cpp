// Trackside models along a segment, and the tyre matrices of the tyre pairs.

#include "engine/track/trackside.h"

#include <cstdlib>

#include "engine/track/color_ramp.h"
#include "engine/resources/model.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/style/style_table.h"
#include "engine/lifecycle/track_object.h"

namespace engine {
namespace {

// The segment colour the trackside models are drawn in.
constexpr int kTracksideColor = 2;
// Samples stop this many points before the segment's end.
constexpr int kTracksideEndMargin = 24;
// A sample looks toward the next sample; one within this many points of the
// end looks toward the last point.
constexpr int kDirectionEndMargin = 10;

constexpr int kNoPhase = -1;
// No model: resolves to no object.
constexpr ModelRole kNoModel = ModelRole::Count;

constexpr int kTyresPerPair = 2;

// Sampling spacings: every trackside builder samples about every 40 points,
// but the low drive wheels every 80.
constexpr int kModelSpacing = 40;
constexpr int kLowDriveWheelSpacing = 80;

// A model drawn at the samples of one model phase.
struct Placement {
  int phase;
  ModelRole role;
};

// What one trackside builder draws.
struct TracksideRun {
  int spacing;        // sampling spacing N
  int lastPhase;      // the model phase runs 0..lastPhase
  Placement first;
  Placement second;
  int tyrePhase;      // samples of this phase get a tyre pair (kNoPhase: none)
  int tyreMode;
};

constexpr Placement kNothing{kNoPhase, kNoModel};

constexpr TracksideRun run(int spacing, int lastPhase, Placement first, Placement second = kNothing) {
  return {spacing, lastPhase, first, second, kNoPhase, kTyreModeDrive};
}

constexpr TracksideRun tyreRun(int lastPhase, Placement first, Placement second, int tyrePhase, int tyreMode) {
  return {kModelSpacing, lastPhase, first, second, tyrePhase, tyreMode};
}

ModelRole gradedRole(int grade, ModelRole low, ModelRole medium, ModelRole high) {
  switch (grade) {
    case 0: return low;
    case 1: return medium;
    case 2: return high;
    default: return kNoModel;
  }
}

ModelRole brakeRole(int grade) {
  return gradedRole(grade, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh);
}

ModelRole linearMotorRole(int grade) {
  return gradedRole(grade, ModelRole::LinearMotorLow, ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh);
}

// One sample of the walk.
struct TracksideSample {
  TrackPoint frame;  // point `index`, its axes turned toward the next sample
  int index;
  int shade;
  int phase;         // the model phase at this sample
};

// Walks the samples t = 0, step, 2 step ... below count - 24 and advances the
// model phase after each. Too few points for one step: no samples.
template <typename Visit>
void walkSamples(TrackObject& track, const TrackPoint* points, int count, const TracksideRun& run, Visit&& visit) {
  if (points == nullptr || sampleCount(count, run.spacing) == 0) {
    return;
  }
  const float step = sampleStep(count, run.spacing);
  const float limit = static_cast<float>(count - kTracksideEndMargin);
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
    track.modelPhase = track.modelPhase >= run.lastPhase ? 0 : track.modelPhase + 1;
  }
}

void drawInShade(ModelRole role, const TrackPoint& frame, const Vector3& shade) {
  if (role == kNoModel) {
    return;
  }
  const float colour[3] = {shade.x, shade.y, shade.z};
  styleModel(role).drawModelInColor(frame, colour);
}

// Fills the ramp from the segment's trackside colour and draws the run's
// models; returns how many samples got a tyre pair's wheel base.
int drawRunModels(TrackObject& track, const TrackPoint* points, int count, const TracksideRun& run) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) {
    return 0;
  }
  setColorRamp(track, segment->colors[kTracksideColor]);
  int wheelBases = 0;
  walkSamples(track, points, count, run, [&](const TracksideSample& sample) {
    const Vector3& shade = track.colorRamp.shades[sample.shade];
    for (const Placement& placement : {run.first, run.second}) {
      if (sample.phase == placement.phase) {
        drawInShade(placement.role, sample.frame, shade);
      }
    }
    if (sample.phase == run.tyrePhase) {
      ++wheelBases;
    }
  });
  return wheelBases;
}

// The placements of one tyre pair at a sample: each tyre offset (the -x tyre,
// then the +x one) turned into the world by the sample's track point and added
// to the sample frame's position.
void placeTyrePair(const TrackPoint& point, const TrackPoint& frame, Matrix4* out) {
  const StyleValues& values = styleValues();
  for (int tyre = 0; tyre < kTyresPerPair; ++tyre) {
    Vector3 offset = values.tyrePairOffsets[tyre];
    toWorldDirection(point, offset, point.bank);
    TrackPoint placed = frame;
    placed.position = placed.position + offset;
    matrixFromFrame(placed, out[tyre]);
  }
}

// Draws the run's models, then replaces the segment's tyre matrices with one
// pair per wheel base, walking the same samples again without drawing.
void drawWithTyrePairs(TrackObject& track, const TrackPoint* points, int count, const TracksideRun& run) {
  const int segment = track.currentSegment;
  if (segment < 0 || segment >= kMaxSegments) {
    return;
  }
  const int phaseBefore = track.modelPhase;
  const int wheelBases = drawRunModels(track, points, count, run);
  const int phaseAfter = track.modelPhase;
  track.freeTyreMatrices(segment);
  // No wheel base: no tyres, the pair count and mode keep their old values,
  // and the phase stays where the pass left it, so that a run of short tyre
  // segments, each with a sample or two, still gets its wheel bases in turn.
  if (wheelBases == 0) {
    return;
  }
  const int matrixCount = wheelBases * kTyresPerPair;
  auto* matrices = static_cast<Matrix4*>(std::malloc(sizeof(Matrix4) * matrixCount));
  if (matrices == nullptr) {
    return;
  }
  track.tyreMatrices[segment] = matrices;
  track.tyrePairCounts[segment] = wheelBases;
  track.tyreModes[segment] = run.tyreMode;
  track.modelPhase = phaseBefore;
  int placed = 0;
  walkSamples(track, points, count, run, [&](const TracksideSample& sample) {
    if (sample.phase == run.tyrePhase && placed < matrixCount) {
      placeTyrePair(points[sample.index], sample.frame, matrices + placed);
      placed += kTyresPerPair;
    }
  });
  track.modelPhase = phaseAfter;
}

}  // namespace

void drawBrakes(TrackObject& track, const TrackPoint* points, int count, int grade) {
  drawRunModels(track, points, count, run(kModelSpacing, 3, {0, brakeRole(grade)}));
}

void drawLinearMotors(TrackObject& track, const TrackPoint* points, int count, int grade) {
  drawRunModels(track, points, count, run(kModelSpacing, 3, {0, linearMotorRole(grade)}));
}

void drawDriveWheelsHigh(TrackObject& track, const TrackPoint* points, int count) {
  drawWithTyrePairs(track, points, count, tyreRun(1, {0, ModelRole::DriveWheelBase}, kNothing, 0, kTyreModeDrive));
}

void drawDriveWheelsMedium(TrackObject& track, const TrackPoint* points, int count) {
  drawRunModels(track, points, count, run(kModelSpacing, 1, {0, ModelRole::DriveWheelMedium}));
}

void drawDriveWheelsLow(TrackObject& track, const TrackPoint* points, int count) {
  drawRunModels(track, points, count, run(kLowDriveWheelSpacing, 1, {0, ModelRole::DriveWheelLow}));
}

void drawBrakesAndWheelsHigh(TrackObject& track, const TrackPoint* points, int count, int grade) {
  drawWithTyrePairs(track, points, count,
                    tyreRun(3, {0, brakeRole(grade)}, {2, ModelRole::DriveWheelBase}, 2, kTyreModeDrive));
}

void drawBrakesAndWheelsMedium(TrackObject& track, const TrackPoint* points, int count, int grade) {
  drawRunModels(track, points, count, run(kModelSpacing, 3, {0, brakeRole(grade)}, {2, ModelRole::DriveWheelMedium}));
}

void drawBrakesAndWheelsLow(TrackObject& track, const TrackPoint* points, int count, int grade) {
  drawRunModels(track, points, count, run(kModelSpacing, 3, {0, brakeRole(grade)}, {2, ModelRole::DriveWheelLow}));
}

void drawLiftWheelsHigh(TrackObject& track, const TrackPoint* points, int count) {
  drawWithTyrePairs(track, points, count, tyreRun(1, {0, ModelRole::LiftWheelBase}, kNothing, 0, kTyreModeLift));
}

void drawLiftWheelsMedium(TrackObject& track, const TrackPoint* points, int count) {
  drawRunModels(track, points, count, run(kModelSpacing, 1, {0, ModelRole::LiftWheelMedium}));
}

void drawLiftWheelsLow(TrackObject& track, const TrackPoint* points, int count) {
  drawRunModels(track, points, count, run(kModelSpacing, 1, {0, ModelRole::LiftWheelLow}));
}

}  // namespace engine
