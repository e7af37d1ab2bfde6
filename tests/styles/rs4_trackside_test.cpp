// rs4's brakes and linear motors along straight segments (point i at z = i),
// with the model phase running on between segments, and its wheel-assembly
// body.

#include <GL/gl.h>

#include <cmath>

#include "engine/resources/style_resources.h"
#include "rs4_scene.h"

namespace {

using namespace rs4test;

class Rs4Trackside : public Rs4Scene {
 protected:
  Rs4Trackside() { scene.setSegmentCount(3); }

  // The markers and points of the models one piece draws.
  // The phase is set after beginSegment, which sets it to -1 for a new piece kind.
  std::vector<std::pair<int, int>> run(const engine::GradedPiece& piece, int count, int grade, int phase) {
    segment(1, count, 3);
    begin(1);
    scene.track.modelPhase = phase;
    piece(scene.track, scene.points(1), count, grade);
    std::vector<std::pair<int, int>> out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }

  const engine::StylePlaces& places() const { return railtest::testStyle().places; }
};

TEST_F(Rs4Trackside, BrakesAtFourSamplesOfEveryFive) {
  // 200 points: samples 0, 40, 80, 120, 160 (below 176); phases 0 .. 4.
  const std::vector<std::pair<int, int>> expected = {{kBrakeHigh, 0}, {kBrakeHigh, 40}, {kBrakeHigh, 80},
                                                     {kBrakeHigh, 120}};
  EXPECT_EQ(run(places().drawBrakes, 200, 2, 0), expected);
  EXPECT_EQ(scene.track.modelPhase, 0);
  // The phase runs on: starting at 3, samples at phases 3, 4, 0, 1, 2.
  const std::vector<std::pair<int, int>> fromThree = {{kBrakeLow, 0}, {kBrakeLow, 80}, {kBrakeLow, 120},
                                                      {kBrakeLow, 160}};
  EXPECT_EQ(run(places().drawBrakes, 200, 0, 3), fromThree);
  EXPECT_EQ(scene.track.modelPhase, 3);
  // Phase -1 draws nothing and becomes 0.
  const std::vector<std::pair<int, int>> fromNone = {{kBrakeMedium, 40}, {kBrakeMedium, 80}, {kBrakeMedium, 120},
                                                     {kBrakeMedium, 160}};
  EXPECT_EQ(run(places().drawBrakes, 200, 1, -1), fromNone);
}

TEST_F(Rs4Trackside, BrakeModelsByDetail) {
  const struct {
    int grade;
    std::size_t models;
    int marker;
  } cases[] = {{0, 4, kBrakeLow}, {1, 4, kBrakeMedium}, {2, 4, kBrakeHigh}, {3, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    const auto got = run(places().drawBrakes, 200, c.grade, 0);
    ASSERT_EQ(got.size(), c.models) << c.grade;
    for (const auto& m : got) EXPECT_EQ(m.first, c.marker);
    EXPECT_EQ(scene.track.modelPhase, 0) << "a detail without a model still advances the phase";
  }
}

TEST_F(Rs4Trackside, LinearMotorsEveryThreeSpacings) {
  const struct {
    int count;
    std::vector<int> points;  // with the phase starting at 0
  } cases[] = {{140, {}}, {141, {0}}, {200, {0}}, {400, {0, 240}}, {520, {0, 240}}};
  for (const auto& c : cases) {
    const auto got = run(places().drawLinearMotors, c.count, 2, 0);
    std::vector<int> points;
    for (const auto& m : got) {
      EXPECT_EQ(m.first, kLimHigh);
      points.push_back(m.second);
    }
    EXPECT_EQ(points, c.points) << c.count;
  }
  // 200 points: one sample; the next segment starts at phase 1 and its only
  // sample gets no motor.
  run(places().drawLinearMotors, 200, 0, 0);
  EXPECT_EQ(scene.track.modelPhase, 1);
  EXPECT_TRUE(run(places().drawLinearMotors, 200, 0, 1).empty());
}

class Rs4Wheels : public Rs4Scene {
 protected:
  Rs4Wheels() {
    scene.setSegmentCount(3);
    segment(1, 200);
    scene.options.detailDistance = 10;  // level 1 from 500, level 2 from 1500
  }
  ~Rs4Wheels() override {
    // The models belong to the style's table, not to the track.
    for (auto& train : scene.track.wheelAssemblies)
      for (engine::Model*& m : train) m = nullptr;
  }

  std::vector<int> drawCar(int train, int car, float distance) {
    engine::CarRecord record{};
    record.segment = 1;
    record.point = 30;
    record.train = train;
    record.car = car;
    record.distance = distance;
    record.speed = 10.0;
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.renderWheels(scene.track, record);
    return markers();
  }
};

TEST_F(Rs4Wheels, WheelAssemblyOnlyByLevel) {
  engine::Model* high = &engine::styleModel(ModelRole::BrakeHigh);
  engine::Model* low = &engine::styleModel(ModelRole::BrakeLow);
  scene.track.wheelAssemblies[2][5] = high;
  scene.track.wheelAssemblies[2][engine::kMaxCarsPerTrain + 5] = low;
  scene.track.currentFrame.secondAngle = 12.0f;
  const std::vector<int> none;
  EXPECT_EQ(drawCar(2, 5, 10.0f), std::vector<int>{kBrakeHigh});
  EXPECT_EQ(scene.track.currentFrame.secondAngle, 0.0f);
  EXPECT_EQ(drawCar(2, 5, 1000.0f), std::vector<int>{kBrakeLow});
  EXPECT_EQ(drawCar(2, 5, 2000.0f), none);
  // No spinning wheels: the spin angles stay untouched.
  for (float angle : scene.track.wheelAngles[2][5]) EXPECT_EQ(angle, 0.0f);
  // Cars whose models do not exist, or outside the tables.
  EXPECT_EQ(drawCar(2, 6, 10.0f), none);
  scene.track.wheelAssemblies[2][5] = nullptr;
  EXPECT_EQ(drawCar(2, 5, 1000.0f), none);
  for (const auto& tc : {std::pair<int, int>{10, 0}, {-1, 0}, {0, 20}, {0, -1}, {1000000, 5}})
    EXPECT_EQ(drawCar(tc.first, tc.second, 10.0f), none);
}

}  // namespace
