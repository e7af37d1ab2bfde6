/*
 * Checks the per-frame helpers as plain functions. chainSpeed picks the chain speed from the lift
 * speed, chain direction, train speed and stop flag. advanceChainPhase and advanceSpinAngle move a
 * phase or an angle by frame time and speed, then wrap the result.
 */
#include "engine/track/animation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float tenMph = 10 * 5280.0f * 0.00027777778f;  // about 14.67 units per second

// With no train the chain moves at 1 in its direction. A train keeps its own signed speed while it
// is slower than the lift, otherwise the chain takes the positive lift speed. A stopped lift, or a
// lift speed of 0, gives 0.
TEST(ChainSpeed, Rules) {
  EXPECT_FLOAT_EQ(chainSpeed(10, 0, 0.0f, false), 1.0f) << "no train: one unit per second forward";
  EXPECT_FLOAT_EQ(chainSpeed(10, 1, 0.0f, false), -1.0f) << "no train, chain running backwards";
  EXPECT_FLOAT_EQ(chainSpeed(10, 0, 5.0f, false), 5.0f) << "train slower than the lift";
  EXPECT_FLOAT_EQ(chainSpeed(10, 1, -5.0f, false), -5.0f) << "slower train keeps its sign";
  EXPECT_FLOAT_EQ(chainSpeed(10, 0, 20.0f, false), tenMph) << "train faster than the lift";
  EXPECT_FLOAT_EQ(chainSpeed(10, 1, -20.0f, false), tenMph) << "the lift speed is positive";
  EXPECT_FLOAT_EQ(chainSpeed(10, 0, tenMph, false), tenMph) << "exactly the lift speed";
  EXPECT_EQ(chainSpeed(10, 1, 0.0f, true), 0.0f) << "stopped lift";
  EXPECT_EQ(chainSpeed(10, 0, 20.0f, true), 0.0f) << "stopped lift with a train";
  EXPECT_FLOAT_EQ(chainSpeed(0, 0, 3.0f, false), 0.0f) << "a lift of speed 0 holds a train";
}

TEST(ChainPhase, FallsAndWrapsWithNoTrainOnBackwardChain) {
  const double frameTime = 0.1;
  const float v = chainSpeed(10, 1, 0.0f, false);
  float phase = 0.0f;
  phase = advanceChainPhase(phase, frameTime, v);
  // Each step adds frameTime * speed * about 3.333, so 0.1 * -1 adds -0.333 per frame.
  EXPECT_NEAR(phase, -0.33333333f, 1e-6);
  phase = advanceChainPhase(phase, frameTime, v);
  phase = advanceChainPhase(phase, frameTime, v);
  EXPECT_NEAR(phase, -1.0f, 1e-6);
  phase = advanceChainPhase(phase, frameTime, v);  // -1.333 wraps back above -1
  EXPECT_NEAR(phase, -0.33333333f, 1e-5);
  // 0.9 + 0.333 = 1.233 passes 1 and drops by 1 to 0.233. A speed of 0 leaves the phase as it was.
  EXPECT_NEAR(advanceChainPhase(0.9f, 0.1, 1.0f), 0.2333333f, 1e-6);
  EXPECT_EQ(advanceChainPhase(0.5f, 0.1, 0.0f), 0.5f);
}

TEST(SpinAngle, AdvancesAndWraps) {
  // 0.5 s at speed 2 turns 180 * 0.42442572 ≈ 76.4 degrees. 350 + 180 = 530 wraps down to 170, and
  // -530 wraps up to -170.
  EXPECT_NEAR(advanceSpinAngle(0.0f, 0.5, 2.0, tyreSpinFactor), 180 * 0.42442572, 1e-4);
  EXPECT_NEAR(advanceSpinAngle(350.0f, 0.1, 10.0, 1.0f), 350.0f + 180.0f - 360.0f, 1e-4);
  EXPECT_NEAR(advanceSpinAngle(-350.0f, 0.1, -10.0, 1.0f), -350.0f - 180.0f + 360.0f, 1e-4);
  EXPECT_EQ(advanceSpinAngle(360.0f, 0.0, 0.0, 1.0f), 360.0f) << "360 itself is kept";
}

}  // namespace
}  // namespace engine
