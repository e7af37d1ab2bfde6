// rs14's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs14/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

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

TEST(Rs14Table, InfoBytesReportOneStructureThoughBoxedIsNamed) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[4] = {"Normal", "Boxed", "", ""};
  for (int name = 0; name < 4; ++name) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + name * 256), options[name]);
    for (std::size_t i = std::strlen(options[name]); i < 256; ++i)
      ASSERT_EQ(bytes[8 + name * 256 + i], 0) << "option name " << name;
  }
  const float first[6][3] = {{0.46875f, 0, 0}, {0.46875f, 0, 0},          {0.46875f, 0, 0},
                             {0.46875f, 0, 0}, {0.78125f, 0.78125f, 0.78125f}, {0.78125f, 0.78125f, 0.78125f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + f * 4), 1);
  const char* names[7] = {"rs14\\train",    "rs14\\brk1",      "rs14\\brk2", "rs14\\lift",
                          "rs14\\advmotor", "rs14\\liftmotor", "rs14\\lim"};
  for (int n = 0; n < 7; ++n) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
    for (std::size_t i = std::strlen(names[n]); i < 256; ++i) ASSERT_EQ(bytes[1116 + n * 256 + i], 0) << names[n];
  }
  const float second[7][3] = {{0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0, 0, 0.4f}, {0, 0, 0.4f},
                              {0, 0, 0.4f}, {0.234375f, 0.234375f, 0.234375f}, {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]) << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs14Table, UpdateOpensFiveTexturesThenFortyFourModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  std::vector<std::string> models = {"rs1c0s0", "rs1c0s1", "rs1c0s2", "rs1c0s3"};
  for (int type = 1; type <= 4; ++type)
    for (int s = 0; s <= 3; ++s) models.push_back("rs14c" + std::to_string(type) + "s" + std::to_string(s));
  for (const char* name : {"rs14ct1a", "rs14ct1b", "rs14plate", "rs14brkm", "rs14brkm", "rs14brkh", "rs14cb",
                           "rs14cb", "rs14cbl", "rs14cbl", "rs14cbr", "rs14cbr", "rs14lmh", "rs14lmh", "rs14liml",
                           "rs14limm", "rs14limh", "rs4wl", "rs4wm", "rs4wb", "rs1lthw", "rs7roadwheel",
                           "rs7guidewheel", "rs7upstopwheel"})
    models.push_back(name);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs14/");
  gOpened.clear();
  dInit();
  EXPECT_EQ(dUpdate(&host), 0);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs14/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs14/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // Brake details 0 and 1 are two objects of one file; no rolling cross frame is loaded.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeLow), 23);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeMedium), 24);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::RollingFrame), -1);
  dShutDown();
}

TEST(Rs14Table, TieSpinePiecesInEverySlot) {
  const StylePlaces& p = pluginStyle().places;
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(p.structure[slot].high, bind<rs17::drawTieSpineStructure>(rs14::kTieSpineHigh)) << slot;
    EXPECT_EQ(p.structure[slot].medium, bind<rs17::drawTieSpineStructure>(rs14::kTieSpineMedium)) << slot;
    EXPECT_EQ(p.structure[slot].low, bind<rs4::drawTubeSpineStructure>(rs14::kTubeSpineLow)) << slot;
  }
}

TEST(Rs14Table, ColumnsBehindTheFiveWayDispatch) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.drawSupport, engine.drawSupport);
  EXPECT_EQ(p.placeSupport, engine.placeSupport);
  const rs4::ColumnSupport* columns[6] = {&rs14::kColumnType0, &rs14::kColumnType1, &rs14::kColumnType2,
                                          &rs14::kColumnType3, &rs14::kColumnType4, &rs14::kColumnType4};
  for (int type = 0; type < kSupportTypeCount; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs4::drawColumnSupport>(*columns[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<rs4::placeColumnSupport>(*columns[type])) << type;
    if (type < 5) {
      EXPECT_EQ(columns[type]->headY, -1.25f);
      EXPECT_EQ(columns[type]->stubExtra, 1.0f);
      EXPECT_EQ(columns[type]->stubEnd, 1.0f);
    }
  }
}

TEST(Rs14Table, PlacesTakeRs14sPiecesAndTheEnginesElsewhere) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs14::kRebuild));
  EXPECT_TRUE(rs14::kRebuild.resetsModelPhase);
  EXPECT_TRUE(rs14::kRebuild.resetsPieceKind);
  EXPECT_EQ(p.render, engine.render);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.renderTrack, engine.renderTrack);
  EXPECT_EQ(p.renderStation, engine.renderStation);
  EXPECT_EQ(p.buildExtraList, engine.buildExtraList);
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs15::kWheels));
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs15::kWheelAssemblies));
  EXPECT_STREQ(rs15::kWheelAssemblies.high, "%sStyles\\Models\\rs14wah.kzm");
  EXPECT_STREQ(rs15::kWheelAssemblies.low, "%sStyles\\Models\\rs14wam.kzm");
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs4::kBrakes));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs14::kLinearMotors));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<rs14::drawDriveWheelsHigh>(rs14::kDriveWheelsHigh));
  EXPECT_EQ(p.drawBrakesAndWheelsHigh, bind<rs14::drawBrakesAndWheelsHigh>(rs14::kBrakesAndWheelsHigh));
  EXPECT_EQ(p.drawSteppedWalkway, bind<drawSteppedWalkway>(rs14::kSteppedWalkway));
  EXPECT_EQ(p.buildSegmentListHigh, engine.buildSegmentListHigh);
  EXPECT_EQ(p.buildShiftedSegmentListLow, engine.buildShiftedSegmentListLow);
  for (auto piece : {&StylePlaces::drawFittingsHigh, &StylePlaces::drawLiftWheelsHigh, &StylePlaces::drawChainStrip,
                     &StylePlaces::drawRollingSection, &StylePlaces::drawSpineShadow, &StylePlaces::drawRailShadows})
    EXPECT_EQ(p.*piece, engine.*piece);
  // The numbers that differ from the engine's.
  EXPECT_EQ(rs4::kHighRails.offset, 1.5f);
  EXPECT_EQ(rs14::kRailingStrip.bottom, 1.05f);
  EXPECT_EQ(rs14::kRailingStrip.top, 6.05f);
  EXPECT_EQ(rs14::kFlatWalkway.height, 1.8f);
  EXPECT_EQ(rs14::kWalkwayEdges.innerFrom, 2.5f);
  EXPECT_EQ(rs14::kHandrailLow.anchorLift, 1.3f);
  EXPECT_EQ(rs14::kDeckShadows.innerX, 4.0f);  // from +-4 while the stepped deck starts at +-2.75
  EXPECT_EQ(rs14::kSpiralStairsRight.top.x, -6.375f);
  EXPECT_EQ(rs14::kSpiralStairsLeftHigh.top.x, 6.625f);
  EXPECT_EQ(rs14::kSpiralStairsLeftHigh.top.y, 0.675f);
  EXPECT_EQ(rs14::kLiftTroughHigh.strips[0].qy, -1.25f);  // the lower ends at -1.25
  EXPECT_EQ(rs14::kLiftTroughHigh.strips[2].qy, -1.25f);
  EXPECT_EQ(rs14::kLiftTroughLow.strips[3].qy, -1.25f);
  EXPECT_EQ(rs14::kLiftTroughLow.stripCount, 4);
}

}  // namespace
