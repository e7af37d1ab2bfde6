// rs5's table: the engine whole, every place as the engine binds it.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/style/engine_style.h"

namespace {

using namespace engine;

TEST(Rs5Table, EveryPlaceIsTheEngines) {
  constexpr StylePlaces kEngine = enginePlaces();
  const StylePlaces& rs5 = pluginStyle().places;
  static_assert(sizeof(StylePlaces) % sizeof(SegmentPiece) == 0, "places are packed pairs of pointers");
  EXPECT_EQ(std::memcmp(&rs5, &kEngine, sizeof kEngine), 0);
  EXPECT_EQ(rs5.drawRailsHigh, bind<drawRails>(kHighRails));
  EXPECT_EQ(rs5.drawRailsLow, bind<drawRails>(kLowRails));
  EXPECT_NE(rs5.drawRailsHigh, rs5.drawRailsMedium);  // one function, two blocks
  EXPECT_EQ(rs5.drawBrakesAndWheelsHigh.block(), &trackside::kBrakesAndWheelsHigh);
  EXPECT_EQ(rs5.renderWheels.block(), &kWheelSet);
  EXPECT_EQ(rs5.rebuild, bind<rebuild>(kRebuildForm));
}

TEST(Rs5Table, ResourcesAndInfo) {
  const StyleTable& style = pluginStyle();
  EXPECT_STREQ(style.name, "rs5");
  EXPECT_STREQ(style.info.resourceFolder, "rs5");
  EXPECT_EQ(style.info.structureStyleCount, 3);
  EXPECT_EQ(style.textures.count, 5);
  ASSERT_EQ(style.models.count, 58);
  EXPECT_EQ(modelIndexForRole(style.models, ModelRole::PairTyre), 53);
  EXPECT_EQ(modelIndexForRole(style.models, ModelRole::None), -1);
  EXPECT_STREQ(style.models.entries[0].pathFormat, "%sStyles\\Models\\rs5cp.kzm");
}

}  // namespace
