// rs6's table: its structure and support places and the files behind the
// roles those pieces draw.

#include <gtest/gtest.h>

#include "engine/style/engine_style.h"
#include "styles/rs6/structure.h"
#include "styles/rs6/supports.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;

// Returns the bare name that styletest::bareName makes of the model entry behind a role. A role
// with no entry gets index -1 and returns an empty string, so the name comparisons below fail for
// it instead of reading outside the list.
std::string fileOf(ModelRole role) {
  const ResourceList<ModelEntry>& models = pluginStyle().models;
  const int index = modelIndexForRole(models, role);
  return index < 0 ? std::string() : styletest::bareName(models.entries[index].pathFormat);
}

// Structure slot 0 (Normal) must be the engine's own three pieces. Slots 1 (Tri) and 2 (Quad) must
// be drawTruss bound to rs6's blocks, one block per list, so that each list draws its own truss
// form.
TEST(Rs6MakeUp, StructurePieces) {
  const StylePlaces& p = pluginStyle().places;
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.structure[0].high, engine.structure[0].high);
  EXPECT_EQ(p.structure[0].medium, engine.structure[0].medium);
  EXPECT_EQ(p.structure[0].low, engine.structure[0].low);
  EXPECT_EQ(p.structure[1].high, bind<drawTruss>(rs6::kTriHigh));
  EXPECT_EQ(p.structure[1].medium, bind<drawTruss>(rs6::kTriMedium));
  EXPECT_EQ(p.structure[1].low, bind<drawTruss>(rs6::kTriLow));
  EXPECT_EQ(p.structure[2].high, bind<drawTruss>(rs6::kQuadHigh));
  EXPECT_EQ(p.structure[2].medium, bind<drawTruss>(rs6::kQuadMedium));
  EXPECT_EQ(p.structure[2].low, bind<drawTruss>(rs6::kQuadLow));
  // The tie files behind the roles the pieces draw.
  EXPECT_EQ(fileOf(ModelRole::StructureHighNormal), "rs5ct1");
  // Only the high Normal tie comes from rs5's file. The low forms of the ties carry the trailing
  // a.
  EXPECT_EQ(fileOf(ModelRole::StructureLowNormal), "rs6ct1a");
  EXPECT_EQ(fileOf(ModelRole::StructureHighTri), "rs6ct2");
  EXPECT_EQ(fileOf(ModelRole::StructureLowTri), "rs6ct2a");
  EXPECT_EQ(fileOf(ModelRole::StructureHighQuad), "rs6ct3");
  EXPECT_EQ(fileOf(ModelRole::StructureLowQuad), "rs6ct3a");
}

// byType maps each support type to the block its pieces are bound to. Type 3 reuses kType0 and
// type 5 reuses kType4, so those types draw and place exactly like the type they share.
TEST(Rs6MakeUp, SupportTypeThreeIsDrawnByTypeZero) {
  const StylePlaces& p = pluginStyle().places;
  const PlateSupport* byType[] = {&rs6::kType0, &rs6::kType1, &rs6::kType2, &rs6::kType0, &rs6::kType4, &rs6::kType4};
  for (int type = 0; type < kSupportTypeCount; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<drawPlateSupport>(*byType[type])) << type;
    EXPECT_EQ(p.placeSupportType[type], bind<placePlateSupport>(*byType[type])) << type;
  }
  // The top-level support places are the engine's dispatch, bound to no block.
  EXPECT_EQ(p.drawSupport, place<drawSupport>());
  EXPECT_EQ(p.placeSupport, place<placeSupport>());
  EXPECT_EQ(fileOf(rs6::kType0.structureModel), "rs6cp");
  // Connector types 4 to 7 reuse models 2 and 3 of the type's set. For example, type 1 with
  // connector 5 expects "rs1c1s" + "3", and type 3 with connector 0 reads type 0's set "rs1c3s0".
  const std::string sets[] = {"rs1c3s", "rs1c1s", "rs1c2s", "rs1c3s", "rs1c4s", "rs1c4s"};
  const int models[] = {0, 1, 2, 3, 2, 3, 2, 3};
  for (int type = 0; type < kSupportTypeCount; ++type)
    for (int c = 0; c < kConnectorTypes; ++c)
      EXPECT_EQ(fileOf(byType[type]->connectorModels[c]), sets[type] + std::to_string(models[c])) << type << " " << c;
}

}  // namespace
