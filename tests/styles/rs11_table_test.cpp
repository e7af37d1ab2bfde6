// rs11's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and which rolling station serves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs11/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;
using styletest::roleFile;

TEST(Rs11Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::expectRecord(dGetInfo(), {1,
                                       {"Normal", "Tri", "Quad"},
                                       {{0.5859375f, 0, 0},
                                        {0.5859375f, 0, 0},
                                        {0.5859375f, 0, 0},
                                        {0.5859375f, 0, 0},
                                        {0.5078125f, 0.5078125f, 0.5078125f},
                                        {0.5859375f, 0, 0}},
                                       {1, 1, 1},
                                       "rs11",
                                       {{0, 0, 0},
                                        {0.703125f, 0.703125f, 0.703125f},
                                        {0, 0, 0.4f},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0.703125f, 0.703125f, 0.703125f},
                                        {0.625f, 0.3515625f, 0},
                                        {0.234375f, 0.234375f, 0.234375f}},
                                       5.0f,
                                       0.0f,
                                       0.00135});
}

TEST(Rs11Table, UpdateOpensFiveTexturesThenFiftyModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models =
      joined(joined({"rs7cp"}, styletest::connectorModels()),
             {"rs11ct1", "rs11ct2", "rs11ct3", "rs1ctf",  "rs3brkm", "rs3brkm", "rs3brkh", "rs7sb1",
              "rs7sb1",  "rs7sb2",  "rs7sb2",  "rs7sb3",  "rs7sb3",  "rs3awm",  "rs3awl",  "rs3awhb",
              "rs1awhw", "rs3lmh",  "rs3lmh",  "rs5liml", "rs5limm", "rs5limh", "rs4wl",   "rs4wm",
              "rs4wb",   "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs11/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The three ties under the roles the spine pieces draw them by; no plate.
  EXPECT_EQ(roleFile(rs17::kHighTie), "rs11ct1");
  EXPECT_EQ(roleFile(rs17::kMediumTie), "rs11ct2");
  EXPECT_EQ(roleFile(rs17::kLowTie), "rs11ct3");
  EXPECT_EQ(roleFile(rs17::kPlate), "none");

  // Each car asks for "rs7wah" (high) and "rs7wam" (low).
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs7wah", "rs7wam"));
}

// Where two pieces draw alike, the place shows which one serves: the fixed
// structure's rolling station with the engine's rolling sections (not rs17's).
// Everything else rs11 carries is checked where it is drawn
// (rs17_carried_test.cpp, rs10_plates_test.cpp and the connector-support tests).
TEST(Rs11Table, RollingStationWithTheEnginesSections) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.stationHigh.kind[2], engine.stationHigh.kind[2]);
}

}  // namespace
