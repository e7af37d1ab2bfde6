// rs15's lift, extra list and station body places, read off its table.

#include <gtest/gtest.h>

#include "engine/style/engine_style.h"
#include "styles/rs15/lift.h"
#include "styles/rs15/station_body.h"

namespace {

using namespace engine;

// Each place must equal the engine function bound to rs15's own block, so a match checks both the
// function and the data it reads.
TEST(Rs15StationMakeup, OwnLiftRs6sExtraListAndTheCommonStationBody) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(rs15::kChainStrip));
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(rs15::kLiftTroughHigh));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs15::kLiftTroughLow));
  // The extra list reuses rs6's block rather than one of rs15's.
  EXPECT_EQ(p.buildExtraList, bind<buildExtraList>(rs6::kExtraList));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_FLOAT_EQ(rs15::kStationBody.lists.rollPivot, 2.0f);
  EXPECT_EQ(rs15::kStationBody.singleTyre, ModelRole::DriveTyre);
  EXPECT_EQ(rs15::kStationBody.lists.pairTyre, ModelRole::PairTyre);
  // Tunnels and stairs stay the engine's.
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(kOctagonTunnel));
  EXPECT_EQ(p.drawSpiralStairsRight, bind<drawSpiralStairs>(kSpiralStairsRight));
}

// Adding wraps by 360 at most once and clamps at the int limits. 350+10 gives 360, which stays;
// 360+10 gives 370, which wraps to 10; -355-10 gives -5. Sums past INT_MAX or INT_MIN saturate.
TEST(Rs15StationMakeup, AdvanceStationTyrePhaseWrapsOnceAndSaturates) {
  const struct {
    int phase, degrees, expected;
  } cases[] = {{350, 10, 360}, {360, 10, 10}, {-355, -10, -5}, {0, -3, -3}, {-360, 0, -360},
               {2147483600, 2147483647, 2147483647}, {-2147483600, -2147483647, -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(rs15::advanceStationTyrePhase(c.phase, c.degrees), c.expected) << c.phase;
}

}  // namespace
