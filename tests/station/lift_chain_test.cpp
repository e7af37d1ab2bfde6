// Chain strip, trough, lift motors, run detection and the return housing.

#include <gtest/gtest.h>

#include "engine/track/lift_chain.h"
#include "engine/track/pipeline.h"
#include "station_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;
using railtest::RailsScene;

// Fixture whose tests each build straight lift segments of type 6 and kind 0 on an otherwise plain
// scene, draw one segment piece and inspect the primitives the recorder captured.
class LiftChain : public ::testing::Test {
 protected:
  // Moves the station and shifted indices to -100 so that no segment index in these tests counts
  // as a station or a shifted segment.
  void SetUp() override { stationtest::noSpecialSegments(scene_); }

  // A straight chain-lift segment `s` of `count` points starting at z = zStart.
  SegmentRecord& liftSegment(int s, int count, float zStart = 0.0f) {
    auto points = railtest::straightPoints(count);
    // Shifting z lets a segment continue where the previous one ended, as the multi-segment tests
    // do with zStart 89, 199 and 298.
    for (TrackPoint& p : points) p.position.z += zStart;
    SegmentRecord& record = scene_.setSegment(s, std::move(points));
    record.type = 6;
    record.kind = 0;
    return record;
  }

  std::vector<Primitive> draw(const SegmentPiece& piece, int s) {
    // Clearing the recorder first makes drawnPrimitives return only what this piece emits, and
    // currentSegment tells the piece which segment it is drawing as.
    glrec::Recorder::instance().clearCalls();
    scene_.track.currentSegment = s;
    piece(scene_.track, scene_.points(s), scene_.count(s));
    return railtest::drawnPrimitives();
  }

  RailsScene scene_;
};

// For 400 points the expected samples fall every 40 points plus the last point 399, so there are
// eleven pairs; V starts at 10 and drops by 10 per sample, giving -90 at the last pair.
TEST_F(LiftChain, ChainStripEmitsEverySampleWithFallingV) {
  liftSegment(1, 400);
  const auto drawn = draw(stylePlaces().drawChainStrip, 1);
  ASSERT_EQ(drawn.size(), 1u);
  const Primitive& strip = drawn[0];
  EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  EXPECT_TRUE(strip.textured);
  ASSERT_EQ(strip.vertices.size(), 22u);  // point 0 and ten samples
  const int zs[] = {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 399};
  for (int k = 0; k < 11; ++k) {
    const auto& a = strip.vertices[2 * k];
    const auto& b = strip.vertices[2 * k + 1];
    EXPECT_FLOAT_EQ(a.object[2], zs[k]);
    EXPECT_FLOAT_EQ(a.object[0], 0.075f);
    EXPECT_FLOAT_EQ(b.object[0], -0.425f);
    EXPECT_FLOAT_EQ(a.object[1], 0.45f);
    EXPECT_FLOAT_EQ(a.texCoord[0], 0.0f);
    EXPECT_FLOAT_EQ(b.texCoord[0], 1.0f);
    EXPECT_FLOAT_EQ(a.texCoord[1], 10.0f - 10.0f * k);
  }
  // The strip is textured, but the piece must leave GL_TEXTURE_2D disabled afterwards.
  EXPECT_FALSE(glrec::Recorder::instance().isEnabled(GL_TEXTURE_2D));
}

// Worked cases: 100 points gives samples 0, 50 and the last point 99; 101 points gives 0, 34, 67,
// 100; 20 points still records one primitive but with no vertices.
TEST_F(LiftChain, SampleCountsAtTheRemainderEdges) {
  // 100 points: a remainder of exactly 20 adds no sample; 101 points: three.
  const struct {
    int count;
    std::vector<int> zs;
  } cases[] = {{100, {0, 50, 99}}, {101, {0, 34, 67, 100}}, {20, {}}};
  for (const auto& c : cases) {
    liftSegment(1, c.count);
    const auto drawn = draw(stylePlaces().drawChainStrip, 1);
    ASSERT_EQ(drawn.size(), 1u) << c.count;
    ASSERT_EQ(drawn[0].vertices.size(), 2 * c.zs.size()) << c.count;
    // Only the first vertex of each pair is checked here, because the pair's x, height and U
    // values are already covered by the previous test.
    for (std::size_t k = 0; k < c.zs.size(); ++k) EXPECT_FLOAT_EQ(drawn[0].vertices[2 * k].object[2], c.zs[k]);
  }
}

// Unlike the chain strip, each trough strip keeps only points 0, 40 and 399 of the 400, yet V
// still runs on the chain's per-sample scale, as the checks below show.
TEST_F(LiftChain, TroughSkipsStraightSamplesButKeepsTheLedgeScale) {
  scene_.setSegmentCount(3);
  liftSegment(1, 400);
  // Segment 2 not being a lift makes segment 1 the end of the run.
  scene_.segment(2).type = 0;  // the next segment is no lift
  const auto high = draw(stylePlaces().drawLiftMechanismHigh, 1);
  // Six strips and no motor triangles, because this fixture loads no models.
  ASSERT_EQ(high.size(), 6u);  // no motor models loaded
  for (const Primitive& strip : high) {
    ASSERT_EQ(strip.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(strip.vertices[0].object[2], 0.0f);
    EXPECT_FLOAT_EQ(strip.vertices[2].object[2], 40.0f);
    EXPECT_FLOAT_EQ(strip.vertices[4].object[2], 399.0f);
  }
  // Strip 1 emits Q (y 0) before P (y 0.25); the ledge P (x 0.45, U 0) first.
  EXPECT_FLOAT_EQ(high[0].vertices[0].object[1], 0.0f);
  EXPECT_FLOAT_EQ(high[0].vertices[1].object[1], 0.25f);
  EXPECT_FALSE(high[0].textured);
  EXPECT_TRUE(high[1].textured);
  EXPECT_FLOAT_EQ(high[1].vertices[0].object[0], 0.45f);
  EXPECT_FLOAT_EQ(high[1].vertices[0].texCoord[0], 0.0f);
  EXPECT_FLOAT_EQ(high[1].vertices[1].texCoord[0], 1.0f);
  // V values 10, 0 and -90 at z 0, 40 and 399 are the chain strip's values for samples 0, 1 and
  // 10, so the skipped samples still advance V.
  EXPECT_FLOAT_EQ(high[1].vertices[0].texCoord[1], 10.0f);
  EXPECT_FLOAT_EQ(high[1].vertices[2].texCoord[1], 0.0f);
  EXPECT_FLOAT_EQ(high[1].vertices[4].texCoord[1], -90.0f);
  EXPECT_FALSE(high[2].textured);
  EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
  // The low-detail form draws four strips for the same segment.
  EXPECT_EQ(draw(stylePlaces().drawLiftMechanismLow, 1).size(), 4u);
}

// Fixture that loads two marker models as LiftMotorStart (marker 0) and LiftMotorEnd (marker 1),
// so each motor drawn can be identified.
class LiftMotors : public LiftChain {
 protected:
  void SetUp() override {
    LiftChain::SetUp();
    models_ = std::make_unique<stationtest::MarkedModels>(
        scene_, std::vector<ModelRole>{ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd});
  }
  void TearDown() override {
    // The engine is shut down while the model table and its files still exist; only then are they
    // removed.
    dShutDown();
    models_.reset();
  }
  // (marker, z) of each motor drawn.
  std::vector<std::pair<int, int>> motors(const std::vector<Primitive>& drawn) {
    std::vector<std::pair<int, int>> out;
    for (const Primitive& p : drawn) {
      const int m = stationtest::MarkedModels::marker(p);
      // Triangles that are not marker models give -1 and are skipped; the z of the first corner is
      // rounded to name the point the motor stands at.
      if (m >= 0) out.push_back({m, static_cast<int>(std::lround(p.vertices[0].object[2]))});
    }
    return out;
  }
  std::unique_ptr<stationtest::MarkedModels> models_;
};

TEST_F(LiftMotors, OneSegmentRunGetsBothMotorsAndAHousing) {
  scene_.setSegmentCount(3);
  liftSegment(1, 200);
  scene_.track.liftRunOpen = 0;
  // beginSegment runs before the draw, as a per-segment setup step.
  stylePlaces().beginSegment(scene_.track, 1);
  const auto drawn = draw(stylePlaces().drawLiftMechanismHigh, 1);
  using Motors = std::vector<std::pair<int, int>>;
  // For 200 points the start motor stands at z 80 and the end motor at z 160.
  EXPECT_EQ(motors(drawn), (Motors{{0, 80}, {1, 160}}));
  // Drawing leaves the run closed but records segment 1 as the last lift segment.
  EXPECT_EQ(scene_.track.liftRunOpen, 0);
  EXPECT_EQ(scene_.track.lastLiftSegment, 1);

  // measureLiftRun returns the run length in segments, opens the run and fills in the start and
  // end points that drawReturnHousing uses below.
  EXPECT_EQ(measureLiftRun(scene_.track, 1), 1);
  EXPECT_EQ(scene_.track.liftRunOpen, 1);
  EXPECT_EQ(scene_.track.liftRunEndKnown, 1);
  EXPECT_FLOAT_EQ(scene_.track.liftRunStart.y, -5.5f);
  EXPECT_FLOAT_EQ(scene_.track.liftRunStart.z, 84.0f);
  EXPECT_FLOAT_EQ(scene_.track.liftRunEnd.y, -4.0f);
  EXPECT_FLOAT_EQ(scene_.track.liftRunEnd.z, 161.0f);

  // Clearing here keeps the trough strips out of the housing check.
  glrec::Recorder::instance().clearCalls();
  drawReturnHousing(scene_.track);
  const auto housing = railtest::drawnPrimitives();
  ASSERT_EQ(housing.size(), 1u);
  ASSERT_EQ(housing[0].vertices.size(), 24u);
  // The top face first, 0.25 above the start-to-end line.
  EXPECT_NEAR(housing[0].vertices[0].object[1], -5.5f + 0.25f, 1e-3);
  EXPECT_NEAR(housing[0].vertices[0].object[2], 84.0f, 1e-2);
}

// With only 90 points the start motor moves to the last point, 89. No end motor is drawn because
// the run continues into segment 2.
TEST_F(LiftMotors, ShortFirstSegmentMotorAtItsLastPointAndNoEndSegment) {
  scene_.setSegmentCount(3);
  liftSegment(1, 90);
  liftSegment(2, 200, 89);  // the run reaches the last segment: no end segment
  stylePlaces().beginSegment(scene_.track, 1);
  scene_.track.lastLiftSegment = 77;
  const auto drawn = draw(stylePlaces().drawLiftMechanismHigh, 1);
  EXPECT_EQ(motors(drawn), (std::vector<std::pair<int, int>>{{0, 89}}));
  // The preset 77 stays, so this draw does not set lastLiftSegment when the run does not end in
  // this segment.
  EXPECT_EQ(scene_.track.lastLiftSegment, 77);
  EXPECT_EQ(measureLiftRun(scene_.track, 1), 2);
  // The run reaches the last segment, so no end point is known.
  EXPECT_EQ(scene_.track.liftRunEndKnown, 0);
}

// Segment 2 has only 40 points, so the run's end is placed in segment 1, at the same z 161 as a
// one-segment run of 200 points.
TEST_F(LiftMotors, ShortLastSegmentHandsTheEndToTheSegmentBefore) {
  scene_.setSegmentCount(4);
  liftSegment(1, 200);
  liftSegment(2, 40, 199);
  scene_.segment(3).type = 0;
  findLiftRunEnd(scene_.track, 1);
  EXPECT_EQ(scene_.track.lastLiftSegment, 1);
  EXPECT_EQ(measureLiftRun(scene_.track, 1), 2);  // the scan resumes after segment 2
  EXPECT_EQ(scene_.track.liftRunEndKnown, 1);
  EXPECT_FLOAT_EQ(scene_.track.liftRunEnd.z, 161.0f);
}

TEST_F(LiftMotors, RebuildPutsEveryHousingInTheExtraList) {
  // Two runs separated by a tyre lift: two housings.
  scene_.setSegmentCount(5);
  liftSegment(1, 200);
  // Kind 1 marks segment 2 as a tyre lift, which splits segments 1 and 3 into two separate runs.
  liftSegment(2, 100, 199).kind = 1;
  liftSegment(3, 200, 298);
  scene_.segment(4).type = 0;
  scene_.setSegment(4, railtest::straightPoints(60));
  stylePlaces().rebuild(scene_.track);
  const auto extra = stationtest::listPrimitives(scene_.track.extraList);
  ASSERT_EQ(extra.size(), 2u);
  EXPECT_EQ(extra[0].vertices.size(), 24u);
  // The second housing starts 84 into segment 3, whose points begin at z 298, matching the
  // one-segment run's start offset.
  EXPECT_NEAR(extra[1].vertices[0].object[2], 298.0f + 84.0f, 1e-2);
  // Only chain segments get a chain list; the tyre-lift segment 2 gets none.
  EXPECT_NE(scene_.track.chainLists[1], kNoList);
  EXPECT_EQ(scene_.track.chainLists[2], kNoList);
}

}  // namespace
