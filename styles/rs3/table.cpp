// rs3: the wide track. Two running rails flanked by side tubes that hang
// lower with the second angle, a heavy spine 3.5 below with ties and hangers,
// walkways 15 out and 2 below on both sides, brakes and drive tyres about
// every 80 points, tunnels of radius 19, trains on back and front bogies.
//
// What rs3 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure); beginSegment of rs3
//                          (walkways on both sides or none)
//   rails                  drawSideTubeRails (kSideTubeRailsHigh / Medium / Low)
//   structure              drawHangerStructureHigh (kHangerStructureHigh),
//                          drawTieSpineStructureMedium (kTieSpineMedium);
//                          rs4's drawTubeSpineStructure (kTubeSpineLow)
//   walkways               the walkway set with kRs3Walkway; rs6's railing and
//                          handrails at the wide edge; the engine's brackets
//   trackside              the trackside set with kRs3TracksideSet; rs6's
//                          medium drive wheels; rs1's linear motors; the
//                          engine's lift tyres at x +-0.95
//   tunnels, shadows       the engine's with radius 19 and the 30-wide box,
//                          the spine's shadow 3.5 below, rails at x +-2
//   supports               the engine's five-way dispatch to rs4's columns
//                          (kColumnType0 .. 4; type 5 draws type 4)
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          rs15's bodies (single drive tyres)
//   dRenderStation
//   dNewTrack              rs3's track object (BogieTrack)
//   dRenderWheels,         rs3's bogies
//   dChangeColors

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs3/places.h"

namespace rs3 {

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
    ZR_SUPPORT_CONNECTOR_MODELS,
    {ZR_MODEL_PATH("rs3cth1"), ModelRole::SpineTie},
    {ZR_MODEL_PATH("rs3cth2"), kHanger},
    {ZR_MODEL_PATH("rs3ct2a"), ModelRole::SpineTieLow},
    {ZR_MODEL_PATH("rs3plate"), ModelRole::SpinePlate},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs3brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs3sbm"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs3sbm"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbll"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sblr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs3awm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs3awl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs3awhb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs1awhw"), ModelRole::DriveTyre},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs1limlow"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs1limmed"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs1limhigh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs1ltl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs1ltm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs1lthb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
};

static_assert(sizeof kModels / sizeof kModels[0] == 47, "rs3 loads 47 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs3");
  info.structureStyleCount = 1;
  for (const char*& name : info.optionNames) name = nullptr;
  const float first[engine::kFirstColorCount][3] = {{0.929f, 0.777f, 0.308f}, {0.777f, 0.28f, 0.539f},
                                                    {0.777f, 0.28f, 0.539f},  {0.777f, 0.28f, 0.539f},
                                                    {0.929f, 0.777f, 0.308f}, {0.929f, 0.777f, 0.308f}};
  const float second[engine::kSecondColorCount][3] = {
      {0.5859375f, 0.5859375f, 0}, {0.78125f, 0.2734375f, 0.546875f}, {0, 0.4f, 0.4f},
      {0.234375f, 0.0390625f, 0.46875f}, {0.4f, 0, 0}, {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0}};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = first[c][k];
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  for (std::int32_t& flag : info.styleFlags) flag = 0;
  info.firstTuning = 15.0f;
  info.secondTuning = 0.01f;
  info.thirdTuning = 0.00135;
  return info;
}();

constexpr engine::StyleTable kStyle = {
    "rs3",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs3

ZR_STYLE_TABLE(rs3::kStyle)
