#pragma once
// rs3: the wide track. Its numbers for the engine's and rs6's pieces, and the
// family pieces later styles bind (side_tube_rails.h, hanger_structure.h,
// walkway_set.h, trackside_set.h, bogie_trains.h).

#include "engine/track/handrails.h"
#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "engine/track/walkways.h"
#include "styles/rs3/bogie_trains.h"
#include "styles/rs3/hanger_structure.h"
#include "styles/rs3/side_tube_rails.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs4/column_supports.h"
#include "styles/rs4/tube_spine.h"

namespace rs3 {

using engine::TextureRole;

// The railing strip (5 high, its foot 2.75 below the walkway side point) and
// the tube handrails (anchors 2.5 below) at the wide deck's outer edge.
inline constexpr engine::RailingStrip kRailingStrip{15.0f, -2.75f, 2.25f, TextureRole::Railing};
inline constexpr engine::Handrail kHandrailHigh{15.125f, -2.5f, 5, 0.1f};
inline constexpr engine::Handrail kHandrailMedium{15.125f, -2.5f, 4, 0.1f};
inline constexpr engine::Handrail kHandrailLow{15.125f, -2.5f, 3, 0.1f};

// The lift tyres' pairs at x -0.95 and +0.95 on rs1's lift-tyre base.
inline constexpr TracksideRecipe kLiftWheelsHigh = engine::tracksideRun(
    40, 1, engine::tracksideModel(0, ModelRole::LiftWheelBase), engine::kNoTracksideModel,
    {0, engine::kTyreModeLift, 2, {engine::Vector3{-0.95f, 0.425f, 1.55f}, engine::Vector3{0.95f, 0.425f, 1.55f}}});

// The chain strip 1 below the track and the trough around it: the engine's
// section with its heights 0.5, 0.25, 0 and -0.5 at -0.95, -1.25, -2.1, -2.1.
inline constexpr engine::ChainStripBlock kChainStrip{0.075f, 0.0f, -0.425f, 1.0f, -1.0f, TextureRole::Chain};
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f,  -0.45f, -0.05f, -0.325f,
                                                      -1.25f, -2.1f, -0.95f, -2.1f};
inline constexpr engine::LiftTroughBlock kLiftTroughHigh = engine::troughFromSection(
    kTroughSection, 6, true, false, TextureRole::LiftTrough, ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = engine::troughFromSection(
    kTroughSection, 4, true, false, TextureRole::LiftTrough, ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd);

// Spiral stairs from the wide deck's edge 3.125 below the track; the steps
// start 0.875 above the head, the posts 0.75.
constexpr engine::SpiralStairsBlock stairsFrom(engine::SpiralStairsBlock block, float x) {
  block.top = engine::Vector3{x, -3.125f, 0.0f};
  block.firstStepRise = 0.875f;
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = stairsFrom(engine::kSpiralStairsRight, -14.875f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = stairsFrom(engine::kSpiralStairsLeft, 15.125f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    stairsFrom(engine::kSpiralStairsRightHigh, -14.875f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh = stairsFrom(engine::kSpiralStairsLeftHigh, 15.125f);

// Wide tunnels: the octagon of radius 19 around the track point, the box
// 30 wide from 6 below to 12 above; their shadows alike.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{19.0f, 0.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-15.0f, 15.0f, -6.0f, 12.0f};
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = engine::Vector3{0, kOctagonTunnel.centreY, 0};
  block.radius = kOctagonTunnel.radius;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY,
                                                   kBoxTunnel.maxY, engine::shadow::kBoxStations};

// The spine's shadow: a triangular tube of radius 1 centred 3.5 below.
inline constexpr engine::RingShadow kSpineShadow = [] {
  engine::RingShadow block = engine::shadow::kSpine;
  block.centres[0] = kHangerStructureHigh.spineOffset;
  block.radius = kHangerStructureHigh.spineRadius;
  return block;
}();

// The low list's spine: rs4's tube spine 3.5 below with radius 1, three
// sides every 80 points (160 at support detail 0), ties every 160.
inline constexpr rs4::TubeSpine kTubeSpineLow{
    {0, -3.5f, 0}, 1.0f, 3, 80, 3, 160, true, 160, ModelRole::SpineTieLow, 2, 3};

// rs4's column supports of types 0 to 4 with the head under the spine at
// -3.5, stubs 2 h + 2 long and sideways stubs ending 2 out.
constexpr rs4::ColumnSupport lowColumn(rs4::ColumnSupport block) {
  block.headY = -3.5f;
  block.stubExtra = 2.0f;
  block.stubEnd = 2.0f;
  return block;
}
inline constexpr rs4::ColumnSupport kColumnType0 = lowColumn(rs4::columns::kType0);
inline constexpr rs4::ColumnSupport kColumnType1 = lowColumn(rs4::columns::kType1);
inline constexpr rs4::ColumnSupport kColumnType2 = lowColumn(rs4::columns::kType2);
inline constexpr rs4::ColumnSupport kColumnType3 = lowColumn(rs4::columns::kType3);
inline constexpr rs4::ColumnSupport kColumnType4 = lowColumn(rs4::columns::kType4);

}  // namespace rs3
