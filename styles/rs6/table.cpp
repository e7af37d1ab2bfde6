// rs6: the rs5 track mirrored vertically, with rs6's files.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs6/places.h"

namespace rs6 {

using engine::ModelEntry;
using engine::TextureEntry;
using engine::TextureRole;

// These are the same five roles in the same order as rs5. Only the flat walkway file differs:
// rs2fw.png instead of flatwalkway.png.
constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("rs2fw.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

// rs5's list in rs5's order, rs6's files in its places. The walkway bracket
// models and the second rs2lmh object (the lift has no end motor) are loaded
// but drawn by nothing.
constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs6cp"), ModelRole::PlateConnector},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs5ct1"), ModelRole::StructureHighNormal},
    {ZR_MODEL_PATH("rs6ct2"), ModelRole::StructureHighTri},
    {ZR_MODEL_PATH("rs6ct3"), ModelRole::StructureHighQuad},
    {ZR_MODEL_PATH("rs6ct1a"), ModelRole::StructureLowNormal},
    {ZR_MODEL_PATH("rs6ct2a"), ModelRole::StructureLowTri},
    {ZR_MODEL_PATH("rs6ct3a"), ModelRole::StructureLowQuad},
    {ZR_MODEL_PATH("rs3plate"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs1lhc1"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs1lhc2"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs6brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs6brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs6brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs6wh"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs6wm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs6wl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs6wb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs2lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs2lmh"), ModelRole::Unused},
    {ZR_MODEL_PATH("rs6liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs6limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs6limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs6wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs6wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs6wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs1roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs1guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs1upstopwheel"), ModelRole::UpstopWheel},
    {ZR_MODEL_PATH("testtube"), ModelRole::Unused},
};

// rs5 keeps the engine's places, but rs6 takes places(), which starts from enginePlaces() and then
// rebinds the rebuild, fittings, trackside runs, lift, tunnels, walkways, the Tri and Quad
// structure pieces and the plate supports. Because places() is constexpr, the whole table, with
// every binding, is fixed at compile time. The tests that build rs6's lists call the same
// places(), so a change there reaches both.
constexpr engine::StyleTable kStyle = {
    "rs6",
    engine::standardStyleInfo("rs6"),
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

// The model count is tied to rs5's. Adding or dropping an entry stops the build, which keeps each
// rs6 file at the same position in the list as the rs5 file it replaces.
static_assert(sizeof kModels / sizeof kModels[0] == 58, "rs6 loads rs5's 58 places");

}  // namespace rs6

// As in rs5, the macro is used at global scope with the table's qualified name. The only
// difference is that this table's places come from places() and not from enginePlaces().
ZR_STYLE_TABLE(rs6::kStyle)
