// rs13: the engine's track on one narrow Normal truss, with plate supports
// that draw their plates whatever the structure style and rs4's wheel body.
//
// What rs13 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure) with the engine's
//                          beginSegment and rolling section
//   structure              the engine's Normal truss with ties at x +-1.2
//                          and rs13's tie models (rs13.h), whatever the
//                          segment's structure style
//   supports               the engine's five-way dispatch: rs15's plates for
//                          types 0 and 4 (and 5), the engine's plates without
//                          the structure-style test for types 1 to 3 (rs15's
//                          placement for type 3)
//   trackside, lift        the engine's, with rs4's brake, wheel and motor
//                          models and rs6's medium drive wheels; the lift
//                          trough textured "zrrb2", the chain "zrerail"
//   extra list             rs6's (runs measured, no housings)
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderWheels          rs4's (the wheel assembly only)
//   dChangeColors          the engine's with "rs4wah" for both models
//
// dInit reports one structure style with the three option names of the
// engine's; the host reads only the count.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs13/places.h"

namespace rs13 {

using engine::ModelEntry;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb2.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrerail.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs13ct1"), ModelRole::StructureHighNormal},
    {ZR_MODEL_PATH("rs13ct1a"), ModelRole::StructureLowNormal},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs4brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs4brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs4brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs4liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs4limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs4limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
};

static_assert(sizeof kModels / sizeof kModels[0] == 44, "rs13 loads 44 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs13");
  info.structureStyleCount = 1;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs13",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs13

ZR_STYLE_TABLE(rs13::kStyle)
