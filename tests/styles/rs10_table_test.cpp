// rs10's table: what dInit reports byte by byte, and the files dUpdate and
// dChangeColors open in order.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs10/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;
using styletest::roleFile;

TEST(Rs10Table, InfoBytesAtTheirOffsets) {
  dInit();
  const float black = 0.078125f, grey = 0.234375f;
  styletest::expectRecord(dGetInfo(), {1,
                                       {"Normal", "Tri", "Quad"},
                                       {{0.78125f, 0, 0},
                                        {0.78125f, 0, 0},
                                        {0.78125f, 0, 0},
                                        {0.78125f, 0, 0},
                                        {0.78125f, 0.78125f, 0.78125f},
                                        {0.78125f, 0.78125f, 0.78125f}},
                                       {1, 1, 1},
                                       "rs10",
                                       {{black, black, black},
                                        {0.78125f, 0.78125f, 0.78125f},
                                        {black, black, black},
                                        {black, black, black},
                                        {black, black, black},
                                        {grey, grey, grey},
                                        {grey, grey, grey}},
                                       5.0f,
                                       0.0f,
                                       0.00135});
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

  styletest::ModuleFiles files("/nonexistent/zr-rs10/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The ties and the plate under the roles the spine pieces draw them by.
  EXPECT_EQ(roleFile(rs17::kHighTie), "rs10ct1");
  EXPECT_EQ(roleFile(rs17::kMediumTie), "rs9ct2");
  EXPECT_EQ(roleFile(rs17::kLowTie), "rs9ct3");
  EXPECT_EQ(roleFile(rs17::kPlate), "rs10plate");

  // Each car asks for "rs7wah" (high) and "rs7wam" (low).
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs7wah", "rs7wam"));
}

// rs10 draws as rs11 with its own spine models and plates and rs17's low
// trough: checked where they are drawn (rs17_carried_test.cpp,
// rs10_plates_test.cpp and the connector-support tests).

}  // namespace
