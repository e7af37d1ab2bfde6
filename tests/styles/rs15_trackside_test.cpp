// rs15's trackside pieces and wheel body through its places, on a straight
// segment (point i at z = i): brakes and tyres over six phases, single centre
// drive tyres, the medium drive wheels at the low builder's spacing, and the
// wheels of a car at rs15's offsets.

#include <gtest/gtest.h>

#include "engine/resources/model.h"
#include "styles/rs15/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace styletest;
using engine::ModelRole;
using engine::Vector3;

enum Wheel : int { kRoadWheel = kTracksideMarkers, kUpstopWheel, kGuideWheel };

class Rs15Trackside : public TracksideScene {
 protected:
  Rs15Trackside()
      : TracksideScene(rs15::places(), {ModelRole::RoadWheel, ModelRole::UpstopWheel, ModelRole::GuideWheel}) {}

  void expectTyres(const std::vector<Vector3>& want) {
    const std::vector<Vector3> got = tyrePositions();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) expectNear(got[i], want[i], "tyre " + std::to_string(i));
  }
};

// 400 points at spacing 40: samples at 0, 40, ..., 360 with phases 0..5, 0..3:
// brakes at 0 and 240, the wheel at 160, in all three lists' builders.
TEST_F(Rs15Trackside, BrakesAndTyresOverSixPhases) {
  const struct {
    const char* what;
    const engine::GradedPiece* piece;
    int grade;
    std::vector<MarkerAt> models;
  } cases[] = {
      {"high", &places().drawBrakesAndWheelsHigh, 2, {{kBrakeHigh, 0}, {kWheelBase, 160}, {kBrakeHigh, 240}}},
      {"medium", &places().drawBrakesAndWheelsMedium, 1, {{kBrakeMedium, 0}, {kWheelMedium, 160}, {kBrakeMedium, 240}}},
      {"low", &places().drawBrakesAndWheelsLow, 0, {{kBrakeLow, 0}, {kWheelLow, 160}, {kBrakeLow, 240}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(*c.piece, 400, c.grade, 0, engine::kPieceBrakesAndTyres), c.models) << c.what;
    EXPECT_EQ(scene.track.modelPhase, 4) << c.what;
  }
  // The high builder leaves one single tyre below the centre, 1.55 ahead of the wheel base.
  run(places().drawBrakesAndWheelsHigh, 400, 2, 0, engine::kPieceBrakesAndTyres);
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeDrive);
  expectTyres({{0, -0.175f, 161.55f}});
}

// Drive tyres: a wheel base at every second sample and one single tyre each.
TEST_F(Rs15Trackside, SingleCentreDriveTyres) {
  EXPECT_EQ(run(places().drawDriveWheelsHigh, 200, 0),
            (std::vector<MarkerAt>{{kWheelBase, 0}, {kWheelBase, 80}, {kWheelBase, 160}}));
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeDrive);
  expectTyres({{0, -0.175f, 1.55f}, {0, -0.175f, 81.55f}, {0, -0.175f, 161.55f}});
  // The track body turns each single tyre about its own x axis, all by the
  // same angle: speed 1 for one second turns them 180 x 0.25465542 degrees.
  const auto turns = tyreTurns(1.0f);
  ASSERT_EQ(turns.size(), 3u);
  for (const auto& turn : turns) {
    EXPECT_NEAR(turn[0], 45.83797f, 1e-4);
    EXPECT_EQ(turn[1], 1.0f);
    EXPECT_EQ(turn[2], 0.0f);
    EXPECT_EQ(turn[3], 0.0f);
  }
  // Lift tyres stay the engine's pairs 0.425 above.
  EXPECT_EQ(run(places().drawLiftWheelsHigh, 200, 0),
            (std::vector<MarkerAt>{{kLiftBase, 0}, {kLiftBase, 80}, {kLiftBase, 160}}));
  EXPECT_EQ(scene.track.tyreItemSizes[1], 2);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeLift);
  expectTyres({{-0.5f, 0.425f, 1.55f}, {0.5f, 0.425f, 1.55f}, {-0.5f, 0.425f, 81.55f}, {0.5f, 0.425f, 81.55f},
               {-0.5f, 0.425f, 161.55f}, {0.5f, 0.425f, 161.55f}});
}

// 400 points at spacing 80: samples at 0, 80, ..., 320, a wheel at every second.
TEST_F(Rs15Trackside, MediumDriveWheelsAtTheLowSpacing) {
  EXPECT_EQ(run(places().drawDriveWheelsMedium, 400, 0),
            (std::vector<MarkerAt>{{kWheelMedium, 0}, {kWheelMedium, 160}, {kWheelMedium, 320}}));
}

// A car at point 10 of a straight segment, standing still: road and upstop
// wheels at x +-1.5, guide wheels at x +-2.126, each kind at its four places.
TEST_F(Rs15Trackside, WheelsAtRs15sOffsets) {
  segment(1, 50);
  scene.track.wheelAssemblies[0][0] = new engine::Model();
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 10;
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  const struct {
    int marker;
    Vector3 at;
  } want[] = {
      {kRoadWheel, {1.5f, 0.66f, 9.5f}},    {kRoadWheel, {1.5f, 0.66f, 10.5f}},
      {kRoadWheel, {-1.5f, 0.66f, 9.5f}},   {kRoadWheel, {-1.5f, 0.66f, 10.5f}},
      {kUpstopWheel, {1.5f, -0.48f, 9.6f}}, {kUpstopWheel, {1.5f, -0.48f, 10.4f}},
      {kUpstopWheel, {-1.5f, -0.48f, 9.6f}}, {kUpstopWheel, {-1.5f, -0.48f, 10.4f}},
      {kGuideWheel, {2.126f, 0, 9.6f}},     {kGuideWheel, {2.126f, 0, 10.4f}},
      {kGuideWheel, {-2.126f, 0, 9.6f}},    {kGuideWheel, {-2.126f, 0, 10.4f}},
  };
  // Which wheel: the marked models in drawing order; where: the matrix each
  // was given, after the assembly's.
  const auto wheels = placedModels();
  const auto matrices = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
  ASSERT_EQ(wheels.size(), 12u);
  ASSERT_EQ(matrices.size(), 13u);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    EXPECT_EQ(wheels[i].marker, want[i].marker) << i;
    const glrec::Call& m = *matrices[i + 1];
    expectNear({m.floatArg(12), m.floatArg(13), m.floatArg(14)}, want[i].at, "wheel " + std::to_string(i),
                          1e-4);
  }
}

}  // namespace
