// The sampling rule every builder walks its segments by.

#include <gtest/gtest.h>

#include "engine/math/sampling.h"

namespace {

using namespace engine;

// One row of the count table: points in the segment, spacing between samples, and the expected
// sampleCount.
struct CountCase {
  int count;
  int spacing;
  int samples;
};

// For example, 11 points at spacing 20 leave a remainder of 11, which is above 10, so one sample.
// 31 at 20 gives 1 plus a remainder of 11, so 2.
TEST(Sampling, SampleCountAddsOneOnlyForARemainderAboveHalfTheSpacing) {
  const CountCase cases[] = {
      {61, 40, 2}, {60, 40, 1}, {20, 40, 0}, {21, 40, 1}, {100, 40, 2},  // 100 mod 40 = 20 is not above 20
      {10, 20, 0}, {11, 20, 1}, {30, 20, 1}, {31, 20, 2}, {100, 20, 5},
      {100, 160, 1}, {80, 160, 0}, {100, 80, 1}, {40, 80, 0},
      // Not a walk: nothing to sample.
      {0, 20, 0}, {-7, 20, 0}, {100, 0, 0}, {100, -20, 0}, {kMaxSampledPoints + 1, 20, 0},
  };
  // Streams each case's inputs so a failing row can be identified.
  for (const CountCase& c : cases) {
    EXPECT_EQ(sampleCount(c.count, c.spacing), c.samples) << c.count << " points at spacing " << c.spacing;
  }
}

// The step is points over samples. For 61 at 40 there are 2 samples, so 30.5. With zero samples
// the step is 0.
TEST(Sampling, StepIsTheCountOverTheSamplesAsAFloat) {
  EXPECT_FLOAT_EQ(sampleStep(100, 40), 50.0f);
  EXPECT_FLOAT_EQ(sampleStep(61, 40), 30.5f);
  EXPECT_FLOAT_EQ(sampleStep(100, 160), 100.0f);
  EXPECT_FLOAT_EQ(sampleStep(10, 20), 0.0f);  // no step
}

// 91 lies within 10 of the last index of 100 points and snaps to 99. 90 is exactly 10 away and
// stays.
TEST(Sampling, IndicesRoundHalvesAwayFromZeroAndSnapNearTheEnd) {
  EXPECT_EQ(sampleIndex(30.5f), 31);
  EXPECT_EQ(sampleIndex(30.49f), 30);
  EXPECT_EQ(snapToLastPoint(91, 100, 10), 99);
  EXPECT_EQ(snapToLastPoint(90, 100, 10), 90);
}

struct ShadeCase {
  float position;
  int index;
  int shade;
};

// Near the start the float position decides: 29.9 is still first even though its index is 30. Near
// the end the index decides.
TEST(Sampling, ShadeIndexFollowsTheIndexNearTheEndAndThePositionAtTheStart) {
  const int count = 100;
  const ShadeCase cases[] = {
      {20.0f, 20, kShadeFirst}, {29.9f, 30, kShadeFirst}, {30.0f, 30, kShadeMiddle}, {70.0f, 70, kShadeMiddle},
      {71.0f, 71, kShadeLast},  {90.0f, 90, kShadeLast},  {91.0f, 91, kShadeEnd},    {100.0f, 99, kShadeEnd},
  };
  for (const ShadeCase& c : cases) {
    EXPECT_EQ(shadeIndex(c.position, c.index, count), c.shade) << "t " << c.position << " index " << c.index;
  }
  // Later tests win: a short segment's first sample is already near the end.
  EXPECT_EQ(shadeIndex(10.0f, 10, 15), kShadeEnd);
  EXPECT_EQ(shadeIndex(10.0f, 10, 35), kShadeLast);
}

}  // namespace
