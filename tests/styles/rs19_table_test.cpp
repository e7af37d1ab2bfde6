// rs19's table and module body: rs7's record with two style flags cleared,
// the files dUpdate and dChangeColors open in order, and the places in which
// rs19 differs from rs7.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs19/places.h"
#include "styles/rs7/rs7.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs19Table, Rs7sRecordWithTheSecondAndThirdFlagsCleared) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs7", {1, 0, 0});
  // Byte for byte rs7's record but for those two flags.
  StyleInfo rs7{};
  fillStyleInfo(rs7, rs7::kInfo);
  const auto* a = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  const auto* b = reinterpret_cast<const std::uint8_t*>(&rs7);
  for (std::size_t i = 0; i < sizeof(StyleInfo); ++i) {
    if (i < 1108 || i >= 1116) {
      ASSERT_EQ(a[i], b[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(rs7.styleFlags[1], 1);
  EXPECT_EQ(rs7.styleFlags[2], 1);
}

TEST(Rs19Table, UpdateOpensFiveTexturesThenFiftyModelsAndEachCarItsTwo) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs7cp"}, styletest::connectorModels()),
      {"rs19cth",  "rs19ctm",  "rs7plate", "rs7fliptie", "rs19brkm", "rs19brkm", "rs19brkh", "rs7sb1",
       "rs7sb1",   "rs7sb2",   "rs7sb2",   "rs7sb3",     "rs7sb3",   "rs19awm",  "rs19awl",  "rs19awhb",
       "rs1awhw",  "rs3lmh",   "rs3lmh",   "rs5liml",    "rs5limm",  "rs5limh",  "rs4wl",    "rs4wm",
       "rs4wb",    "rs1lthw",  "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs19/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs19/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs19/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);

  // The engine's wheel assemblies per car.
  auto record = std::make_unique<TrackRecord>();
  record->segmentCount = 1;
  record->trainCount = 1;
  record->carsPerTrain = 1;
  RideRecord ride{};
  ride.track = record.get();
  TrackObject* track = dNewTrack(&ride);
  ASSERT_NE(track, nullptr);
  gOpened.clear();
  dChangeColors(track);
  EXPECT_EQ(gOpened, (std::vector<std::string>{"/nonexistent/zr-rs19/Styles/Models/rs1wheelassembly1.kzm",
                                               "/nonexistent/zr-rs19/Styles/Models/rs1wam.kzm"}));
  dDeleteTrack(track);
  dShutDown();
}

TEST(Rs19Table, Rs7sPlacesWithRs19sStructureTracksideLiftAndWheels) {
  namespace carried = rs17::carried;
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces rs7 = rs7::places();
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs19));
    EXPECT_EQ(slot.medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs19));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs19));
  }
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs19::kTracksideSet.brakes));
  EXPECT_EQ(p.drawBrakesAndWheelsHigh, bind<rs3::drawGradedTyreRun>(rs19::kTracksideSet.brakesAndWheelsHigh));
  EXPECT_FLOAT_EQ(rs19::kTracksideSet.driveWheelsHigh.tyres.offsets[0].y, 0.075f);
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(carried::kChainStripRs19));
  EXPECT_FLOAT_EQ(carried::kChainStripRs19.y, 0.7f);
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(carried::kLiftTroughHighRs19));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(carried::kLiftTroughLowRs19));
  EXPECT_TRUE(carried::kLiftTroughLowRs19.floatShades);
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(kWheelSet));
  EXPECT_EQ(p.changeColors, bind<changeColors>(kWheelAssemblyFiles));
  // The rest is rs7's: supports, rolling station, walkways, tunnels, stairs, bodies.
  for (int type = 0; type < kSupportTypeCount; ++type) {
    EXPECT_EQ(p.drawSupportType[type], rs7.drawSupportType[type]);
    EXPECT_EQ(p.placeSupportType[type], rs7.placeSupportType[type]);
  }
  for (auto piece : {&StylePlaces::drawRollingSection, &StylePlaces::drawFlatWalkway,
                     &StylePlaces::drawSteppedWalkway, &StylePlaces::drawRailingStrip, &StylePlaces::drawHandrailHigh,
                     &StylePlaces::drawWalkwayDeckShadows, &StylePlaces::drawTunnel, &StylePlaces::drawBuiltInTunnel,
                     &StylePlaces::drawRoundTunnelShadow, &StylePlaces::drawBoxTunnelShadow,
                     &StylePlaces::drawDriveWheelsMedium})
    EXPECT_EQ(p.*piece, rs7.*piece);
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.drawSpiralStairsRight, bind<drawSpiralStairs>(carried::kSpiralStairsRs7.right));
  EXPECT_EQ(p.rebuild, rs7.rebuild);
  EXPECT_EQ(p.renderTrack, rs7.renderTrack);
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(carried::kStationBodyPivot3));
}

}  // namespace
