// rs15's table: its structure and support places and the files behind the
// roles those pieces draw.

#include <gtest/gtest.h>

#include "engine/style/engine_style.h"
#include "styles/rs15/structure.h"
#include "styles/rs15/supports.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;

std::string fileOf(ModelRole role) {
  const ResourceList<ModelEntry>& models = pluginStyle().models;
  const int index = modelIndexForRole(models, role);
  return index < 0 ? std::string() : styletest::bareName(models.entries[index].pathFormat);
}

// High list: tie-only, Cross, Quad; medium: the tie-only high piece, Cross and
// Quad medium; low: the low pieces. Structure style 2 has its pieces although
// the style information names two styles.
TEST(Rs15MakeUp, StructurePieces) {
  const StructurePieces* s = pluginStyle().places.structure;
  EXPECT_EQ(s[0].high, bind<drawTruss>(rs15::kTieOnlyHigh));
  EXPECT_EQ(s[0].medium, bind<drawTruss>(rs15::kTieOnlyHigh));
  EXPECT_EQ(s[0].low, bind<drawTruss>(rs15::kTieOnlyLow));
  EXPECT_EQ(s[1].high, bind<drawTruss>(rs15::kCrossHigh));
  EXPECT_EQ(s[1].medium, bind<drawTruss>(rs15::kCrossMedium));
  EXPECT_EQ(s[1].low, bind<drawTruss>(rs15::kCrossLow));
  EXPECT_EQ(s[2].high, bind<drawTruss>(rs15::kQuadHigh));
  EXPECT_EQ(s[2].medium, bind<drawTruss>(rs15::kQuadMedium));
  EXPECT_EQ(s[2].low, bind<drawTruss>(rs15::kQuadLow));
  EXPECT_EQ(pluginStyle().info.structureStyleCount, 2);
  EXPECT_EQ(fileOf(rs15::kTieOnlyHigh.tieModel), "rs15ct1a");
  EXPECT_EQ(fileOf(rs15::kCrossMedium.tieModel), "rs15ct1a");
  EXPECT_EQ(fileOf(rs15::kCrossLow.tieModel), "rs15ct1b");
  EXPECT_EQ(rs15::kQuadHigh.tieModel, ModelRole::None);
}

TEST(Rs15MakeUp, SupportsSharingTheTypeFourPair) {
  const StylePlaces& p = pluginStyle().places;
  const PlateSupport* byType[] = {&rs15::kType0, &rs15::kType1, &rs15::kType2,
                                  &rs15::kType3, &rs15::kType4, &rs15::kType4};
  for (int type = 0; type < kSupportTypeCount; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<drawPlateSupport>(*byType[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<placePlateSupport>(*byType[type])) << type;
    EXPECT_TRUE(byType[type]->alwaysPlate) << type;
    EXPECT_EQ(fileOf(byType[type]->connectorModels[0]), "rs1c" + std::to_string(type == 5 ? 4 : type) + "s0");
  }
}

}  // namespace
