// rs11's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs11/places.h"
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

TEST(Rs11Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[3] = {"Normal", "Tri", "Quad"};
  for (int n = 0; n < 3; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + 3 * 256 + i], 0);
  for (int c = 0; c < 6; ++c) {
    const float want[3] = {c == 4 ? 0.5078125f : 0.5859375f, c == 4 ? 0.5078125f : 0.0f,
                           c == 4 ? 0.5078125f : 0.0f};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want[k]) << c;
  }
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), 1);
  const char* names[7] = {"rs11\\train", "rs11\\brk1", "rs11\\brk2", "rs11\\lift", "rs11\\advmotor",
                          "rs11\\liftmotor", "rs11\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0, 0, 0},
                              {0.703125f, 0.703125f, 0.703125f},
                              {0, 0, 0.4f},
                              {0.5859375f, 0.5859375f, 0},
                              {0.703125f, 0.703125f, 0.703125f},
                              {0.625f, 0.3515625f, 0},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.0f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs11Table, UpdateOpensFiveTexturesThenFiftyModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(joined({"rs7cp"}, styletest::connectorModels()),
             {"rs11ct1", "rs11ct2", "rs11ct3", "rs1ctf",  "rs3brkm", "rs3brkm", "rs3brkh", "rs7sb1",
              "rs7sb1",  "rs7sb2",  "rs7sb2",  "rs7sb3",  "rs7sb3",  "rs3awm",  "rs3awl",  "rs3awhb",
              "rs1awhw", "rs3lmh",  "rs3lmh",  "rs5liml", "rs5limm", "rs5limh", "rs4wl",   "rs4wm",
              "rs4wb",   "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs11/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs11/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs11/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // No plate model in the list: the plate walk draws nothing.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::SpinePlate), -1);
  EXPECT_EQ(rs17::kTieSpineHighRs11.plate, ModelRole::None);
  dShutDown();
}

TEST(Rs11Table, PlacesTakeTheConnectorFamilysPieces) {
  const StylePlaces& p = pluginStyle().places;
  // Five-way dispatch: type 5 draws and places as type 4.
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs17::connectors::kRs7Set.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs17::connectors::kRs7Set.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], p.drawSupportType[4]);
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  // One structure in every slot.
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs11));
    EXPECT_EQ(slot.medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs11));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs11));
  }
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs17::carried::kWheelSetRs11));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs17::carried::kLiftTroughLowRs11));
  EXPECT_EQ(p.drawChainStrip, bind<drawChainStrip>(rs17::carried::kChainStripRs7));
  EXPECT_EQ(p.drawSpineShadow, bind<drawRingShadow>(rs17::carried::kSpineShadowRs11));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs3::drawFlatWalkway>(rs3::kStandardWalkway));
  EXPECT_EQ(p.drawRailingStrip, bind<drawRailingStrip>(rs17::carried::kRailingStripRs7));
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.stationHigh.kind[2], engine.stationHigh.kind[2]);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.drawFittingsHigh, engine.drawFittingsHigh);
}

TEST(Rs11Table, CarriedNumbers) {
  namespace c = rs17::carried;
  EXPECT_FLOAT_EQ(c::kChainStripRs7.y, -0.8f);
  EXPECT_FLOAT_EQ(c::kOctagonTunnel.radius, 8.0f);
  EXPECT_FLOAT_EQ(c::kBoxTunnel.maxY, 11.0f);
  EXPECT_FLOAT_EQ(c::kSpiralStairsRs7.leftHigh.top.y, -3.125f);
  EXPECT_FLOAT_EQ(c::kRailingStripRs7.bottom, -2.75f);
  EXPECT_FLOAT_EQ(c::kHandrailsRs7.low.anchorLift, -2.5f);
  // Troughs: strip 1 from -1 to -1.75, the walls from -0.75 to -2.25.
  EXPECT_FLOAT_EQ(c::kLiftTroughHighRs7.strips[0].py, -1.0f);
  EXPECT_FLOAT_EQ(c::kLiftTroughHighRs7.strips[0].qy, -1.75f);
  EXPECT_FLOAT_EQ(c::kLiftTroughHighRs7.strips[3].qy, -2.25f);
  EXPECT_EQ(c::kLiftTroughHighRs7.stripCount, 6);
  EXPECT_EQ(c::kLiftTroughLowRs11.stripCount, 4);
  EXPECT_FALSE(c::kLiftTroughLowRs11.floatShades);
  EXPECT_TRUE(c::kLiftTroughLowRs7.floatShades);
  EXPECT_FLOAT_EQ(c::kWheelSetRs11.kinds[2].offset.x, 1.374f);
  EXPECT_TRUE(c::kWheelSetRs11.kinds[1].oneAxle);
  EXPECT_FLOAT_EQ(c::kHighRailsRs16.offset, 1.5f);
  EXPECT_FLOAT_EQ(c::kSpiralStairsRs16.right.top.y, -14.125f);
  EXPECT_FLOAT_EQ(c::kLiftTroughHighRs18.strips[2].qy, -3.25f);
  EXPECT_FLOAT_EQ(c::kStationBodyPivot3.lists.rollPivot, 3.0f);
}

}  // namespace
