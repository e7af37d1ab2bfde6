#pragma once
// rs12: the wooden track. Its numbers for the engine's pieces it carries and
// for the borrowed ones, beside its own pieces (wood.h, ties.h, planks.h,
// frame_supports.h, bodies.h).

#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "styles/rs12/bodies.h"
#include "styles/rs12/frame_supports.h"
#include "styles/rs12/planks.h"
#include "styles/rs12/ties.h"
#include "styles/rs12/wood.h"

namespace rs12 {

using engine::ModelRole;

// Brakes every about 160 points at two samples of three, in the brake
// models' own colours; the combined pieces and the high drive tyres every
// about 80, with a single tyre 0.75 across, 0.6 down and 1.5 ahead of each
// wheel base.
inline constexpr engine::Vector3 kTyreOffset{0.75f, -0.6f, 1.5f};
inline constexpr engine::TracksideModel kBrakeAt0 =
    engine::gradedModel(0, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh, true);
inline constexpr engine::TracksideModel kBrakeAt1 =
    engine::gradedModel(1, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh, true);
inline constexpr engine::TyreItems kTyreAt0{0, engine::kTyreModeDrive, 1, {kTyreOffset, {}}};
inline constexpr engine::TyreItems kTyreAt2{2, engine::kTyreModeDrive, 1, {kTyreOffset, {}}};
inline constexpr engine::TracksideRecipe kBrakes = engine::tracksideRun(160, 2, kBrakeAt0, kBrakeAt1);
inline constexpr engine::TracksideRecipe kBrakesAndWheelsHigh =
    engine::tracksideRun(80, 3, kBrakeAt0, engine::tracksideModel(2, ModelRole::DriveWheelBase), kTyreAt2);
inline constexpr engine::TracksideRecipe kBrakesAndWheelsMedium =
    engine::tracksideRun(80, 3, kBrakeAt0, engine::tracksideModel(2, ModelRole::DriveWheelMedium));
inline constexpr engine::TracksideRecipe kBrakesAndWheelsLow =
    engine::tracksideRun(80, 3, kBrakeAt0, engine::tracksideModel(2, ModelRole::DriveWheelLow));
inline constexpr engine::TracksideRecipe kDriveWheelsHigh = engine::tracksideRun(
    80, 1, engine::tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel, kTyreAt0);

// The chain strip at the track point's height; the trough's heights moved
// (0.25 to -0.2, 0.5 to 0.05, the first strip's lower edge to -0.5).
inline constexpr engine::ChainStripBlock kChainStrip = engine::chainStripAt(engine::kChainStrip, 0.0f);
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f,
                                                      -0.2f, -0.5f, 0.05f, -0.5f};
inline constexpr engine::LiftTroughBlock kLiftTroughHigh = engine::troughFromSection(
    kTroughSection, 6, true, false, engine::TextureRole::LiftTrough, ModelRole::LiftMotorStart,
    ModelRole::LiftMotorEnd);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = engine::troughFromSection(
    kTroughSection, 4, true, false, engine::TextureRole::LiftTrough, ModelRole::LiftMotorStart,
    ModelRole::LiftMotorEnd);

// Tunnels: the octagon of radius 8, the box from 0.5 below to 14.5 above.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{8.0f, engine::kOctagonTunnel.centreY,
                                                           engine::kOctagonTunnel.colorIndex};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -0.5f, 14.5f};
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.radius = kOctagonTunnel.radius;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY,
                                                   kBoxTunnel.maxY, engine::shadow::kBoxStations};

// Spiral stairs from poles at x -4.675 and 4.925, 1.625 below the track.
constexpr engine::SpiralStairsBlock stairsAt(engine::SpiralStairsBlock block, float x, float y) {
  block.top.x = x;
  block.top.y = y;
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight =
    stairsAt(engine::kSpiralStairsRight, -4.675f, -1.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = stairsAt(engine::kSpiralStairsLeft, 4.925f, -1.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    stairsAt(engine::kSpiralStairsRightHigh, -4.675f, -1.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh =
    stairsAt(engine::kSpiralStairsLeftHigh, 4.925f, -1.625f);

}  // namespace rs12
