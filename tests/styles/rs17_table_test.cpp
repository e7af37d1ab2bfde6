// rs17's table and module body: what dInit reports byte by byte, the files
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
#include "styles/rs17/places.h"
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

TEST(Rs17Table, InfoBytesAtTheirOffsets) {
  dInit();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dGetInfo());
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 2);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8), "Normal");
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + 256), "Boxed");
  for (int name = 2; name < 4; ++name)
    for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + name * 256 + i], 0) << "option name " << name;
  for (int c = 0; c < 6; ++c) {
    const float want[3] = {c == 4 ? 0.78125f : 0.0f, c == 4 ? 0.78125f : 0.4f, c == 4 ? 0.78125f : 0.5859375f};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want[k]) << c;
  }
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), 0);
  const char* names[7] = {"rs17\\train", "rs17\\brk1", "rs17\\brk2", "rs17\\lift", "rs17\\advmotor",
                          "rs17\\liftmotor", "rs17\\lim"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1116 + n * 256), names[n]);
  const float second[7][3] = {{0, 0.4f, 0.5859375f},       {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.5859375f},
                              {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0}, {0.625f, 0.3515625f, 0},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]);
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.2f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

TEST(Rs17Table, UpdateOpensFiveTexturesThenFiftyTwoModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs17cp"}, styletest::connectorModels()),
      {"rs17ct1",  "rs17ct2",  "rs17plate", "rs17ctl1", "rs17ctl2", "rs7fliptie", "rs17brkm", "rs17brkm",
       "rs17brkh", "rs1sbh",   "rs1sbl",    "rs1sbhl",  "rs1sbll",  "rs1sbhr",    "rs1sblr",  "rs17awm",
       "rs17awl",  "rs17awhb", "rs1awhw",   "rs17lmh",  "rs17lmh",  "rs5liml",    "rs5limm",  "rs5limh",
       "rs4wl",    "rs4wm",    "rs4wb",     "rs1lthw",  "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs17/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  // A second dUpdate opens every file again, in the same order.
  dUpdate(&host);
  std::vector<std::string> once;
  for (const std::string& t : textures) once.push_back("/nonexistent/zr-rs17/Styles/Textures/" + t);
  for (const std::string& m : models) once.push_back("/nonexistent/zr-rs17/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, joined(once, once));
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), 41);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::BrakeMedium), 28);
  dShutDown();
}

TEST(Rs17Table, SixWayDispatchToTheConnectorSetAndTheBoxWedge) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs17::connectors::kRs17Set.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs17::connectors::kRs17Set.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], bind<rs4::drawBoxSupport>(rs17::kBoxSupport));
  EXPECT_EQ(p.placeSupportType[5], bind<rs4::placeBoxSupport>(rs17::kBoxSupport));
}

TEST(Rs17Table, TwoWayStructureAndRollingStation) {
  const StylePlaces& p = pluginStyle().places;
  // Styles 0 and 2 (and so every style but 1) the tie spine, style 1 the box beam.
  for (int slot : {0, 2}) {
    EXPECT_EQ(p.structure[slot].high, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHigh));
    EXPECT_EQ(p.structure[slot].medium, bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMedium));
    EXPECT_EQ(p.structure[slot].low, bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLow));
  }
  EXPECT_EQ(p.structure[1].high, bind<rs4::drawBoxedStructure>(rs17::kBoxedHigh));
  EXPECT_EQ(p.structure[1].low, bind<rs4::drawBoxedStructure>(rs17::kBoxedLow));
  EXPECT_EQ(p.stationHigh.kind[2], place<rs17::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs17::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs17::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, bind<rs17::drawRollingSection>(rs17::kRollingSection));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs17::kStationBody));
  EXPECT_FLOAT_EQ(rs17::kStationBody.lists.rollPivot, 3.0f);
  // The engine's builders of the other kinds, render body and beginSegment.
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.stationHigh.kind[0], engine.stationHigh.kind[0]);
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.render, engine.render);
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.drawLiftMechanismLow, bind<drawLiftMechanism>(rs17::kLiftTroughLow));
  EXPECT_TRUE(rs17::kLiftTroughLow.floatShades);
  EXPECT_FALSE(rs17::kLiftTroughHigh.floatShades);
  EXPECT_EQ(p.drawHandrailHigh, bind<drawHandrail>(rs1::kHandrailHigh));
}

}  // namespace
