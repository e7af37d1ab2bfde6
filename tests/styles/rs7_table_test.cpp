// rs7's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order, and which function and block stand in each place.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs7/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs7Table, InfoBytesAtTheirOffsets) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs7", {1, 1, 1});
}

TEST(Rs7Table, UpdateOpensFiveTexturesThenFiftyModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(joined({"rs7cp"}, styletest::connectorModels()),
             {"rs7ct1",  "rs7ct2",  "rs7plate", "rs7fliptie", "rs3brkm", "rs3brkm", "rs3brkh", "rs7sb1",
              "rs7sb1",  "rs7sb2",  "rs7sb2",   "rs7sb3",     "rs7sb3",  "rs3awm",  "rs3awl",  "rs3awhb",
              "rs1awhw", "rs3lmh",  "rs3lmh",   "rs5liml",    "rs5limm", "rs5limh", "rs4wl",   "rs4wm",
              "rs4wb",   "rs1lthw", "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs7/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs7/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs7/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // The ties and plate under the tie spine's roles, the flip tie as the rolling frame.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  EXPECT_EQ(modelIndexForRole(list, rs17::kHighTie), 21);
  EXPECT_EQ(modelIndexForRole(list, rs17::kLowTie), 22);
  EXPECT_EQ(modelIndexForRole(list, rs17::kMediumTie), -1);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::RollingFrame), 24);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::WalkwayBracketMinusX), 33);
  dShutDown();
}

TEST(Rs7Table, PlacesFromTheConnectorFamilyRs2AndRs3) {
  namespace carried = rs17::carried;
  const StylePlaces& p = pluginStyle().places;
  // Five-way dispatch over rs7's connector set: type 5 draws and places as type 4.
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs17::connectors::kRs7Set.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs17::connectors::kRs7Set.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], p.drawSupportType[4]);
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  // One structure, 3 below, in every slot.
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs7));
    EXPECT_EQ(slot.medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs7));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs7));
  }
  EXPECT_FLOAT_EQ(rs17::kTieSpineHighRs7.offset.y, -3.0f);
  // rs2's rolling-station builders with rs17's rolling section; the engine's other builders.
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs2::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, bind<rs17::drawRollingSection>(rs17::kRollingSection));
  for (int kind : {0, 1, 3}) EXPECT_EQ(p.stationHigh.kind[kind], engine.stationHigh.kind[kind]) << kind;
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.buildExtraList, engine.buildExtraList);
  EXPECT_EQ(p.drawFittingsHigh, engine.drawFittingsHigh);
  EXPECT_EQ(p.drawWalkwayBrackets, engine.drawWalkwayBrackets);
  EXPECT_EQ(p.drawLinearMotors, engine.drawLinearMotors);
  EXPECT_EQ(p.drawLiftWheelsHigh, engine.drawLiftWheelsHigh);
  EXPECT_EQ(p.drawSpineShadow, engine.drawSpineShadow);
  // Bodies: rs6's rebuild, rs15's track and station bodies (pivot 3), rs11's wheels.
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.render, engine.render);
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(carried::kStationBodyPivot3));
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(carried::kWheelSetRs11));
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs7::kWheelAssemblyFiles));
  // Walkway set: rs3's standard profile 2 below, rs6's railing and handrails at rs7's depths.
  EXPECT_EQ(p.drawFlatWalkway, bind<rs3::drawFlatWalkway>(rs3::kStandardWalkway));
  EXPECT_EQ(p.drawSteppedWalkway, bind<rs3::drawSteppedWalkway>(rs3::kStandardWalkway));
  EXPECT_EQ(p.drawWalkwayEdges, bind<rs3::drawWalkwayEdges>(rs3::kStandardWalkway));
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kStandardWalkway));
  EXPECT_EQ(p.drawRailingStrip, bind<drawRailingStrip>(carried::kRailingStripRs7));
  EXPECT_EQ(p.drawHandrailLow, bind<drawHandrail>(carried::kHandrailsRs7.low));
  // Trackside: rs3's set with rs3's tyre offset, rs6's medium drive wheels.
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs3::kRs3TracksideSet.brakes));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<rs3::drawTyreRun>(rs3::kRs3TracksideSet.driveWheelsHigh));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  // Lift: the chain strip 0.8 below, troughs 0.75 to 2.25 below, the low one in float shades.
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(carried::kChainStripRs7));
  EXPECT_FLOAT_EQ(carried::kChainStripRs7.y, -0.8f);
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(carried::kLiftTroughHighRs7));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(carried::kLiftTroughLowRs7));
  EXPECT_TRUE(carried::kLiftTroughLowRs7.floatShades);
  // Tunnels, their shadows and the spiral stairs.
  EXPECT_EQ(p.drawTunnel, bind<drawTunnel>(carried::kBoxTunnel));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(carried::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundStyledTunnel, bind<drawRoundStyledTunnel>(carried::kOctagonTunnel));
  EXPECT_EQ(p.drawRoundTunnelShadow, bind<drawRingShadow>(carried::kRoundTunnelShadow));
  EXPECT_EQ(p.drawBoxTunnelShadow, bind<drawBoxTunnelShadow>(carried::kBoxTunnelShadow));
  EXPECT_EQ(p.drawSpiralStairsLeftHigh, bind<drawSpiralStairs>(carried::kSpiralStairsRs7.leftHigh));
}

}  // namespace
