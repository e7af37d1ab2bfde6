// rs8: one structure whose spine, ties and supports lie above the rails, the
// walkways hung 9 below.
//
// What rs8 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure) with the engine's
//                          beginSegment and rolling section
//   structure              rs17::drawTieSpineStructure 3 above ("rs8ct1",
//                          "rs8plate"), rs3's drawTieSpineStructureMedium
//                          with kTieSpineMediumRs8, rs17's low tube 3 above
//   fittings               rs6's high and medium (no brackets), the engine's low
//   walkway set            rs3's decks, edges, stairs and deck shadows 9
//                          below; rs6's railing strip (9.75 to 4.75 below) and
//                          handrails (9.5 below); spiral stairs from 10.125
//                          below
//   trackside pieces       rs3's set with rs8's tyre offset, rs6's medium
//                          drive wheels, the engine's lift tyres (high pairs
//                          0.825 up) and linear motors
//   lift                   rs6's chain strip 0.8 up, rs6's troughs around it,
//                          rs6's extra list
//   tunnels                rs6's octagon centred 4 below, the box 11 below to
//                          4 above, and their shadows
//   supports               the raised connector set (raised_supports.h)
//                          through the engine's five-way dispatch: type 5
//                          draws type 4
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          the single-tyre track body, rs15's common station
//   dRenderStation         body (rolling pivot 2)
//   dRenderWheels          the engine's wheel body with rs11's wheels and
//                          rs7's wheel models
//   dChangeColors          the engine's with "rs7wah" and "rs7wam"
//   dInit                  rs8's values (init_values.h), also rs7's and rs9's

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs8/init_values.h"
#include "styles/rs8/places.h"

namespace rs8 {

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
    {ZR_MODEL_PATH("rs8cp"), kRaisedCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs8ct1"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs8ct2"), rs17::kLowTie},  // the medium and low ties
    {ZR_MODEL_PATH("rs8plate"), rs17::kPlate},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs8brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs8brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs8brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs8awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs8awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs8awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs6lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs5liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs5limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs5limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs8wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs8wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs8wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 43, "rs8 loads 43 models");

constexpr engine::StyleTable kStyle = {
    "rs8",
    dInitValues(kRs8Init),
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs8

ZR_STYLE_TABLE(rs8::kStyle)
