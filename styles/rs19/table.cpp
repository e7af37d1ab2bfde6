// rs19: rs7 with its own ties and trackside models, rs17's medium tie-spine
// piece in its high list too (five sides, closer ties), the chain strip above
// the track and the trough raised. It reports rs7's record, resource names
// included, with the second and third style flags cleared.
//
// What differs from rs7 (places.h binds it; everything else is rs7's):
//
//   structure              rs17::drawTieSpineStructure in the high list with
//                          kTieSpineHighRs19 ("rs19cth") and in the medium
//                          list with kTieSpineMediumRs19 ("rs19ctm"), the low
//                          tube with kTubeSpineLowRs19: all 3 below
//   trackside pieces       rs3's set with rs19's models, the tyre 0.075 above
//   lift                   the chain strip 0.7 above, the troughs from 0.75
//                          above to 0.75 below
//   dRenderWheels          the engine's wheel body with rs7's wheels
//   dChangeColors          the engine's ("rs1wheelassembly1", "rs1wam")
//   dInit                  rs8's routine with rs7's block, flags 1, 0, 0

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs19/places.h"
#include "styles/rs8/init_values.h"

namespace rs19 {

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
    {ZR_MODEL_PATH("rs7cp"), rs17::connectors::kConnectorCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs19cth"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs19ctm"), rs17::kLowTie},
    {ZR_MODEL_PATH("rs7plate"), rs17::kPlate},
    {ZR_MODEL_PATH("rs7fliptie"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs19brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs19brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs19brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs19awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs19awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs19awhb"), ModelRole::DriveWheelBase},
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
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 50, "rs19 loads 50 models");

// rs7's block with the second and third style flags cleared.
inline constexpr rs8::InitBlock kInit = [] {
  rs8::InitBlock block = rs8::kRs7Init;
  block.styleFlags[1] = 0;
  block.styleFlags[2] = 0;
  return block;
}();

constexpr engine::StyleTable kStyle = {
    "rs19",
    rs8::dInitValues(kInit),
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs19

ZR_STYLE_TABLE(rs19::kStyle)
