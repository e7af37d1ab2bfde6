// rs15's table: its record, its own model list, single centre drive tyres and
// the single-tyre track body.

#include <gtest/gtest.h>

#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs15/rs15.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs15Table, InfoReportsNormalAndCross) {
  StyleInfo info{};
  fillStyleInfo(info, pluginStyle().info);
  EXPECT_EQ(info.structureStyleCount, 2);
  EXPECT_STREQ(info.optionNames[0], "Normal");
  EXPECT_STREQ(info.optionNames[1], "Cross");
  EXPECT_STREQ(info.optionNames[2], "");
  EXPECT_STREQ(info.resourceNames[3], "rs15\\lift");
  const float second[7][3] = {{0.234375f, 0.234375f, 0.234375f}, {0.5859375f, 0.5859375f, 0.234375f},
                              {0.234375f, 0.234375f, 0.234375f}, {0, 0, 0.4f},
                              {0.5859375f, 0.5859375f, 0},       {0.234375f, 0.234375f, 0.234375f},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(info.secondColors[c][k], second[c][k]) << c << "," << k;
  EXPECT_FLOAT_EQ(info.firstColors[0][0], 0.46875f);
  EXPECT_DOUBLE_EQ(info.thirdTuning, 0.00115);
}

TEST(Rs15Table, FilesInLoadOrder) {
  EXPECT_EQ(loadOrder(pluginStyle().textures),
            (std::vector<std::string>{"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                      "zrchain.png"}));
  const std::vector<std::string> models = joined(
      joined({"rs5cp"}, styletest::connectorModels()),
      {"rs15ct1a", "rs15ct1b", "rs3plate", "rs1ctf", "rs1lhc1", "rs1lhc2", "rs15brkl", "rs15brkm", "rs15brkh",
       "rs1sbh", "rs1sbh", "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs1wh", "rs15awm", "rs15awl", "rs15awhb",
       "rs1awhw", "rs3lmh", "rs3lmh", "rs5liml", "rs5limm", "rs5limh", "rs4wl", "rs4wm", "rs4wb", "rs1lthw",
       "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel", "testtube"});
  EXPECT_EQ(loadOrder(pluginStyle().models), models);
}

TEST(Rs15Table, SingleCentreTyresAndItsBodies) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.rebuild, bind<rebuild>(kRebuildWithoutPhaseResets));
  EXPECT_EQ(p.drawDriveWheelsHigh, bind<drawTracksideRun>(rs15::kDriveWheelsHigh));
  EXPECT_EQ(rs15::kDriveWheelsHigh.tyres.tyresPerItem, 1);
  EXPECT_FLOAT_EQ(rs15::kDriveWheelsHigh.tyres.offsets[0].y, -0.175f);
  EXPECT_EQ(p.drawLiftWheelsHigh, bind<drawTracksideRun>(trackside::kLiftWheelsHigh)) << "lift tyres stay pairs";
  for (const TracksideRecipe* run :
       {&rs15::kBrakesAndWheelsHigh, &rs15::kBrakesAndWheelsMedium, &rs15::kBrakesAndWheelsLow}) {
    EXPECT_EQ(run->lastPhase, 5);
    EXPECT_EQ(run->models[0].phase, 0);
    EXPECT_EQ(run->models[1].phase, 4);
  }
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs15::kWheels));
  EXPECT_FLOAT_EQ(rs15::kWheels.kinds[0].offset.x, 1.5f);
  EXPECT_FLOAT_EQ(rs15::kWheels.kinds[2].offset.x, 2.126f);
  EXPECT_STREQ(rs15::kWheelAssemblies.high, "%sStyles\\Models\\rs14wah.kzm");
}

}  // namespace
