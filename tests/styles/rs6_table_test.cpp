// rs6's table: rs5's record with rs6's folder, rs5's list with rs6's files
// behind the same roles, and the bodies rs6 chooses between the engine's.

#include <gtest/gtest.h>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "tests/styles/rs5_layout.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs6Table, RecordIsRs5sWithRs6ResourceNames) {
  dInit();
  styletest::expectRecord(dGetInfo(), rs5test::record("rs6"));
}

TEST(Rs6Table, FilesInLoadOrder) {
  EXPECT_EQ(loadOrder(pluginStyle().textures),
            (std::vector<std::string>{"rs2fw.png", "stepwalkway.png", "nrailing3.png", "zrrb.png", "zrchain.png"}));
  const std::vector<std::string> models = joined(
      joined({"rs6cp"}, styletest::connectorModels()),
      {"rs5ct1", "rs6ct2", "rs6ct3", "rs6ct1a", "rs6ct2a", "rs6ct3a", "rs3plate", "rs1ctf", "rs1lhc1", "rs1lhc2",
       "rs6brkl", "rs6brkm", "rs6brkh", "rs1sbh", "rs1sbh", "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs6wh",
       "rs6wm", "rs6wl", "rs6wb", "rs1lthw", "rs2lmh", "rs2lmh", "rs6liml", "rs6limm", "rs6limh", "rs6wl", "rs6wm",
       "rs6wb", "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel", "testtube"});
  EXPECT_EQ(loadOrder(pluginStyle().models), models);
}

// Every role rs6's pieces draw takes rs5's entry for it; the lift has no end
// motor, so the second rs2lmh object is drawn by nothing.
TEST(Rs6Table, DrawnRolesTakeRs5sEntries) {
  styletest::expectRolesAt(pluginStyle().models, rs5test::drawnRoles());
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), -1);
}

// Bodies that draw the same pieces and differ only in what they keep between
// passes or which tyres they turn: rs6 takes the rebuild without model-phase
// resets and keeps the engine's track and station bodies (tyre pairs).
TEST(Rs6Table, RebuildAndBodies) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.rebuild, bind<rebuild>(kRebuildWithoutPhaseResets));
  EXPECT_EQ(p.renderTrack, enginePlaces().renderTrack);
  EXPECT_EQ(p.renderStation, enginePlaces().renderStation);
}

}  // namespace
