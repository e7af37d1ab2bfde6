// rs8's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order and the roles they stand under, and which rolling
// station serves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs8/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs8_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;
using styletest::roleFile;

TEST(Rs8Table, InfoBytesAtTheirOffsets) {
  dInit();
  rs8test::expectRs8ColoursInfo(dGetInfo(), "rs8", {1, 1, 1}, 0.2f);
}

TEST(Rs8Table, UpdateOpensFiveTexturesThenFortyThreeModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs8cp"}, styletest::connectorModels()),
      {"rs8ct1", "rs8ct2", "rs8plate", "rs1ctf", "rs8brkm", "rs8brkm", "rs8brkh", "rs8awm", "rs8awl", "rs8awhb",
       "rs1awhw", "rs6lmh", "rs5liml", "rs5limm", "rs5limh", "rs8wl", "rs8wm", "rs8wb", "rs1lthw", "rs7roadwheel",
       "rs7guidewheel", "rs7upstopwheel"});
  ASSERT_EQ(models.size(), 43u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs8/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
}

// Each car of each train asks for rs7's assemblies, "rs7wah" (high) then
// "rs7wam" (low).
TEST(Rs8Table, EachCarOfEachTrainOpensRs7wahThenRs7wam) {
  styletest::ModuleFiles files("/nonexistent/zr-rs8/");
  files.update();
  EXPECT_EQ(files.changeColors(2, 3), files.assemblies(6, "rs7wah", "rs7wam"));
}

TEST(Rs8Table, ModelsStandUnderTheRolesTheirPiecesDraw) {
  EXPECT_EQ(roleFile(rs8::kRs8RaisedSet.types[1].cap), "rs8cp");
  EXPECT_EQ(roleFile(rs8::kTieSpineHigh.tie), "rs8ct1");
  EXPECT_EQ(roleFile(rs8::kTieSpineHigh.plate), "rs8plate");
  EXPECT_EQ(roleFile(rs3::kTieSpineMediumRs8.tie), "rs8ct2");
  EXPECT_EQ(roleFile(rs3::kTieSpineMediumRs8.plate), "rs8plate");
  EXPECT_EQ(roleFile(rs8::kTubeSpineLow.tie), "rs8ct2");
  EXPECT_EQ(roleFile(rs8::kLiftTroughHigh.startMotor), "rs6lmh");
  EXPECT_EQ(roleFile(ModelRole::LiftWheelBase), "rs8wb");
  EXPECT_EQ(roleFile(ModelRole::UpstopWheel), "rs7upstopwheel");
}

// Where two pieces draw alike, the place shows which one serves: the fixed
// structure's rolling station with the engine's rolling sections (not rs17's).
// Everything else rs8 carries is checked where it is drawn
// (rs17_carried_test.cpp, rs8_raised_support_test.cpp).
TEST(Rs8Table, RollingStationWithTheEnginesSections) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.stationHigh.kind[2], engine.stationHigh.kind[2]);
}

}  // namespace
