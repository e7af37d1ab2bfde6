// The common station body: single drive tyres turning about x with the chain
// phase (plain station) or the two station tyre phases (moving stations), and
// tyre pairs that turn on every station kind.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/track/pipeline.h"
#include "station_scene.h"
#include "styles/rs15/places.h"

namespace {

using namespace engine;
using glrec::Fn;

class CommonStation : public ::testing::Test {
 protected:
  void SetUp() override {
    stationtest::noSpecialSegments(scene_);
    scene_.setSegmentCount(4);
    for (int s = 1; s < 4; ++s) scene_.setSegment(s, railtest::straightPoints(60));
    scene_.trackRecord->stationIndex = 1;  // segment 2
    scene_.segment(2).type = 1;
    identityMatrix(matrix_);
    scene_.ride.stationMatrix = &matrix_;
    scene_.options.tyreDetail = 1;
    scene_.host.frameTime = 1.0;
    railtest::testStyle().places = rs15::places();
  }

  // `items` tyre items of `size` matrices on the station segment.
  void setTyres(int items, int size, int mode) {
    scene_.track.freeTyreMatrices(2);
    auto* matrices = static_cast<Matrix4*>(std::malloc(sizeof(Matrix4) * items * size));
    for (int i = 0; i < items * size; ++i) identityMatrix(matrices[i]);
    scene_.track.tyreMatrices[2] = matrices;
    scene_.track.tyrePairCounts[2] = items;
    scene_.track.tyreItemSizes[2] = size;
    scene_.track.tyreModes[2] = mode;
  }

  // Speed that turns a single tyre by `degrees` in one second.
  static float singleSpeed(float degrees) { return degrees / (180.0f * 0.25465542f); }

  // (angle, x, y) of each tyre's glRotatef of one frame (not the rolling
  // sections' turns about z).
  std::vector<std::array<float, 3>> frame(float distance = 0.0f) {
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderStation(scene_.track, distance);
    std::vector<std::array<float, 3>> out;
    for (const glrec::Call* c : glrec::callsOf(glrec::Recorder::instance().calls(), Fn::glRotatef))
      if (c->floatArg(3) == 0.0f) out.push_back({c->floatArg(0), c->floatArg(1), c->floatArg(2)});
    return out;
  }

  railtest::RailsScene scene_;
  Matrix4 matrix_;
};

TEST_F(CommonStation, MovingStationTurnsTheMirrorFlagsPhaseInWholeDegrees) {
  scene_.trackRecord->station.stationKind = 2;
  setTyres(4, 1, kTyreModeDrive);
  scene_.ride.segmentSpeeds[2] = singleSpeed(10.4f);
  for (int expected : {10, 20, 30}) {
    const auto turns = frame();
    ASSERT_EQ(turns.size(), 4u);
    EXPECT_EQ(scene_.track.stationTyrePhases[0], expected);
    EXPECT_EQ(scene_.track.stationTyrePhases[1], 0);
    EXPECT_EQ(turns[0], (std::array<float, 3>{static_cast<float>(expected), 1, 0}));
    EXPECT_EQ(turns[1][0], static_cast<float>(expected));
    EXPECT_EQ(turns[2][0], 0.0f);  // the second half stands
    EXPECT_EQ(turns[3][0], 0.0f);
  }
  EXPECT_FLOAT_EQ(scene_.track.chainPhases[2], 0.0f);
  scene_.track.stationTyrePhases[0] = 350;
  frame();
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 360);  // 360 stays
  frame();
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 10);   // 370 wraps

  // Mirror flag set: the second phase turns, backwards for a negative speed,
  // halves rounded away from zero.
  scene_.ride.mirrorFlag = 1;
  scene_.ride.segmentSpeeds[2] = singleSpeed(-2.5f);
  const auto turns = frame();
  EXPECT_EQ(scene_.track.stationTyrePhases[1], -3);
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 10);
  EXPECT_EQ(turns[3][0], -3.0f);
  scene_.track.stationTyrePhases[1] = -358;
  frame();
  EXPECT_EQ(scene_.track.stationTyrePhases[1], -1);
}

TEST_F(CommonStation, OddItemCountGivesTheSecondPhaseTheLargerHalf) {
  for (int kind : {1, 3}) {
    scene_.trackRecord->station.stationKind = kind;
    setTyres(5, 1, kTyreModeDrive);
    scene_.track.stationTyrePhases[0] = 40;
    scene_.track.stationTyrePhases[1] = 70;
    scene_.ride.segmentSpeeds[2] = 0.0f;
    const auto turns = frame();
    ASSERT_EQ(turns.size(), 5u) << kind;
    const float expected[] = {40, 40, 70, 70, 70};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(turns[i][0], expected[i]) << kind << " " << i;
  }
}

TEST_F(CommonStation, PlainStationAdvancesTheChainPhaseWithoutRounding) {
  scene_.trackRecord->station.stationKind = 0;
  setTyres(3, 1, kTyreModeDrive);
  scene_.ride.segmentSpeeds[2] = singleSpeed(10.4f);
  scene_.track.chainPhases[2] = 355.0f;
  const auto turns = frame();
  EXPECT_NEAR(scene_.track.chainPhases[2], 5.4f, 1e-3);
  ASSERT_EQ(turns.size(), 3u);
  for (const auto& t : turns) {
    EXPECT_NEAR(t[0], 5.4f, 1e-3);
    EXPECT_EQ(t[1], 1.0f);
  }
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 0);
}

TEST_F(CommonStation, PairsTurnAboutYAndAdvanceOnMovingStationsToo) {
  scene_.trackRecord->station.stationKind = 1;
  setTyres(2, 2, kTyreModeLift);
  scene_.ride.segmentSpeeds[2] = 10.0f / (180.0f * 0.42442572f);
  const auto turns = frame();
  EXPECT_NEAR(scene_.track.chainPhases[2], 10.0f, 1e-3);
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_NEAR(turns[0][0], -10.0f, 1e-3);
  EXPECT_NEAR(turns[1][0], 10.0f, 1e-3);
  EXPECT_EQ(turns[0][2], 1.0f);
}

TEST_F(CommonStation, ItemsAreReadOnlyWithTheirOwnSizeAndTyreDetailGatesThem) {
  scene_.trackRecord->station.stationKind = 2;
  scene_.ride.segmentSpeeds[2] = singleSpeed(10.0f);
  // Pairs under drive mode, singles under lift mode, an unknown mode: nothing
  // drawn, no phase turned.
  const struct {
    int size, mode;
  } wrong[] = {{2, kTyreModeDrive}, {1, kTyreModeLift}, {1, 7}};
  for (const auto& w : wrong) {
    setTyres(3, w.size, w.mode);
    EXPECT_TRUE(frame().empty()) << w.size << " " << w.mode;
  }
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 0);
  EXPECT_FLOAT_EQ(scene_.track.chainPhases[2], 0.0f);

  setTyres(2, 1, kTyreModeDrive);
  scene_.options.detailDistance = 10;
  scene_.options.tyreDetail = 1;
  EXPECT_TRUE(frame(600.0f).empty());
  EXPECT_EQ(scene_.track.stationTyrePhases[0], 0) << "an undrawn tyre does not turn";
  scene_.options.tyreDetail = 2;
  EXPECT_EQ(frame(600.0f).size(), 2u);
}

// rs15 rolls its sections about a pivot 2 above or below the track; the
// styles with a pivot of 3 bind the same body with their own block.
TEST_F(CommonStation, RollingPivotOfTheBlock) {
  scene_.trackRecord->station.stationKind = 2;
  scene_.ride.rollAngles[0] = 30.0f;
  const rs15::StationBody pivotThree = rs15::commonStationBody(3.0f);
  for (float pivot : {2.0f, 3.0f}) {
    for (const auto& [flag, sign] : {std::pair{1, 1.0f}, std::pair{0, -1.0f}}) {
      scene_.trackRecord->station.rollPivotFlag = flag;
      glrec::Recorder::instance().clearCalls();
      if (pivot == 2.0f) {
        stylePlaces().renderStation(scene_.track, 0.0f);
      } else {
        rs15::renderStation(pivotThree, scene_.track, 0.0f);
      }
      const auto translations = glrec::callsOf(glrec::Recorder::instance().calls(), Fn::glTranslatef);
      ASSERT_EQ(translations.size(), 2u);
      EXPECT_FLOAT_EQ(translations[0]->floatArg(1), sign * pivot);
    }
  }
}

TEST_F(CommonStation, RollingStationMergesSingleTyresOfBothPaths) {
  // A rolling station whose link pieces run on rs15's single drive tyres.
  scene_.trackRecord->station.stationKind = 2;
  std::vector<std::vector<TrackPoint>> store;
  for (int k : {1, 2, 3, 6, 7, 8, 13, 14}) {
    store.push_back(railtest::straightPoints(k >= 13 ? 41 : 100));
    SegmentRecord& sub = scene_.trackRecord->subTracks[k];
    sub.points = store.back().data();
    sub.pointCount = static_cast<int>(store.back().size());
    sub.anchorPoint = store.back()[0];
  }
  stylePlaces().rebuild(scene_.track);
  ASSERT_NE(scene_.track.tyreMatrices[2], nullptr);
  EXPECT_EQ(scene_.track.tyreItemSizes[2], 1);
  EXPECT_EQ(scene_.track.tyrePairCounts[2], 4);
  scene_.ride.segmentSpeeds[2] = singleSpeed(20.0f);
  const auto turns = frame();
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_EQ(turns[0][0], 20.0f);
  EXPECT_EQ(turns[1][0], 20.0f);
  EXPECT_EQ(turns[2][0], 0.0f);
  EXPECT_EQ(turns[3][0], 0.0f);
}

TEST(CommonStationPhase, AdvanceStationTyrePhaseWrapsOnceAndSaturates) {
  const struct {
    int phase, degrees, expected;
  } cases[] = {{350, 10, 360}, {360, 10, 10}, {-355, -10, -5}, {0, -3, -3}, {-360, 0, -360},
               {2147483600, 2147483647, 2147483647}, {-2147483600, -2147483647, -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(rs15::advanceStationTyrePhase(c.phase, c.degrees), c.expected) << c.phase;
}

}  // namespace
