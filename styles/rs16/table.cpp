// rs16: the narrow track (rails at x +-1.5) with a thin spine 1.25 above the
// rails and walkways, tunnels and stairs hung far below (decks 13 to 14
// below).
//
// What rs16 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          with the engine's beginSegment and rolling section
//   rails                  the engine's at x +-1.5
//   structure              rs17's tie spine (radius 0.65, 1.25 up) high and
//                          low, rs3's medium tie spine with kTieSpineMediumRs16
//   fittings               rs6's high and medium (no brackets), the engine's low
//   walkway set            rs6's railing, floor, handrails and stepped floor
//                          13 below; rs3's edges and deck shadows
//   trackside pieces       rs3's set with rs16's models and tyre offset, rs6's
//                          medium drive wheels, the engine's lift tyres (high
//                          pairs 0.825 up) and linear motors
//   lift                   rs6's chain strip 0.05 up, rs6's troughs at
//                          rs16's heights, rs6's extra list with the stairs
//                          from 14.125 below
//   tunnels                the box 20 wide from 13 below to 4 above, rs6's
//                          octagon of radius 13 centred 6 below
//   supports               rs8's raised connector set with rs16's values
//                          through the engine's five-way dispatch
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          the single-tyre track body, rs15's common station
//   dRenderStation         body
//   dRenderWheels          the engine's wheel body with rs16's wheels
//   dChangeColors          the engine's with "rs16whasm" at both levels

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs16/places.h"
#include "styles/rs8/init_values.h"

namespace rs16 {

using engine::ModelEntry;
using engine::ModelRole;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("rs2fw.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs16cp"), rs8::kRaisedCap},
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs16ct1a"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs16ct1b"), rs17::kLowTie},  // the medium and low ties
    {ZR_MODEL_PATH("rs16plate"), rs17::kPlate},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs16brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs16brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs16brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs16awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs16awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs15awhb"), ModelRole::DriveWheelBase},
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

static_assert(sizeof kModels / sizeof kModels[0] == 43, "rs16 loads 43 models");

// rs8's colours with all three style flags cleared and the second tuning
// value 0.
constexpr engine::StyleInfoValues kInfo = [] {
  rs8::InitBlock block = rs8::kRs8Init;
  block.resourceFolder = "rs16";
  for (auto& flag : block.styleFlags) flag = 0;
  engine::StyleInfoValues info = rs8::dInitValues(block);
  info.secondTuning = 0.0f;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs16",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs16

ZR_STYLE_TABLE(rs16::kStyle)
