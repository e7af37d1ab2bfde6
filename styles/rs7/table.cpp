// rs7: the tie spine 3 below the rails, walkways hung 2 below the track,
// connector supports and rs2's rolling station. It has no piece of its own:
// this table assembles the engine's pieces and those of rs1, rs2, rs3, rs6,
// rs15 and rs17 with rs7's numbers.
//
// What rs7 is made of (places.h binds them; every place not named here holds
// the engine's piece with rs5's numbers):
//
//   segment, station and   the engine's builders in the fixed-structure form
//   shifted lists          (rs1::bindFixedStructure) with the engine's
//                          beginSegment; station kind 2 by rs2's rolling-
//                          station builders with rs17's rolling section
//                          ("rs7fliptie" frames)
//   structure              rs17::drawTieSpineStructure with kTieSpineHighRs7
//                          and kTieSpineMediumRs7, drawTubeSpineStructureLow
//                          with kTubeSpineLowRs7: the spine 3 below
//   walkway set            rs3's decks, edges, stairs and deck shadows with
//                          the standard profile; rs6's railing strip and
//                          handrails at rs7's depths; the engine's brackets
//                          with "rs7sb1" to "rs7sb3"
//   trackside pieces       rs3's set with rs3's models and tyre offset, rs6's
//                          medium drive wheels; the engine's lift tyres and
//                          linear motors
//   lift                   the engine's high trough and rs17's low one (float
//                          shades) 0.75 to 2.25 below, the chain strip 0.8
//                          below
//   supports               the connector set (kRs7Set) through the engine's
//                          five-way dispatch: type 5 draws type 4
//   dRebuild               rs6's rebuild (no model-phase resets)
//   dRenderTrack,          the single-tyre track body, rs15's common station
//   dRenderStation         body turning the rolling sections 3 above or below
//   dRenderWheels          rs11's wheel body with rs7's wheels
//   dChangeColors          the engine's with "rs7wah" and "rs7wam"
//   dInit                  rs8's routine with rs7's block (rs7.h)
//
// Tunnels are the octagon of radius 8 and the box with its top at 11; spiral
// stairs start 3.125 below (rs17/carried.h).

#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "styles/rs7/places.h"
#include "styles/rs7/rs7.h"

namespace rs7 {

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
    {ZR_MODEL_PATH("rs7ct1"), rs17::kHighTie},
    {ZR_MODEL_PATH("rs7ct2"), rs17::kLowTie},
    {ZR_MODEL_PATH("rs7plate"), rs17::kPlate},
    {ZR_MODEL_PATH("rs7fliptie"), ModelRole::RollingFrame},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeLow},
    {ZR_MODEL_PATH("rs3brkm"), ModelRole::BrakeMedium},
    {ZR_MODEL_PATH("rs3brkh"), ModelRole::BrakeHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBothHigh},
    {ZR_MODEL_PATH("rs7sb1"), ModelRole::WalkwayBracketBoth},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusXHigh},
    {ZR_MODEL_PATH("rs7sb2"), ModelRole::WalkwayBracketPlusX},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusXHigh},
    {ZR_MODEL_PATH("rs7sb3"), ModelRole::WalkwayBracketMinusX},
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

static_assert(sizeof kModels / sizeof kModels[0] == 50, "rs7 loads 50 models");

constexpr engine::StyleTable kStyle = {
    "rs7",
    kInfo,
    {kTextures, sizeof kTextures / sizeof kTextures[0]},
    {kModels, sizeof kModels / sizeof kModels[0]},
    places(),
};

}  // namespace rs7

ZR_STYLE_TABLE(rs7::kStyle)
