// rs18's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order and the per-car files dChangeColors opens, and which
// rolling station serves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs17/places.h"
#include "styles/rs18/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;
using styletest::roleFile;

TEST(Rs18Table, InfoBytesAtTheirOffsets) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs18", {1, 0, 0});
}

TEST(Rs18Table, UpdateOpensFiveTexturesThenFiftyModelsAndEachCarItsTwo) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs18cp"}, styletest::connectorModels()),
      {"rs18ct1",  "rs18ct2",  "rs18plate", "rs7fliptie", "rs18brkm", "rs18brkm", "rs18brkh", "rs18sb",
       "rs18sb",   "rs18sbr",  "rs18sbr",   "rs18sbl",    "rs18sbl",  "rs18awm",  "rs18awl",  "rs18awhb",
       "rs1awhw",  "rs18lmh",  "rs18lmh",   "rs18liml",   "rs18limm", "rs18limh", "rs4wl",    "rs4wm",
       "rs4wb",    "rs1lthw",  "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs18/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The brackets by side (+x only, -x only), the high linear motor, the lift motors.
  EXPECT_EQ(roleFile(ModelRole::WalkwayBracketPlusX), "rs18sbr");
  EXPECT_EQ(roleFile(ModelRole::WalkwayBracketMinusXHigh), "rs18sbl");
  EXPECT_EQ(roleFile(ModelRole::LinearMotorHigh), "rs18limh");
  EXPECT_EQ(roleFile(ModelRole::LiftMotorStart), "rs18lmh");
  EXPECT_EQ(roleFile(ModelRole::LiftMotorEnd), "rs18lmh");

  // Each car asks for "pipewa1" (high) and "pipewa2" (low), train by train.
  EXPECT_EQ(files.changeColors(2, 2), files.assemblies(4, "pipewa1", "pipewa2"));
}

// Where two pieces draw alike, the place shows which one serves: station kind 2
// is rs2's rolling station with rs17's rolling sections. Everything else rs18
// carries is checked where it is drawn (rs17_carried_test.cpp and the
// connector-support tests).
TEST(Rs18Table, RollingStationOfRs2WithRs17sSections) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs2::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, rs17::places().drawRollingSection);
}

}  // namespace
