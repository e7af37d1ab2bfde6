// rs14's table and module body: what dInit reports byte by byte and the files
// dUpdate and dChangeColors open in order. What the pieces draw is checked in
// rs14_pieces_test.cpp and rs14_fittings_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs14/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::loadOrder;

TEST(Rs14Table, InfoBytesReportOneStructureThoughBoxedIsNamed) {
  // Run before dGetInfo so that the record compared is the one dInit fills, whatever earlier tests
  // left behind.
  dInit();
  // Compared field by field, in order. The leading count stays 1 although two structure names,
  // Normal and Boxed, follow it.
  styletest::expectRecord(dGetInfo(), {1,
                                       {"Normal", "Boxed"},
                                       {{0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.78125f, 0.78125f, 0.78125f},
                                        {0.78125f, 0.78125f, 0.78125f}},
                                       {1, 1, 1},
                                       "rs14",
                                       {{0, 0, 0.4f},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0, 0, 0.4f},
                                        {0, 0, 0.4f},
                                        {0, 0, 0.4f},
                                        {0.234375f, 0.234375f, 0.234375f},
                                        {0.234375f, 0.234375f, 0.234375f}},
                                       5.0f,
                                       0.0f,
                                       0.00135});
}

TEST(Rs14Table, UpdateOpensFiveTexturesThenFortyFourModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  // Model order: four rs1 connector files, then sixteen rs14c<type>s<s> files for types 1 to 4,
  // then twenty-four named files, 44 in all.
  std::vector<std::string> models = {"rs1c0s0", "rs1c0s1", "rs1c0s2", "rs1c0s3"};
  for (int type = 1; type <= 4; ++type)
    for (int s = 0; s <= 3; ++s) models.push_back("rs14c" + std::to_string(type) + "s" + std::to_string(s));
  // Repeated names are separate entries and each one is opened again, so rs14brkm is at both 23
  // and 24.
  for (const char* name : {"rs14ct1a", "rs14ct1b", "rs14plate", "rs14brkm", "rs14brkm", "rs14brkh", "rs14cb",
                           "rs14cb", "rs14cbl", "rs14cbl", "rs14cbr", "rs14cbr", "rs14lmh", "rs14lmh", "rs14liml",
                           "rs14limm", "rs14limh", "rs4wl", "rs4wm", "rs4wb", "rs1lthw", "rs7roadwheel",
                           "rs7guidewheel", "rs7upstopwheel"})
    models.push_back(name);
  // Both tables are checked in load order before any file is opened.
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  // The trailing slash supplies the separator: each expected path below is this folder followed
  // directly by Styles/Textures/ or Styles/Models/.
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs14/");
  // Cleared so that only the paths dUpdate tries are compared.
  gOpened.clear();
  dInit();
  // A folder that does not exist still gives 0, and every attempted path is recorded all the same.
  EXPECT_EQ(dUpdate(&host), 0);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs14/Styles/Textures/" + t);
  // Only model names get the .kzm suffix; texture names are used as listed.
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs14/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  // Brake details 0 and 1 are two objects of one file; no rolling cross frame is loaded.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  // Index 23 is the first rs14brkm. The 4 connectors and 16 rs14c files put rs14ct1a at 20,
  // rs14ct1b at 21 and rs14plate at 22.
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeLow), 23);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeMedium), 24);
  // -1 means that no entry carries the role.
  EXPECT_EQ(modelIndexForRole(list, ModelRole::RollingFrame), -1);
  dShutDown();
}

TEST(Rs14Table, ChangeColorsLoadsTheHighAndTheLowWheelAssemblyPerCar) {
  styletest::ModuleFiles files("/nonexistent/zr-rs14/");
  files.update();
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs14wah", "rs14wam"));
}

}  // namespace
