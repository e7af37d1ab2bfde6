// rs4's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs4/places.h"
#include "styles/rs6/rs6.h"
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

TEST(Rs4Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 2);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8), "Normal");
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + 256), "Boxed");
  for (int name = 0; name < 4; ++name) {
    const std::size_t used = name == 0 ? 6 : name == 1 ? 5 : 0;
    for (std::size_t i = used; i < 256; ++i) ASSERT_EQ(bytes[8 + name * 256 + i], 0) << "option name " << name;
  }
  const float first[6][3] = {{0.46875f, 0, 0}, {0.46875f, 0, 0},          {0.46875f, 0, 0},
                             {0.46875f, 0, 0}, {0.78125f, 0.78125f, 0.78125f}, {0.78125f, 0.78125f, 0.78125f}};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + f * 4), 1);
  const char* names[7] = {"rs4\\train", "rs4\\brk1", "rs4\\brk2", "rs4\\lift", "rs4\\advmotor", "rs4\\liftmotor",
                          "rs4\\lim"};
  for (int n = 0; n < 7; ++n) {
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
    const std::size_t used = std::strlen(names[n]);
    for (std::size_t i = used; i < 256; ++i) ASSERT_EQ(bytes[1116 + n * 256 + i], 0) << names[n];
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

TEST(Rs4Table, UpdateOpensFiveTexturesThenFortyFiveModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs4ct1", "rs4ct2",  "rs4ct2a", "rs1ctf", "rs4brkm", "rs4brkm", "rs4brkh", "rs1sbh", "rs1sbh",
              "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs4wm", "rs4wl",   "rs4wb",   "rs3lmh", "rs3lmh",
              "rs4liml", "rs4limm", "rs4limh", "rs4wl",  "rs4wm", "rs4wb",   "rs1lthw"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs4/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs4/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs4/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // Brake details 0 and 1 are two objects of one file.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeLow), 24);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeMedium), 25);
  EXPECT_EQ(modelIndexForRole(list, rs4::kTubeTieHigh), 20);
  EXPECT_EQ(modelIndexForRole(list, rs4::kBoxTie), 21);
  EXPECT_EQ(modelIndexForRole(list, rs4::kTubeTieLow), 22);
  dShutDown();
}

TEST(Rs4Table, TwoWayStructureSlots) {
  const StylePlaces& p = pluginStyle().places;
  const StructurePieces tube{bind<rs4::drawTubeSpineStructure>(rs4::kTubeSpineHigh),
                             bind<rs4::drawTubeSpineStructure>(rs4::kTubeSpineMedium),
                             bind<rs4::drawTubeSpineStructure>(rs4::kTubeSpineLow)};
  const StructurePieces box{bind<rs4::drawBoxedStructure>(rs4::kBoxedHigh),
                            bind<rs4::drawBoxedStructure>(rs4::kBoxedMedium),
                            bind<rs4::drawBoxedStructure>(rs4::kBoxedLow)};
  // Slot 1 for structure style 1; slots 0 and 2 (and every other value, which
  // the builders send to slot 0) the tube spine.
  for (int slot : {0, 2}) {
    EXPECT_EQ(p.structure[slot].high, tube.high) << slot;
    EXPECT_EQ(p.structure[slot].medium, tube.medium) << slot;
    EXPECT_EQ(p.structure[slot].low, tube.low) << slot;
  }
  EXPECT_EQ(p.structure[1].high, box.high);
  EXPECT_EQ(p.structure[1].medium, box.medium);
  EXPECT_EQ(p.structure[1].low, box.low);
}

TEST(Rs4Table, SixWayDispatchToTheColumnSupports) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  const rs4::ColumnSupport* expected[5] = {&rs4::columns::kType0, &rs4::columns::kType1, &rs4::columns::kType2,
                                           &rs4::columns::kType3, &rs4::columns::kType4};
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs4::drawColumnSupport>(*expected[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<rs4::placeColumnSupport>(*expected[type])) << type;
  }
  EXPECT_EQ(p.drawSupportType[5], bind<rs4::drawBoxSupport>(rs4::columns::kType5));
  EXPECT_EQ(p.placeSupportType[5], bind<rs4::placeBoxSupport>(rs4::columns::kType5));
}

TEST(Rs4Table, PlacesTakeRs4sPiecesAndTheEnginesElsewhere) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.render, engine.render);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.renderTrack, engine.renderTrack);
  EXPECT_EQ(p.renderStation, engine.renderStation);
  EXPECT_EQ(p.renderWheels, place<rs4::renderWheels>());
  EXPECT_EQ(p.changeColors, bind<changeColors>(rs4::kWheelAssemblyFiles));
  EXPECT_STREQ(rs4::kWheelAssemblyFiles.high, rs4::kWheelAssemblyFiles.low);
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs4::kBrakes));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs4::kLinearMotors));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  EXPECT_EQ(p.drawRailsHigh, bind<drawRails>(rs4::kHighRails));
  EXPECT_EQ(p.drawHandrailMedium, bind<drawHandrail>(rs4::kHandrailMedium));
  EXPECT_EQ(p.drawTunnel, bind<drawTunnel>(rs4::kBoxTunnel));
  EXPECT_EQ(p.drawBoxTunnelShadow, bind<drawBoxTunnelShadow>(rs4::kBoxTunnelShadow));
  EXPECT_EQ(p.drawSpiralStairsLeftHigh, bind<drawSpiralStairs>(rs4::kSpiralStairsLeftHigh));
  for (auto piece : {&StylePlaces::buildSegmentListHigh, &StylePlaces::buildSegmentListMedium,
                     &StylePlaces::buildSegmentListLow}) {
    EXPECT_EQ(p.*piece, engine.*piece);
  }
  for (int kind = 0; kind < kStationKindCount; ++kind) {
    EXPECT_EQ(p.stationHigh.kind[kind], engine.stationHigh.kind[kind]);
    EXPECT_EQ(p.stationLow.kind[kind], engine.stationLow.kind[kind]);
  }
  EXPECT_EQ(p.buildShiftedSegmentListHigh, engine.buildShiftedSegmentListHigh);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.drawFittingsHigh, engine.drawFittingsHigh);
  EXPECT_EQ(p.drawDriveWheelsHigh, engine.drawDriveWheelsHigh);
  EXPECT_EQ(p.drawBrakesAndWheelsHigh, engine.drawBrakesAndWheelsHigh);
  EXPECT_EQ(p.drawLiftMechanismHigh, engine.drawLiftMechanismHigh);
  EXPECT_EQ(p.drawChainStrip, engine.drawChainStrip);
  EXPECT_EQ(p.drawSpineShadow, engine.drawSpineShadow);
  EXPECT_EQ(p.drawRailShadows, engine.drawRailShadows);
  // The numbers that differ from the engine's.
  EXPECT_EQ(rs4::kHighRails.offset, 1.5f);
  EXPECT_EQ(rs4::kLowRails.offset, 1.5f);
  EXPECT_EQ(rs4::kRailingStrip.x, 6.5f);
  EXPECT_EQ(rs4::kFlatWalkway.outerX, 6.5f);
  EXPECT_EQ(rs4::kFlatWalkway.innerX, 4.0f);
  EXPECT_EQ(rs4::kSteppedWalkway.innerX, 3.5f);
  EXPECT_EQ(rs4::kSteppedWalkway.outerX, 6.5f);
  EXPECT_EQ(rs4::kSpiralStairsRight.top.x, -6.375f);
  EXPECT_EQ(rs4::kSpiralStairsLeftHigh.top.x, 6.625f);
  EXPECT_TRUE(rs4::kSpiralStairsLeftHigh.risers);
  EXPECT_EQ(rs4::kOctagonTunnel.radius, 7.0f);
  EXPECT_EQ(rs4::kOctagonTunnel.centreY, 4.0f);
  EXPECT_EQ(rs4::kBoxTunnel.minY, -2.0f);
}

}  // namespace
