// rs10's table: what dInit reports byte by byte, the files dUpdate opens in
// order, and that its places are rs11's borrowed pieces with rs10's blocks.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs10/places.h"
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

TEST(Rs10Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[3] = {"Normal", "Tri", "Quad"};
  for (int n = 0; n < 3; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + 3 * 256 + i], 0);
  for (int c = 0; c < 6; ++c) {
    const float want[3] = {0.78125f, c < 4 ? 0.0f : 0.78125f, c < 4 ? 0.0f : 0.78125f};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want[k]) << c;
  }
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), 1);
  const char* names[7] = {"rs10\\train", "rs10\\brk1", "rs10\\brk2", "rs10\\lift", "rs10\\advmotor",
                          "rs10\\liftmotor", "rs10\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7] = {0.078125f, 0.78125f, 0.078125f, 0.078125f, 0.078125f, 0.234375f, 0.234375f};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c]) << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs10Table, UpdateOpensFiveTexturesThenFiftyOneModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(joined({"rs7cp"}, styletest::connectorModels()),
             {"rs10ct1", "rs9ct2",  "rs9ct3",  "rs10plate", "rs1ctf",  "rs3brkm", "rs3brkm", "rs3brkh",
              "rs7sb1",  "rs7sb1",  "rs7sb2",  "rs7sb2",    "rs7sb3",  "rs7sb3",  "rs3awm",  "rs3awl",
              "rs3awhb", "rs1awhw", "rs3lmh",  "rs3lmh",    "rs5liml", "rs5limm", "rs5limh", "rs4wl",
              "rs4wm",   "rs4wb",   "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs10/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs10/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs10/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // The plate under the role the tie spine draws it by; the ties likewise.
  const auto nameOf = [](ModelRole role) {
    return styletest::bareName(pluginStyle().models.entries[modelIndexForRole(pluginStyle().models, role)].pathFormat);
  };
  EXPECT_EQ(nameOf(rs17::kTieSpineHighRs10.plate), "rs10plate");
  EXPECT_EQ(nameOf(rs17::kTieSpineHighRs10.tie), "rs10ct1");
  EXPECT_EQ(nameOf(rs17::kTieSpineMediumRs10.tie), "rs9ct2");
  EXPECT_EQ(nameOf(rs17::kTubeSpineLowRs10.tie), "rs9ct3");
  dShutDown();
}

TEST(Rs10Table, PlacesAreRs11sBorrowedPiecesWithRs10sBlocks) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces rs11 = rs11::places();
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs10));
    EXPECT_EQ(slot.medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs10));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs10));
  }
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs17::carried::kLiftTroughLowRs7));
  EXPECT_EQ(p.drawLiftMechanismHigh, bind<drawLiftMechanism>(rs17::carried::kLiftTroughHighRs7));
  // Every other place is rs11's, the connector set (type 5 as type 4) included.
  for (int type = 0; type < kSupportTypeCount; ++type) {
    EXPECT_EQ(p.drawSupportType[type], rs11.drawSupportType[type]);
    EXPECT_EQ(p.placeSupportType[type], rs11.placeSupportType[type]);
  }
  EXPECT_EQ(p.drawSupportType[5], bind<rs17::drawConnectorSupport>(rs17::connectors::kRs7Set.types[4]));
  const SegmentPiece StylePlaces::*pieces[] = {
      &StylePlaces::drawRailsHigh,      &StylePlaces::drawFittingsHigh,   &StylePlaces::drawFittingsLow,
      &StylePlaces::drawRailingStrip,   &StylePlaces::drawFlatWalkway,    &StylePlaces::drawSteppedWalkway,
      &StylePlaces::drawWalkwayEdges,   &StylePlaces::drawHandrailHigh,   &StylePlaces::drawWalkwayBrackets,
      &StylePlaces::drawChainStrip,     &StylePlaces::drawDriveWheelsHigh, &StylePlaces::drawDriveWheelsMedium,
      &StylePlaces::drawLiftWheelsHigh, &StylePlaces::drawTunnel,         &StylePlaces::drawBuiltInTunnel,
      &StylePlaces::drawRollingSection, &StylePlaces::drawSpineShadow,    &StylePlaces::drawWalkwayDeckShadows,
      &StylePlaces::drawBoxTunnelShadow};
  for (auto piece : pieces) EXPECT_TRUE(p.*piece == rs11.*piece);
  EXPECT_EQ(p.drawBrakes, rs11.drawBrakes);
  EXPECT_EQ(p.drawLinearMotors, rs11.drawLinearMotors);
  EXPECT_EQ(p.rebuild, rs11.rebuild);
  EXPECT_EQ(p.renderTrack, rs11.renderTrack);
  EXPECT_EQ(p.renderStation, rs11.renderStation);
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs17::carried::kWheelSetRs11));
  EXPECT_EQ(p.changeColors, rs11.changeColors);
  EXPECT_EQ(p.buildExtraList, rs11.buildExtraList);
  EXPECT_EQ(p.drawSpiralStairsLeft, rs11.drawSpiralStairsLeft);
  EXPECT_EQ(p.beginSegment, enginePlaces().beginSegment);
  EXPECT_EQ(p.drawFittingsMedium, enginePlaces().drawFittingsMedium);
  EXPECT_EQ(p.buildExtraList, enginePlaces().buildExtraList);
}

}  // namespace
