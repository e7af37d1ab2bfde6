// rs1's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order, and which function and block stand in each place.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/rs15.h"
#include "styles/rs15/station_body.h"
#include "styles/rs6/rs6.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

TEST(Rs1Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  for (int name = 0; name < 4; ++name) {
    for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + name * 256 + i], 0) << "option name " << name;
  }
  const float first[6][3] = {{0, 0.4f, 0.4f}, {0, 0, 0},                {0, 0.4f, 0.4f},
                             {0, 0.4f, 0.4f}, {0.785f, 0.785f, 0.39f}, {0, 0.4f, 0.4f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1104), 0);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1108), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1112), 1);
  const char* names[7] = {"rs1\\train", "rs1\\brk1", "rs1\\brk2", "rs1\\lift", "rs1\\advmotor", "rs1\\liftmotor",
                          "rs1\\lim"};
  for (int n = 0; n < 7; ++n)
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.4f}, {0.4f, 0, 0}, {0, 0.4f, 0.4f},
                              {0.4f, 0, 0}, {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.4f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs1Table, UpdateOpensFiveTexturesThenFiftyTwoModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      styletest::connectorModels(),
      {"rs1c1",  "rs1c2",   "rs1ct2a", "rs1plate",  "rs1ctf",     "rs1lhc1",   "rs1lhc2",   "rs1brkl",
       "rs1brkm", "rs1brkh", "rs1sbh",  "rs1sbl",    "rs1sbhl",    "rs1sbll",   "rs1sbhr",   "rs1sblr",
       "rs1awm",  "rs1awl",  "rs1awhb", "rs1awhw",   "rs1lmh",     "rs1lmh",    "rs1limlow", "rs1limmed",
       "rs1limhigh", "rs1ltl", "rs1ltm", "rs1lthb", "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  // What dUpdate really opens, in order: the five textures, then every model
  // file; rs1lmh twice, into two model objects.
  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs1/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs1/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs1/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorStart), 40);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), 41);
  dShutDown();
}

TEST(Rs1Table, SixWayDispatchToTheBracketSupports) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  const rs1::BracketSupport* expected[6] = {&rs1::brackets::kType0, &rs1::brackets::kType1, &rs1::brackets::kType2,
                                            &rs1::brackets::kType3, &rs1::brackets::kType4, &rs1::brackets::kType5};
  for (int type = 0; type < 6; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs1::drawBracketSupport>(*expected[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<rs1::placeBracketSupport>(*expected[type])) << type;
  }
  EXPECT_NE(p.drawSupportType[5], p.drawSupportType[4]);
}

TEST(Rs1Table, PlacesTakeRs1sPieces) {
  const StylePlaces& p = pluginStyle().places;
  // The box spine in every structure slot: a segment's structure style picks nothing else.
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs1::drawBoxSpineStructureHigh>(rs1::kBoxSpineHigh));
    EXPECT_EQ(slot.medium, bind<rs1::drawBoxSpineStructureMedium>(rs1::kBoxSpineMedium));
    EXPECT_EQ(slot.low, bind<rs1::drawBoxSpineStructureLow>(rs1::kBoxSpineLow));
  }
  EXPECT_EQ(p.beginSegment, place<rs1::beginSegment>());
  EXPECT_EQ(p.render, place<render>());
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_EQ(p.drawSpineShadow, bind<rs1::drawBoxSpineShadow>(rs1::kBoxSpineLow));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<drawTracksideRun>(rs15::kDriveWheelsHigh));
  EXPECT_EQ(p.drawBrakesAndWheelsHigh, bind<drawTrackside>(rs15::kBrakesAndWheelsHigh));
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs1::kBrakes));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs1::kLinearMotors));
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(rs1::kLiftTroughHigh));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs1::kLiftTroughLow));
  EXPECT_EQ(p.drawHandrailHigh, bind<drawHandrail>(rs1::kHandrailHigh));
  EXPECT_EQ(p.drawHandrailLow, bind<drawHandrail>(rs1::kHandrailLow));
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(rs1::kChainStrip));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(rs1::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundTunnelShadow, bind<drawRingShadow>(rs1::kRoundTunnelShadow));
  // The engine's where rs1 keeps them.
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.stationHigh.kind[2], engine.stationHigh.kind[2]);
  EXPECT_EQ(p.drawFittingsHigh, engine.drawFittingsHigh);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.drawDriveWheelsMedium, engine.drawDriveWheelsMedium);
  EXPECT_EQ(p.drawLiftWheelsHigh, engine.drawLiftWheelsHigh);
  EXPECT_EQ(p.renderWheels, engine.renderWheels);
  EXPECT_EQ(p.changeColors, engine.changeColors);
}

TEST(Rs1Table, Numbers) {
  // Brakes at phases 0 and 1 of three, linear motors at phase 0 of two.
  EXPECT_EQ(rs1::kBrakes.lastPhase, 2);
  EXPECT_EQ(rs1::kBrakes.models[0].phase, 0);
  EXPECT_EQ(rs1::kBrakes.models[1].phase, 1);
  EXPECT_EQ(rs1::kLinearMotors.lastPhase, 1);
  EXPECT_EQ(rs1::kDriveWheelsLow.spacing, 40);
  EXPECT_EQ(rs1::kLiftTroughHigh.stripCount, 7);
  EXPECT_EQ(rs1::kLiftTroughLow.stripCount, 5);
  EXPECT_FLOAT_EQ(rs1::kHandrailMedium.anchorLift, 0.0f);
  EXPECT_FLOAT_EQ(rs1::kSpiralStairsRight.top.x, -7.125f);
  EXPECT_FLOAT_EQ(rs1::kSpiralStairsLeftHigh.top.x, 7.125f);
  EXPECT_FLOAT_EQ(rs1::kSpiralStairsLeftHigh.top.y, 0.0f);
  EXPECT_EQ(rs1::kSpiralStairsLeftHigh.railCount, 4);
  EXPECT_FLOAT_EQ(rs1::kRailShadows.centres[0].x, 2.0f);
  EXPECT_FLOAT_EQ(rs1::kBoxTunnelShadow.yMin, -3.0f);
}

}  // namespace
