// rs6's lift, extra list, stairs, tunnels and walkway places, read off its table.

#include <gtest/gtest.h>

#include "engine/style/engine_style.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/tunnels.h"
#include "styles/rs6/walkways.h"

namespace {

using namespace engine;

// The lift, extra-list and stairs places are all bound to rs6 blocks. The High trough draws a
// start motor and no end motor. The extra list measures lift runs but draws no housings.
TEST(Rs6StationMakeup, LiftExtraListAndStairs) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(rs6::kChainStrip));
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(rs6::kLiftTroughHigh));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs6::kLiftTroughLow));
  EXPECT_EQ(rs6::kLiftTroughHigh.startMotor, ModelRole::LiftMotorStart);
  EXPECT_EQ(rs6::kLiftTroughHigh.endMotor, ModelRole::None);
  EXPECT_EQ(p.buildExtraList, bind<buildExtraList>(rs6::kExtraList));
  EXPECT_FALSE(rs6::kExtraList.drawHousings);
  EXPECT_TRUE(rs6::kExtraList.measureRuns);
  EXPECT_EQ(p.drawSpiralStairsRight, bind<drawSpiralStairs>(rs6::kSpiralStairsRight));
  EXPECT_EQ(p.drawSpiralStairsLeftHigh, bind<drawSpiralStairs>(rs6::kSpiralStairsLeftHigh));
  // All four stairs blocks are checked, including the two not compared as places above. Each one's
  // top sits 10.625 below the track, and its rails start at the track's level.
  for (const SpiralStairsBlock* block : {&rs6::kSpiralStairsRight, &rs6::kSpiralStairsLeft,
                                         &rs6::kSpiralStairsRightHigh, &rs6::kSpiralStairsLeftHigh}) {
    EXPECT_FLOAT_EQ(block->top.y, -10.625f);
    EXPECT_FLOAT_EQ(block->railStart.y, 0.0f);
  }
  EXPECT_EQ(rs6::kSpiralStairsLeftHigh.railCount, 4);
  // The start motor is the first rs2lmh; the second is loaded for nothing.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorStart), 45);
  // No entry carries the end-motor role, so modelIndexForRole answers -1. A trough asking for that
  // role would find nothing.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), -1);
  // The station body is the engine's.
  EXPECT_EQ(p.renderStation, bind<renderStation>(kStationBody));
}

// User tunnels use the box form. Built-in and round-styled tunnels share the octagon block. The
// round shadow's centre at y -2 with radius 9 spans y -11 to 7, and the box shadow spans y -10 to
// 4, matching the drawn tunnels in the lift test.
TEST(Rs6StationMakeup, TunnelsAndTheirShadowsBelowTheTrack) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawTunnel, bind<drawTunnel>(rs6::kBoxTunnel));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(rs6::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundStyledTunnel, bind<drawRoundStyledTunnel>(rs6::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundTunnelShadow, bind<drawRingShadow>(rs6::kRoundTunnelShadow));
  EXPECT_EQ(p.drawBoxTunnelShadow, bind<drawBoxTunnelShadow>(rs6::kBoxTunnelShadow));
  EXPECT_FLOAT_EQ(rs6::kRoundTunnelShadow.centres[0].y, -2.0f);
  EXPECT_FLOAT_EQ(rs6::kRoundTunnelShadow.radius, 9.0f);
  EXPECT_FLOAT_EQ(rs6::kBoxTunnelShadow.yMin, -10.0f);
  EXPECT_FLOAT_EQ(rs6::kBoxTunnelShadow.yMax, 4.0f);
}

// The flat, stepped and edge walkway pieces and the deck shadows are rs6's own functions bound to
// rs6 blocks. The railing strip and the three handrails are engine functions bound to rs6 blocks.
TEST(Rs6StationMakeup, WalkwaySetBelowTheTrack) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawRailingStrip, bind<drawRailingStrip>(rs6::kRailingStrip));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs6::drawFlatWalkway>(rs6::kFlatWalkway));
  EXPECT_EQ(p.drawWalkwayEdges, bind<rs6::drawWalkwayEdges>(rs6::kWalkwayEdges));
  EXPECT_EQ(p.drawSteppedWalkway, bind<rs6::drawSteppedWalkway>(rs6::kSteppedWalkway));
  EXPECT_EQ(p.drawHandrailHigh, bind<drawHandrail>(rs6::kHandrailHigh));
  EXPECT_EQ(p.drawHandrailMedium, bind<drawHandrail>(rs6::kHandrailMedium));
  EXPECT_EQ(p.drawHandrailLow, bind<drawHandrail>(rs6::kHandrailLow));
  // The deck shadows are a separate place, so the engine's walkway-shadow place can reach them
  // through the table.
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs6::drawWalkwayDeckShadows>(rs6::kWalkwayDeckShadow));
  // The walkway shadow runs the handrail and the deck shadow through the places.
  EXPECT_EQ(p.drawWalkwayShadows, place<drawWalkwayShadows>());
}

}  // namespace
