#pragma once
// Trackside models: brakes, linear motors, drive tyres and lift tyres placed
// along a segment at samples about every 40 (or 80) points. The track object's
// model phase, carried from sample to sample and segment to segment, decides
// which samples get a model, so a run of brake segments keeps one spacing.
//
// Every trackside builder is one recipe walked by drawTrackside: its spacing,
// its phase cycle, which model stands at which phase, and, for the high tyre
// builders, the tyre items it leaves in the segment's tyre matrices (one item
// per wheel base) for the per-frame track body to spin.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace engine {

constexpr int kNoPhase = -1;

// A model drawn at the samples of one model phase.
struct TracksideModel {
  int phase;             // kNoPhase: never
  ModelRole roles[3];    // by grade (0 low, 1 medium, 2 high) when graded
  bool graded;           // false: roles[0] at every grade
  bool plainColors;      // the model's own colours, not the segment's trackside shades
  int phaseSpan = 1;     // drawn at phases phase .. phase + phaseSpan - 1
};

inline constexpr TracksideModel kNoTracksideModel{kNoPhase, {ModelRole::None, ModelRole::None, ModelRole::None}, false,
                                           false};

// A model of one role at every grade.
constexpr TracksideModel tracksideModel(int phase, ModelRole role, bool plainColors = false) {
  return {phase, {role, role, role}, false, plainColors};
}

// A model by grade; a grade outside 0..2 draws no model (the phase still advances).
constexpr TracksideModel gradedModel(int phase, ModelRole low, ModelRole medium, ModelRole high,
                                     bool plainColors = false) {
  return {phase, {low, medium, high}, true, plainColors};
}

// The tyre items a high tyre builder leaves for the per-frame body.
struct TyreItems {
  int phase;             // samples of this phase get an item; kNoPhase: the builder leaves none
  TyreMode mode;
  int tyresPerItem;      // 2: a pair (the -x tyre, then the +x one); 1: a single tyre
  Vector3 offsets[2];    // each tyre from the sample frame, turned by the sample's point
  bool countsMatrices = false;  // the stored count is of matrices, each an item of its own
};

inline constexpr TyreItems kNoTyreItems{kNoPhase, kTyreModeDrive, 0, {}};

struct TracksideRecipe {
  int spacing;           // sampling spacing N
  int lastPhase;         // the model phase runs 0..lastPhase
  TracksideModel models[2];
  TyreItems tyres;
  int endMargin;         // samples stop this many points before the segment's end
  int stepMultiple = 1;  // samples lie stepMultiple * count / n apart (n from the spacing)
  bool marginAddsStep = false;  // samples also stop one step earlier
};

constexpr int kTracksideEndMargin = 24;

constexpr TracksideRecipe tracksideRun(int spacing, int lastPhase, TracksideModel first,
                                       TracksideModel second = kNoTracksideModel,
                                       TyreItems tyres = kNoTyreItems) {
  return {spacing, lastPhase, {first, second}, tyres, kTracksideEndMargin};
}

// Draws the recipe's models along the segment; a recipe with tyre items then
// replaces the segment's tyre matrices with one item per wheel base. `grade`
// picks the graded models' objects.
void drawTrackside(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count,
                   int grade);
// The same for an ungraded place (graded models draw their low object).
void drawTracksideRun(const TracksideRecipe& recipe, TrackObject& track, const TrackPoint* points, int count);

// rs5's trackside builders.
namespace trackside {

constexpr int kSpacing = 40;
constexpr int kLowDriveWheelSpacing = 80;

inline constexpr TracksideModel kBrakes =
    gradedModel(0, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh);
inline constexpr TracksideModel kLinearMotors =
    gradedModel(0, ModelRole::LinearMotorLow, ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh);

constexpr TyreItems tyrePairs(int phase, TyreMode mode) {
  return {phase, mode, 2, {Vector3{-0.5f, 0.425f, 1.55f}, Vector3{0.5f, 0.425f, 1.55f}}};
}

inline constexpr TracksideRecipe kBrakesRun = tracksideRun(kSpacing, 3, kBrakes);
inline constexpr TracksideRecipe kLinearMotorsRun = tracksideRun(kSpacing, 3, kLinearMotors);
inline constexpr TracksideRecipe kDriveWheelsHigh =
    tracksideRun(kSpacing, 1, tracksideModel(0, ModelRole::DriveWheelBase), kNoTracksideModel,
                 tyrePairs(0, kTyreModeDrive));
inline constexpr TracksideRecipe kDriveWheelsMedium = tracksideRun(kSpacing, 1, tracksideModel(0, ModelRole::DriveWheelMedium));
inline constexpr TracksideRecipe kDriveWheelsLow =
    tracksideRun(kLowDriveWheelSpacing, 1, tracksideModel(0, ModelRole::DriveWheelLow));
inline constexpr TracksideRecipe kBrakesAndWheelsHigh =
    tracksideRun(kSpacing, 3, kBrakes, tracksideModel(2, ModelRole::DriveWheelBase), tyrePairs(2, kTyreModeDrive));
inline constexpr TracksideRecipe kBrakesAndWheelsMedium =
    tracksideRun(kSpacing, 3, kBrakes, tracksideModel(2, ModelRole::DriveWheelMedium));
inline constexpr TracksideRecipe kBrakesAndWheelsLow =
    tracksideRun(kSpacing, 3, kBrakes, tracksideModel(2, ModelRole::DriveWheelLow));
inline constexpr TracksideRecipe kLiftWheelsHigh =
    tracksideRun(kSpacing, 1, tracksideModel(0, ModelRole::LiftWheelBase), kNoTracksideModel,
                 tyrePairs(0, kTyreModeLift));
inline constexpr TracksideRecipe kLiftWheelsMedium = tracksideRun(kSpacing, 1, tracksideModel(0, ModelRole::LiftWheelMedium));
inline constexpr TracksideRecipe kLiftWheelsLow = tracksideRun(kSpacing, 1, tracksideModel(0, ModelRole::LiftWheelLow));

}  // namespace trackside

}  // namespace engine
