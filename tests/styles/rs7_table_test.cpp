// rs7's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and which rolling station serves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs17/places.h"
#include "styles/rs7/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs7_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;
using styletest::roleFile;

TEST(Rs7Table, InfoBytesAtTheirOffsets) {
  dInit();
  rs7test::expectRs7FormInfo(dGetInfo(), "rs7", {1, 1, 1});
}

TEST(Rs7Table, UpdateOpensFiveTexturesThenFiftyModelsInOrderAndEachCarItsTwo) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(joined({"rs7cp"}, styletest::connectorModels()),
             {"rs7ct1",  "rs7ct2",  "rs7plate", "rs7fliptie", "rs3brkm", "rs3brkm", "rs3brkh", "rs7sb1",
              "rs7sb1",  "rs7sb2",  "rs7sb2",   "rs7sb3",     "rs7sb3",  "rs3awm",  "rs3awl",  "rs3awhb",
              "rs1awhw", "rs3lmh",  "rs3lmh",   "rs5liml",    "rs5limm", "rs5limh", "rs4wl",   "rs4wm",
              "rs4wb",   "rs1lthw", "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs7/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The files under the roles their pieces draw: the high tie, the medium and
  // low tie, the flip tie as the rolling sections' frame, the -x bracket.
  EXPECT_EQ(roleFile(rs17::kHighTie), "rs7ct1");
  EXPECT_EQ(roleFile(rs17::kLowTie), "rs7ct2");
  EXPECT_EQ(roleFile(rs17::kMediumTie), "none");
  EXPECT_EQ(roleFile(ModelRole::RollingFrame), "rs7fliptie");
  EXPECT_EQ(roleFile(ModelRole::WalkwayBracketMinusX), "rs7sb3");

  // Each car asks for "rs7wah" (high) and "rs7wam" (low), train by train.
  EXPECT_EQ(files.changeColors(2, 2), files.assemblies(4, "rs7wah", "rs7wam"));
}

// Where two pieces draw alike, the place shows which one serves: station kind 2
// is rs2's rolling station with rs17's rolling sections. Everything else rs7
// carries is checked where it is drawn (rs17_carried_test.cpp and the
// connector-support tests).
TEST(Rs7Table, RollingStationOfRs2WithRs17sSections) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.stationHigh.kind[2], place<rs2::buildRollingStationListHigh>());
  EXPECT_EQ(p.stationMedium.kind[2], place<rs2::buildRollingStationListMedium>());
  EXPECT_EQ(p.stationLow.kind[2], place<rs2::buildRollingStationListLow>());
  EXPECT_EQ(p.drawRollingSection, rs17::places().drawRollingSection);
}

}  // namespace
