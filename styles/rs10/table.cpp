// rs10: rs11 with other models and colours: the spine 2.5 below the rails
// with ties and plates on it, walkways 2 below, connector supports. No
// function of its own; rs11's places (places.h) with rs10's tie spine
// (rs17::kTieSpineHighRs10, kTieSpineMediumRs10, kTubeSpineLowRs10: plates
// "rs10plate" from support detail 1 in the high list) and rs17's low trough
// in float shades.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs10/places.h"

namespace rs10 {

using engine::ModelEntry;
using engine::ModelRole;
using engine::TextureEntry;
using engine::TextureRole;

// The five walkway, railing, lift-trough and chain textures, each file in the same role as in
// rs1's and rs11's tables.
constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

// The connector cap comes first, ahead of the connector-set entries. Several files are listed
// twice under two roles: rs3brkm for the low and medium brakes, each rs7sb file for a bracket and
// its high form, and rs3lmh for both lift-motor ends. The ties and plate take rs17's role names,
// so rs17's tie spine finds them.
constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs7cp"), rs17::connectors::kConnectorCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs10ct1"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs9ct2"), rs17::kMediumTie},
    {ZR_MODEL_PATH("rs9ct3"), rs17::kLowTie},
    {ZR_MODEL_PATH("rs10plate"), rs17::kPlate},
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

// 31 listed entries plus the 20 that ZR_SUPPORT_CONNECTOR_MODELS gives here. That is rs11's 50
// plus the rs10plate entry. Adding or dropping an entry stops the build until this count matches.
static_assert(sizeof kModels / sizeof kModels[0] == 51, "rs10 loads 51 models");

// Built at compile time by an immediately invoked lambda that overrides the defaults from
// standardStyleInfo.
constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs10");
  info.structureStyleCount = 1;
  constexpr float kRed[3] = {0.78125f, 0, 0};
  constexpr float kSilver[3] = {0.78125f, 0.78125f, 0.78125f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c < 4 ? kRed[k] : kSilver[k];
  // Each second-colour slot holds one shade, copied into all three channels, so every second
  // colour is a grey. Slot 1 matches the red's level, slots 5 and 6 are kGrey, and the rest are
  // kBlack.
  constexpr float kBlack = 0.078125f, kGrey = 0.234375f;
  const float second[engine::kSecondColorCount] = {kBlack, 0.78125f, kBlack, kBlack, kBlack, kGrey, kGrey};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c];
  // The same three tuning values as the rs1 and rs11 tables.
  info.firstTuning = 5.0f;
  info.secondTuning = 0.0f;
  info.thirdTuning = 0.00135;
  return info;
}();

// The counts come from sizeof, so they follow the arrays. places() is the same function the tests
// use, so the table and the tests bind identical pieces.
constexpr engine::StyleTable kStyle = {
    "rs10",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs10

ZR_STYLE_TABLE(rs10::kStyle)
