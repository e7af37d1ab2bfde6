// rs4's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and the bodies that only their
// binding tells apart. What the pieces draw is checked in rs4_structure_test,
// rs4_supports_test, rs4_trackside_test and rs4_fittings_test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs4/places.h"
#include "styles/rs6/rs6.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

// dInit runs before dGetInfo is read. The record gives a count of 2 with the names Normal and
// Boxed, six firstColors and seven secondColors entries, the folder rs4, then 5.0, 0.0 and
// 0.00135; rs5test::record builds the same shape with three names and 0.00115.
TEST(Rs4Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::expectRecord(dGetInfo(), {2,
                                       {"Normal", "Boxed"},
                                       {{0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.46875f, 0, 0},
                                        {0.78125f, 0.78125f, 0.78125f},
                                        {0.78125f, 0.78125f, 0.78125f}},
                                       {1, 1, 1},
                                       "rs4",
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

TEST(Rs4Table, UpdateOpensFiveTexturesThenFortyFiveModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  // joined puts styletest::connectorModels() first, then the style's own 25 names. Repeated names
  // such as rs4brkm, rs1sbh and rs4wl stay as separate entries, so the list order, not the set of
  // files, must match.
  const std::vector<std::string> models =
      joined(styletest::connectorModels(),
             {"rs4ct1", "rs4ct2",  "rs4ct2a", "rs1ctf", "rs4brkm", "rs4brkm", "rs4brkh", "rs1sbh", "rs1sbh",
              "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs4wm", "rs4wl",   "rs4wb",   "rs3lmh", "rs3lmh",
              "rs4liml", "rs4limm", "rs4limh", "rs4wl",  "rs4wm", "rs4wb",   "rs1lthw"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs4/");
  // update() returns the paths it opened. They are compared against paths(textures, models): the
  // five textures, then the models, each in the order loadOrder reports above.
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // Brake details 0 and 1 are two objects of one file.
  const ResourceList<ModelEntry>& list = pluginStyle().models;
  // Indices 24 and 25 lie four and five past rs4::kTubeTieHigh's 20, just as the two rs4brkm names
  // lie four and five after rs4ct1. kBoxTie at 21 and kTubeTieLow at 22 follow rs4ct2 and rs4ct2a
  // the same way.
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeLow), 24);
  EXPECT_EQ(modelIndexForRole(list, ModelRole::BrakeMedium), 25);
  EXPECT_EQ(modelIndexForRole(list, rs4::kTubeTieHigh), 20);
  EXPECT_EQ(modelIndexForRole(list, rs4::kBoxTie), 21);
  EXPECT_EQ(modelIndexForRole(list, rs4::kTubeTieLow), 22);
  dShutDown();
}

TEST(Rs4Table, ChangeColorsLoadsOneWheelAssemblyFileTwicePerCar) {
  styletest::ModuleFiles files("/nonexistent/zr-rs4/");
  files.update();
  // The expected list names rs4wah for both assemblies of each of the 2 cars. changeColors runs
  // after update(), and only its returned list is checked.
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs4wah", "rs4wah"));
}

// rs6's rebuild and the engine's segment set-up and frame bodies, where other
// styles' forms draw lists that look alike.
TEST(Rs4Table, RebuildIsRs6sAndTheBodiesTheEngines) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  // The fields are compared as bound entries. Equality with rs6's rebuild, and with the engine's
  // beginSegment, renderTrack and renderStation, is what tells these bodies apart from look-alike
  // draw lists.
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.renderTrack, engine.renderTrack);
  EXPECT_EQ(p.renderStation, engine.renderStation);
}

}  // namespace
