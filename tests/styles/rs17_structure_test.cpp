// rs17's tie spine (tie and plate rhythm at each level), its low chain
// trough and its rolling station, drawn on straight test tracks.

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "engine/track/lift_chain.h"
#include "engine/track/pipeline.h"
#include "engine/track/station.h"
#include "rs17_scene.h"

namespace {

using namespace rs17test;
using engine::TrackPoint;

class TieSpine : public Rs17Scene {
 protected:
  TieSpine() {
    scene.setSegmentCount(6);
    for (int s = 1; s < 6; ++s) segment(s, 100, 0, 99.0f * static_cast<float>(s - 1));
  }

  // rs17's structure pieces of structure style 0, as its table binds them.
  static const engine::StructurePieces& pieces() { return engine::stylePlaces().structure[0]; }
  void high(int s) { pieces().high(scene.track, scene.points(s), scene.count(s)); }
  void medium(int s) { pieces().medium(scene.track, scene.points(s), scene.count(s)); }
  void low(int s) { pieces().low(scene.track, scene.points(s), scene.count(s)); }

  // The spine's strips (sides from their vertex count) and their centre height.
  std::vector<Primitive> strips() const { return structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP); }
};

TEST_F(TieSpine, HighListTiesAndPlatesEverySeventhStepAcrossSegments) {
  scene.options.supportDetail = 1;
  scene.track.highPlateCount = 0;
  std::vector<structuretest::PlacedModel> plates;
  for (int s = 1; s <= 4; ++s) {
    begin(s);
    high(s);
    const auto models = placedModels();
    // A segment of 100 points: one tie, on its last point, in the end shade.
    ASSERT_GE(models.size(), 1u);
    EXPECT_EQ(models[0].marker, kHighTieMark);
    expectNear(models[0].origin, {0, 0, 99.0f * static_cast<float>(s - 1) + 99.0f});
    EXPECT_NEAR(models[0].colour[0], 0.4, 1e-6);
    for (const auto& m : models)
      if (m.marker == kPlateMark) plates.push_back(m);
    // The spine: five sides (12 vertices a strip), 2 below.
    const auto tube = strips();
    ASSERT_FALSE(tube.empty());
    EXPECT_EQ(tube[0].vertices.size(), 12u);
  }
  // Two plate steps per segment (points 0 and 99): the seventh step is the
  // first of segment 4.
  ASSERT_EQ(plates.size(), 1u);
  expectNear(plates[0].origin, {0, 0, 297});
  EXPECT_EQ(scene.track.highPlateCount, 1);
  EXPECT_EQ(scene.track.mediumPlateCount, 0);

  // Support detail 0: no plate walk, the counter stands.
  scene.options.supportDetail = 0;
  begin(5);
  high(5);
  EXPECT_EQ(markers(), std::vector<int>{kHighTieMark});
  EXPECT_EQ(scene.track.highPlateCount, 1);
}

TEST_F(TieSpine, MediumPlatesFromSupportDetailTwoOnASparserWalk) {
  scene.options.supportDetail = 1;
  begin(1);
  medium(1);
  EXPECT_EQ(markers(), std::vector<int>{kLowTieMark});
  EXPECT_EQ(scene.track.mediumPlateCount, 0);
  EXPECT_EQ(strips()[0].vertices.size(), 10u);

  // Detail 2: base 160 on 100 points is one step of 100: positions 0 and 100.
  scene.options.supportDetail = 2;
  scene.track.mediumPlateCount = 5;
  begin(1);
  medium(1);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[1].marker, kPlateMark);
  expectNear(models[1].origin, {0, 0, 99});
  EXPECT_EQ(scene.track.mediumPlateCount, 0);
  EXPECT_EQ(scene.track.highPlateCount, 0);
}

TEST_F(TieSpine, LowTubeByTheSupportDetail) {
  segment(1, 400);
  scene.options.supportDetail = 0;
  begin(1);
  low(1);
  EXPECT_TRUE(placedModels().empty());
  auto tube = strips();
  ASSERT_FALSE(tube.empty());
  EXPECT_EQ(tube[0].vertices.size(), 8u);  // three sides
  // The tube's first ring lies around (0, -2, 0) with radius 0.8.
  EXPECT_NEAR(at(tube[0].vertices[0]).y, -2.0f + 0.8f, 1e-4);

  // Detail 1: ties at the step of base 160 (400 points: n 2 (remainder 80 is
  // not above 80), step 200: points 200 and 399).
  scene.options.supportDetail = 1;
  begin(1);
  low(1);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 2u);
  expectNear(models[0].origin, {0, 0, 200});
  expectNear(models[1].origin, {0, 0, 399});
}

TEST_F(TieSpine, ShortAndEmptySegments) {
  scene.options.supportDetail = 2;
  // 40 points: no tie; the plate walk still counts its one step at point 0.
  segment(1, 40);
  scene.track.highPlateCount = 6;
  begin(1);
  high(1);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].marker, kPlateMark);
  expectNear(models[0].origin, {0, 0, 0});
  EXPECT_EQ(scene.track.highPlateCount, 0);

  // No points: nothing drawn, nothing read, the counters stand.
  scene.track.highPlateCount = 3;
  glrec::Recorder::instance().clearCalls();
  pieces().high(scene.track, scene.points(1), 0);
  pieces().medium(scene.track, nullptr, 10);
  pieces().low(scene.track, scene.points(1), -5);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.track.highPlateCount, 3);
}

TEST_F(TieSpine, LowTroughInFloatShadesBelowTheTrack) {
  segment(1, 200, 6);
  scene.options.liftDetail = 1;
  begin(1);
  engine::stylePlaces().drawLiftMechanismLow(scene.track, scene.points(1), scene.count(1));
  const auto& calls = glrec::Recorder::instance().calls();
  EXPECT_EQ(glrec::countOf(calls, glrec::Fn::glColor3b), 0u);
  EXPECT_GT(glrec::countOf(calls, glrec::Fn::glColor3f), 0u);
  const auto tube = strips();
  ASSERT_EQ(tube.size(), 4u);
  // Strip 1 from 0.5 to 1.5 below, the walls from 0.25 to 1.75 below.
  float lowest = 0, highest = -10;
  for (const auto& v : tube[0].vertices) {
    lowest = std::min(lowest, static_cast<float>(v.object[1]));
    highest = std::max(highest, static_cast<float>(v.object[1]));
  }
  EXPECT_NEAR(highest, -0.5f, 1e-5);
  EXPECT_NEAR(lowest, -1.5f, 1e-5);
  // The float shade itself reaches GL: colour entry 2 of segment 1.
  EXPECT_NEAR(tube[1].vertices[0].color[0], 0.3, 1e-6);
  EXPECT_NEAR(tube[3].vertices[0].object[1], -0.25f, 1e-5);
}

// Sub-track k's points along +z at x = -k.
std::vector<TrackPoint> subTrackPoints(int k, int count) {
  auto points = railtest::straightPoints(count);
  for (TrackPoint& p : points) p.position.x = -static_cast<float>(k);
  return points;
}

class RollingStation : public Rs17Scene {
 protected:
  RollingStation() {
    scene.setSegmentCount(4);
    for (int s = 1; s < 4; ++s) segment(s, 60);
    scene.trackRecord->stationIndex = 1;  // segment 2
    engine::SegmentRecord& station = scene.segment(2);
    station.type = 1;
    station.kind = 1;  // drive tyres
    scene.trackRecord->station.stationKind = 2;
    engine::identityMatrix(matrix_);
    scene.ride.stationMatrix = &matrix_;
    scene.options.tyreDetail = 1;
    scene.options.supportDetail = 1;
    for (int k : {2, 3, 7, 8}) setSubTrack(k, 100);
    for (int k : {1, 6}) setSubTrack(k, 300);
    for (int k : {13, 14}) setSubTrack(k, 170);
  }

  void setSubTrack(int k, int count) {
    store_.push_back(subTrackPoints(k, count));
    engine::SegmentRecord& sub = scene.trackRecord->subTracks[k];
    sub.points = store_.back().data();
    sub.pointCount = count;
    sub.anchorPoint = railtest::straightPoints(1)[0];
    sub.anchorPoint.position = {-static_cast<float>(k), 0.0f, -10.0f};
  }

  std::vector<Primitive> list(engine::ListName name) const {
    return glrec::primitives(glrec::Recorder::instance().expandList(static_cast<GLuint>(name)));
  }

  engine::Matrix4 matrix_;
  std::vector<std::vector<TrackPoint>> store_;
};

TEST_F(RollingStation, OnlyTheStationTracksKeepTyresInBuildOrder) {
  engine::stylePlaces().rebuild(scene.track);
  // rs3's drive tyres: on each station track of 300 points four samples,
  // the first at phase -1, wheel bases at the second and fourth; the link
  // pieces carry no trackside pieces.
  ASSERT_NE(scene.track.tyreMatrices[2], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[2], 4);
  EXPECT_EQ(scene.track.tyreItemSizes[2], 1);
  const float xs[] = {-1, -1, -6, -6};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(scene.track.tyreMatrices[2][i][12], xs[i], 1e-4) << i;
  // Repeated dRender keeps exactly those.
  for (int i = 0; i < 3; ++i) engine::render(scene.track);
  EXPECT_EQ(scene.track.tyrePairCounts[2], 4);
}

TEST_F(RollingStation, PiecesInTheirOrderAtEachLevel) {
  engine::stylePlaces().rebuild(scene.track);
  // The ties of each piece stand on its sub-track (x = -k).
  auto pieceOrder = [&](engine::ListName name) {
    std::vector<int> order;
    for (const auto& m : models_.models(list(name))) {
      if (m.marker != kHighTieMark && m.marker != kLowTieMark) continue;
      const int k = static_cast<int>(std::lround(-m.origin.x));
      if (order.empty() || order.back() != k) order.push_back(k);
    }
    return order;
  };
  EXPECT_EQ(pieceOrder(scene.track.highLists[2]), (std::vector<int>{2, 3, 1, 7, 8, 6}));
  EXPECT_EQ(pieceOrder(scene.track.mediumLists[2]), (std::vector<int>{2, 3, 7, 8, 1, 6}));
  EXPECT_EQ(pieceOrder(scene.track.lowLists[2]), (std::vector<int>{2, 3, 7, 8, 1, 6}));
}

TEST_F(RollingStation, RollingSectionsOnASpineTubeWithFramesEvery80Points) {
  scene.track.highPlateCount = 4;
  engine::stylePlaces().buildStationListHigh(scene.track);
  EXPECT_EQ(scene.track.highPlateCount, 0);
  ASSERT_NE(scene.track.specialLists[engine::kRollingSectionSecond], engine::kNoList);
  const auto exit = list(scene.track.specialLists[engine::kRollingSectionSecond]);
  // Corner tubes at (2, 3), (2, -3), (-2, -3), (-2, 3): the first strip of
  // the first starts at the anchor point (x -14, z -10), ring point 0 on top.
  ASSERT_FALSE(exit.empty());
  expectNear(at(exit[0].vertices[0]), {-14.0f + 2.0f, 3.25f, -10.0f});
  // The spine tube: five-sided strips around the sub-track's own axis.
  int spineStrips = 0;
  for (const Primitive& p : exit)
    if (p.mode == GL_TRIANGLE_STRIP && p.vertices.size() == 12u) {
      ++spineStrips;
      EXPECT_NEAR(p.vertices[0].object[1], 0.8, 1e-4);
    }
  EXPECT_GT(spineStrips, 0);
  // Cross frames at points 0 and 80 (170 points: 0, 80, 160).
  std::vector<float> frames;
  for (const auto& m : models_.models(exit))
    if (m.marker == kFrameMark) frames.push_back(m.origin.z);
  EXPECT_EQ(frames, (std::vector<float>{0.0f, 80.0f, 160.0f}));
}

TEST_F(RollingStation, BoxedStationBuildsEveryPieceOnTheBoxBeam) {
  scene.segment(2).structureStyle = 1;
  engine::stylePlaces().rebuild(scene.track);
  // The box beam's GL_TRIANGLES batches (24 vertices per step) and no spine tube of 12.
  int beamSteps = 0, spineStrips = 0;
  for (const Primitive& p : list(scene.track.highLists[2])) {
    if (p.mode == GL_TRIANGLES && p.vertices.size() == 24u) ++beamSteps;
    if (p.mode == GL_TRIANGLE_STRIP && p.vertices.size() == 12u && p.vertices[0].object[1] < -1.0) ++spineStrips;
  }
  EXPECT_GT(beamSteps, 0);
  EXPECT_EQ(spineStrips, 0);
}

}  // namespace
