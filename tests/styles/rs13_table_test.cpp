// rs13's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and the rebuild that only its
// binding tells apart. What the pieces draw is checked in rs13_pieces_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs13/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs13Table, InfoBytesReportOneStructureWithThreeOptionNames) {
  dInit();
  styletest::expectRecord(dGetInfo(), {1,
                                       {"Normal", "Tri", "Quad"},
                                       {{0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0, 0, 0.4f},
                                        {0, 0, 0.4f}},
                                       {1, 1, 1},
                                       "rs13",
                                       {{0, 0, 0.4f},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0, 0, 0.4f},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0, 0, 0.4f},
                                        {0.234375f, 0.234375f, 0.234375f}},
                                       5.0f,
                                       0.0f,
                                       0.00115});
}

TEST(Rs13Table, UpdateOpensFiveTexturesThenFortyFourModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb2.png",
                                             "zrerail.png"};
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs13ct1", "rs13ct1a", "rs1ctf",  "rs4brkl", "rs4brkm", "rs4brkh", "rs1sbh",  "rs1sbh",
              "rs1sbhl", "rs1sbhl",  "rs1sbhr", "rs1sbhr", "rs4wm",   "rs4wl",   "rs4wb",   "rs3lmh",
              "rs3lmh",  "rs4liml",  "rs4limm", "rs4limh", "rs4wl",   "rs4wm",   "rs4wb",   "rs1lthw"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs13/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The lift trough and the chain strip take the fourth and fifth textures.
  const ResourceList<TextureEntry>& list = pluginStyle().textures;
  EXPECT_EQ(list.entries[3].role, TextureRole::LiftTrough);
  EXPECT_EQ(list.entries[4].role, TextureRole::Chain);
  dShutDown();
}

TEST(Rs13Table, ChangeColorsLoadsOneWheelAssemblyFileTwicePerCar) {
  styletest::ModuleFiles files("/nonexistent/zr-rs13/");
  files.update();
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs4wah", "rs4wah"));
}

// rs6's rebuild leaves out the engine's model-phase resets; the lists it
// builds look alike otherwise.
TEST(Rs13Table, RebuildIsRs6s) {
  EXPECT_EQ(pluginStyle().places.rebuild, bind<rebuild>(rs6::kRebuild));
}

}  // namespace
