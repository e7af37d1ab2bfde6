// rs19's table and module body: rs7's record with two style flags cleared,
// the files dUpdate and dChangeColors open in order, and which rolling station
// serves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs17/places.h"
#include "styles/rs19/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

// rs7's record (rs7's resource names included) with the second and third
// style flags cleared.
TEST(Rs19Table, Rs7sRecordWithTheSecondAndThirdFlagsCleared) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs7", {1, 0, 0});
}

TEST(Rs19Table, UpdateOpensFiveTexturesThenFiftyModelsAndEachCarItsTwo) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs7cp"}, styletest::connectorModels()),
      {"rs19cth",  "rs19ctm",  "rs7plate", "rs7fliptie", "rs19brkm", "rs19brkm", "rs19brkh", "rs7sb1",
       "rs7sb1",   "rs7sb2",   "rs7sb2",   "rs7sb3",     "rs7sb3",   "rs19awm",  "rs19awl",  "rs19awhb",
       "rs1awhw",  "rs3lmh",   "rs3lmh",   "rs5liml",    "rs5limm",  "rs5limh",  "rs4wl",    "rs4wm",
       "rs4wb",    "rs1lthw",  "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs19/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  EXPECT_EQ(styletest::roleFile(rs17::kHighTie), "rs19cth");
  EXPECT_EQ(styletest::roleFile(rs17::kLowTie), "rs19ctm");
  EXPECT_EQ(styletest::roleFile(rs17::kPlate), "rs7plate");

  // The engine's wheel assemblies per car.
  EXPECT_EQ(files.changeColors(1, 1), files.assemblies(1, "rs1wheelassembly1", "rs1wam"));
}

// Where two pieces draw alike, the place shows which one serves: station kind 2
// is rs2's rolling station with rs17's rolling sections, as in rs7. Everything
// else rs19 carries is checked where it is drawn (rs17_carried_test.cpp,
// rs19_structure_test.cpp and the connector-support tests).
TEST(Rs19Table, RollingStationOfRs2WithRs17sSections) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs2::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, rs17::places().drawRollingSection);
}

}  // namespace
