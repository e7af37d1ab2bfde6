// rs9's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and which function and block stand
// in each place.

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
#include "styles/rs9/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::loadOrder;

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

TEST(Rs9Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[4] = {"Normal", "Tri", "Quad", ""};
  for (int n = 0; n < 4; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(readAt<float>(bytes, 1032 + i * 4), 0.3f) << i;
  for (int flag = 0; flag < 3; ++flag) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + flag * 4), 1);
  const char* names[7] = {"rs9\\train",    "rs9\\brk1",      "rs9\\brk2", "rs9\\lift",
                          "rs9\\advmotor", "rs9\\liftmotor", "rs9\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0.078125f, 0.078125f, 0.078125f}, {0.390625f, 0.3125f, 0},
                              {0.390625f, 0.3125f, 0},           {0.078125f, 0.078125f, 0.078125f},
                              {0, 0, 0.546875f},                 {0.625f, 0.3515625f, 0},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.2f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs9Table, UpdateOpensFourTexturesAndTwentyThreeModelsThenOneAssemblyFileTwicePerCar) {
  const std::vector<std::string> textures = {"wwalk.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
  const std::vector<std::string> models = {
      "rs9ct1", "rs9ct2",  "rs9ct3",  "rs1ctf", "rs3brkm", "rs3brkm", "rs3brkh", "rs3awm",
      "rs3awl", "rs3awhb", "rs1awhw", "rs3lmh", "rs3lmh",  "rs5liml", "rs5limm", "rs5limh",
      "rs4wl",  "rs4wm",   "rs4wb",   "rs1lthw", "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"};
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs9/");
  const std::string folder = "/nonexistent/zr-rs9/Styles/";
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back(folder + "Textures/" + t);
  for (const std::string& m : models) expected.push_back(folder + "Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);

  auto record = std::make_unique<TrackRecord>();
  record->segmentCount = 1;
  record->trainCount = 1;
  record->carsPerTrain = 1;
  RideRecord ride{};
  ride.track = record.get();
  ZrTrack track = dNewTrack(&ride);
  gOpened.clear();
  dRebuild(track);  // no wood texture in rs9
  EXPECT_TRUE(gOpened.empty());
  dChangeColors(track);
  EXPECT_EQ(gOpened, (std::vector<std::string>{folder + "Models/rs9wah.kzm", folder + "Models/rs9wah.kzm"}));
  dDeleteTrack(track);
  dShutDown();
}

TEST(Rs9Table, PlacesOfTheSteelRailedWoodenTrack) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.render, place<render>());
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs9::kWheelSet));
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs9::kWheelAssemblyFiles));
  EXPECT_EQ(p.beginSegment, place<rs12::beginSegment>());
  EXPECT_EQ(p.drawRailsHigh, engine.drawRailsHigh);
  EXPECT_EQ(p.drawRailsLow, engine.drawRailsLow);
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs12::drawTieRowStructure>(rs9::kTieRowHigh));
    EXPECT_EQ(slot.medium, bind<rs12::drawTieRowStructure>(rs9::kTieRowMedium));
    EXPECT_EQ(slot.low, bind<rs12::drawTieRowStructure>(rs9::kTieRowLow));
  }
  EXPECT_EQ(p.drawFittingsHigh, bind<rs12::drawFittingsHigh>(rs9::kFittings));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs12::drawPlankWalkway>(rs9::kPlankStrips));
  for (int type = 0; type < 6; ++type) EXPECT_EQ(p.drawSupportType[type], place<rs12::drawNullSupport>()) << type;
  for (int type = 0; type < 4; ++type)
    EXPECT_EQ(p.placeSupportType[type], bind<rs12::placeFrameSupport>(rs9::kFrameSupport)) << type;
  EXPECT_EQ(p.placeSupportType[4], bind<rs12::placeFrameSupport>(rs9::kFrameSupportFixed));
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs3::kRs3TracksideSet.brakes));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<rs3::drawTyreRun>(rs3::kRs3TracksideSet.driveWheelsHigh));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  EXPECT_EQ(p.drawDriveWheelsLow, engine.drawDriveWheelsLow);
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kRs9Walkway));
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
}

TEST(Rs9Table, ValuesForTheEnginesPieces) {
  EXPECT_EQ(rs9::kChainStrip.y, -0.8f);
  EXPECT_EQ(rs9::kLiftTroughHigh.strips[0].py, -1.0f);
  EXPECT_EQ(rs9::kLiftTroughHigh.strips[0].qy, -1.5f);
  EXPECT_EQ(rs9::kLiftTroughHigh.strips[2].py, -0.75f);
  EXPECT_EQ(rs9::kLiftTroughHigh.strips[2].qy, -1.5f);
  EXPECT_EQ(rs9::kOctagonTunnel.radius, 8.0f);
  EXPECT_EQ(rs9::kBoxTunnel.minY, -4.0f);
  EXPECT_EQ(rs9::kBoxTunnelShadow.yMax, 11.0f);
  EXPECT_EQ(rs9::kSpiralStairsRight.top.x, -6.875f);
  EXPECT_EQ(rs9::kSpiralStairsLeft.top.x, 7.125f);
  EXPECT_EQ(rs9::kSpiralStairsLeftHigh.top.y, -2.525f);
  EXPECT_EQ(rs9::kFrameSupport.depth, 1.45f);
  // One axle of each wheel; the guide wheels inside the rails.
  for (const WheelKind& kind : rs9::kWheelSet.kinds) {
    EXPECT_TRUE(kind.oneAxle);
    EXPECT_EQ(kind.offset.z, 0.0f);
  }
  EXPECT_EQ(rs9::kWheelSet.kinds[2].offset.x, 1.374f);
  EXPECT_TRUE(rs9::kWheelSet.kinds[2].turnsAboutY);
}

}  // namespace
