// rs11: a single spine tube 2.5 below the rails with ties along it, walkways
// hung 2 below the track, connector supports.
//
// What rs11 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure) with the engine's
//                          beginSegment and rolling section
//   structure              rs17::drawTieSpineStructure with kTieSpineHighRs11
//                          and kTieSpineMediumRs11 (rs11's own high and medium
//                          pieces: no plate model, so no plates are drawn),
//                          drawTubeSpineStructureLow with kTubeSpineLowRs11
//   walkway set            rs3's decks, edges, stairs and deck shadows with
//                          the standard profile; rs6's railing strip and
//                          handrails at rs11's depths; the engine's brackets
//   trackside pieces       rs3's set with rs3's models and tyre offset, rs6's
//                          medium drive wheels
//   supports               the connector set (kRs7Set) through the engine's
//                          five-way dispatch: type 5 draws type 4
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          the single-tyre track body, rs15's common station
//   dRenderStation         body
//   dRenderWheels          the engine's wheel body with rs11's wheels: two
//                          upstop wheels on one axle, guide wheels at +-1.374
//   dChangeColors          the engine's with "rs7wah" and "rs7wam"
//
// The engine's functions with rs11's numbers (rs17/carried.h): chain strip
// 0.8 below, troughs 0.75 to 2.25 below, the octagon of radius 8, the box
// tunnel's top at 11, spiral stairs from 3.125 below, the spine shadow 2.5
// below.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs11/places.h"

namespace rs11 {

using engine::ModelEntry;
using engine::ModelRole;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs7cp"), rs17::connectors::kConnectorCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs11ct1"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs11ct2"), rs17::kMediumTie},
    {ZR_MODEL_PATH("rs11ct3"), rs17::kLowTie},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs3brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs3awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs3awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs3awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs5liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs5limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs5limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs1roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs1guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs1upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 50, "rs11 loads 50 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs11");
  info.structureStyleCount = 1;
  constexpr float kRed[3] = {0.5859375f, 0, 0};
  constexpr float kGrey[3] = {0.5078125f, 0.5078125f, 0.5078125f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c == 4 ? kGrey[k] : kRed[k];
  const float second[engine::kSecondColorCount][3] = {
      {0, 0, 0},                   {0.703125f, 0.703125f, 0.703125f}, {0, 0, 0.4f},
      {0.5859375f, 0.5859375f, 0}, {0.703125f, 0.703125f, 0.703125f}, {0.625f, 0.3515625f, 0},
      {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.firstTuning = 5.0f;
  info.secondTuning = 0.0f;
  info.thirdTuning = 0.00135;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs11",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs11

ZR_STYLE_TABLE(rs11::kStyle)
