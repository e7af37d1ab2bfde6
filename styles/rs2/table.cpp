// rs2: the rs1 track upside down. The box spine runs above the rails; the
// walkways, handrails, chain-lift trough, trackside tyres, tunnels and stairs
// hang below it, and the bracket supports reach up to the spine.
//
// What rs2 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          with rs1's beginSegment; the rolling station's
//                          lists are rs2's (rolling_station.h)
//   structure              rs1's box spine with rs2's levels and models (rs2.h)
//   fittings               rs2's (walkways_below.h): rs6's decks, rs6's
//                          handrails on both sides, rs1's brakes and linear
//                          motors, rs2's tyre pairs and trough (rs2.h)
//   supports               rs1's bracket set with rs2's blocks (brackets.h)
//                          behind the engine's five-way dispatch
//   dRenderTrack,          rs2's bodies (frame_bodies.h): tyre counts in
//   dRenderStation         matrices, two-sided lighting off
//   dRebuild               rs6's rebuild (no model-phase resets)
//   shadow pass            the engine's, with rs1's spine shadow at rs2's
//                          levels, the deck shadows only, rails at x +-2

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs2/places.h"

namespace rs2 {

using engine::ModelEntry;
using engine::TextureEntry;

constexpr TextureEntry kTextures[] = {
    {ZR_TEXTURE_PATH("rs2fw.png"), TextureRole::FlatWalkway},
    {ZR_TEXTURE_PATH("stepwalkway.png"), TextureRole::StepWalkway},
    {ZR_TEXTURE_PATH("zrrb.png"), TextureRole::LiftTrough},
    {ZR_TEXTURE_PATH("zrchain.png"), TextureRole::Chain},
};

constexpr ModelEntry kModels[] = {
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs2c1"), ModelRole::SpineTie},
    {ZR_MODEL_PATH("rs2c2"), ModelRole::SpineTieAlternate},
    {ZR_MODEL_PATH("rs2ct2a"), ModelRole::SpineTieLow},
    {ZR_MODEL_PATH("rs2plate"), ModelRole::SpinePlate},
    {ZR_MODEL_PATH("rs2ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs2lhc1"), ModelRole::LiftTieFirst},
    {ZR_MODEL_PATH("rs2lhc2"), ModelRole::LiftTieSecond},
    {ZR_MODEL_PATH("rs2brkl"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs2brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs2brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs2lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs1limlow"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs1limmed"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs1limhigh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs2ltl"), kLowTyre},
    {ZR_MODEL_PATH("rs2ltm"), kMediumTyre},
    {ZR_MODEL_PATH("rs2lthb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs1roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs1guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs1upstopwheel"), ModelRole::UpstopWheel},
};

static_assert(sizeof kModels / sizeof kModels[0] == 41, "rs2 loads 41 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs2");
  info.structureStyleCount = 1;
  for (const char*& name : info.optionNames) name = nullptr;
  const float first[engine::kFirstColorCount][3] = {{0, 0.4f, 0.4f}, {0, 0, 0},           {0, 0.4f, 0.4f},
                                                    {0, 0.4f, 0.4f}, {0.785f, 0.785f, 0.39f}, {0, 0.4f, 0.4f}};
  const float second[engine::kSecondColorCount][3] = {{0.5859375f, 0.5859375f, 0}, {0.4f, 0, 0}, {0, 0.4f, 0.4f},
                                                      {0.4f, 0, 0},                {0.4f, 0, 0},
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
    "rs2",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs2

ZR_STYLE_TABLE(rs2::kStyle)
