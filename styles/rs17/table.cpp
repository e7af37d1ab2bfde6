// rs17: the connector style. Each segment stands on a tie spine ("Normal") or
// rs4's box beam made wider and deeper ("Boxed") by its structure style; the
// supports meet the track in connector heads and caps; the rolling station
// turns its sections on a spine tube.
//
// What rs17 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in rs4's two-way form: the
//   shifted lists          tie spine in structure slots 0 and 2, the box beam
//                          in slot 1; the engine's beginSegment; rolling
//                          stations by rs17's own builders (rolling_station.h)
//   structure              drawTieSpineStructure (kTieSpineHigh, Medium),
//                          drawTubeSpineStructureLow (kTubeSpineLow);
//                          rs4::drawBoxedStructure (kBoxedHigh, Medium, Low)
//   supports               the six-way dispatch: drawConnectorSupport /
//                          placeConnectorSupport with connectors::kRs17Set for
//                          types 0 to 4, rs4's box wedge (kBoxSupport) for 5;
//                          dRender's supports go through it too
//   trackside pieces       rs3's set with rs17's tyre offset, rs6's medium
//                          drive wheels; the engine's lift tyres and linear
//                          motors
//   handrails              rs1's (no raise of the anchor)
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack           the single-tyre track body
//   dRenderStation         rs15's common station body, rolling pivot 3
//   dUpdate, dShutDown     the engine's (rs15's form) with the lists below
//
// The engine's functions bound with rs17's numbers (rs17.h): the walkway set
// one unit lower, spiral stairs from 0.625 below, the chain strip 0.3 below
// and the trough 0.5 to 1.75 below (the low trough in float shades), the
// octagon tunnel of radius 8 centred 3 above, the box tunnel from 3 below,
// and their shadows.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs17/places.h"

namespace rs17 {

using engine::ModelEntry;
using engine::TextureEntry;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs17cp"), connectors::kConnectorCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs17ct1"), kHighTie},
    {ZR_MODEL_PATH("rs17ct2"), kLowTie},
    {ZR_MODEL_PATH("rs17plate"), kPlate},
    {ZR_MODEL_PATH("rs17ctl1"), kBoxTieHigh},
    {ZR_MODEL_PATH("rs17ctl2"), kBoxTieMedium},
    {ZR_MODEL_PATH("rs7fliptie"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs17brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs17brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs17brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbl"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbll"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sblr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs17awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs17awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs17awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs17lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs17lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs5liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs5limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs5limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 52, "rs17 loads 52 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs17");
  info.structureStyleCount = 2;
  info.optionNames[0] = "Normal";
  info.optionNames[1] = "Boxed";
  info.optionNames[2] = nullptr;
  info.optionNames[3] = nullptr;
  constexpr float kBlue[3] = {0, 0.4f, 0.5859375f};
  constexpr float kGrey[3] = {0.78125f, 0.78125f, 0.78125f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c == 4 ? kGrey[k] : kBlue[k];
  const float second[engine::kSecondColorCount][3] = {
      {0, 0.4f, 0.5859375f},         {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.5859375f},
      {0.5859375f, 0.5859375f, 0},   {0.5859375f, 0.5859375f, 0}, {0.625f, 0.3515625f, 0},
      {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.styleFlags[0] = 0;
  info.styleFlags[1] = 0;
  info.styleFlags[2] = 0;
  info.firstTuning = 5.0f;
  info.secondTuning = 0.2f;
  info.thirdTuning = 0.00135;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs17",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs17

ZR_STYLE_TABLE(rs17::kStyle)
