// rs6's table: rs5's record and lists with rs6's files, and the engine's
// pieces with rs6's numbers.

#include <gtest/gtest.h>

#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs6/rs6.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs6Table, InfoIsRs5sWithRs6ResourceNames) {
  StyleInfo info{};
  fillStyleInfo(info, pluginStyle().info);
  EXPECT_EQ(info.structureStyleCount, 3);
  EXPECT_STREQ(info.optionNames[2], "Quad");
  EXPECT_STREQ(info.resourceNames[0], "rs6\\train");
  EXPECT_STREQ(info.resourceNames[6], "rs6\\lim");
  EXPECT_FLOAT_EQ(info.secondColors[1][0], 0.5859375f);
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

TEST(Rs6Table, PlacesTakeRs6sNumbers) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.rebuild, bind<rebuild>(kRebuildWithoutPhaseResets));
  EXPECT_EQ(p.drawFittingsHigh, bind<drawFittingsHigh>(kFittingsWithoutBrackets));
  EXPECT_EQ(p.drawFittingsMedium, bind<drawFittingsMedium>(kFittingsWithoutBrackets));
  EXPECT_EQ(p.drawFittingsLow, bind<drawFittingsLow>(kFittingsForm));
  EXPECT_EQ(p.drawLinearMotors, bind<drawTrackside>(rs6::kLinearMotors));
  EXPECT_EQ(p.drawDriveWheelsMedium, bind<drawTracksideRun>(rs6::kDriveWheelsMedium));
  EXPECT_EQ(rs6::kDriveWheelsMedium.spacing, 80);
  for (const TracksideRecipe* tyres : {&rs6::kDriveWheelsHigh, &rs6::kBrakesAndWheelsHigh, &rs6::kLiftWheelsHigh}) {
    EXPECT_FLOAT_EQ(tyres->tyres.offsets[0].y, -0.425f);
    EXPECT_FLOAT_EQ(tyres->tyres.offsets[1].x, 0.5f);
  }
  EXPECT_EQ(rs6::kLinearMotors.lastPhase, 2);
  EXPECT_TRUE(rs6::kLinearMotors.models[1].plainColors);
  EXPECT_EQ(rs6::kLinearMotors.models[1].phase, 2);
}

}  // namespace
