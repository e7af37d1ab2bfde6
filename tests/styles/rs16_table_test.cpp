// rs16's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs16/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs8_info_check.h"
#include "tests/styles/style_scene.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs16Table, InfoBytesAtTheirOffsetsWithAllStyleFlagsClear) {
  dInit();
  rs8test::expectRs8ColoursInfo(dGetInfo(), "rs16", {0, 0, 0}, 0.0f);
}

TEST(Rs16Table, UpdateOpensFiveTexturesAndFortyThreeModelsThenOneAssemblyFileAtBothLevels) {
  const std::vector<std::string> textures = {"rs2fw.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs16cp"}, styletest::connectorModels()),
      {"rs16ct1a", "rs16ct1b", "rs16plate", "rs1ctf", "rs16brkm", "rs16brkm", "rs16brkh", "rs16awm", "rs16awl",
       "rs15awhb", "rs1awhw", "rs6lmh", "rs5liml", "rs5limm", "rs5limh", "rs8wl", "rs8wm", "rs8wb", "rs1lthw",
       "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"});
  ASSERT_EQ(models.size(), 43u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  styletest::ModuleFiles files("/nonexistent/zr-rs16/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  // The cap of the raised supports, the ties of the high and the low spine.
  EXPECT_EQ(styletest::roleFile(rs17::connectors::kConnectorCap), "rs16cp");
  EXPECT_EQ(styletest::roleFile(rs17::kHighTie), "rs16ct1a");
  EXPECT_EQ(styletest::roleFile(rs17::kLowTie), "rs16ct1b");

  // One assembly file for both levels, twice per car.
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs16whasm", "rs16whasm"));
}

// Everything rs16 carries is checked where it is drawn: rs17_carried_test.cpp
// (rails, spine, walkways, lift, tunnels, stairs, tyres, wheels, station
// pivot) and rs8_raised_support_test.cpp (its raised supports).

}  // namespace
