#pragma once
// rs2: the rs1 track upside down. Its numbers for the engine's, rs1's and
// rs6's pieces, and its own roles.

#include "engine/style/style_table.h"
#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "styles/rs1/box_spine.h"
#include "styles/rs6/lift.h"

namespace rs2 {

using engine::ModelRole;
using engine::TextureRole;
using engine::TracksideRecipe;
using engine::tracksideModel;
using engine::tracksideRun;

// rs2's own models: the low and the medium tyre model of the trackside pieces.
inline constexpr ModelRole kLowTyre = engine::styleRole(2, 0);     // rs2ltl
inline constexpr ModelRole kMediumTyre = engine::styleRole(2, 1);  // rs2ltm

// The box spine above the rails: its faces 2.2 and 0.5 above the track, lifted
// by 1 next to trackside pieces and by 0.4 on chain lifts.
inline constexpr rs1::BoxSection kBoxSection = [] {
  rs1::BoxSection section = rs1::kBoxSection;
  section.levels = rs1::BoxLevels{2.7f, 3.7f, 3.1f};
  return section;
}();
inline constexpr rs1::BoxSpineHigh kBoxSpineHigh = [] {
  rs1::BoxSpineHigh block = rs1::kBoxSpineHigh;
  block.section = kBoxSection;
  return block;
}();
inline constexpr rs1::BoxSpineMedium kBoxSpineMedium = [] {
  rs1::BoxSpineMedium block = rs1::kBoxSpineMedium;
  block.section = kBoxSection;
  return block;
}();
inline constexpr rs1::BoxSpineLow kBoxSpineLow = [] {
  rs1::BoxSpineLow block = rs1::kBoxSpineLow;
  block.section = kBoxSection;
  return block;
}();

// Spinning tyre pairs hung below the rails on one wheel base, the count kept
// in matrices (two per pair).
constexpr engine::TyreItems tyrePairsBelow(int phase, engine::TyreMode mode) {
  return {phase, mode, 2, {engine::Vector3{-0.95f, -0.425f, 1.55f}, engine::Vector3{0.95f, -0.425f, 1.55f}}, true};
}
inline constexpr TracksideRecipe kDriveWheelsHigh =
    tracksideRun(40, 1, tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel,
                 tyrePairsBelow(0, engine::kTyreModeDrive));
inline constexpr TracksideRecipe kBrakesAndWheelsHigh =
    tracksideRun(40, 3, engine::trackside::kBrakes, tracksideModel(2, ModelRole::DriveWheelBase),
                 tyrePairsBelow(2, engine::kTyreModeDrive));
inline constexpr TracksideRecipe kLiftWheelsHigh =
    tracksideRun(40, 1, tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel,
                 tyrePairsBelow(0, engine::kTyreModeLift));

// The engine's medium and low tyre builders with rs2's two tyre models.
inline constexpr TracksideRecipe kDriveWheelsMedium = tracksideRun(40, 1, tracksideModel(0, kLowTyre));
inline constexpr TracksideRecipe kLiftWheelsMedium = tracksideRun(40, 1, tracksideModel(0, kMediumTyre));
inline constexpr TracksideRecipe kBrakesAndWheelsMedium =
    tracksideRun(40, 3, engine::trackside::kBrakes, tracksideModel(2, kMediumTyre));
inline constexpr TracksideRecipe kBrakesAndWheelsLow =
    tracksideRun(40, 3, engine::trackside::kBrakes, tracksideModel(2, kLowTyre));

// rs1's trough turned upside down, with only its start motor: seven strips
// high, the first five low; the third is the textured ledge.
inline constexpr engine::LiftTroughBlock kLiftTroughHigh{{{-0.1f, -0.3f, -0.1f, 0.26f, false},
                                                          {-0.45f, 0.26f, -0.45f, -0.3f, false},
                                                          {-0.1f, -0.3f, -0.45f, -0.3f, false},
                                                          {0.45f, 0.26f, 0.45f, -0.5f, false},
                                                          {-0.1f, 0.26f, -0.1f, -0.5f, false},
                                                          {0.45f, -0.5f, 0.325f, -0.5f, false},
                                                          {0.025f, -0.5f, -0.1f, -0.5f, false}},
                                                         7,
                                                         2,
                                                         TextureRole::LiftTrough,
                                                         ModelRole::LiftMotorStart,
                                                         ModelRole::None,
                                                         2};
inline constexpr engine::LiftTroughBlock kLiftTroughLow = [] {
  engine::LiftTroughBlock block = kLiftTroughHigh;
  block.stripCount = 5;
  return block;
}();
// The chain 0.4 below the track, its u = 1 edge (x -0.075) first so that it
// faces down.
inline constexpr engine::ChainStripBlock kChainStrip{-0.075f, 1.0f, 0.425f, 0.0f, -0.4f, TextureRole::Chain};

// Tunnels: the octagon of radius 7 centred 4 below the track, the box from
// 12 below to 3 above; their shadows with the same measures.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{7.0f, -4.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -12.0f, 3.0f};
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = engine::Vector3{0, kOctagonTunnel.centreY, 0};
  block.radius = kOctagonTunnel.radius;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY,
                                                   kBoxTunnel.maxY, engine::shadow::kBoxStations};

// Spiral stairs from the walkway 10.125 below the track.
constexpr float kStairsTopY = -10.125f;
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = rs6::stairsFrom(engine::kSpiralStairsRight, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = rs6::stairsFrom(engine::kSpiralStairsLeft, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    rs6::stairsFrom(engine::kSpiralStairsRightHigh, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh =
    rs6::stairsFrom(engine::kSpiralStairsLeftHigh, kStairsTopY);

}  // namespace rs2
