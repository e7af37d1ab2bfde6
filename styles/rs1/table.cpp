// rs1: the box-spine style. A closed box beam under the rails, one structure,
// six support types whose brackets reach down from the spine's lower corners,
// its own brakes, linear motors, lift trough and handrails.
//
// What rs1 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form:
//   shifted lists          the box spine in every structure slot
//                          (fixed_structure.h); beginSegment without the
//                          structure style
//   structure              drawBoxSpineStructureHigh / Medium / Low
//                          (box_spine.h: kBoxSpineHigh, kBoxSpineMedium,
//                          kBoxSpineLow)
//   supports               the six-way dispatch (the engine's, with six
//                          functions): drawBracketSupport / placeBracketSupport
//                          with brackets::kType0 .. kType5; dRender's
//                          supports go through it too
//   shadow pass            the engine's, with drawBoxSpineShadow (kBoxSpineLow)
//                          for the spine and rs1's numbers below
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack           rs15's body (single drive tyres)
//   dRenderStation         rs15's common station body (single drive tyres)
//   dShutDown              the engine's, which is rs15's form: tracks, five
//                          textures, every model of the list
//   drive tyres high,      rs15's single centre tyres (rs15::kDriveWheelsHigh,
//   brakes and tyres high  rs15::kBrakesAndWheelsHigh)
//
// The engine's functions bound with rs1's numbers (rs1.h): the walkway set
// (railing strip 0.25..5.25, flat deck 1.25 with fascia 0.25..1.25, edges
// 1.25, stepped walkway tops 1.25 and stair bottoms 1.0, handrails with no
// raise of the anchor), brakes (two of every three samples) and linear motors
// (every second), low drive wheels every second sample of 40, the seven-strip
// lift trough (five low), the chain strip (x 0.425 and -0.075, y 0.4),
// tunnels (octagon of radius 7 centred 4, box -7..7 by -3..12), spiral-stair
// tops at x +-7.125, and shadows (rails at x +-2, rs1's decks and tunnels).

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs1/places.h"

namespace rs1 {

using engine::ModelEntry;
using engine::TextureRole;
using engine::ModelRole;
using engine::TextureEntry;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("flatwalkway.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("nrailing3.png"), TextureRole::Railing},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs1c1"), ModelRole::SpineTie},
    {ZR_MODEL_PATH("rs1c2"), ModelRole::SpineTieAlternate},
    {ZR_MODEL_PATH("rs1ct2a"), ModelRole::SpineTieLow},
    {ZR_MODEL_PATH("rs1plate"), ModelRole::SpinePlate},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs1lhc1"), ModelRole::LiftTieFirst},
    {ZR_MODEL_PATH("rs1lhc2"), ModelRole::LiftTieSecond},
    {ZR_MODEL_PATH("rs1brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs1brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs1brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbl"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbll"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sblr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs1awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs1awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs1awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs1lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs1lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs1limlow"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs1limmed"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs1limhigh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs1ltl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs1ltm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs1lthb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs1roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs1guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs1upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 52, "rs1 loads 52 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs1");
  info.structureStyleCount = 1;
  for (const char*& name : info.optionNames) name = nullptr;
  const float first[engine::kFirstColorCount][3] = {{0, 0.4f, 0.4f}, {0, 0, 0},           {0, 0.4f, 0.4f},
                                                    {0, 0.4f, 0.4f}, {0.785f, 0.785f, 0.39f}, {0, 0.4f, 0.4f}};
  const float second[engine::kSecondColorCount][3] = {{0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.4f}, {0.4f, 0, 0},
                                                      {0, 0.4f, 0.4f},             {0.4f, 0, 0},
                                                      {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.4f}};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = first[c][k];
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.styleFlags[0] = 0;
  info.styleFlags[1] = 1;
  info.styleFlags[2] = 1;
  info.firstTuning = 5.0f;
  info.secondTuning = 0.0f;
  info.thirdTuning = 0.00135;
  return info;
}();



constexpr engine::StyleTable kStyle = {
    "rs1",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs1

ZR_STYLE_TABLE(rs1::kStyle)
