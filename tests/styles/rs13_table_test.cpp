// rs13's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs13/places.h"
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

TEST(Rs13Table, InfoBytesReportOneStructureWithThreeOptionNames) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[4] = {"Normal", "Tri", "Quad", ""};
  for (int name = 0; name < 4; ++name) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + name * 256), options[name]);
    for (std::size_t i = std::strlen(options[name]); i < 256; ++i)
      ASSERT_EQ(bytes[8 + name * 256 + i], 0) << "option name " << name;
  }
  const float first[6][3] = {{0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0},
                             {0.46875f, 0, 0}, {0, 0, 0.4f},     {0, 0, 0.4f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + f * 4), 1);
  const char* names[7] = {"rs13\\train",    "rs13\\brk1",      "rs13\\brk2", "rs13\\lift",
                          "rs13\\advmotor", "rs13\\liftmotor", "rs13\\lim"};
  for (int n = 0; n < 7; ++n) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
    for (std::size_t i = std::strlen(names[n]); i < 256; ++i) ASSERT_EQ(bytes[1116 + n * 256 + i], 0) << names[n];
  }
  const float second[7][3] = {{0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0},
                              {0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0, 0, 0.4f},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]) << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00115);
}

TEST(Rs13Table, UpdateOpensFiveTexturesThenFortyFourModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb2.png",
                                             "zrerail.png"};
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs13ct1", "rs13ct1a", "rs1ctf",  "rs4brkl", "rs4brkm", "rs4brkh", "rs1sbh",  "rs1sbh",
              "rs1sbhl", "rs1sbhl",  "rs1sbhr", "rs1sbhr", "rs4wm",   "rs4wl",   "rs4wb",   "rs3lmh",
              "rs3lmh",  "rs4liml",  "rs4limm", "rs4limh", "rs4wl",   "rs4wm",   "rs4wb",   "rs1lthw"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs13/");
  gOpened.clear();
  dInit();
  EXPECT_EQ(dUpdate(&host), 0);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs13/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs13/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // The lift trough and the chain strip take the fourth and fifth textures.
  const ResourceList<TextureEntry>& list = pluginStyle().textures;
  EXPECT_EQ(list.entries[3].role, TextureRole::LiftTrough);
  EXPECT_EQ(list.entries[4].role, TextureRole::Chain);
  dShutDown();
}

TEST(Rs13Table, OneNarrowStructureInEverySlot) {
  const StylePlaces& p = pluginStyle().places;
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(p.structure[slot].high, bind<drawTruss>(rs13::kNormalHigh)) << slot;
    EXPECT_EQ(p.structure[slot].medium, bind<drawTruss>(rs13::kNormalMedium)) << slot;
    EXPECT_EQ(p.structure[slot].low, bind<drawTruss>(rs13::kNormalLow)) << slot;
  }
}

TEST(Rs13Table, SupportSetIgnoresTheStructureStyle) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.drawSupport, engine.drawSupport);
  EXPECT_EQ(p.placeSupport, engine.placeSupport);
  for (int type = 0; type < kSupportTypeCount; ++type) {
    const int set = type == 5 ? 4 : type;
    // Drawn by the type's own function (type 5 by type 4's); placement of type 3 is rs15's.
    EXPECT_EQ(p.drawSupportType[type], p.drawSupportType[set]);
    EXPECT_EQ(p.placeSupportType[type], p.placeSupportType[set]);
  }
  EXPECT_EQ(p.drawSupportType[0], bind<drawPlateSupport>(rs15::kType0));
  EXPECT_EQ(p.placeSupportType[0], bind<placePlateSupport>(rs15::kType0));
  EXPECT_EQ(p.drawSupportType[1], bind<drawPlateSupport>(rs13::kPlateType1));
  EXPECT_EQ(p.placeSupportType[2], bind<placePlateSupport>(rs13::kPlateType2));
  EXPECT_EQ(p.drawSupportType[3], bind<drawPlateSupport>(rs13::kPlateType3));
  EXPECT_EQ(p.placeSupportType[3], bind<placePlateSupport>(rs15::kType3));
  EXPECT_EQ(p.drawSupportType[4], bind<drawPlateSupport>(rs15::kType4));
  for (const PlateSupport* plate : {&rs13::kPlateType1, &rs13::kPlateType2, &rs13::kPlateType3})
    EXPECT_TRUE(plate->alwaysPlate);
  // Types 1 and 2 keep the engine's connector offsets, not rs15's.
  EXPECT_EQ(rs13::kPlateType1.connectorOffsets[1].x, plates::kType1.connectorOffsets[1].x);
  EXPECT_EQ(rs13::kPlateType2.connectorOffsets[4].y, plates::kType2.connectorOffsets[4].y);
}

TEST(Rs13Table, PlacesTakeTheEnginesPiecesElsewhere) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.render, engine.render);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.renderTrack, engine.renderTrack);
  EXPECT_EQ(p.renderStation, engine.renderStation);
  EXPECT_EQ(p.renderWheels, place<rs4::renderWheels>());
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs4::kWheelAssemblyFiles));
  EXPECT_EQ(p.buildExtraList, bind<buildExtraList>(rs6::kExtraList));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  for (auto piece : {&StylePlaces::drawBrakes, &StylePlaces::drawLinearMotors, &StylePlaces::drawBrakesAndWheelsHigh})
    EXPECT_EQ(p.*piece, engine.*piece);
  for (auto piece : {&StylePlaces::drawRailsHigh, &StylePlaces::drawSteppedWalkway, &StylePlaces::drawHandrailHigh,
                     &StylePlaces::drawLiftMechanismHigh, &StylePlaces::drawChainStrip, &StylePlaces::drawTunnel,
                     &StylePlaces::drawSpineShadow, &StylePlaces::drawWalkwayDeckShadows,
                     &StylePlaces::drawDriveWheelsHigh, &StylePlaces::drawRollingSection})
    EXPECT_EQ(p.*piece, engine.*piece);
  for (auto piece : {&StylePlaces::buildSegmentListHigh, &StylePlaces::buildSegmentListMedium,
                     &StylePlaces::buildSegmentListLow})
    EXPECT_EQ(p.*piece, engine.*piece);
  EXPECT_EQ(p.buildShiftedSegmentListHigh, engine.buildShiftedSegmentListHigh);
}

}  // namespace
