#pragma once
// rs6: the rs5 track mirrored vertically. Its numbers for the engine's pieces,
// and the pieces later styles take over from it.

#include "engine/track/fittings.h"
#include "engine/track/pipeline.h"
#include "engine/track/trackside.h"

namespace rs6 {

using engine::ModelRole;
using engine::TracksideRecipe;
using engine::tracksideModel;
using engine::tracksideRun;

// Tyre pairs below the rails.
constexpr engine::TyreItems tyrePairsBelow(int phase, engine::TyreMode mode) {
  return {phase, mode, 2, {engine::Vector3{-0.5f, -0.425f, 1.55f}, engine::Vector3{0.5f, -0.425f, 1.55f}}};
}

// The rebuild most later styles use: the model phase is never reset.
inline constexpr const engine::RebuildForm& kRebuild = engine::kRebuildWithoutPhaseResets;
// No walkway brackets in any list.
inline constexpr const engine::FittingsForm& kFittings = engine::kFittingsWithoutBrackets;

// Linear motors over three phases: the motor of the grade at phase 0, the
// brake of the same grade in its own colours at phase 2.
inline constexpr TracksideRecipe kLinearMotors =
    tracksideRun(40, 2, engine::trackside::kLinearMotors,
                 engine::gradedModel(2, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh, true));

// The medium drive wheels: the low builder's loop (spacing 80) with the medium
// model. Fifteen styles take this form with a medium model of their own.
constexpr TracksideRecipe mediumDriveWheels(ModelRole medium) {
  return tracksideRun(engine::trackside::kLowDriveWheelSpacing, 1, tracksideModel(0, medium));
}
inline constexpr TracksideRecipe kDriveWheelsMedium = mediumDriveWheels(ModelRole::DriveWheelMedium);

inline constexpr TracksideRecipe kDriveWheelsHigh =
    tracksideRun(40, 1, tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel,
                 tyrePairsBelow(0, engine::kTyreModeDrive));
inline constexpr TracksideRecipe kBrakesAndWheelsHigh =
    tracksideRun(40, 3, engine::trackside::kBrakes, tracksideModel(2, ModelRole::DriveWheelBase),
                 tyrePairsBelow(2, engine::kTyreModeDrive));
inline constexpr TracksideRecipe kLiftWheelsHigh =
    tracksideRun(40, 1, tracksideModel(0, ModelRole::LiftWheelBase), engine::kNoTracksideModel,
                 tyrePairsBelow(0, engine::kTyreModeLift));

}  // namespace rs6
