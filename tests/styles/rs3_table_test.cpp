// rs3's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, its track object, and which
// function and block stand in each place.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs3/places.h"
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

TEST(Rs3Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  for (std::size_t i = 8; i < 1032; ++i) ASSERT_EQ(bytes[i], 0) << "option names, byte " << i;
  const float first[6][3] = {{0.929f, 0.777f, 0.308f}, {0.777f, 0.28f, 0.539f}, {0.777f, 0.28f, 0.539f},
                             {0.777f, 0.28f, 0.539f},  {0.929f, 0.777f, 0.308f}, {0.929f, 0.777f, 0.308f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  for (int flag = 0; flag < 3; ++flag) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + flag * 4), 0);
  const char* names[7] = {"rs3\\train", "rs3\\brk1", "rs3\\brk2", "rs3\\lift", "rs3\\advmotor", "rs3\\liftmotor",
                          "rs3\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0.5859375f, 0.5859375f, 0}, {0.78125f, 0.2734375f, 0.546875f},
                              {0, 0.4f, 0.4f},             {0.234375f, 0.0390625f, 0.46875f},
                              {0.4f, 0, 0},                {0.5859375f, 0.5859375f, 0},
                              {0.5859375f, 0.5859375f, 0}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 15.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.01f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

// A ride of one train of two cars, enough for dChangeColors.
struct TwoCarRide {
  TwoCarRide() : track(std::make_unique<TrackRecord>()) {
    track->segmentCount = 2;
    track->trainCount = 1;
    track->carsPerTrain = 2;
    ride.track = track.get();
  }
  std::unique_ptr<TrackRecord> track;
  RideRecord ride{};
};

TEST(Rs3Table, UpdateOpensFiveTexturesAndFortySevenModelsThenFourBogiesPerCar) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      styletest::connectorModels(),
      {"rs3cth1", "rs3cth2", "rs3ct2a", "rs3plate", "rs1ctf", "rs3brkm", "rs3brkm", "rs3brkh", "rs3sbm",
       "rs3sbm", "rs1sbhl", "rs1sbll", "rs1sbhr", "rs1sblr", "rs3awm", "rs3awl", "rs3awhb", "rs1awhw", "rs3lmh",
       "rs3lmh", "rs1limlow", "rs1limmed", "rs1limhigh", "rs1ltl", "rs1ltm", "rs1lthb", "rs1lthw"});
  ASSERT_EQ(models.size(), 47u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs3/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs3/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs3/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);

  // The bogies are no global models: dChangeColors loads four per car, back
  // high and low, then front high and low; a second call loads nothing.
  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  ASSERT_NE(track, nullptr);
  EXPECT_NE(dynamic_cast<rs3::BogieTrack*>(static_cast<TrackObject*>(track)), nullptr);
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> bogies;
  for (int car = 0; car < 2; ++car)
    for (const char* name : {"rs3wab1", "rs3wab1", "rs3waf1", "rs3waf1"})
      bogies.push_back(std::string("/nonexistent/zr-rs3/Styles/Models/") + name + ".kzm");
  EXPECT_EQ(gOpened, bogies);
  gOpened.clear();
  dChangeColors(track);
  EXPECT_TRUE(gOpened.empty());
  dShutDown();
}

TEST(Rs3Table, TrackObjectsAreBogieTracksThatReleaseTheirModels) {
  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs3/");
  dInit();
  dUpdate(&host);
  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  dChangeColors(track);
  auto* object = static_cast<TrackObject*>(track);
  EXPECT_NE(object->wheelAssemblies[0][41], nullptr);
  dDeleteTrack(track);  // ASan and LSan see that the eight models are gone
  dShutDown();
}

TEST(Rs3Table, FiveWayDispatchAndRs3sPieces) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  EXPECT_EQ(p.createTrack, place<rs3::newBogieTrack>());
  EXPECT_EQ(p.renderWheels, bind<rs3::renderWheels>(rs3::kBogieSlots));
  EXPECT_EQ(p.changeColors, bind<rs3::changeColors>(rs3::kBogieFiles));
  EXPECT_EQ(p.beginSegment, place<rs3::beginSegment>());
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.render, place<render>());
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_EQ(p.drawRailsHigh, bind<rs3::drawSideTubeRails>(rs3::kSideTubeRailsHigh));
  EXPECT_EQ(p.drawRailsLow, bind<rs3::drawSideTubeRails>(rs3::kSideTubeRailsLow));
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs3::drawHangerStructureHigh>(rs3::kHangerStructureHigh));
    EXPECT_EQ(slot.medium, bind<rs3::drawTieSpineStructureMedium>(rs3::kTieSpineMedium));
    EXPECT_EQ(slot.low, bind<rs4::drawTubeSpineStructure>(rs3::kTubeSpineLow));
  }
  // rs4's columns of types 0 to 4; type 5 is drawn and placed as type 4.
  const rs4::ColumnSupport* columns[6] = {&rs3::kColumnType0, &rs3::kColumnType1, &rs3::kColumnType2,
                                          &rs3::kColumnType3, &rs3::kColumnType4, &rs3::kColumnType4};
  for (int type = 0; type < 6; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs4::drawColumnSupport>(*columns[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<rs4::placeColumnSupport>(*columns[type])) << type;
  }
  EXPECT_EQ(rs3::kColumnType0.headY, -3.5f);
  EXPECT_EQ(rs3::kColumnType1.stubEnd, 2.0f);
  EXPECT_EQ(rs3::kColumnType3.stubExtra, 2.0f);
  EXPECT_EQ(rs3::kTubeSpineLow.tieSampling, 160);
  EXPECT_EQ(p.drawFlatWalkway, bind<rs3::drawFlatWalkway>(rs3::kRs3Walkway));
  EXPECT_EQ(p.drawSteppedWalkway, bind<rs3::drawSteppedWalkway>(rs3::kRs3Walkway));
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kRs3Walkway));
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs3::kRs3TracksideSet.brakes));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<rs3::drawTyreRun>(rs3::kRs3TracksideSet.driveWheelsHigh));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs1::kLinearMotors));
  EXPECT_EQ(p.drawSpineShadow, bind<drawRingShadow>(rs3::kSpineShadow));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(rs3::kOctagonTunnel));
  // The engine's where rs3 keeps them.
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.drawFittingsHigh, engine.drawFittingsHigh);
  EXPECT_EQ(p.drawWalkwayBracketsHigh, engine.drawWalkwayBracketsHigh);
  EXPECT_EQ(p.drawDriveWheelsLow, engine.drawDriveWheelsLow);
  EXPECT_EQ(p.drawLiftWheelsMedium, engine.drawLiftWheelsMedium);
  EXPECT_EQ(p.buildExtraList, engine.buildExtraList);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
}

TEST(Rs3Table, ValuesForTheEnginesPieces) {
  EXPECT_EQ(rs3::kSpineShadow.centres[0].y, -3.5f);
  EXPECT_EQ(rs3::kSpineShadow.radius, 1.0f);
  EXPECT_EQ(rs3::kRoundTunnelShadow.radius, 19.0f);
  EXPECT_EQ(rs3::kRoundTunnelShadow.centres[0].y, 0.0f);
  EXPECT_EQ(rs3::kBoxTunnel.minY, -6.0f);
  EXPECT_EQ(rs3::kBoxTunnelShadow.xMax, 15.0f);
  EXPECT_EQ(rs3::kSpiralStairsRight.top.x, -14.875f);
  EXPECT_EQ(rs3::kSpiralStairsLeftHigh.top.x, 15.125f);
  EXPECT_EQ(rs3::kSpiralStairsLeft.firstStepRise, 0.875f);
  EXPECT_EQ(rs3::kSpiralStairsLeft.firstPostRise, 0.75f);
  EXPECT_EQ(rs3::kSpiralStairsLeft.railStart.x, 7.125f);
  // The trough's strips: engine heights 0.5, 0.25, 0, -0.5 at -0.95, -1.25, -2.1, -2.1.
  EXPECT_EQ(rs3::kLiftTroughHigh.strips[0].py, -1.25f);
  EXPECT_EQ(rs3::kLiftTroughHigh.strips[0].qy, -2.1f);
  EXPECT_EQ(rs3::kLiftTroughHigh.strips[2].py, -0.95f);
  EXPECT_EQ(rs3::kLiftTroughHigh.strips[2].qy, -2.1f);
  EXPECT_EQ(rs3::kLiftTroughHigh.stripCount, 6);
  EXPECT_EQ(rs3::kLiftTroughLow.stripCount, 4);
  EXPECT_EQ(rs3::kChainStrip.y, -1.0f);
  EXPECT_EQ(rs3::kLiftWheelsHigh.tyres.offsets[1].x, 0.95f);
}

}  // namespace
