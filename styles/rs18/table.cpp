// rs18: the tie spine 3.5 below the rails on connector supports, the engine's
// walkways beside the track and rs2's rolling station. Its only values of its
// own are what dInit reports; every piece is the engine's or another style's.
//
// What rs18 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          with the engine's beginSegment; station kind 2 by
//                          rs2's rolling-station builders with rs17's rolling
//                          section ("rs7fliptie" frames)
//   structure              rs17's tie spine with kTieSpineHighRs18,
//                          kTieSpineMediumRs18 and kTubeSpineLowRs18: 3.5 below
//   fittings, walkways     the engine's, brackets "rs18sb" (both sides),
//                          "rs18sbr" (+x only), "rs18sbl" (-x only)
//   trackside pieces       rs3's set with rs18's models and tyre offset, rs6's
//                          medium drive wheels; the engine's linear motors
//                          ("rs18lim...") and lift tyres
//   lift                   the engine's high trough and rs17's low one 1.75 to
//                          3.25 below with "rs18lmh", the chain strip 1.8 below
//   supports               the connector set (kRs18Set) through the engine's
//                          five-way dispatch: type 5 draws type 4
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          the single-tyre track body, rs15's common station
//   dRenderStation         body turning the rolling sections 3 above or below
//   dRenderWheels          the engine's wheel body with rs7's wheels, guide
//                          wheels at x +-1.374
//   dChangeColors          the engine's with "pipewa1" and "pipewa2"
//
// Tunnels are the octagon of radius 8 and the box with its top at 11
// (rs17/carried.h).

#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs18/places.h"

namespace rs18 {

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

// Each walkway bracket file into two objects, one for the high list's pieces.
constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs18cp"), rs17::connectors::kConnectorCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs18ct1"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs18ct2"), rs17::kLowTie},
    {ZR_MODEL_PATH("rs18plate"), rs17::kPlate},
    {ZR_MODEL_PATH("rs7fliptie"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs18brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs18brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs18brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs18sb"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs18sb"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs18sbr"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs18sbr"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs18sbl"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs18sbl"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs18awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs18awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs18awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs18lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs18lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs18liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs18limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs18limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 50, "rs18 loads 50 models");

// rs7's record with the folder "rs18" and the second and third style flags
// cleared.
constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs18");
  info.structureStyleCount = 1;
  constexpr float kBlue[3] = {0, 0.4f, 0.5859375f};
  constexpr float kGrey[3] = {0.78125f, 0.78125f, 0.78125f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c == 4 ? kGrey[k] : kBlue[k];
  const float second[engine::kSecondColorCount][3] = {
      {0, 0.4f, 0.5859375f},       {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.5859375f},
      {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0}, {0.625f, 0.3515625f, 0},
      {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.styleFlags[1] = 0;
  info.styleFlags[2] = 0;
  info.firstTuning = 5.0f;
  info.secondTuning = 0.2f;
  info.thirdTuning = 0.00135;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs18",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs18

ZR_STYLE_TABLE(rs18::kStyle)
