// rs15: tie-only and Cross structures, its own supports and lift mechanism,
// single centre drive tyres.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs15/places.h"

namespace rs15 {

using engine::ModelEntry;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

// Each entry binds a file to a role. A file may appear under two roles, as rs1sbh does for both
// bracket levels, and Unused entries are loaded but fill no role.
constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs5cp"), ModelRole::Unused},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs15ct1a"), kTie},
    {ZR_MODEL_PATH("rs15ct1b"), kTieLow},
    {ZR_MODEL_PATH("rs3plate"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs1lhc1"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1lhc2"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs15brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs15brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs15brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs1wh"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs15awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs15awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs15awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::Unused},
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
    {ZR_MODEL_PATH("testtube"), ModelRole::Unused},
};

// 34 entries are listed here, so ZR_SUPPORT_CONNECTOR_MODELS must supply 20 to reach 54. Adding or
// removing an entry without updating this count stops the build.
static_assert(sizeof kModels / sizeof kModels[0] == 54, "rs15 loads 54 models");

// Starts from the standard info for "rs15". It offers two structure styles, names option 1 "Cross"
// and nulls option 2, so a third name is not shown even though structure.h binds a style 2.
constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs15");
  info.structureStyleCount = 2;
  info.optionNames[1] = "Cross";
  info.optionNames[2] = nullptr;
  const float second[engine::kSecondColorCount][3] = {
      {0.234375f, 0.234375f, 0.234375f}, {0.5859375f, 0.5859375f, 0.234375f}, {0.234375f, 0.234375f, 0.234375f},
      {0, 0, 0.4f},                      {0.5859375f, 0.5859375f, 0},          {0.234375f, 0.234375f, 0.234375f},
      {0.234375f, 0.234375f, 0.234375f}};
  // Arrays cannot be assigned, so the colours are copied component by component inside the
  // constexpr lambda. Any colour beyond the initialised rows stays zero in `second`.
  for (int c = 0; c < engine::kSecondColorCount; ++c) {
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  }
  return info;
}();

// The texture and model spans take their counts from sizeof, so they follow the arrays above. The
// places come from places.h.
constexpr engine::StyleTable kStyle = {
    "rs15",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs15

// Passes kStyle to the engine's style-table macro at global scope, outside namespace rs15.
ZR_STYLE_TABLE(rs15::kStyle)
