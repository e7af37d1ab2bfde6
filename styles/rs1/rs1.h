#pragma once
// rs1: the box-spine style. Its numbers for the engine's pieces, and the
// family pieces later styles bind (box_spine.h, bracket_supports.h,
// fixed_structure.h).

#include "engine/track/handrails.h"
#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "engine/track/walkways.h"
#include "styles/rs1/box_spine.h"
#include "styles/rs1/bracket_supports.h"
#include "styles/rs1/fixed_structure.h"

namespace rs1 {

using engine::TextureRole;
using engine::TracksideRecipe;
using engine::tracksideRun;

// Walkway set: the walkway point itself is the anchor (no raise of 1), the
// decks 0.25 lower than rs5's.
inline constexpr engine::Handrail kHandrailHigh{7.125f, 0.0f, 5, 0.1f};
inline constexpr engine::Handrail kHandrailMedium{7.125f, 0.0f, 4, 0.1f};
inline constexpr engine::Handrail kHandrailLow{7.125f, 0.0f, 3, 0.1f};
inline constexpr engine::RailingStrip kRailingStrip{7.0f, 0.25f, 5.25f, TextureRole::Railing};
inline constexpr engine::FlatWalkway kFlatWalkway{4.0f, 7.0f, 1.25f, 0.25f, TextureRole::FlatWalkway};
inline constexpr engine::WalkwayEdges kWalkwayEdges{7.0f, 7.25f, 3.75f, 4.0f, 1.25f};
inline constexpr engine::SteppedWalkway kSteppedWalkway{
    4.0f, 7.0f, 1.25f, 1.0f, 0.25f, 0.35f, 8, TextureRole::FlatWalkway, TextureRole::StepWalkway};

// Brakes at two samples of every three, linear motors at every second.
inline constexpr TracksideRecipe kBrakes =
    tracksideRun(40, 2, engine::trackside::kBrakes,
                 engine::gradedModel(1, engine::ModelRole::BrakeLow, engine::ModelRole::BrakeMedium,
                                     engine::ModelRole::BrakeHigh));
inline constexpr TracksideRecipe kLinearMotors = tracksideRun(40, 1, engine::trackside::kLinearMotors);
// The low drive wheels: the medium builder's spacing of 40 with the low model.
inline constexpr TracksideRecipe kDriveWheelsLow =
    tracksideRun(40, 1, engine::tracksideModel(0, engine::ModelRole::DriveWheelLow));

// The chain-lift trough: seven strips high, the first five low; the third is
// the textured ledge.
inline constexpr engine::LiftTroughBlock kLiftTroughHigh{{{-0.1f, -0.26f, -0.1f, 0.3f, false},
                                                          {-0.45f, 0.3f, -0.45f, -0.26f, false},
                                                          {-0.1f, 0.3f, -0.45f, 0.3f, false},
                                                          {0.45f, 0.5f, 0.45f, -0.26f, false},
                                                          {-0.1f, 0.5f, -0.1f, -0.26f, false},
                                                          {0.45f, 0.5f, 0.325f, 0.5f, false},
                                                          {0.025f, 0.5f, -0.1f, 0.5f, false}},
                                                         7,
                                                         2,
                                                         TextureRole::LiftTrough,
                                                         engine::ModelRole::LiftMotorStart,
                                                         engine::ModelRole::LiftMotorEnd,
                                                         2};
inline constexpr engine::LiftTroughBlock kLiftTroughLow = [] {
  engine::LiftTroughBlock block = kLiftTroughHigh;
  block.stripCount = 5;
  return block;
}();
inline constexpr engine::ChainStripBlock kChainStrip{0.425f, 0.0f, -0.075f, 1.0f, 0.4f, TextureRole::Chain};

// Tunnels: the octagon of radius 7 centred 4 above the track, the box from
// 3 below to 12 above.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{7.0f, 4.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -3.0f, 12.0f};

// Spiral stairs from the walkway edge at x +-7.125, level with the track.
constexpr engine::SpiralStairsBlock spiralStairsAt(const engine::SpiralStairsBlock& rs5, float x) {
  engine::SpiralStairsBlock block = rs5;
  block.top = engine::Vector3{x, 0.0f, 0.0f};
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = spiralStairsAt(engine::kSpiralStairsRight, -7.125f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = spiralStairsAt(engine::kSpiralStairsLeft, 7.125f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    spiralStairsAt(engine::kSpiralStairsRightHigh, -7.125f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh =
    spiralStairsAt(engine::kSpiralStairsLeftHigh, 7.125f);

// Shadows: rails at x +-2, rs1's deck heights and tunnel measures.
inline constexpr engine::RingShadow kRailShadows = [] {
  engine::RingShadow block = engine::shadow::kRails;
  block.centres[0] = engine::Vector3{2.0f, 0, 0};
  block.centres[1] = engine::Vector3{-2.0f, 0, 0};
  return block;
}();
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = engine::Vector3{0, 4.0f, 0};
  block.radius = 7.0f;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{-7, 7, -3, 12, engine::shadow::kBoxStations};
inline constexpr engine::DeckShadow kDeckShadows{4, 7, 1.25f, 1.0f, 1.25f, 0.35f, 8, engine::shadow::kBoxStations};

}  // namespace rs1
