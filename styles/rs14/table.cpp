// rs14: the narrow track on a thin tie spine 1.25 below the rails, rs4's
// columns set at the spine, walkways 0.3 higher than the engine's and linear
// motors wherever other styles have drive tyres.
//
// What rs14 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure) with the engine's
//                          beginSegment and rolling section (no cross-frame
//                          model is loaded, so none is drawn)
//   structure              rs17::drawTieSpineStructure high and medium, rs4's
//                          tube spine low, with rs14's numbers and models
//   supports               rs4's columns 0 to 4 with the head at -1.25 through
//                          the engine's five-way dispatch: type 5 is type 4
//   brakes                 rs4's recipe with rs14's brake models
//   drive tyres, brake     linear-motor models, no spinning tyres (the high
//   and tyre pieces        pieces drop the segment's tyre matrices)
//   linear motors          a motor at every sample two spacings apart
//   walkway set            the engine's with rs14's numbers; the stepped deck
//                          from +-2.75 loses its inner fascia beside trackside
//                          models and linear motors
//   lift trough            the engine's, its lower ends at -1.25, "rs14lmh"
//   dRebuild               the engine's, with the piece kind reset per pass
//   dRenderWheels          the engine's with rs15's wheel positions and rs7's
//                          wheel models
//   dChangeColors          the engine's with "rs14wah" and "rs14wam"
//
// dInit reports one structure style although the second option name reads
// "Boxed"; the host reads only the count.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs14/places.h"

namespace rs14 {

using engine::ModelEntry;
using engine::TextureEntry;
using engine::supportConnectorRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs1c0s0"), supportConnectorRole(0, 0)},
    {ZR_MODEL_PATH("rs1c0s1"), supportConnectorRole(0, 1)},
    {ZR_MODEL_PATH("rs1c0s2"), supportConnectorRole(0, 2)},
    {ZR_MODEL_PATH("rs1c0s3"), supportConnectorRole(0, 3)},
    {ZR_MODEL_PATH("rs14c1s0"), supportConnectorRole(1, 0)},
    {ZR_MODEL_PATH("rs14c1s1"), supportConnectorRole(1, 1)},
    {ZR_MODEL_PATH("rs14c1s2"), supportConnectorRole(1, 2)},
    {ZR_MODEL_PATH("rs14c1s3"), supportConnectorRole(1, 3)},
    {ZR_MODEL_PATH("rs14c2s0"), supportConnectorRole(2, 0)},
    {ZR_MODEL_PATH("rs14c2s1"), supportConnectorRole(2, 1)},
    {ZR_MODEL_PATH("rs14c2s2"), supportConnectorRole(2, 2)},
    {ZR_MODEL_PATH("rs14c2s3"), supportConnectorRole(2, 3)},
    {ZR_MODEL_PATH("rs14c3s0"), supportConnectorRole(3, 0)},
    {ZR_MODEL_PATH("rs14c3s1"), supportConnectorRole(3, 1)},
    {ZR_MODEL_PATH("rs14c3s2"), supportConnectorRole(3, 2)},
    {ZR_MODEL_PATH("rs14c3s3"), supportConnectorRole(3, 3)},
    {ZR_MODEL_PATH("rs14c4s0"), supportConnectorRole(4, 0)},
    {ZR_MODEL_PATH("rs14c4s1"), supportConnectorRole(4, 1)},
    {ZR_MODEL_PATH("rs14c4s2"), supportConnectorRole(4, 2)},
    {ZR_MODEL_PATH("rs14c4s3"), supportConnectorRole(4, 3)},
    {ZR_MODEL_PATH("rs14ct1a"), kTieHigh},
    {ZR_MODEL_PATH("rs14ct1b"), kTieLow},
    {ZR_MODEL_PATH("rs14plate"), kPlate},
    {ZR_MODEL_PATH("rs14brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs14brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs14brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs14cb"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs14cb"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs14cbl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs14cbl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs14cbr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs14cbr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs14lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs14lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs14liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs14limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs14limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs7roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs7guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs7upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 44, "rs14 loads 44 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs14");
  info.structureStyleCount = 1;
  info.optionNames[1] = "Boxed";
  info.optionNames[2] = nullptr;
  for (int c = 4; c < 6; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = 0.78125f;
  const float blue[3] = {0, 0, 0.4f};
  for (int k = 0; k < 3; ++k) {
    info.secondColors[2][k] = blue[k];
    info.secondColors[4][k] = blue[k];
    info.secondColors[5][k] = 0.234375f;
  }
  info.thirdTuning = 0.00135;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs14",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs14

ZR_STYLE_TABLE(rs14::kStyle)
