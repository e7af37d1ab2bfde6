// rs12's table and module body: what dInit reports byte by byte, the files
// dUpdate, dRebuild and dChangeColors open in order, the wood texture tinted
// per track, and which function and block stand in each place.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/style/engine_style.h"
#include "styles/rs12/places.h"
#include "tests/fixtures/fixtures.h"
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

TEST(Rs12Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[4] = {"Normal", "Tri", "Quad", ""};
  for (int n = 0; n < 4; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  const float wood[3] = {0.78125f, 0.6640625f, 0.44921875f};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), c == 2 ? 0.3f : wood[k]) << c;
  for (int flag = 0; flag < 3; ++flag) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + flag * 4), 1);
  const char* names[7] = {"rs12\\train",    "rs12\\brk1",      "rs12\\brk2", "rs12\\lift",
                          "rs12\\advmotor", "rs12\\liftmotor", "rs12\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0, 0, 0},          {0, 0, 0.546875f},       {0.703125f, 0.703125f, 0.703125f},
                              {0.078125f, 0.078125f, 0.078125f}, {0, 0, 0.546875f},
                              {0.625f, 0.3515625f, 0}, {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.8f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.0012);
}

// A ride of one segment and one train of two cars.
struct TwoCarRide {
  TwoCarRide() : track(std::make_unique<TrackRecord>()) {
    track->segmentCount = 1;
    track->stationIndex = 400;
    track->shiftedIndex = 400;
    track->trainCount = 1;
    track->carsPerTrain = 2;
    ride.track = track.get();
    ride.shiftedSegment = 400;
  }
  std::unique_ptr<TrackRecord> track;
  RideRecord ride{};
};

const std::vector<std::string> kTextureFiles = {"wwalk.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
const std::vector<std::string> kModelFiles = {
    "rs12ct1", "rs12ct1a", "rs1ctf",  "rs12brkl", "rs12brkm", "rs12brkh", "rs12awm",
    "rs12awl", "rs12awhb", "rs1awhw", "rs3lmh",   "rs3lmh",   "rs5liml",  "rs5limm",
    "rs5limh", "rs4wl",    "rs4wm",   "rs4wb",    "rs1lthw",  "rs12roadwheel"};

TEST(Rs12Table, UpdateLeavesTheWoodToRebuildAndColourChange) {
  EXPECT_EQ(loadOrder(pluginStyle().textures), kTextureFiles);
  EXPECT_EQ(loadOrder(pluginStyle().models), kModelFiles);

  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs12/");
  const std::string folder = "/nonexistent/zr-rs12/Styles/";
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : kTextureFiles) expected.push_back(folder + "Textures/" + t);
  for (const std::string& m : kModelFiles) expected.push_back(folder + "Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);

  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  ASSERT_NE(track, nullptr);
  gOpened.clear();
  dRebuild(track);
  EXPECT_EQ(gOpened, std::vector<std::string>{folder + "Textures/woodtrack.tga"});

  // Per car its two wheel-assembly models on first use, then the wood again.
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> colours;
  for (int car = 0; car < 2; ++car)
    for (const char* name : {"rs1wheelassembly1", "rs1wam"}) colours.push_back(folder + "Models/" + name + ".kzm");
  colours.push_back(folder + "Textures/woodtrack.tga");
  EXPECT_EQ(gOpened, colours);
  gOpened.clear();
  dChangeColors(track);
  EXPECT_EQ(gOpened, std::vector<std::string>{folder + "Textures/woodtrack.tga"});
  dDeleteTrack(track);
  dShutDown();
}

// The wood texture of a data folder: 2 x 2 pixels, the first tinted fully,
// the second not at all.
class WoodFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/zr_rs12_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    std::filesystem::create_directories(folder_ + "/Styles/Textures");
    fixtures::TgaSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.depth = 32;
    spec.pixels = {100, 150, 200, 255, 100, 150, 200, 0, 10, 20, 30, 255, 10, 20, 30, 255};
    ASSERT_TRUE(fixtures::writeFile(folder_ + "/Styles/Textures/woodtrack.tga", fixtures::tgaBytes(spec)));
    glrec::Recorder::instance().reset();
    host_.renderOptions = &options_;
    std::strcpy(host_.dataFolder, (folder_ + "/").c_str());
    dInit();
    dUpdate(&host_);
    // The global texture outlives earlier tests: give it a new module's filters.
    styleTexture(TextureRole::WoodRail).setTextureFilters(kGlLinearMipmapLinear, kGlLinear);
  }
  void TearDown() override {
    dShutDown();
    std::filesystem::remove_all(folder_);
  }

  // The first two pixels of the wood texture as uploaded.
  std::vector<std::uint8_t> woodPixels() const {
    const Texture& wood = styleTexture(TextureRole::WoodRail);
    const glrec::TextureObject* object = glrec::Recorder::instance().texture(wood.glName);
    if (wood.glName == 0 || object == nullptr || object->levels.count(0) == 0) return {};
    const std::vector<std::uint8_t>& pixels = object->levels.at(0).pixels;
    return std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 8);
  }

  std::string folder_;
  HostContext host_{};
  RenderOptions options_{};
};

TEST_F(WoodFolder, EachRebuildAndColourChangeTintsTheSharedWood) {
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);  // dUpdate does not load it
  TwoCarRide first, second;
  first.track->trackColor[0] = 0.5f;
  first.track->trackColor[1] = 1.0f;
  first.track->trackColor[2] = 0.25f;
  second.track->trackColor[0] = 0.0f;
  second.track->trackColor[1] = 0.0f;
  second.track->trackColor[2] = 0.0f;
  ZrTrack a = dNewTrack(&first.ride);
  ZrTrack b = dNewTrack(&second.ride);

  // A colour change before any rebuild keeps the constructor's filters.
  dChangeColors(a);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlLinearMipmapLinear);

  dRebuild(a);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{100, 150, 25, 255, 200, 150, 100, 255}));
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlNearest);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).magFilter, kGlLinear);
  // Rebuilding again reads the file again: no accumulated tint.
  dRebuild(a);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{100, 150, 25, 255, 200, 150, 100, 255}));
  // The other track's colour change re-tints the one shared texture, filters kept.
  dChangeColors(b);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 150, 100, 255}));
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlNearest);
  // The rebuild restarts the rails' grain.
  auto* object = static_cast<TrackObject*>(a);
  object->woodRails = WoodRailState{0.5f, 0.5f, 3, 3};
  dRebuild(a);
  EXPECT_EQ(object->woodRails.minusXRepeat, 0);
  EXPECT_EQ(object->woodRails.plusXRepeat, 2);
  EXPECT_EQ(object->woodRails.plusXOffset, 0.0f);
  dDeleteTrack(a);
  dDeleteTrack(b);

  // dShutDown releases the wood with the others.
  dShutDown();
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).pixels, nullptr);
}

TEST_F(WoodFolder, AMissingWoodFileMakesNoTexture) {
  std::filesystem::remove(folder_ + "/Styles/Textures/woodtrack.tga");
  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  dRebuild(track);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);
  dDeleteTrack(track);
}

TEST(Rs12Table, PlacesOfTheWoodenTrack) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.rebuild, bind<rs12::rebuild>(rs12::kRebuild));
  EXPECT_EQ(p.render, place<render>());
  EXPECT_EQ(p.renderTrack, bind<rs12::renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_EQ(p.renderWheels, bind<rs12::renderWheels>(rs12::kRoadWheels));
  EXPECT_EQ(p.changeColors, bind<rs12::changeColors>(rs12::kChangeColors));
  EXPECT_EQ(p.beginSegment, place<rs12::beginSegment>());
  EXPECT_EQ(p.drawRailsHigh, bind<rs12::drawWoodRails>(rs12::kWoodRailsHigh));
  EXPECT_EQ(p.drawRailsLow, bind<rs12::drawWoodRails>(rs12::kWoodRailsLow));
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs12::drawTieRowStructure>(rs12::kTieRowHigh));
    EXPECT_EQ(slot.medium, bind<rs12::drawTieRowStructure>(rs12::kTieRowMedium));
    EXPECT_EQ(slot.low, bind<rs12::drawTieRowStructure>(rs12::kTieRowLow));
  }
  EXPECT_EQ(p.drawFittingsMedium, bind<rs12::drawFittingsMedium>(rs12::kFittings));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs12::drawPlankWalkway>(rs12::kPlankWalkway));
  EXPECT_FALSE(p.drawRailingStrip);
  EXPECT_FALSE(p.drawHandrailHigh);
  for (int type = 0; type < 6; ++type) EXPECT_EQ(p.drawSupportType[type], place<rs12::drawNullSupport>()) << type;
  for (int type = 0; type < 4; ++type)
    EXPECT_EQ(p.placeSupportType[type], bind<rs12::placeFrameSupport>(rs12::kFrameSupport)) << type;
  EXPECT_EQ(p.placeSupportType[4], bind<rs17::placeConnectorSupport>(rs17::connectors::kRs17Set.types[4]));
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs12::kBrakes));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  EXPECT_EQ(p.drawWalkwayShadows, place<rs2::drawWalkwayShadows>());
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kRs12Walkway));
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.drawLinearMotors, engine.drawLinearMotors);
  EXPECT_EQ(p.drawLiftWheelsHigh, engine.drawLiftWheelsHigh);
  EXPECT_EQ(p.drawRailShadows, engine.drawRailShadows);
  EXPECT_EQ(p.drawSpineShadow, engine.drawSpineShadow);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.buildExtraList, engine.buildExtraList);
}

TEST(Rs12Table, ValuesForTheEnginesPieces) {
  EXPECT_EQ(rs12::kChainStrip.y, 0.0f);
  EXPECT_EQ(rs12::kLiftTroughHigh.strips[0].py, -0.2f);
  EXPECT_EQ(rs12::kLiftTroughHigh.strips[0].qy, -0.5f);
  EXPECT_EQ(rs12::kLiftTroughHigh.strips[2].py, 0.05f);
  EXPECT_EQ(rs12::kLiftTroughHigh.strips[2].qy, -0.5f);
  EXPECT_EQ(rs12::kLiftTroughLow.stripCount, 4);
  EXPECT_EQ(rs12::kOctagonTunnel.radius, 8.0f);
  EXPECT_EQ(rs12::kRoundTunnelShadow.radius, 8.0f);
  EXPECT_EQ(rs12::kBoxTunnel.minY, -0.5f);
  EXPECT_EQ(rs12::kBoxTunnelShadow.yMax, 14.5f);
  EXPECT_EQ(rs12::kSpiralStairsRight.top.x, -4.675f);
  EXPECT_EQ(rs12::kSpiralStairsLeftHigh.top.x, 4.925f);
  EXPECT_EQ(rs12::kSpiralStairsLeft.top.y, -1.625f);
  EXPECT_TRUE(rs12::kBrakes.models[0].plainColors);
  EXPECT_EQ(rs12::kBrakes.spacing, 160);
  EXPECT_EQ(rs12::kBrakesAndWheelsHigh.tyres.offsets[0].x, 0.75f);
}

// dRender compiles every list and draws no support, whatever its type.
TEST(Rs12Table, RenderDrawsNoSupport) {
  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs12/");
  dInit();
  dUpdate(&host);
  TwoCarRide ride;
  std::vector<TrackPoint> points(100);
  for (int i = 0; i < 100; ++i) {
    points[i].right = {1, 0, 0};
    points[i].up = {0, 1, 0};
    points[i].forward = {0, 0, 1};
    points[i].position = {0, 0, static_cast<float>(i)};
  }
  ride.track->segmentCount = 2;
  ride.track->segments[1].pointCount = 100;
  ride.track->segments[1].points = points.data();
  SupportRecord supports[6]{};
  TrackPoint frames[6]{};
  for (int i = 0; i < 6; ++i) {
    supports[i].segment = 1;
    supports[i].point = 40;
    supports[i].supportType = i;
    supports[i].frame = &frames[i];
  }
  ride.ride.supports = supports;
  ride.ride.supportCount = 6;
  ZrTrack track = dNewTrack(&ride.ride);
  glrec::Recorder::instance().clearCalls();
  dRender(track);
  // Only list compiles: nothing is drawn outside them.
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glBegin), 0u);
  for (int i = 0; i < 6; ++i) dRenderSupport(track, &supports[i]);
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glBegin), 0u);
  dDeleteTrack(track);
  dShutDown();
}

}  // namespace
