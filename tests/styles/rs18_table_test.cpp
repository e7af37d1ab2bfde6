// rs18's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order and the per-car files dChangeColors opens, and which
// function and block stand in each place.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs18/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs18Table, InfoBytesAtTheirOffsets) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs18", {1, 0, 0});
}

TEST(Rs18Table, UpdateOpensFiveTexturesThenFiftyModelsAndEachCarItsTwo) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs18cp"}, styletest::connectorModels()),
      {"rs18ct1",  "rs18ct2",  "rs18plate", "rs7fliptie", "rs18brkm", "rs18brkm", "rs18brkh", "rs18sb",
       "rs18sb",   "rs18sbr",  "rs18sbr",   "rs18sbl",    "rs18sbl",  "rs18awm",  "rs18awl",  "rs18awhb",
       "rs1awhw",  "rs18lmh",  "rs18lmh",   "rs18liml",   "rs18limm", "rs18limh", "rs4wl",    "rs4wm",
       "rs4wb",    "rs1lthw",  "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs18/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs18/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs18/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // The brackets by side: both, +x only, -x only.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  EXPECT_EQ(styletest::bareName(list.entries[modelIndexForRole(list, ModelRole::WalkwayBracketPlusX)].pathFormat),
            "rs18sbr");
  EXPECT_EQ(styletest::bareName(list.entries[modelIndexForRole(list, ModelRole::WalkwayBracketMinusXHigh)].pathFormat),
            "rs18sbl");
  EXPECT_EQ(styletest::bareName(list.entries[modelIndexForRole(list, ModelRole::LinearMotorHigh)].pathFormat),
            "rs18limh");

  // Each car asks for "pipewa1" (high) and "pipewa2" (low), train by train.
  auto record = std::make_unique<TrackRecord>();
  record->segmentCount = 1;
  record->trainCount = 2;
  record->carsPerTrain = 2;
  RideRecord ride{};
  ride.track = record.get();
  TrackObject* track = dNewTrack(&ride);
  ASSERT_NE(track, nullptr);
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> perCar;
  for (int car = 0; car < 4; ++car) {
    perCar.push_back("/nonexistent/zr-rs18/Styles/Models/pipewa1.kzm");
    perCar.push_back("/nonexistent/zr-rs18/Styles/Models/pipewa2.kzm");
  }
  EXPECT_EQ(gOpened, perCar);
  dDeleteTrack(track);
  dShutDown();
}

TEST(Rs18Table, PlacesFromTheConnectorFamilyRs2Rs3AndTheEngine) {
  namespace carried = rs17::carried;
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  // Five-way dispatch over rs18's connector set.
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs17::connectors::kRs18Set.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs17::connectors::kRs18Set.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], p.drawSupportType[4]);
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  // The tie spine 3.5 below in every slot.
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs18));
    EXPECT_EQ(slot.medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs18));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs18));
  }
  EXPECT_FLOAT_EQ(rs17::kTubeSpineLowRs18.offset.y, -3.5f);
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, bind<rs17::drawRollingSection>(rs17::kRollingSection));
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  // The engine's fittings and walkways beside the track, its linear motors,
  // lift tyres, spiral stairs and extra list.
  for (auto piece : {&StylePlaces::drawFittingsHigh, &StylePlaces::drawFittingsLow, &StylePlaces::drawFlatWalkway,
                     &StylePlaces::drawSteppedWalkway, &StylePlaces::drawWalkwayEdges, &StylePlaces::drawRailingStrip,
                     &StylePlaces::drawHandrailHigh, &StylePlaces::drawWalkwayBracketsHigh,
                     &StylePlaces::drawWalkwayBrackets, &StylePlaces::drawWalkwayDeckShadows,
                     &StylePlaces::drawLiftWheelsHigh, &StylePlaces::drawSpineShadow})
    EXPECT_EQ(p.*piece, engine.*piece);
  EXPECT_EQ(p.drawLinearMotors, engine.drawLinearMotors);
  EXPECT_EQ(p.drawSpiralStairsRight, engine.drawSpiralStairsRight);
  EXPECT_EQ(p.buildExtraList, engine.buildExtraList);
  // rs3's trackside set with rs18's tyre offset.
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<rs3::drawTyreRun>(rs18::kTracksideSet.driveWheelsHigh));
  EXPECT_FLOAT_EQ(rs18::kTracksideSet.driveWheelsHigh.tyres.offsets[0].y, -2.425f);
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  // Lift: the chain strip 1.8 below, the troughs 1.75 to 3.25 below.
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(carried::kChainStripRs18));
  EXPECT_FLOAT_EQ(carried::kChainStripRs18.y, -1.8f);
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(carried::kLiftTroughHighRs18));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(carried::kLiftTroughLowRs18));
  EXPECT_TRUE(carried::kLiftTroughLowRs18.floatShades);
  EXPECT_EQ(p.drawTunnel, bind<drawTunnel>(carried::kBoxTunnel));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(carried::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundTunnelShadow, bind<drawRingShadow>(carried::kRoundTunnelShadow));
  // Bodies.
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(carried::kStationBodyPivot3));
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(carried::kWheelSetRs18));
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs18::kWheelAssemblyFiles));
}

}  // namespace
