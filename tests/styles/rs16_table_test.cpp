// rs16's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs16/places.h"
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

TEST(Rs16Table, InfoBytesAtTheirOffsetsWithAllStyleFlagsClear) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[3] = {"Normal", "Tri", "Quad"};
  for (int n = 0; n < 3; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + 3 * 256 + i], 0);
  for (int c = 0; c < 6; ++c) {
    const float want[3] = {c == 4 ? 0.0f : 0.5859375f, 0.0f, c == 4 ? 0.4f : 0.0f};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want[k]) << c;
  }
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), 0);
  const char* names[7] = {"rs16\\train", "rs16\\brk1", "rs16\\brk2", "rs16\\lift", "rs16\\advmotor",
                          "rs16\\liftmotor", "rs16\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0, 0, 0.4f},
                              {0.5859375f, 0.5859375f, 0},
                              {0.5859375f, 0.5859375f, 0},
                              {0, 0, 0.4f},
                              {0.5859375f, 0.5859375f, 0},
                              {0, 0, 0.4f},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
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

TEST(Rs16Table, UpdateOpensFiveTexturesAndFortyThreeModelsThenOneAssemblyFileAtBothLevels) {
  const std::vector<std::string> textures = {"rs2fw.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs16cp"}, styletest::connectorModels()),
      {"rs16ct1a", "rs16ct1b", "rs16plate", "rs1ctf", "rs16brkm", "rs16brkm", "rs16brkh", "rs16awm", "rs16awl",
       "rs15awhb", "rs1awhw", "rs6lmh", "rs5liml", "rs5limm", "rs5limh", "rs8wl", "rs8wm", "rs8wb", "rs1lthw",
       "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  ASSERT_EQ(models.size(), 43u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs16/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs16/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs16/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);

  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  ASSERT_NE(track, nullptr);
  gOpened.clear();
  dChangeColors(track);
  ASSERT_FALSE(gOpened.empty());
  for (const std::string& path : gOpened) EXPECT_EQ(path, "/nonexistent/zr-rs16/Styles/Models/rs16whasm.kzm");
  dDeleteTrack(track);
  dShutDown();
}

TEST(Rs16Table, PlacesTakeTheRaisedSetAndTheFamilysPiecesWithRs16sValues) {
  const StylePlaces& p = pluginStyle().places;
  // rs8's raised set with rs16's values; type 3 placed in the raised form it
  // is drawn in; type 5 as type 4.
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs8::kRs16RaisedSet.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs8::kRs16RaisedSet.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], p.drawSupportType[4]);
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  EXPECT_EQ(rs8::kRs16RaisedSet.types[3].form, rs17::ConnectorForm::HeadAbove);
  EXPECT_EQ(styletest::bareName(
                pluginStyle().models.entries[modelIndexForRole(pluginStyle().models, rs8::kRs16RaisedSet.types[4].cap)]
                    .pathFormat),
            "rs16cp");

  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs16::kTieSpineHigh));
    EXPECT_EQ(slot.medium, bind<rs3::drawTieSpineStructureMedium>(rs3::kTieSpineMediumRs16));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs16::kTubeSpineLow));
  }
  EXPECT_FLOAT_EQ(rs16::kTieSpineHigh.offset.y, 1.25f);
  EXPECT_FLOAT_EQ(rs16::kTieSpineHigh.radius, 0.65f);
  EXPECT_FLOAT_EQ(rs16::kTubeSpineLow.radius, 0.65f);

  namespace carried = rs17::carried;
  EXPECT_EQ(p.drawRailsHigh, bind<drawRails>(carried::kHighRailsRs16));
  EXPECT_EQ(p.drawRailsLow, bind<drawRails>(carried::kLowRailsRs16));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs6::drawFlatWalkway>(carried::kFlatWalkwayRs16));
  EXPECT_EQ(p.drawSteppedWalkway, bind<rs6::drawSteppedWalkway>(carried::kSteppedWalkwayRs16));
  EXPECT_EQ(p.drawWalkwayEdges, bind<rs3::drawWalkwayEdges>(rs3::kRs16Walkway));
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kRs16Walkway));
  EXPECT_EQ(p.drawRailingStrip, bind<drawRailingStrip>(carried::kRailingStripRs16));
  EXPECT_EQ(p.drawHandrailLow, bind<drawHandrail>(carried::kHandrailsRs16.low));
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(carried::kLiftTroughHighRs16));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(carried::kLiftTroughLowRs16));
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(carried::kChainStripRs16));
  EXPECT_EQ(p.drawLiftWheelsHigh, bind<drawTracksideRun>(carried::kLiftWheelsHighRs16));
  EXPECT_EQ(p.drawTunnel, bind<drawTunnel>(carried::kBoxTunnelRs16));
  EXPECT_EQ(p.drawBuiltInTunnel, bind<drawBuiltInTunnel>(carried::kOctagonTunnelRs16));
  EXPECT_EQ(p.drawSpiralStairsRight, bind<drawSpiralStairs>(carried::kSpiralStairsRs16.right));
  EXPECT_EQ(p.buildExtraList, bind<buildExtraList>(rs6::kExtraList));
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs16::kTracksideSet.brakes));
  EXPECT_FLOAT_EQ(rs16::kTracksideSet.driveWheelsHigh.tyres.offsets[0].y, 0.425f);
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs16::kWheelSet));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.drawFittingsLow, engine.drawFittingsLow);
  EXPECT_EQ(p.drawLinearMotors, engine.drawLinearMotors);
  EXPECT_EQ(p.drawFittingsHigh, bind<drawFittingsHigh>(rs6::kFittings));
}

}  // namespace
