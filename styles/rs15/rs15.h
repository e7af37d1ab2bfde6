#pragma once
// rs15: the engine with tie-only and Cross structures, single centre drive
// tyres and the track and station bodies most later styles use. Its numbers for
// the engine's pieces, and the pieces later styles take over from it.

#include "engine/style/style_table.h"
#include "engine/track/per_frame.h"
#include "engine/track/trackside.h"
#include "styles/rs6/rs6.h"

namespace rs15 {

using engine::ModelRole;
using engine::TracksideRecipe;
using engine::tracksideModel;
using engine::tracksideRun;

// rs15's own models, in its range of roles.
inline constexpr ModelRole kTie = engine::styleRole(15, 0);     // rs15ct1a: tie-only and Cross, high and medium
inline constexpr ModelRole kTieLow = engine::styleRole(15, 1);  // rs15ct1b: the low lists

// Single centre drive tyres: one matrix per wheel base, below the track centre.
inline constexpr engine::TyreItems kSingleDriveTyres{0, engine::kTyreModeDrive, 1,
                                                     {engine::Vector3{0.0f, -0.175f, 1.55f}, {}}};
constexpr engine::TyreItems singleDriveTyresAt(int phase) {
  engine::TyreItems tyres = kSingleDriveTyres;
  tyres.phase = phase;
  return tyres;
}

inline constexpr TracksideRecipe kDriveWheelsHigh =
    tracksideRun(40, 1, tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel, kSingleDriveTyres);
// Brakes and tyres over six phases: the brake at phase 0, the wheel at phase 4.
inline constexpr TracksideRecipe kBrakesAndWheelsHigh =
    tracksideRun(40, 5, engine::trackside::kBrakes, tracksideModel(4, ModelRole::DriveWheelBase), singleDriveTyresAt(4));
inline constexpr TracksideRecipe kBrakesAndWheelsMedium =
    tracksideRun(40, 5, engine::trackside::kBrakes, tracksideModel(4, ModelRole::DriveWheelMedium));
inline constexpr TracksideRecipe kBrakesAndWheelsLow =
    tracksideRun(40, 5, engine::trackside::kBrakes, tracksideModel(4, ModelRole::DriveWheelLow));

// Road and upstop wheels at x +-1.5, guide wheels at x +-2.126.
inline constexpr engine::WheelSet kWheels{{
    {ModelRole::RoadWheel, engine::roadWheelSpinFactor, false, engine::Vector3{1.5f, 0.66f, 0.5f}},
    {ModelRole::UpstopWheel, engine::upstopWheelSpinFactor, false, engine::Vector3{1.5f, -0.48f, 0.4f}},
    {ModelRole::GuideWheel, engine::guideWheelSpinFactor, true, engine::Vector3{2.126f, 0.0f, 0.4f}},
}};

inline constexpr engine::WheelAssemblyFiles kWheelAssemblies{ZR_MODEL_PATH("rs14wah"), ZR_MODEL_PATH("rs14wam")};

}  // namespace rs15
