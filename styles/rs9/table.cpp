// rs9: the wooden track's frame with steel rails. The engine's round rails
// on a row of cross-ties with no spine, wide plank strips below the track,
// rs3's brakes and tyre blocks, cars with one axle of each kind of wheel, and
// supports of which it only computes the attachment frames, 1.45 below.
//
// What rs9 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1) with rs12's tie row at rs9's models and
//                          spacings (80, 80, 160) and rs12's beginSegment
//   fittings               rs12's, the walkway on types 0, 3, 4, 6, 7, 8
//   walkway                rs12's plank walkway as level-free plank strips
//                          from 4 to 7 out, 1.4 below
//   trackside              rs3's set with rs3's models; rs6's medium and the
//                          engine's low drive wheels
//   supports               nothing drawn; frames 1.45 below the snapped point,
//                          types 4 and 5 without writing the snap back
//   shadow pass            the engine's, with rs2's walkway shadows and rs3's
//                          deck shadows at rs9's profile
//   dRebuild               rs6's rebuild
//   dRenderTrack           rs15's body; dRenderStation rs15's station body
//   dRenderWheels          the engine's body with one axle of each wheel
//   dChangeColors          the engine's with "rs9wah" at both detail levels
//   dInit                  rs8's routine with rs9's values (init_values.h)

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs8/init_values.h"
#include "styles/rs9/places.h"

namespace rs9 {

using engine::ModelEntry;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("wwalk.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs9ct1"), kTieHigh},
    {ZR_MODEL_PATH("rs9ct2"), kTieMedium},
    {ZR_MODEL_PATH("rs9ct3"), kTieLow},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs3brkh"), ModelRole::BrakeHigh},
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
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 23, "rs9 loads 23 models");

// rs8's dInit routine with rs9's folder and colours.
constexpr engine::StyleInfoValues kInfo = rs8::dInitValues(rs8::kRs9Init);


constexpr engine::StyleTable kStyle = {
    "rs9",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs9

ZR_STYLE_TABLE(rs9::kStyle)
