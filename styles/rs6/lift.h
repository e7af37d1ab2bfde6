#pragma once
// rs6's lift chain mechanism: the engine's chain strip and trough builders with
// the section turned upside down (the trough hangs around a chain strip 0.45
// below the rails), only the start motor, and the extra list that measures
// every run but draws no return-chain housing. rs8 and rs16 take the same
// forms with other heights.

#include "engine/style/style_table.h"
#include "engine/track/lift_chain.h"
#include "engine/track/stairs.h"

namespace rs6 {

// The chain strip below the track; its texture runs from -x to +x.
inline constexpr engine::ChainStripBlock kChainStrip{0.075f, 1.0f, -0.425f, 0.0f, -0.45f, engine::TextureRole::Chain};

// rs6's trough section: rs5's x values, the heights mirrored.
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f, -0.25f, 0.0f, -0.5f, 0.5f};

// The two troughs of rs6's form for a section and its start motor. The High
// builder winds every strip against the Low builder (strip 1 by the second
// convention, the rest by the first), so with culling on the ledge and the
// step show opposite faces in the lists the two builders fill. That is how
// the form is defined, so keep it. No end motor.
constexpr engine::LiftTroughBlock liftTroughHigh(const engine::TroughSection& section, engine::ModelRole motor) {
  return engine::troughFromSection(section, 6, false, true, engine::TextureRole::LiftTrough, motor,
                                   engine::ModelRole::None);
}
constexpr engine::LiftTroughBlock liftTroughLow(const engine::TroughSection& section, engine::ModelRole motor) {
  return engine::troughFromSection(section, 4, true, false, engine::TextureRole::LiftTrough, motor,
                                   engine::ModelRole::None);
}

inline constexpr engine::LiftTroughBlock kLiftTroughHigh =
    liftTroughHigh(kTroughSection, engine::ModelRole::LiftMotorStart);
inline constexpr engine::LiftTroughBlock kLiftTroughLow =
    liftTroughLow(kTroughSection, engine::ModelRole::LiftMotorStart);

// The extra list: every chain-lift run measured, no housing drawn; then the
// stairs. rs15, rs8, rs13 and rs16 take this form.
inline constexpr engine::ExtraListBlock kExtraList{true, false, 2};

// The spiral stairs start from the walkway 10.625 below the track.
constexpr engine::SpiralStairsBlock stairsFrom(engine::SpiralStairsBlock block, float topY) {
  block.top.y = topY;
  return block;
}
constexpr float kStairsTopY = -10.625f;
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = stairsFrom(engine::kSpiralStairsRight, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = stairsFrom(engine::kSpiralStairsLeft, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    stairsFrom(engine::kSpiralStairsRightHigh, kStairsTopY);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh =
    stairsFrom(engine::kSpiralStairsLeftHigh, kStairsTopY);

// rs6's places for the chain strip, the troughs, the extra list and the stairs.
constexpr void bindLift(engine::StylePlaces& p) {
  using engine::bind;
  p.drawChainStrip = bind<engine::drawChainStrip>(kChainStrip);
  p.drawLiftMechanismHigh = bind<engine::drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<engine::drawLiftMechanism>(kLiftTroughLow);
  p.buildExtraList = bind<engine::buildExtraList>(kExtraList);
  p.drawSpiralStairsRight = bind<engine::drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<engine::drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<engine::drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<engine::drawSpiralStairs>(kSpiralStairsLeftHigh);
}

}  // namespace rs6
