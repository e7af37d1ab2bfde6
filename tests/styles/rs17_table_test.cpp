// rs17's table and module body: what dInit reports byte by byte and the files
// dUpdate opens in order, under their roles.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs17/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs17Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::ExpectedRecord want{2,
                                 {"Normal", "Boxed"},
                                 {{0, 0.4f, 0.5859375f},
                                  {0, 0.4f, 0.5859375f},
                                  {0, 0.4f, 0.5859375f},
                                  {0, 0.4f, 0.5859375f},
                                  {0.78125f, 0.78125f, 0.78125f},
                                  {0, 0.4f, 0.5859375f}},
                                 {0, 0, 0},
                                 "rs17",
                                 {{0, 0.4f, 0.5859375f},
                                  {0.5859375f, 0.5859375f, 0},
                                  {0, 0.4f, 0.5859375f},
                                  {0.5859375f, 0.5859375f, 0},
                                  {0.5859375f, 0.5859375f, 0},
                                  {0.625f, 0.3515625f, 0},
                                  {0.234375f, 0.234375f, 0.234375f}},
                                 5.0f,
                                 0.2f,
                                 0.00135};
  styletest::expectRecord(dGetInfo(), want);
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

  styletest::ModuleFiles files("/nonexistent/zr-rs17/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // A second dUpdate opens every file again, in the same order.
  EXPECT_EQ(files.reload(), files.paths(textures, models));
  // The second copies of a file stand under their own roles.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), 41);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::BrakeMedium), 28);
  EXPECT_EQ(styletest::roleFile(rs17::kHighTie), "rs17ct1");
  EXPECT_EQ(styletest::roleFile(rs17::kLowTie), "rs17ct2");
  EXPECT_EQ(styletest::roleFile(ModelRole::RollingFrame), "rs7fliptie");
}

// Everything rs17 draws is checked where it is drawn: its supports, including
// the six-way dispatch's type 5 (rs17_connector_test.cpp), its spine, box-beam
// station and rolling station (rs17_structure_test.cpp) and the engine's pieces
// at its heights (rs17_carried_test.cpp).

}  // namespace
