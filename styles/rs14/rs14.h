#pragma once
// rs14: the narrow track (rails at x +-1.5) on a thin spine 1.25 below the
// rails, with linear motors where other styles have drive tyres. Its numbers
// for the engine's, rs4's and rs17's pieces.

#include "engine/style/style_table.h"
#include "engine/track/handrails.h"
#include "engine/track/lift_chain.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "engine/track/rails.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/trackside.h"
#include "engine/track/walkways.h"
#include "styles/rs15/rs15.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs4/column_supports.h"
#include "styles/rs4/rs4.h"
#include "styles/rs4/tube_spine.h"

namespace rs14 {

using engine::ModelRole;
using engine::TextureRole;
using engine::TracksideRecipe;

// rs14's own models.
inline constexpr ModelRole kTieHigh = engine::styleRole(14, 0);  // "rs14ct1a": high tie-spine ties
inline constexpr ModelRole kTieLow = engine::styleRole(14, 1);   // "rs14ct1b": medium and low ties
inline constexpr ModelRole kPlate = engine::styleRole(14, 2);    // "rs14plate"

// The engine's rebuild, which also puts the piece kind back to none before
// each of its three passes.
inline constexpr engine::RebuildForm kRebuild{true, true};

// --- Structure: the tie spine 1.25 below with radius 0.55 in the high and
// medium lists, rs4's tube spine in the low list. ---------------------------
inline constexpr rs17::TieSpine kTieSpineHigh{
    {0, -1.25f, 0}, 0.55f, 5, 20, 40, kTieHigh, 1, 80, rs17::PlateCounter::High, kPlate, 6, 2, 3};
inline constexpr rs17::TieSpine kTieSpineMedium{
    {0, -1.25f, 0}, 0.55f, 5, 40, 40, kTieLow, 2, 160, rs17::PlateCounter::Medium, kPlate, 6, 2, 3};
inline constexpr rs4::TubeSpine kTubeSpineLow{{0, -1.25f, 0}, 0.55f, 4, 80, 3, 160, true, 80, kTieLow, 2, 3};

// --- Trackside: linear-motor models in place of drive tyres. ---------------
// A motor at every fourth sample of about 40 points (80 in the medium and low
// lists), stopping 24 before the end.
inline constexpr TracksideRecipe kDriveWheelsHigh =
    engine::tracksideRun(40, 3, engine::tracksideModel(0, ModelRole::LinearMotorHigh));
inline constexpr TracksideRecipe kDriveWheelsMedium =
    engine::tracksideRun(80, 3, engine::tracksideModel(0, ModelRole::LinearMotorMedium));
inline constexpr TracksideRecipe kDriveWheelsLow =
    engine::tracksideRun(80, 3, engine::tracksideModel(0, ModelRole::LinearMotorLow));
// Brakes by detail at phase 0, the high motor at phase 2.
inline constexpr TracksideRecipe kBrakesAndWheelsHigh = engine::tracksideRun(
    40, 3, engine::trackside::kBrakes, engine::tracksideModel(2, ModelRole::LinearMotorHigh));
inline constexpr TracksideRecipe kBrakesAndWheelsMedium = engine::tracksideRun(
    40, 3, engine::trackside::kBrakes, engine::tracksideModel(2, ModelRole::LinearMotorMedium));
inline constexpr TracksideRecipe kBrakesAndWheelsLow = engine::tracksideRun(
    40, 3, engine::trackside::kBrakes, engine::tracksideModel(2, ModelRole::LinearMotorLow));
// Linear motors: samples two spacings apart, stopping a step and 30 points
// before the end, a motor at every sample whatever the phase it arrives with
// (-1 after a change of piece kind included); the phase leaves at 0.
inline constexpr TracksideRecipe kLinearMotors = [] {
  engine::TracksideModel motors = engine::trackside::kLinearMotors;
  motors.phase = engine::kNoPhase;
  motors.phaseSpan = 5;  // phases -1 .. 3
  TracksideRecipe recipe = engine::tracksideRun(40, 0, motors);
  recipe.stepMultiple = 2;
  recipe.endMargin = 30;
  recipe.marginAddsStep = true;
  return recipe;
}();

// --- Walkway set 0.3 higher than the engine's, its outer edge at +-6.5; the
// stepped deck reaches in to +-2.75. ----------------------------------------
inline constexpr engine::RailingStrip kRailingStrip{6.5f, 1.05f, 6.05f, TextureRole::Railing};
inline constexpr engine::FlatWalkway kFlatWalkway{4.0f, 6.5f, 1.8f, 0.8f, TextureRole::FlatWalkway};
inline constexpr engine::SteppedWalkway kSteppedWalkway{
    2.75f, 6.5f, 1.8f, 1.55f, 0.8f, 0.35f, 8, TextureRole::FlatWalkway, TextureRole::StepWalkway, true};
inline constexpr engine::WalkwayEdges kWalkwayEdges{6.5f, 6.75f, 2.5f, 2.75f, 1.8f};
inline constexpr engine::Handrail kHandrailHigh{6.625f, 1.3f, 5, 0.1f};
inline constexpr engine::Handrail kHandrailMedium{6.625f, 1.3f, 4, 0.1f};
inline constexpr engine::Handrail kHandrailLow{6.625f, 1.3f, 3, 0.1f};
inline constexpr engine::DeckShadow kDeckShadows{4, 6.5f, 1.8f, 1.55f, 1.8f, 0.35f, 8, engine::shadow::kBoxStations};

// Spiral stairs: rs4's poles, 0.675 above the track.
constexpr engine::SpiralStairsBlock raised(engine::SpiralStairsBlock block) {
  block.top.y = 0.675f;
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = raised(rs4::kSpiralStairsRight);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = raised(rs4::kSpiralStairsLeft);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh = raised(rs4::kSpiralStairsRightHigh);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh = raised(rs4::kSpiralStairsLeftHigh);

// The lift trough's lower strip and wall ends down at the spine, -1.25.
inline constexpr engine::TroughSection kTroughSection = rs17::carried::troughAt(0.25f, -1.25f, 0.5f, -1.25f);
inline constexpr engine::LiftTroughBlock kLiftTroughHigh = rs17::carried::engineTrough(kTroughSection, 6, false);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = rs17::carried::engineTrough(kTroughSection, 4, false);

// rs4's columns with their head and tilt square at the spine, 1.25 below.
constexpr rs4::ColumnSupport lowered(rs4::ColumnSupport block) {
  block.headY = -1.25f;
  return block;
}
inline constexpr rs4::ColumnSupport kColumnType0 = lowered(rs4::columns::kType0);
inline constexpr rs4::ColumnSupport kColumnType1 = lowered(rs4::columns::kType1);
inline constexpr rs4::ColumnSupport kColumnType2 = lowered(rs4::columns::kType2);
inline constexpr rs4::ColumnSupport kColumnType3 = lowered(rs4::columns::kType3);
inline constexpr rs4::ColumnSupport kColumnType4 = lowered(rs4::columns::kType4);

}  // namespace rs14
