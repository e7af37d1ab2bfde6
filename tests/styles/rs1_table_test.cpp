// rs1's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, the entry behind each role its
// pieces draw, and the bodies it chooses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/rs15.h"
#include "styles/rs15/station_body.h"
#include "styles/rs6/rs6.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs1Table, InfoBytesAtTheirOffsets) {
  dInit();
  const float teal[3] = {0, 0.4f, 0.4f}, dark[3] = {0.4f, 0, 0}, yellow[3] = {0.5859375f, 0.5859375f, 0};
  styletest::ExpectedRecord want{1, {}, {}, {0, 1, 1}, "rs1", {}, 5.0f, 0.0f, 0.00135};
  const float sand[3] = {0.785f, 0.785f, 0.39f}, black[3] = {0, 0, 0};
  const float* first[6] = {teal, black, teal, teal, sand, teal};
  const float* second[7] = {yellow, teal, dark, teal, dark, yellow, teal};
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 6; ++c) want.firstColors[c][k] = first[c][k];
    for (int c = 0; c < 7; ++c) want.secondColors[c][k] = second[c][k];
  }
  styletest::expectRecord(dGetInfo(), want);
}

TEST(Rs1Table, UpdateAndChangeColorsOpenTheirFilesInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      styletest::connectorModels(),
      {"rs1c1",  "rs1c2",   "rs1ct2a", "rs1plate",  "rs1ctf",     "rs1lhc1",   "rs1lhc2",   "rs1brkl",
       "rs1brkm", "rs1brkh", "rs1sbh",  "rs1sbl",    "rs1sbhl",    "rs1sbll",   "rs1sbhr",   "rs1sblr",
       "rs1awm",  "rs1awl",  "rs1awhb", "rs1awhw",   "rs1lmh",     "rs1lmh",    "rs1limlow", "rs1limmed",
       "rs1limhigh", "rs1ltl", "rs1ltm", "rs1lthb", "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel"});
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  // What dUpdate really opens, in order: the five textures, then every model
  // file; rs1lmh twice, into two model objects. Per car, dChangeColors opens
  // the high and the low wheel assembly.
  styletest::ModuleFiles files("/nonexistent/zr-rs1/");
  EXPECT_EQ(files.update(), files.paths(textures, models));
  EXPECT_EQ(files.changeColors(1, 2), files.assemblies(2, "rs1wheelassembly1", "rs1wam"));
}

// Which entry (1-based) each piece draws: the connectors the bracket
// supports, the spine's ties, plate and lift ties, the rolling frame, the
// brakes, walkway brackets (high rs1sbh*, medium rs1sbl*), drive and lift
// tyres, the start and end motors, the linear motors and the wheels.
TEST(Rs1Table, DrawnRolesTakeTheirEntries) {
  const std::vector<styletest::RoleEntry> roles = {
      {ModelRole::SpineTie, 21},
      {ModelRole::SpineTieAlternate, 22},
      {ModelRole::SpineTieLow, 23},
      {ModelRole::SpinePlate, 24},
      {ModelRole::RollingFrame, 25},
      {ModelRole::LiftTieFirst, 26},
      {ModelRole::LiftTieSecond, 27},
      {ModelRole::BrakeLow, 28},
      {ModelRole::BrakeMedium, 29},
      {ModelRole::BrakeHigh, 30},
      {ModelRole::WalkwayBracketBothHigh, 31},
      {ModelRole::WalkwayBracketBoth, 32},
      {ModelRole::WalkwayBracketPlusXHigh, 33},
      {ModelRole::WalkwayBracketPlusX, 34},
      {ModelRole::WalkwayBracketMinusXHigh, 35},
      {ModelRole::WalkwayBracketMinusX, 36},
      {ModelRole::DriveWheelMedium, 37},
      {ModelRole::DriveWheelLow, 38},
      {ModelRole::DriveWheelBase, 39},
      {ModelRole::DriveTyre, 40},
      {ModelRole::LiftMotorStart, 41},
      {ModelRole::LiftMotorEnd, 42},
      {ModelRole::LinearMotorLow, 43},
      {ModelRole::LinearMotorMedium, 44},
      {ModelRole::LinearMotorHigh, 45},
      {ModelRole::LiftWheelLow, 46},
      {ModelRole::LiftWheelMedium, 47},
      {ModelRole::LiftWheelBase, 48},
      {ModelRole::PairTyre, 49},
      {ModelRole::RoadWheel, 50},
      {ModelRole::GuideWheel, 51},
      {ModelRole::UpstopWheel, 52},
  };
  const ResourceList<ModelEntry>& models = pluginStyle().models;
  styletest::expectRolesAt(models, roles);
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(modelIndexForRole(models, supportConnectorRole(type, s)), type * 4 + s);
}

// Bodies that draw the same pieces and differ only in what they keep between
// passes or which tyres they turn: rs6's rebuild (no model-phase resets) and
// rs15's station body.
TEST(Rs1Table, RebuildAndStationBody) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
}

}  // namespace
