#pragma once
// The numbers with which the later connector styles (rs7, rs10, rs11, rs16,
// rs18, rs19) carry the engine's, rs6's and rs15's pieces: chain strips,
// troughs, tunnels and their shadows, the spine shadow, rails, spiral stairs,
// rs6's railing and handrails, lift tyres, the rolling pivot, the wheel
// bodies and wheel assemblies. Each style binds the engine's (or rs6's,
// rs15's) function with its block here; nothing in the pieces depends on the
// style. Models are named by role: the style's list loads its own files under
// the engine's roles.

#include "engine/track/handrails.h"
#include "engine/track/lift_chain.h"
#include "engine/track/per_frame.h"
#include "engine/track/rails.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "engine/track/walkways.h"
#include "styles/rs15/station_body.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/walkways.h"

namespace rs17 {
namespace carried {

using engine::ModelRole;
using engine::TextureRole;
using engine::Vector3;

// --- Chain strip: the engine's (or rs6's) at another height. ---------------
inline constexpr engine::ChainStripBlock kChainStripRs7 =
    engine::chainStripAt(engine::kChainStrip, -0.8f);  // rs7, rs10, rs11
// rs16 carries rs6's form (the texture running from -x to +x) at 0.05.
inline constexpr engine::ChainStripBlock kChainStripRs16 = engine::chainStripAt(rs6::kChainStrip, 0.05f);
inline constexpr engine::ChainStripBlock kChainStripRs18 = engine::chainStripAt(engine::kChainStrip, -1.8f);
inline constexpr engine::ChainStripBlock kChainStripRs19 = engine::chainStripAt(engine::kChainStrip, 0.7f);

// --- Chain-lift troughs: the engine's section at other heights. ------------
constexpr engine::TroughSection troughAt(float a, float b, float c, float d) {
  engine::TroughSection s = engine::kTroughSection;
  s.a = a;
  s.b = b;
  s.c = c;
  s.d = d;
  return s;
}
inline constexpr engine::TroughSection kTroughRs7 = troughAt(-1.0f, -1.75f, -0.75f, -2.25f);  // rs7, rs10, rs11
inline constexpr engine::TroughSection kTroughRs18 = troughAt(-2.0f, -3.0f, -1.75f, -3.25f);
inline constexpr engine::TroughSection kTroughRs19 = troughAt(0.5f, -0.25f, 0.75f, -0.75f);
// rs16 carries rs6's two troughs with its section.
inline constexpr engine::TroughSection kTroughRs16{0.45f, 0.1f, -0.45f, -0.05f, -0.325f, 0.1f, 0.85f, 0.0f, 1.0f};

// The engine's high trough with a section; its low trough (byte shades,
// rs11) or rs17's (float shades: rs7, rs10, rs18, rs19).
constexpr engine::LiftTroughBlock engineTrough(const engine::TroughSection& s, int strips, bool floatShades) {
  engine::LiftTroughBlock block = engine::troughFromSection(s, strips, true, false, TextureRole::LiftTrough,
                                                            ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd);
  block.floatShades = floatShades;
  return block;
}
inline constexpr engine::LiftTroughBlock kLiftTroughHighRs7 = engineTrough(kTroughRs7, 6, false);
inline constexpr engine::LiftTroughBlock kLiftTroughLowRs7 = engineTrough(kTroughRs7, 4, true);   // rs7, rs10
inline constexpr engine::LiftTroughBlock kLiftTroughLowRs11 = engineTrough(kTroughRs7, 4, false);
inline constexpr engine::LiftTroughBlock kLiftTroughHighRs18 = engineTrough(kTroughRs18, 6, false);
inline constexpr engine::LiftTroughBlock kLiftTroughLowRs18 = engineTrough(kTroughRs18, 4, true);
inline constexpr engine::LiftTroughBlock kLiftTroughHighRs19 = engineTrough(kTroughRs19, 6, false);
inline constexpr engine::LiftTroughBlock kLiftTroughLowRs19 = engineTrough(kTroughRs19, 4, true);
inline constexpr engine::LiftTroughBlock kLiftTroughHighRs16 =
    rs6::liftTroughHigh(kTroughRs16, ModelRole::LiftMotorStart);
inline constexpr engine::LiftTroughBlock kLiftTroughLowRs16 = rs6::liftTroughLow(kTroughRs16, ModelRole::LiftMotorStart);

// --- Tunnels and their shadows. ---------------------------------------------
// rs7, rs10, rs11, rs18, rs19: the octagon of radius 8, the box's top at 11.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{8.0f, 2.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -4.0f, 11.0f};
// rs16: rs6's octagon of radius 13 centred 6 below; the box 20 wide, 13 below to 4 above.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnelRs16{13.0f, -6.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnelRs16{-10.0f, 10.0f, -13.0f, 4.0f};

constexpr engine::RingShadow roundShadowOf(const engine::OctagonTunnelBlock& tunnel) {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = Vector3{0, tunnel.centreY, 0};
  block.radius = tunnel.radius;
  return block;
}
constexpr engine::BoxShadow boxShadowOf(const engine::BoxTunnelBlock& box) {
  return engine::BoxShadow{box.minX, box.maxX, box.minY, box.maxY, engine::shadow::kBoxStations};
}
inline constexpr engine::RingShadow kRoundTunnelShadow = roundShadowOf(kOctagonTunnel);
inline constexpr engine::BoxShadow kBoxTunnelShadow = boxShadowOf(kBoxTunnel);
inline constexpr engine::RingShadow kRoundTunnelShadowRs16 = roundShadowOf(kOctagonTunnelRs16);
inline constexpr engine::BoxShadow kBoxTunnelShadowRs16 = boxShadowOf(kBoxTunnelRs16);

// The spine's shadow 2.5 below (rs10, rs11).
inline constexpr engine::RingShadow kSpineShadowRs11 = [] {
  engine::RingShadow block = engine::shadow::kSpine;
  block.centres[0] = Vector3{0, -2.5f, 0};
  return block;
}();

// --- Rails: rs16's stand at x +-1.5. ----------------------------------------
constexpr engine::RailSweep railsAt(const engine::RailSweep& rs5, float x) {
  engine::RailSweep block = rs5;
  block.offset = x;
  return block;
}
inline constexpr engine::RailSweep kHighRailsRs16 = railsAt(engine::kHighRails, 1.5f);
inline constexpr engine::RailSweep kMediumRailsRs16 = railsAt(engine::kMediumRails, 1.5f);
inline constexpr engine::RailSweep kLowRailsRs16 = railsAt(engine::kLowRails, 1.5f);

// --- Spiral stairs: the engine's from another height. -----------------------
struct SpiralStairs {
  engine::SpiralStairsBlock right, left, rightHigh, leftHigh;
};
constexpr engine::SpiralStairsBlock stairsFrom(engine::SpiralStairsBlock block, float topY) {
  block.top.y = topY;
  return block;
}
constexpr SpiralStairs spiralStairsFrom(float topY) {
  return {stairsFrom(engine::kSpiralStairsRight, topY), stairsFrom(engine::kSpiralStairsLeft, topY),
          stairsFrom(engine::kSpiralStairsRightHigh, topY), stairsFrom(engine::kSpiralStairsLeftHigh, topY)};
}
inline constexpr SpiralStairs kSpiralStairsRs7 = spiralStairsFrom(-3.125f);  // rs7, rs10, rs11, rs19
inline constexpr SpiralStairs kSpiralStairsRs16 = spiralStairsFrom(-14.125f);

constexpr void bindSpiralStairs(engine::StylePlaces& p, const SpiralStairs& stairs) {
  using engine::bind;
  p.drawSpiralStairsRight = bind<engine::drawSpiralStairs>(stairs.right);
  p.drawSpiralStairsLeft = bind<engine::drawSpiralStairs>(stairs.left);
  p.drawSpiralStairsRightHigh = bind<engine::drawSpiralStairs>(stairs.rightHigh);
  p.drawSpiralStairsLeftHigh = bind<engine::drawSpiralStairs>(stairs.leftHigh);
}

// --- rs6's railing strip and handrails at other depths. ---------------------
constexpr engine::RailingStrip railingAt(float depth) {
  return engine::RailingStrip{7.0f, -depth, 5.0f - depth, TextureRole::Railing};
}
struct Handrails {
  engine::Handrail high, medium, low;
};
constexpr Handrails handrailsAt(float depth) {
  return {{7.125f, -depth, 5, 0.1f}, {7.125f, -depth, 4, 0.1f}, {7.125f, -depth, 3, 0.1f}};
}
inline constexpr engine::RailingStrip kRailingStripRs7 = railingAt(2.75f);  // rs7, rs10, rs11, rs19
inline constexpr Handrails kHandrailsRs7 = handrailsAt(2.5f);
inline constexpr engine::RailingStrip kRailingStripRs16 = railingAt(13.75f);
inline constexpr Handrails kHandrailsRs16 = handrailsAt(13.5f);

constexpr void bindRailingAndHandrails(engine::StylePlaces& p, const engine::RailingStrip& railing,
                                       const Handrails& handrails) {
  using engine::bind;
  p.drawRailingStrip = bind<engine::drawRailingStrip>(railing);
  p.drawHandrailHigh = bind<engine::drawHandrail>(handrails.high);
  p.drawHandrailMedium = bind<engine::drawHandrail>(handrails.medium);
  p.drawHandrailLow = bind<engine::drawHandrail>(handrails.low);
}

// rs16's floor 13 to 14 below; its stepped form with treads at 13, risers to
// 13.25 and the middle floor at +-3.8.
inline constexpr rs6::UnderFloor kFlatWalkwayRs16{7.0f, -13.0f, -14.0f, 3.0f, TextureRole::FlatWalkway};
inline constexpr rs6::SteppedUnderFloor kSteppedWalkwayRs16 = [] {
  rs6::SteppedUnderFloor block = rs6::kSteppedWalkway;
  block.height = -13.0f;
  block.stairBottom = -13.25f;
  block.fasciaBottom = -14.0f;
  block.middleX = 3.8f;
  return block;
}();

// --- Lift tyres: rs16's pairs 0.825 above. ----------------------------------
inline constexpr engine::TracksideRecipe kLiftWheelsHighRs16 = [] {
  engine::TracksideRecipe recipe = engine::trackside::kLiftWheelsHigh;
  recipe.tyres.offsets[0].y = 0.825f;
  recipe.tyres.offsets[1].y = 0.825f;
  return recipe;
}();

// --- Per-frame bodies. --------------------------------------------------------
// rs15's station body turning the rolling sections 3 above or below (rs7,
// rs17, rs18, rs19).
inline constexpr rs15::StationBody kStationBodyPivot3 = rs15::commonStationBody(3.0f);

// The engine's wheel body with the guide wheels at x +-1.374 (rs18).
inline constexpr engine::WheelSet kWheelSetRs18 = [] {
  engine::WheelSet set = engine::kWheelSet;
  set.kinds[2].offset.x = 1.374f;
  return set;
}();

// The cars' wheel assemblies of rs7, rs8, rs10 and rs11.
inline constexpr engine::WheelAssemblyFiles kWheelAssembliesRs7{ZR_MODEL_PATH("rs7wah"), ZR_MODEL_PATH("rs7wam")};

// rs11's wheel body (also rs7's, rs8's and rs10's): two upstop wheels on one
// axle at z 0 and the guide wheels at x +-1.374.
inline constexpr engine::WheelSet kWheelSetRs11 = [] {
  engine::WheelSet set = engine::kWheelSet;
  set.kinds[1].offset.z = 0.0f;
  set.kinds[1].oneAxle = true;
  set.kinds[2].offset.x = 1.374f;
  return set;
}();

}  // namespace carried
}  // namespace rs17
