// rs2's table and module body: what dInit reports byte by byte, the files
// dUpdate opens in order, and the bodies that only their binding tells apart.
// What the pieces draw is checked in rs2_pieces_test.cpp and its neighbours.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "styles/rs2/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs2Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::expectRecord(dGetInfo(), {1,
                                       {},
                                       {{0, 0.4f, 0.4f},
                                        {0, 0, 0},
                                        {0, 0.4f, 0.4f},
                                        {0, 0.4f, 0.4f},
                                        {0.785f, 0.785f, 0.39f},
                                        {0, 0.4f, 0.4f}},
                                       {0, 1, 1},
                                       "rs2",
                                       {{0.5859375f, 0.5859375f, 0},
                                        {0.4f, 0, 0},
                                        {0, 0.4f, 0.4f},
                                        {0.4f, 0, 0},
                                        {0.4f, 0, 0},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0, 0.4f, 0.4f}},
                                       5.0f,
                                       0.0f,
                                       0.00135});
}

TEST(Rs2Table, UpdateOpensFourTexturesThenFortyOneModelsInOrder) {
  const std::vector<std::string> textures = {"rs2fw.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs2c1",     "rs2c2",     "rs2ct2a",    "rs2plate", "rs2ctf", "rs2lhc1", "rs2lhc2",
              "rs2brkl",   "rs2brkm",   "rs2brkh",    "rs2lmh",   "rs1limlow", "rs1limmed", "rs1limhigh",
              "rs2ltl",    "rs2ltm",    "rs2lthb",    "rs1lthw",  "rs1roadwheel", "rs1guidewheel",
              "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs2/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The low and the medium tyre model are two objects under two roles; the
  // lift motor is one object.
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, rs2::kLowTyre), 34);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, rs2::kMediumTyre), 35);
  EXPECT_EQ(modelIndexForRole(pluginStyle().models, ModelRole::LiftMotorEnd), -1);
  dShutDown();
}

// rs1's segment set-up and rs6's rebuild differ from the engine's in what
// they leave out; the drawn lists look alike either way.
TEST(Rs2Table, SetUpAndRebuildAreRs1sAndRs6s) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.beginSegment, place<rs1::beginSegment>());
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
}

}  // namespace
