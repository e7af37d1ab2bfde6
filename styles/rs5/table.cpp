// rs5: the engine whole, with its own style values and files.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"

namespace rs5 {

using engine::ModelEntry;
using engine::ModelRole;
using engine::TextureEntry;
using engine::TextureRole;

// Each texture file is paired with the role the engine looks it up by: the flat and stepped
// walkway floors, the railing, the lift trough and the chain.
constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

// Files are paired with roles, and some files serve more than one role. rs1sbh, rs1sbhl and
// rs1sbhr each fill a high and a plain walkway-bracket role, rs3lmh fills both lift motors, and
// rs4wl, rs4wm and rs4wb fill both the drive-wheel and the lift-wheel roles. Entries under
// ModelRole::Unused still hold their place in the list. Thirty-eight entries are written out here,
// so for the count below to hold, ZR_SUPPORT_CONNECTOR_MODELS must supply the other twenty.
constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs5cp"), ModelRole::PlateConnector},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs5ct1"), ModelRole::StructureHighNormal},
    {ZR_MODEL_PATH("rs5ct2"), ModelRole::StructureHighTri},
    {ZR_MODEL_PATH("rs5ct3"), ModelRole::StructureHighQuad},
    {ZR_MODEL_PATH("rs5ct1a"), ModelRole::StructureLowNormal},
    {ZR_MODEL_PATH("rs5ct2a"), ModelRole::StructureLowTri},
    {ZR_MODEL_PATH("rs5ct3a"), ModelRole::StructureLowQuad},
    {ZR_MODEL_PATH("rs3plate"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs1lhc1"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1lhc2"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs5brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs5brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs5brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs4wh"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::Unused},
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
    {ZR_MODEL_PATH("testtube"), ModelRole::Unused},
};

// The table holds the style's name and info, the two lists as pointer-and-count pairs, and
// enginePlaces() with nothing replaced, so every place in rs5 keeps the engine's own function and
// block.
constexpr engine::StyleTable kStyle = {
    "rs5",
    engine::standardStyleInfo("rs5"),
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    engine::enginePlaces(),
};

// Adding or removing a model here stops the build until this count is changed. The count includes
// the entries from ZR_SUPPORT_CONNECTOR_MODELS.
static_assert(sizeof kModels / sizeof kModels[0] == 58, "rs5 loads 58 models");

}  // namespace rs5

// The macro is used at global scope, outside namespace rs5, and takes the table by its qualified
// name.
ZR_STYLE_TABLE(rs5::kStyle)
