#pragma once
// rs9: the engine's round rails on rs12's row of cross-ties, wide plank
// strips below the track, rs3's brakes and tyre blocks, one axle of each kind
// of car wheel, and frame supports 1.45 below the track.

#include "engine/track/lift_chain.h"
#include "engine/track/per_frame.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/tunnels.h"
#include "styles/rs12/rs12.h"

namespace rs9 {

using engine::ModelRole;

// rs9's tie models.
constexpr ModelRole kTieHigh = engine::styleRole(9, 0);    // "rs9ct1"
constexpr ModelRole kTieMedium = engine::styleRole(9, 1);  // "rs9ct2"
constexpr ModelRole kTieLow = engine::styleRole(9, 2);     // "rs9ct3"

inline constexpr rs12::TieRow kTieRowHigh{kTieHigh, 80, 0, 3};
inline constexpr rs12::TieRow kTieRowMedium{kTieMedium, 80, 0, 3};
inline constexpr rs12::TieRow kTieRowLow{kTieLow, 160, 0, 3};

// Plank strips from 4 to 7 out, 1.4 below, whatever the bank.
inline constexpr rs12::PlankWalkway kPlankStrips = [] {
  rs12::PlankWalkway block = rs12::kPlankWalkway;
  block.edgeA[0] = {-4.0f, -1.4f, 0.0f};
  block.edgeB[0] = {-7.0f, -1.4f, 0.0f};
  block.edgeA[1] = {7.0f, -1.4f, 0.0f};
  block.edgeB[1] = {4.0f, -1.4f, 0.0f};
  block.levelsOnBank = false;
  return block;
}();

// The walkway (and the lift trough) on segment types 0, 3, 4, 6, 7, 8.
inline constexpr rs12::Fittings kFittings{rs12::typeBits({0, 3, 4, 6, 7, 8})};

// Frame supports 1.45 below; types 4 and 5 keep the core's segment and point.
inline constexpr rs12::FrameSupport kFrameSupport{1.45f, true, 80};
inline constexpr rs12::FrameSupport kFrameSupportFixed{1.45f, false, 80};

// One axle of each kind of wheel: road and upstop wheels at x 2, guide
// wheels inside the rails at 1.374.
inline constexpr engine::WheelSet kWheelSet{{
    {ModelRole::RoadWheel, engine::roadWheelSpinFactor, false, engine::Vector3{2.0f, 0.66f, 0.0f}, true},
    {ModelRole::UpstopWheel, engine::upstopWheelSpinFactor, false, engine::Vector3{2.0f, -0.48f, 0.0f}, true},
    {ModelRole::GuideWheel, engine::guideWheelSpinFactor, true, engine::Vector3{1.374f, 0.0f, 0.0f}, true},
}};
inline constexpr engine::WheelAssemblyFiles kWheelAssemblyFiles{ZR_MODEL_PATH("rs9wah"), ZR_MODEL_PATH("rs9wah")};

// The chain strip 0.8 below; the trough's heights 0.25 to -1, 0.5 to -0.75,
// 0 and -0.5 to -1.5.
inline constexpr engine::ChainStripBlock kChainStrip = engine::chainStripAt(engine::kChainStrip, -0.8f);
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f,
                                                      -1.0f, -1.5f, -0.75f, -1.5f};
inline constexpr engine::LiftTroughBlock kLiftTroughHigh = engine::troughFromSection(
    kTroughSection, 6, true, false, engine::TextureRole::LiftTrough, ModelRole::LiftMotorStart,
    ModelRole::LiftMotorEnd);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = engine::troughFromSection(
    kTroughSection, 4, true, false, engine::TextureRole::LiftTrough, ModelRole::LiftMotorStart,
    ModelRole::LiftMotorEnd);

// Tunnels: the octagon of radius 8, the box from 4 below to 11 above.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel = rs12::kOctagonTunnel;
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -4.0f, 11.0f};
inline constexpr engine::RingShadow kRoundTunnelShadow = rs12::kRoundTunnelShadow;
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY,
                                                   kBoxTunnel.maxY, engine::shadow::kBoxStations};

// Spiral stairs 2.525 below the track at the engine's poles.
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight =
    rs12::stairsAt(engine::kSpiralStairsRight, engine::kSpiralStairsRight.top.x, -2.525f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft =
    rs12::stairsAt(engine::kSpiralStairsLeft, engine::kSpiralStairsLeft.top.x, -2.525f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    rs12::stairsAt(engine::kSpiralStairsRightHigh, engine::kSpiralStairsRightHigh.top.x, -2.525f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh =
    rs12::stairsAt(engine::kSpiralStairsLeftHigh, engine::kSpiralStairsLeftHigh.top.x, -2.525f);

}  // namespace rs9
