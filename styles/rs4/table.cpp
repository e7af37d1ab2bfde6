// rs4: the two-way style. Each segment is drawn on a round tube spine
// ("Normal") or a box beam ("Boxed") by its structure style; supports are
// column stubs and, for type 5, a wedge under the box beam; brakes stand
// four in every five samples and the cars show their wheel assembly only.
//
// What rs4 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the two-way form: the
//   shifted lists          tube spine in structure slots 0 and 2, the box
//                          beam in slot 1 (two_way.h); the engine's
//                          beginSegment and rolling section
//   structure              drawTubeSpineStructure (kTubeSpineHigh, Medium,
//                          Low), drawBoxedStructure (kBoxedHigh, Medium, Low)
//   supports               the six-way dispatch: drawColumnSupport /
//                          placeColumnSupport with columns::kType0 .. kType4,
//                          drawBoxSupport / placeBoxSupport with kType5;
//                          dRender's supports go through it too
//   brakes, linear motors  the engine's walk with rs4's recipes (rs4.h)
//   medium drive wheels    rs6's (every second sample of 80)
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderWheels          the wheel assembly only (wheels.h)
//   dChangeColors          the engine's with "rs4wah" for both models
//   dUpdate, dShutDown     the engine's (rs15's form) with the lists below
//
// The engine's functions bound with rs4's numbers (rs4.h): rails at x +-1.5,
// the walkway set with its outer edge at +-6.5 (stepped deck from +-3.5,
// inner edge strips 3.25..3.5, handrail posts at +-6.625), deck shadows to
// +-6.5, spiral-stair poles at x -6.375 and +6.625, the octagon tunnel of
// radius 7 centred 4 above and the box tunnel's floor 2 below.

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs4/places.h"

namespace rs4 {

using engine::ModelEntry;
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
    {ZR_MODEL_PATH("rs4ct1"), kTubeTieHigh},
    {ZR_MODEL_PATH("rs4ct2"), kBoxTie},
    {ZR_MODEL_PATH("rs4ct2a"), kTubeTieLow},
    {ZR_MODEL_PATH("rs1ctf"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs4brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs4brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs4brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs1sbh"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs1sbhl"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs1sbhr"), ModelRole::WalkwayBracketMinusX},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::DriveWheelMedium},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::DriveWheelLow},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::DriveWheelBase},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorStart},
    {ZR_MODEL_PATH("rs3lmh"), ModelRole::LiftMotorEnd},
    {ZR_MODEL_PATH("rs4liml"), ModelRole::LinearMotorLow},
    {ZR_MODEL_PATH("rs4limm"), ModelRole::LinearMotorMedium},
    {ZR_MODEL_PATH("rs4limh"), ModelRole::LinearMotorHigh},
    {ZR_MODEL_PATH("rs4wl"), ModelRole::LiftWheelLow},
    {ZR_MODEL_PATH("rs4wm"), ModelRole::LiftWheelMedium},
    {ZR_MODEL_PATH("rs4wb"), ModelRole::LiftWheelBase},
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
};

static_assert(sizeof kModels / sizeof kModels[0] == 45, "rs4 loads 45 models");

constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs4");
  info.structureStyleCount = 2;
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
    "rs4",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs4

ZR_STYLE_TABLE(rs4::kStyle)
