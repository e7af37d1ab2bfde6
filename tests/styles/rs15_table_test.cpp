// rs15's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, the entry behind each role its
// pieces draw, and the rebuild it chooses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs15/rs15.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs15Table, RecordReportsNormalAndCross) {
  dInit();
  const float grey = 0.234375f, yellow = 0.5859375f;
  styletest::expectRecord(
      dGetInfo(), {2,
                   {"Normal", "Cross"},
                   {{0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0}, {0, 0, 0.4f}, {0, 0, 0.4f}},
                   {1, 1, 1},
                   "rs15",
                   {{grey, grey, grey},
                    {yellow, yellow, grey},
                    {grey, grey, grey},
                    {0, 0, 0.4f},
                    {yellow, yellow, 0},
                    {grey, grey, grey},
                    {grey, grey, grey}},
                   5.0f,
                   0.0f,
                   0.00115});
}

const std::vector<std::string> kTextureFiles = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                                "zrchain.png"};
const std::vector<std::string> kModelFiles = joined(
    joined({"rs5cp"}, styletest::connectorModels()),
    {"rs15ct1a", "rs15ct1b", "rs3plate", "rs1ctf", "rs1lhc1", "rs1lhc2", "rs15brkl", "rs15brkm", "rs15brkh",
     "rs1sbh", "rs1sbh", "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs1wh", "rs15awm", "rs15awl", "rs15awhb",
     "rs1awhw", "rs3lmh", "rs3lmh", "rs5liml", "rs5limm", "rs5limh", "rs4wl", "rs4wm", "rs4wb", "rs1lthw",
     "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel", "testtube"});

// dUpdate opens the five textures, then every model file in the list's
// order; dChangeColors opens rs14wah (high) and rs14wam (low) per car.
TEST(Rs15Table, FilesOpenedInOrder) {
  EXPECT_EQ(loadOrder(pluginStyle().textures), kTextureFiles);
  EXPECT_EQ(loadOrder(pluginStyle().models), kModelFiles);

  styletest::ModuleFiles files("/nonexistent/zr-rs15/");
  EXPECT_EQ(files.update(), files.paths(kTextureFiles, kModelFiles));
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs14wah", "rs14wam"));
}

// The entry (1-based) behind each role rs15's pieces draw; rs5cp, rs1wh and
// the rs3lmh objects are drawn by nothing.
TEST(Rs15Table, DrawnRolesTakeTheirEntries) {
  const std::vector<styletest::RoleEntry> roles = {
      {rs15::kTie, 22},
      {rs15::kTieLow, 23},
      {ModelRole::RollingFrame, 25},
      {ModelRole::BrakeLow, 28},
      {ModelRole::BrakeMedium, 29},
      {ModelRole::BrakeHigh, 30},
      {ModelRole::WalkwayBracketBothHigh, 31},
      {ModelRole::WalkwayBracketBoth, 32},
      {ModelRole::WalkwayBracketPlusXHigh, 33},
      {ModelRole::WalkwayBracketPlusX, 34},
      {ModelRole::WalkwayBracketMinusXHigh, 35},
      {ModelRole::WalkwayBracketMinusX, 36},
      {ModelRole::DriveWheelMedium, 38},
      {ModelRole::DriveWheelLow, 39},
      {ModelRole::DriveWheelBase, 40},
      {ModelRole::DriveTyre, 41},
      {ModelRole::LinearMotorLow, 44},
      {ModelRole::LinearMotorMedium, 45},
      {ModelRole::LinearMotorHigh, 46},
      {ModelRole::LiftWheelLow, 47},
      {ModelRole::LiftWheelMedium, 48},
      {ModelRole::LiftWheelBase, 49},
      {ModelRole::PairTyre, 50},
      {ModelRole::RoadWheel, 51},
      {ModelRole::GuideWheel, 52},
      {ModelRole::UpstopWheel, 53},
  };
  const ResourceList<ModelEntry>& models = pluginStyle().models;
  styletest::expectRolesAt(models, roles);
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(modelIndexForRole(models, supportConnectorRole(type, s)), 1 + type * 4 + s);
  for (ModelRole none : {ModelRole::PlateConnector, ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd})
    EXPECT_EQ(modelIndexForRole(models, none), -1);
}

// Of the two rebuilds that build the same lists, rs15 takes the one without
// model-phase resets.
TEST(Rs15Table, RebuildWithoutPhaseResets) {
  EXPECT_EQ(pluginStyle().places.rebuild, bind<rebuild>(kRebuildWithoutPhaseResets));
}

}  // namespace
