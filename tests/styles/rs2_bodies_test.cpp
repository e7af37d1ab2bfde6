// rs2's frame bodies and high tyre builders: tyre counts in matrices (two per
// pair), two-sided lighting off on every track call, and the station's two
// tyre phases picked by the ride's mirror flag.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/track/pipeline.h"
#include "styles/rs2/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using glrec::Fn;
using Turn = std::array<float, 3>;  // angle, then the axis' x and y

class Rs2Bodies : public styletest::StyleScene {
 protected:
  Rs2Bodies() : StyleScene(rs2::places(), {}) {}

  void SetUp() override {
    scene.setSegmentCount(4);
    for (int s = 1; s < 4; ++s) scene.setSegment(s, railtest::straightPoints(60));
    scene.trackRecord->stationIndex = 1;  // segment 2
    identityMatrix(matrix_);
    scene.ride.stationMatrix = &matrix_;
    scene.options.tyreDetail = 1;
    scene.options.detailDistance = 10;  // level 1 from 500, level 2 from 1500
    scene.host.frameTime = 1.0;
  }

  // `matrices` tyre matrices on segment s, counted as rs2 counts them.
  void setTyres(int s, int matrices, int mode = kTyreModeDrive) {
    scene.track.freeTyreMatrices(s);
    auto* items = static_cast<Matrix4*>(std::malloc(sizeof(Matrix4) * matrices));
    for (int i = 0; i < matrices; ++i) identityMatrix(items[i]);
    scene.track.tyreMatrices[s] = items;
    scene.track.tyrePairCounts[s] = matrices;
    scene.track.tyreItemSizes[s] = 1;
    scene.track.tyreModes[s] = mode;
  }

  // Speed that turns a pair tyre by `degrees` in one second, and a station
  // tyre phase by `degrees` (before rounding).
  static float pairSpeed(float degrees) { return degrees / (180.0f * 0.42442572f); }
  static float stationSpeed(float degrees) { return degrees / (180.0f * 0.25465542f); }

  static std::vector<Turn> turns() {
    std::vector<Turn> out;
    for (const glrec::Call* c : glrec::callsOf(glrec::Recorder::instance().calls(), Fn::glRotatef))
      out.push_back({c->floatArg(0), c->floatArg(1), c->floatArg(2)});
    return out;
  }
  std::vector<Turn> trackFrame(int s, float distance = 0.0f) {
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderTrack(scene.track, s, distance);
    return turns();
  }
  std::vector<Turn> stationFrame(float distance = 0.0f) {
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderStation(scene.track, distance);
    std::vector<Turn> out;
    for (const Turn& t : turns())
      if (t[1] == 0.0f && t[2] == 1.0f) out.push_back(t);  // not the rolling sections' turns about z
    return out;
  }

  Matrix4 matrix_;
};

TEST_F(Rs2Bodies, TrackTyresArePairsOfMatrices) {
  setTyres(1, 5);
  scene.ride.segmentSpeeds[1] = pairSpeed(10.0f);
  const std::vector<Turn> got = trackFrame(1);
  // Five matrices hold two pairs; each pair turns its tyres apart about y.
  ASSERT_EQ(got.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i][0], i % 2 == 0 ? -10.0f : 10.0f, 1e-4) << i;
    EXPECT_EQ(got[i][1], 0.0f);
    EXPECT_EQ(got[i][2], 1.0f);
  }
  // One matrix is no pair, but the angle still advances.
  setTyres(1, 1, kTyreModeLift);
  EXPECT_TRUE(trackFrame(1).empty());
  EXPECT_NEAR(scene.track.chainPhases[1], 20.0f, 1e-4);
}

TEST_F(Rs2Bodies, TwoSidedLightingOffOnEveryTrackCall) {
  for (int s : {1, 0, 7}) {  // a segment with nothing to draw, and two outside the track
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderTrack(scene.track, s, 0.0f);
    const glrec::Calls& calls = glrec::Recorder::instance().calls();
    ASSERT_FALSE(calls.empty()) << s;
    EXPECT_EQ(calls[0].fn, Fn::glLightModeli) << s;
    EXPECT_EQ(calls[0].intArg(0), GL_LIGHT_MODEL_TWO_SIDE);
    EXPECT_EQ(calls[0].intArg(1), 0);
  }
}

TEST_F(Rs2Bodies, TyreDetailOneShowsNoTyresAtLevelOne) {
  ASSERT_EQ(detailLevel(600.0f), 1);
  setTyres(1, 4);
  setTyres(2, 4);
  scene.ride.segmentSpeeds[1] = pairSpeed(10.0f);
  scene.ride.segmentSpeeds[2] = stationSpeed(10.0f);
  scene.trackRecord->station.stationKind = 2;
  EXPECT_TRUE(trackFrame(1, 600.0f).empty());
  EXPECT_TRUE(stationFrame(600.0f).empty());
  EXPECT_EQ(scene.track.chainPhases[1], 0.0f);
  EXPECT_EQ(scene.track.stationTyrePhases[0], 0);
  scene.options.tyreDetail = 2;
  EXPECT_EQ(trackFrame(1, 600.0f).size(), 4u);
}

TEST_F(Rs2Bodies, PlainStationTurnsItsPairsByTheSegmentsAngle) {
  scene.trackRecord->station.stationKind = 0;
  setTyres(2, 6);
  scene.ride.segmentSpeeds[2] = pairSpeed(7.0f);
  const std::vector<Turn> got = stationFrame();
  ASSERT_EQ(got.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i][0], i % 2 == 0 ? -7.0f : 7.0f, 1e-4) << i;
  EXPECT_NEAR(scene.track.chainPhases[2], 7.0f, 1e-4);
}

TEST_F(Rs2Bodies, MovingStationSplitsThePairsBetweenTheTwoPhases) {
  scene.trackRecord->station.stationKind = 1;
  setTyres(2, 8);  // four pairs: two by the first phase, two by the second
  scene.track.stationTyrePhases[1] = 50;
  scene.ride.segmentSpeeds[2] = stationSpeed(10.4f);
  std::vector<Turn> got = stationFrame();
  // Mirror flag 0: only the first phase moves, in whole degrees.
  EXPECT_EQ(scene.track.stationTyrePhases[0], 10);
  EXPECT_EQ(scene.track.stationTyrePhases[1], 50);
  ASSERT_EQ(got.size(), 8u);
  const float expected[] = {-10, 10, -10, 10, 50, -50, 50, -50};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i][0], expected[i]) << i;

  // Mirror flag 1: the second phase moves and the first keeps its angle.
  scene.ride.mirrorFlag = 1;
  stationFrame();
  EXPECT_EQ(scene.track.stationTyrePhases[0], 10);
  EXPECT_EQ(scene.track.stationTyrePhases[1], 60);
  EXPECT_EQ(scene.track.chainPhases[2], 0.0f);
}

TEST_F(Rs2Bodies, SinglePairOfAMovingStationTurnsWithTheSecondPhase) {
  for (int kind : {1, 2, 3}) {
    scene.trackRecord->station.stationKind = kind;
    setTyres(2, 2);
    scene.track.stationTyrePhases[0] = 30;
    scene.track.stationTyrePhases[1] = 70;
    scene.ride.segmentSpeeds[2] = 0.0f;
    const std::vector<Turn> got = stationFrame();
    ASSERT_EQ(got.size(), 2u) << kind;
    EXPECT_EQ(got[0][0], 70.0f) << kind;
    EXPECT_EQ(got[1][0], -70.0f) << kind;
  }
}

TEST_F(Rs2Bodies, HighDriveTyresStoreTwoMatricesPerPairBelowTheRails) {
  // 200 points: samples at 0, 40, 80, 120, 160; tyres at phases 0 of two.
  SegmentRecord& record = scene.setSegment(1, railtest::straightPoints(200));
  record.type = 3;
  stylePlaces().beginSegment(scene.track, 1);
  scene.track.modelPhase = 0;
  stylePlaces().drawDriveWheelsHigh(scene.track, scene.points(1), scene.count(1));
  ASSERT_NE(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 6);
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
  EXPECT_EQ(scene.track.tyreModes[1], kTyreModeDrive);
  const float z[] = {0, 80, 160};
  for (int p = 0; p < 3; ++p) {
    for (int side = 0; side < 2; ++side) {
      const float* m = scene.track.tyreMatrices[1][2 * p + side].data();
      EXPECT_NEAR(m[12], side == 0 ? -0.95f : 0.95f, 1e-5) << p;
      EXPECT_NEAR(m[13], -0.425f, 1e-5) << p;
      EXPECT_NEAR(m[14], z[p] + 1.55f, 1e-4) << p;
    }
  }
  scene.ride.segmentSpeeds[1] = pairSpeed(5.0f);
  EXPECT_EQ(trackFrame(1).size(), 6u);

  // Lift tyres: the same pairs in tyre mode 1.
  stylePlaces().drawLiftWheelsHigh(scene.track, scene.points(1), scene.count(1));
  EXPECT_EQ(scene.track.tyreModes[1], kTyreModeLift);
  EXPECT_EQ(scene.track.tyrePairCounts[1] % 2, 0);
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
}

TEST_F(Rs2Bodies, NoStationOrMatrixDrawsNoMovingPiece) {
  scene.trackRecord->station.stationKind = 1;
  scene.ride.stationMatrix = nullptr;
  setTyres(2, 2);
  stationFrame();  // nothing to read under a missing matrix
  scene.trackRecord->stationIndex = 600;
  EXPECT_TRUE(stationFrame().empty());
  scene.trackRecord->stationIndex = -2;
  EXPECT_TRUE(stationFrame().empty());
}

}  // namespace
