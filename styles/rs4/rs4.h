#pragma once
// rs4: the two-way style. Its numbers for the engine's pieces, and the family
// pieces later styles bind (two_way.h, tube_spine.h, boxed_beam.h,
// column_supports.h, wheels.h).

#include "engine/track/handrails.h"
#include "engine/track/per_frame.h"
#include "engine/track/rails.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "engine/track/walkways.h"
#include "styles/rs4/boxed_beam.h"
#include "styles/rs4/column_supports.h"
#include "styles/rs4/tube_spine.h"
#include "styles/rs4/two_way.h"
#include "styles/rs4/wheels.h"

namespace rs4 {

using engine::TextureRole;
using engine::TracksideRecipe;

// Rails 3 apart.
inline constexpr engine::RailSweep kHighRails{1.5f, 0.25f, 5, 20, 0};
inline constexpr engine::RailSweep kMediumRails{1.5f, 0.25f, 4, 40, 0};
inline constexpr engine::RailSweep kLowRails{1.5f, 0.25f, 3, 160, 80};

// Walkway set half a unit narrower outside: outer edges at x +-6.5, the
// stepped deck and inner edge strips half a unit further in.
inline constexpr engine::RailingStrip kRailingStrip{6.5f, 0.75f, 5.75f, TextureRole::Railing};
inline constexpr engine::FlatWalkway kFlatWalkway{4.0f, 6.5f, 1.5f, 0.5f, TextureRole::FlatWalkway};
inline constexpr engine::SteppedWalkway kSteppedWalkway{
    3.5f, 6.5f, 1.5f, 1.25f, 0.5f, 0.35f, 8, TextureRole::FlatWalkway, TextureRole::StepWalkway};
inline constexpr engine::WalkwayEdges kWalkwayEdges{6.5f, 6.75f, 3.25f, 3.5f, 1.5f};
inline constexpr engine::Handrail kHandrailHigh{6.625f, 1.0f, 5, 0.1f};
inline constexpr engine::Handrail kHandrailMedium{6.625f, 1.0f, 4, 0.1f};
inline constexpr engine::Handrail kHandrailLow{6.625f, 1.0f, 3, 0.1f};
inline constexpr engine::DeckShadow kDeckShadows{4, 6.5f, 1.5f, 1.25f, 1.5f, 0.35f, 8, engine::shadow::kBoxStations};

// Spiral stairs: the poles at x -6.375 and +6.625.
constexpr engine::SpiralStairsBlock poleAt(const engine::SpiralStairsBlock& rs5, float x) {
  engine::SpiralStairsBlock block = rs5;
  block.top.x = x;
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = poleAt(engine::kSpiralStairsRight, -6.375f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = poleAt(engine::kSpiralStairsLeft, 6.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh = poleAt(engine::kSpiralStairsRightHigh, -6.375f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh = poleAt(engine::kSpiralStairsLeftHigh, 6.625f);

// Tunnels: the octagon of radius 7 centred 4 above (as rs1's), the box floor
// 2 below the track.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{7.0f, 4.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -2.0f, 12.0f};
inline constexpr engine::BoxShadow kBoxTunnelShadow{-7, 7, -2, 12, engine::shadow::kBoxStations};
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = engine::Vector3{0, 4.0f, 0};
  block.radius = 7.0f;
  return block;
}();

// Brakes at four samples of every five, about every 40 points, stopping 24
// before the end.
inline constexpr TracksideRecipe kBrakes = [] {
  TracksideRecipe recipe = engine::tracksideRun(40, 4, engine::trackside::kBrakes);
  recipe.models[0].phaseSpan = 4;
  return recipe;
}();
// Linear motors at every second sample of three times the spacing, stopping a
// step and 30 points before the end.
inline constexpr TracksideRecipe kLinearMotors = [] {
  TracksideRecipe recipe = engine::tracksideRun(40, 1, engine::trackside::kLinearMotors);
  recipe.stepMultiple = 3;
  recipe.endMargin = 30;
  recipe.marginAddsStep = true;
  return recipe;
}();

// One wheel-assembly file for both levels.
inline constexpr engine::WheelAssemblyFiles kWheelAssemblyFiles{ZR_MODEL_PATH("rs4wah"), ZR_MODEL_PATH("rs4wah")};

}  // namespace rs4
