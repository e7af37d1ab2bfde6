// rs12: the wooden track. Laminated wooden rails in a wood texture tinted
// with the ride's track colour, a row of cross-ties with no spine, plank
// walkways that stay level on banked track, its own brakes and tyre blocks,
// cars that show two road wheels, supports of which it only computes the
// attachment frames.
//
// What rs12 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1): the tie row in every structure slot;
//                          beginSegment puts walkways on type 0 too (planks.h)
//   rails                  drawWoodRails (wood.h) at 20, 40 and 80 points; the
//                          high list runs the grain on from list to list
//   fittings               rs12's (planks.h): plank walkway, lift trough,
//                          linear motors, trackside pieces, tunnel
//   trackside              brakes every 160 in their own colours, combined
//                          pieces and high tyres every 80 with a single tyre
//                          at (0.75, -0.6, 1.5); rs6's medium and the
//                          engine's low drive wheels with rs12's models
//   supports               nothing drawn; types 0 to 3 placed 0.5 below the
//                          snapped point, 4 and 5 by rs17's type-4 placement
//   shadow pass            the engine's, with rs2's walkway shadows and rs3's
//                          deck shadows at rs12's profile
//   dRebuild               wood texture reloaded and tinted, grain restarted,
//                          then rs6's passes (bodies.h)
//   dRenderTrack           rs15's body after a black specular colour
//   dRenderStation         rs15's common station body
//   dRenderWheels          two road wheels (bodies.h)
//   dChangeColors          the engine's, then the wood re-tinted
//   dShutDown              the engine's: tracks, the global textures (the
//                          wood texture among them), every model of the list
//
// The wood texture ("woodtrack.tga") is the sixth global texture: dUpdate
// does not load it, the rebuild and the colour change do.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs12/places.h"

namespace rs12 {

using engine::ModelEntry;
using engine::ModelRole;
using engine::TextureEntry;
using engine::TextureRole;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("wwalk.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    {ZR_MODEL_PATH("rs12ct1"), kTieHigh},
    {ZR_MODEL_PATH("rs12ct1a"), kTieLow},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs12brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs12brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs12brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs12awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs12awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs12awhb"), ModelRole::DriveWheelBase},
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
    {ZR_MODEL_PATH("rs12roadwheel"), ModelRole::RoadWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 20, "rs12 loads 20 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs12");
  info.structureStyleCount = 1;
  const float wood[3] = {0.78125f, 0.6640625f, 0.44921875f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c == 2 ? 0.3f : wood[k];
  const float second[engine::kSecondColorCount][3] = {
      {0, 0, 0},           {0, 0, 0.546875f},     {0.703125f, 0.703125f, 0.703125f}, {0.078125f, 0.078125f, 0.078125f},
      {0, 0, 0.546875f},   {0.625f, 0.3515625f, 0}, {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.firstTuning = 5.0f;
  info.secondTuning = 0.8f;
  info.thirdTuning = 0.0012;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs12",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs12

ZR_STYLE_TABLE(rs12::kStyle)
