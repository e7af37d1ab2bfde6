#pragma once
// rs15's lift chain mechanism: the engine's trough moved 0.5 toward -x, around
// rs15's off-centre chain strip, without motors.

#include "engine/style/style_table.h"
#include "engine/track/lift_chain.h"
#include "styles/rs6/lift.h"

namespace rs15 {

// The chain strip 0.45 above the track, from x -0.425 to -0.925.
inline constexpr engine::ChainStripBlock kChainStrip{-0.425f, 0.0f, -0.925f, 1.0f, 0.45f, engine::TextureRole::Chain};

inline constexpr engine::TroughSection kTroughSection{-0.05f, -0.4f, -0.95f, -0.55f, -0.825f, 0.25f, 0.0f, 0.5f, -0.5f};

inline constexpr engine::LiftTroughBlock kLiftTroughHigh = engine::troughFromSection(
    kTroughSection, 6, true, false, engine::TextureRole::LiftTrough, engine::ModelRole::None, engine::ModelRole::None);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = engine::troughFromSection(
    kTroughSection, 4, true, false, engine::TextureRole::LiftTrough, engine::ModelRole::None, engine::ModelRole::None);

// rs15's places for the chain strip and the troughs, and rs6's extra list.
constexpr void bindLift(engine::StylePlaces& p) {
  using engine::bind;
  p.drawChainStrip = bind<engine::drawChainStrip>(kChainStrip);
  p.drawLiftMechanismHigh = bind<engine::drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<engine::drawLiftMechanism>(kLiftTroughLow);
  p.buildExtraList = bind<engine::buildExtraList>(rs6::kExtraList);
}

}  // namespace rs15
