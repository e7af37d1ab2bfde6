// rs2's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order, and which function and block stand in the places
// where rs2 differs from rs1 and the engine.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "styles/rs2/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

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

TEST(Rs2Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  for (std::size_t i = 8; i < 1032; ++i) ASSERT_EQ(bytes[i], 0) << "option names at " << i;
  const float first[6][3] = {{0, 0.4f, 0.4f}, {0, 0, 0},                {0, 0.4f, 0.4f},
                             {0, 0.4f, 0.4f}, {0.785f, 0.785f, 0.39f}, {0, 0.4f, 0.4f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1104), 0);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1108), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 1112), 1);
  const char* names[7] = {"rs2\\train", "rs2\\brk1", "rs2\\brk2", "rs2\\lift", "rs2\\advmotor", "rs2\\liftmotor",
                          "rs2\\lim"};
  for (int n = 0; n < 7; ++n) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
    for (std::size_t i = std::strlen(names[n]); i < 256; ++i) ASSERT_EQ(bytes[1116 + n * 256 + i], 0) << n;
  }
  const float second[7][3] = {{0.5859375f, 0.5859375f, 0}, {0.4f, 0, 0}, {0, 0.4f, 0.4f}, {0.4f, 0, 0},
                              {0.4f, 0, 0}, {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.4f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs2Table, UpdateOpensFourTexturesThenFortyOneModelsInOrder) {
  const std::vector<std::string> textures = {"rs2fw.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs2c1",     "rs2c2",     "rs2ct2a",    "rs2plate", "rs2ctf", "rs2lhc1", "rs2lhc2",
              "rs2brkl",   "rs2brkm",   "rs2brkh",    "rs2lmh",   "rs1limlow", "rs1limmed", "rs1limhigh",
              "rs2ltl",    "rs2ltm",    "rs2lthb",    "rs1lthw",  "rs1roadwheel", "rs1guidewheel",
              "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs2/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs2/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs2/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // The low and the medium tyre model are two objects under two roles; the
  // lift motor is one object.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, rs2::kLowTyre), 34);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, rs2::kMediumTyre), 35);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), -1);
  dShutDown();
}

TEST(Rs2Table, FiveWayDispatchToTheMirroredBrackets) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  const rs1::BracketSupport* expected[6] = {&rs2::brackets::kType0, &rs2::brackets::kType1, &rs2::brackets::kType2,
                                            &rs2::brackets::kType3, &rs2::brackets::kType4, &rs2::brackets::kType4};
  for (int type = 0; type < 6; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs1::drawBracketSupport>(*expected[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<rs1::placeBracketSupport>(*expected[type])) << type;
  }
  EXPECT_FLOAT_EQ(rs2::brackets::kType0.cornerY, 2.2f);
  EXPECT_EQ(rs2::brackets::kType3.plusWhenLean, 1);
  EXPECT_TRUE(rs2::brackets::kType4.levelClimbs);
  EXPECT_TRUE(rs2::brackets::kType4.outwardExtremes);
  EXPECT_TRUE(rs2::brackets::kType4.connectorFacesUp);
}

TEST(Rs2Table, PlacesTakeRs2sPieces) {
  const StylePlaces& p = pluginStyle().places;
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs1::drawBoxSpineStructureHigh>(rs2::kBoxSpineHigh));
    EXPECT_EQ(slot.medium, bind<rs1::drawBoxSpineStructureMedium>(rs2::kBoxSpineMedium));
    EXPECT_EQ(slot.low, bind<rs1::drawBoxSpineStructureLow>(rs2::kBoxSpineLow));
  }
  EXPECT_EQ(p.beginSegment, place<rs1::beginSegment>());
  EXPECT_EQ(p.render, place<render>());
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderTrack, bind<rs2::renderTrack>(rs2::kTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs2::renderStation>(rs2::kStationBody));
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs2::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawFittingsHigh, place<rs2::drawFittingsHigh>());
  EXPECT_EQ(p.drawWalkwayShadows, place<rs2::drawWalkwayShadows>());
  EXPECT_EQ(p.drawFlatWalkway, bind<rs6::drawFlatWalkway>(rs6::kFlatWalkway));
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs6::drawWalkwayDeckShadows>(rs6::kWalkwayDeckShadow));
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs1::kBrakes));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs1::kLinearMotors));
  EXPECT_EQ(p.drawSpineShadow, bind<rs1::drawBoxSpineShadow>(rs2::kBoxSpineLow));
  EXPECT_EQ(p.drawRailShadows, bind<drawRingShadow>(rs1::kRailShadows));
  // The engine's where rs2 keeps them.
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.stationHigh.kind[0], engine.stationHigh.kind[0]);
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.renderWheels, engine.renderWheels);
  EXPECT_EQ(p.changeColors, engine.changeColors);
}

TEST(Rs2Table, Numbers) {
  // The spine 2.2 to 0.5 above the rails, lifted by 1 next to pieces and 0.4 on lifts.
  EXPECT_FLOAT_EQ(rs2::kBoxSection.levels.plain - rs2::kBoxSection.bottom, 0.5f);
  EXPECT_FLOAT_EQ(rs2::kBoxSection.levels.plain - rs2::kBoxSection.top, 2.2f);
  EXPECT_FLOAT_EQ(rs2::kBoxSection.levels.typed, 3.7f);
  EXPECT_FLOAT_EQ(rs2::kBoxSection.levels.chainLift, 3.1f);
  EXPECT_TRUE(rs2::kHandrailHigh.bothSides);
  EXPECT_FLOAT_EQ(rs2::kHandrailLow.anchorLift, -10.0f);
  EXPECT_EQ(rs2::kLiftTroughHigh.stripCount, 7);
  EXPECT_EQ(rs2::kLiftTroughLow.stripCount, 5);
  EXPECT_EQ(rs2::kLiftTroughHigh.endMotor, ModelRole::None);
  EXPECT_FLOAT_EQ(rs2::kChainStrip.y, -0.4f);
  EXPECT_FLOAT_EQ(rs2::kChainStrip.firstU, 1.0f);
  EXPECT_FLOAT_EQ(rs2::kOctagonTunnel.radius, 7.0f);
  EXPECT_FLOAT_EQ(rs2::kOctagonTunnel.centreY, -4.0f);
  EXPECT_FLOAT_EQ(rs2::kBoxTunnel.minY, -12.0f);
  EXPECT_FLOAT_EQ(rs2::kBoxTunnel.maxY, 3.0f);
  EXPECT_FLOAT_EQ(rs2::kRoundTunnelShadow.centres[0].y, -4.0f);
  EXPECT_FLOAT_EQ(rs2::kSpiralStairsLeft.top.y, -10.125f);
  EXPECT_FLOAT_EQ(rs2::kSpiralStairsRight.top.x, -6.875f);
  EXPECT_TRUE(rs2::kDriveWheelsHigh.tyres.countsMatrices);
  EXPECT_EQ(rs2::kLiftWheelsHigh.tyres.mode, kTyreModeLift);
  EXPECT_EQ(rs2::kDriveWheelsMedium.models[0].roles[0], rs2::kLowTyre);
  EXPECT_EQ(rs2::kLiftWheelsMedium.models[0].roles[0], rs2::kMediumTyre);
  EXPECT_EQ(rs2::kBrakesAndWheelsMedium.models[1].roles[0], rs2::kMediumTyre);
  EXPECT_EQ(rs2::kBrakesAndWheelsLow.models[1].roles[0], rs2::kLowTyre);
  EXPECT_FALSE(rs2::kExtraList.measureRuns);
}

}  // namespace
