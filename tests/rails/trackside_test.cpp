// Trackside models: which samples get which model, in which shade, and the
// tyre matrices the high tyre builders leave for the per-frame body.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/track/pipeline.h"
#include "engine/style/engine_style.h"
#include "engine/track/trackside.h"
#include "rails_scene.h"
#include "tests/fixtures/fixtures.h"

namespace {

using namespace engine;
using glrec::Primitive;

// The engine's trackside builders as rs5 binds them.
constexpr StylePlaces kEngine = enginePlaces();
const GradedPiece& drawBrakes = kEngine.drawBrakes;
const GradedPiece& drawLinearMotors = kEngine.drawLinearMotors;
const SegmentPiece& drawDriveWheelsHigh = kEngine.drawDriveWheelsHigh;
const SegmentPiece& drawDriveWheelsMedium = kEngine.drawDriveWheelsMedium;
const SegmentPiece& drawDriveWheelsLow = kEngine.drawDriveWheelsLow;
const GradedPiece& drawBrakesAndWheelsHigh = kEngine.drawBrakesAndWheelsHigh;
const GradedPiece& drawBrakesAndWheelsMedium = kEngine.drawBrakesAndWheelsMedium;
const GradedPiece& drawBrakesAndWheelsLow = kEngine.drawBrakesAndWheelsLow;
const SegmentPiece& drawLiftWheelsHigh = kEngine.drawLiftWheelsHigh;
const SegmentPiece& drawLiftWheelsMedium = kEngine.drawLiftWheelsMedium;
const SegmentPiece& drawLiftWheelsLow = kEngine.drawLiftWheelsLow;

// The models of the trackside builders, each a single triangle whose third
// corner stands (1 + its position here) above the first, so that a drawn
// triangle tells which model it is.
struct MarkedModel {
  ModelRole role;
  const char* name;
};
const MarkedModel kMarkedModels[] = {
    {ModelRole::BrakeLow, "BrakeLow"},
    {ModelRole::BrakeMedium, "BrakeMedium"},
    {ModelRole::BrakeHigh, "BrakeHigh"},
    {ModelRole::LinearMotorLow, "LinearMotorLow"},
    {ModelRole::LinearMotorMedium, "LinearMotorMedium"},
    {ModelRole::LinearMotorHigh, "LinearMotorHigh"},
    {ModelRole::DriveWheelMedium, "DriveWheelMedium"},
    {ModelRole::DriveWheelLow, "DriveWheelLow"},
    {ModelRole::DriveWheelBase, "DriveWheelBase"},
    {ModelRole::LiftWheelLow, "LiftWheelLow"},
    {ModelRole::LiftWheelMedium, "LiftWheelMedium"},
    {ModelRole::LiftWheelBase, "LiftWheelBase"},
};
constexpr int kMarkedCount = sizeof kMarkedModels / sizeof kMarkedModels[0];

// "Name@z" of a drawn marked model: which model, and where along z it stands.
std::string placedModel(const Primitive& p) {
  if (p.mode != GL_TRIANGLES || p.vertices.size() != 3) return "?";
  const int marker = static_cast<int>(std::lround(p.vertices[2].object[1] - p.vertices[0].object[1])) - 1;
  const std::string name = marker >= 0 && marker < kMarkedCount ? kMarkedModels[marker].name : "?";
  return name + "@" + std::to_string(std::lround(p.vertices[0].object[2]));
}

class Trackside : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/zr_trackside_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    const std::string models = folder_ + "/Styles/Models/";
    std::filesystem::create_directories(models);
    for (int i = 0; i < kMarkedCount; ++i) {
      const float height = 1.0f + static_cast<float>(i);
      const auto group = fixtures::triangleGroup(
          {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
      ASSERT_TRUE(fixtures::writeFile(models + kMarkedModels[i].name + ".kzm", fixtures::kzmBytes(32, {group})));
      paths_.push_back(std::string("%sStyles\\Models\\") + kMarkedModels[i].name + ".kzm");
    }
    for (int i = 0; i < kMarkedCount; ++i) entries_.push_back({paths_[i].c_str(), kMarkedModels[i].role});
    railtest::testStyle().models = {entries_.data(), kMarkedCount};
    std::strcpy(scene_.host.dataFolder, (folder_ + "/").c_str());
    dUpdate(&scene_.host);
    scene_.track.modelPhase = 0;
  }
  void TearDown() override {
    dShutDown();
    std::filesystem::remove_all(folder_);
  }

  // Every model drawn since the last clear.
  std::vector<std::string> drawnModels() {
    std::vector<std::string> out;
    for (const Primitive& p : railtest::drawnPrimitives()) out.push_back(placedModel(p));
    return out;
  }

  // Runs a builder over a straight segment 1 of `count` points.
  template <typename Build>
  std::vector<std::string> build(int count, Build builder) {
    scene_.setSegment(1, railtest::straightPoints(count));
    glrec::Recorder::instance().clearCalls();
    builder(scene_.track, scene_.points(1), scene_.count(1));
    return drawnModels();
  }

  using Strings = std::vector<std::string>;
  railtest::RailsScene scene_;
  std::string folder_;
  std::vector<std::string> paths_;
  std::vector<ModelEntry> entries_;
};

auto graded(const GradedPiece& builder, int grade) {
  return [=](TrackObject& t, const TrackPoint* p, int c) { builder(t, p, c, grade); };
}

TEST_F(Trackside, BrakesOnlyWhereTheModelPhaseIsZero) {
  // 100 points at spacing 40: samples at t = 0 and 50, both below 76.
  EXPECT_EQ(build(100, graded(drawBrakes, 2)), Strings{"BrakeHigh@0"});
  EXPECT_EQ(scene_.track.modelPhase, 2);
  scene_.track.modelPhase = -1;  // as beginSegment leaves it when the piece kind changes
  EXPECT_EQ(build(100, graded(drawBrakes, 0)), Strings{"BrakeLow@50"});
  EXPECT_EQ(scene_.track.modelPhase, 1);
  // The phase runs on into the next segment: 3 at t = 0, then 0 at t = 50.
  scene_.track.modelPhase = 3;
  EXPECT_EQ(build(100, graded(drawBrakes, 1)), Strings{"BrakeMedium@50"});
}

TEST_F(Trackside, UnknownGradeDrawsNothingButAdvancesThePhase) {
  EXPECT_TRUE(build(100, graded(drawLinearMotors, 3)).empty());
  EXPECT_EQ(scene_.track.modelPhase, 2);
  scene_.track.modelPhase = 0;
  EXPECT_EQ(build(100, graded(drawLinearMotors, 2)), Strings{"LinearMotorHigh@0"});
}

TEST_F(Trackside, EachBuilderPlacesItsModelsAtItsPhases) {
  struct Case {
    const char* builder;
    std::function<void(TrackObject&, const TrackPoint*, int)> build;
    Strings models;
  };
  // 200 points at spacing 40: samples at 0, 40, 80, 120, 160 (phases 0 1 2 3 0
  // or 0 1 0 1 0); at spacing 80: 0 and 100.
  const Case cases[] = {
      {"drawDriveWheelsMedium", drawDriveWheelsMedium,
       {"DriveWheelMedium@0", "DriveWheelMedium@80", "DriveWheelMedium@160"}},
      {"drawDriveWheelsLow", drawDriveWheelsLow, {"DriveWheelLow@0"}},
      {"drawLiftWheelsMedium", drawLiftWheelsMedium,
       {"LiftWheelMedium@0", "LiftWheelMedium@80", "LiftWheelMedium@160"}},
      {"drawLiftWheelsLow", drawLiftWheelsLow, {"LiftWheelLow@0", "LiftWheelLow@80", "LiftWheelLow@160"}},
      {"drawBrakesAndWheelsMedium", graded(drawBrakesAndWheelsMedium, 1),
       {"BrakeMedium@0", "DriveWheelMedium@80", "BrakeMedium@160"}},
      {"drawBrakesAndWheelsLow", graded(drawBrakesAndWheelsLow, 0), {"BrakeLow@0", "DriveWheelLow@80", "BrakeLow@160"}},
      {"drawDriveWheelsHigh", drawDriveWheelsHigh, {"DriveWheelBase@0", "DriveWheelBase@80", "DriveWheelBase@160"}},
      {"drawBrakesAndWheelsHigh", graded(drawBrakesAndWheelsHigh, 2),
       {"BrakeHigh@0", "DriveWheelBase@80", "BrakeHigh@160"}},
      {"drawLiftWheelsHigh", drawLiftWheelsHigh, {"LiftWheelBase@0", "LiftWheelBase@80", "LiftWheelBase@160"}},
  };
  for (const Case& c : cases) {
    scene_.track.modelPhase = 0;
    EXPECT_EQ(build(200, c.build), c.models) << c.builder;
  }
}

TEST_F(Trackside, ModelsTakeTheShadeOfTheirSampleInTheTracksideColour) {
  SegmentRecord& segment = scene_.setSegment(1, railtest::straightPoints(200));
  segment.colors[0][0] = 0.3f;  // the rail colour is not used
  segment.colors[2][0] = 0.8f;
  segment.colors[2][1] = 0.4f;
  segment.tunnelId = 2;
  glrec::Recorder::instance().clearCalls();
  drawDriveWheelsMedium(scene_.track, scene_.points(1), scene_.count(1));
  const std::vector<Primitive> drawn = railtest::drawnPrimitives();
  ASSERT_EQ(drawn.size(), 3u);
  // Samples 0 (first stretch: half), 80 and 160 (middle: a quarter).
  const float red[] = {0.4f, 0.2f, 0.2f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(drawn[i].vertices[0].color[0], red[i], 1e-6) << "sample " << i;
    EXPECT_NEAR(drawn[i].vertices[0].color[1], red[i] / 2, 1e-6) << "sample " << i;
  }
}

TEST_F(Trackside, SampleFramesFaceTheNextSample) {
  // Points along +x whose own forward vectors say +z: the models follow the
  // positions, with the next sample's up vector as the reference.
  std::vector<TrackPoint> points = railtest::straightPoints(100);
  for (int i = 0; i < 100; ++i) points[i].position = {static_cast<float>(i), 0, 0};
  scene_.setSegment(1, points);
  glrec::Recorder::instance().clearCalls();
  drawBrakes(scene_.track, scene_.points(1), scene_.count(1), 0);
  const std::vector<Primitive> drawn = railtest::drawnPrimitives();
  ASSERT_EQ(drawn.size(), 1u);
  // Local (1, 0, 0) lies along right = up x forward = (0, 0, -1).
  EXPECT_NEAR(drawn[0].vertices[1].object[0], 0, 1e-6);
  EXPECT_NEAR(drawn[0].vertices[1].object[2], -1, 1e-6);
}

TEST_F(Trackside, TyrePairsAreLeftForTheWheelBases) {
  build(200, graded(drawBrakesAndWheelsHigh, 2));
  ASSERT_NE(scene_.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene_.track.tyrePairCounts[1], 1);
  EXPECT_EQ(scene_.track.tyreModes[1], kTyreModeDrive);
  // One pair at sample 80: the -x tyre, then the +x tyre.
  const Matrix4* pair = scene_.track.tyreMatrices[1];
  const float expected[2][3] = {{-0.5f, 0.425f, 81.55f}, {0.5f, 0.425f, 81.55f}};
  for (int tyre = 0; tyre < 2; ++tyre) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(pair[tyre][12 + k], expected[tyre][k], 1e-4) << "tyre " << tyre;
    EXPECT_NEAR(pair[tyre][0], 1, 1e-6);
    EXPECT_NEAR(pair[tyre][5], 1, 1e-6);
    EXPECT_NEAR(pair[tyre][10], 1, 1e-6);
  }
  // The tyre pass leaves the phase where one pass over the samples does.
  EXPECT_EQ(scene_.track.modelPhase, 1);

  scene_.track.modelPhase = 0;
  build(200, drawLiftWheelsHigh);
  EXPECT_EQ(scene_.track.tyrePairCounts[1], 3);
  EXPECT_EQ(scene_.track.tyreModes[1], kTyreModeLift);
  EXPECT_NEAR(scene_.track.tyreMatrices[1][4][14], 161.55f, 1e-4);  // third pair, -x tyre
}

// A recipe whose tyre items are single tyres leaves one matrix per wheel base.
TEST_F(Trackside, SingleTyreItemsAreOneMatrixEach) {
  static constexpr TracksideRecipe kSingles =
      tracksideRun(40, 1, tracksideModel(0, ModelRole::DriveWheelBase), kNoTracksideModel,
                   TyreItems{0, kTyreModeDrive, 1, {Vector3{0.0f, -0.175f, 1.55f}, {}}});
  EXPECT_EQ(build(200, bind<drawTracksideRun>(kSingles)),
            (Strings{"DriveWheelBase@0", "DriveWheelBase@80", "DriveWheelBase@160"}));
  EXPECT_EQ(scene_.track.tyrePairCounts[1], 3);
  EXPECT_EQ(scene_.track.tyreItemSizes[1], 1);
  const Matrix4* items = scene_.track.tyreMatrices[1];
  ASSERT_NE(items, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(items[i][12], 0.0f, 1e-5);
    EXPECT_NEAR(items[i][13], -0.175f, 1e-5);
    EXPECT_NEAR(items[i][14], 80.0f * i + 1.55f, 1e-4);
  }
  build(200, drawDriveWheelsHigh);
  EXPECT_EQ(scene_.track.tyreItemSizes[1], 2) << "a pair builder records its item size";
}

TEST_F(Trackside, ABankTurnsTheTyreOffsets) {
  scene_.setSegment(1, railtest::straightPoints(100, 0, 90.0f));
  drawDriveWheelsHigh(scene_.track, scene_.points(1), scene_.count(1));
  ASSERT_EQ(scene_.track.tyrePairCounts[1], 1);
  // Banked 90 degrees: local x goes up, local y toward -x.
  const Matrix4& minusX = scene_.track.tyreMatrices[1][0];
  EXPECT_NEAR(minusX[12], -0.425f, 1e-5);
  EXPECT_NEAR(minusX[13], -0.5f, 1e-5);
}

TEST_F(Trackside, NoWheelBaseLeavesNoTyreMatrices) {
  build(200, drawDriveWheelsHigh);
  ASSERT_NE(scene_.track.tyreMatrices[1], nullptr);
  // 24 points or fewer: no samples; the old array is freed, the count kept.
  EXPECT_TRUE(build(24, drawDriveWheelsHigh).empty());
  EXPECT_EQ(scene_.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene_.track.tyrePairCounts[1], 3);
  // One sample, at phase 1: no wheel base, and the phase is set back to where
  // it was before the pass.
  scene_.track.modelPhase = 1;
  EXPECT_TRUE(build(30, drawDriveWheelsHigh).empty());
  EXPECT_EQ(scene_.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene_.track.modelPhase, 1);
  // So a run of such segments never reaches phase 0 and gets no wheel base.
  EXPECT_TRUE(build(30, drawDriveWheelsHigh).empty());
  EXPECT_EQ(scene_.track.modelPhase, 1);
}

TEST_F(Trackside, BadInputDrawsNothing) {
  scene_.setSegment(1, railtest::straightPoints(200));
  glrec::Recorder::instance().clearCalls();
  drawDriveWheelsHigh(scene_.track, nullptr, 200);
  drawBrakes(scene_.track, scene_.points(1), -5, 2);
  scene_.track.currentSegment = kMaxSegments;
  drawDriveWheelsHigh(scene_.track, scene_.points(1), 200);
  drawBrakes(scene_.track, scene_.points(1), 200, 2);
  EXPECT_TRUE(railtest::drawnPrimitives().empty());
  EXPECT_EQ(scene_.track.modelPhase, 0);
}

// Through the engine's rebuild: the model phase runs on over a brake run and
// restarts where the piece kind changes; the high list's tyre pairs are kept.
TEST_F(Trackside, RebuildCarriesThePhaseAlongARunOfSegments) {
  const int types[] = {5, 5, 3, 0};  // brakes, brakes, drive tyres, plain
  scene_.setSegmentCount(5);
  scene_.trackRecord->stationIndex = 100;  // station and shifted segment off the track
  scene_.ride.shiftedSegment = 200;
  for (int s = 1; s <= 4; ++s) scene_.setSegment(s, railtest::straightPoints(100)).type = types[s - 1];
  scene_.options.brakeDetail = 2;
  scene_.options.tyreDetail = 2;
  rebuild(kRebuildForm, scene_.track);

  const glrec::Recorder& gl = glrec::Recorder::instance();
  // The trackside models a list holds, after checking that it starts with the
  // rails; the structure and walkway pieces between them are passed over.
  const auto listed = [&](ListName name) {
    const std::vector<Primitive> drawn = glrec::primitives(gl.expandList(static_cast<GLuint>(name)));
    Strings models;
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Primitive& p = drawn[i];
      if (i < 8) {
        EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP)) << "rails first in list " << name;
        continue;
      }
      const std::string model = placedModel(p);
      if (model != "?") models.push_back(model);
    }
    return models;
  };
  // Segment 1 starts a run (phase -1, then 0 at its second sample); segment 2
  // runs on at phases 1 and 2; the drive tyres start again at -1.
  EXPECT_EQ(listed(scene_.track.highLists[1]), Strings{"BrakeHigh@50"});
  EXPECT_EQ(listed(scene_.track.highLists[2]), Strings{});
  EXPECT_EQ(listed(scene_.track.highLists[3]), Strings{"DriveWheelBase@50"});
  EXPECT_EQ(listed(scene_.track.highLists[4]), Strings{});
  ASSERT_NE(scene_.track.tyreMatrices[3], nullptr);
  EXPECT_EQ(scene_.track.tyrePairCounts[3], 1);
  EXPECT_NEAR(scene_.track.tyreMatrices[3][0][14], 51.55f, 1e-4);
  EXPECT_EQ(scene_.track.tyreMatrices[1], nullptr);
}

}  // namespace
