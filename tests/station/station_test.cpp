// Station and shifted-segment lists, the rolling section and the station body.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/track/pipeline.h"
#include "engine/track/rolling_section.h"
#include "engine/track/station.h"
#include "station_scene.h"

namespace {

using namespace engine;
using glrec::Fn;
using glrec::Primitive;

// Sub-track k's points along +z at x = -k, starting at z = 0.
std::vector<TrackPoint> subTrackPoints(int k, int count) {
  // Putting sub-track k at x -k lets a test tell from a vertex's x which record a list was built
  // from.
  auto points = railtest::straightPoints(count);
  for (TrackPoint& p : points) p.position.x = -static_cast<float>(k);
  return points;
}

// Fixture with four segments of 60 points in which segment 2 is the station, drawn under a station
// matrix that moves it 100 along x.
class Station : public ::testing::Test {
 protected:
  void SetUp() override {
    stationtest::noSpecialSegments(scene_);
    scene_.setSegmentCount(4);
    for (int s = 1; s < 4; ++s) scene_.setSegment(s, railtest::straightPoints(60));
    scene_.trackRecord->stationIndex = 1;  // segment 2
    SegmentRecord& station = scene_.segment(2);
    station.type = 1;
    station.kind = 7;  // the station track itself places no tyres
    station.walkwaySides = 3;
    identityMatrix(matrix_);
    // Element 12 is the x translation in OpenGL's column-major layout.
    matrix_[12] = 100.0f;
    scene_.ride.stationMatrix = &matrix_;
    scene_.options.tyreDetail = 1;
  }

  void setSubTrack(int k, int count) {
    // Each sub-track record points into store_'s vectors; when store_ grows, the inner vectors are
    // moved and keep their buffers, so earlier pointers stay valid.
    store_.push_back(subTrackPoints(k, count));
    SegmentRecord& sub = scene_.trackRecord->subTracks[k];
    sub.points = store_.back().data();
    sub.pointCount = count;
    sub.anchorPoint = railtest::straightPoints(1)[0];
    // The anchor lies 10 behind the first point at z 0, which lets
    // RollingSectionsStartAtTheirAnchorPoints find z -10 as its first vertex.
    sub.anchorPoint.position = {-static_cast<float>(k), 0.0f, -10.0f};
  }

  void setKind(int kind) { scene_.trackRecord->station.stationKind = kind; }

  railtest::RailsScene scene_;
  Matrix4 matrix_;
  std::vector<std::vector<TrackPoint>> store_;
};

// Kind 1 builds the two halves from sub-tracks 1 and 6 as special lists and gives the station slot
// 2 no high, medium or low list.
TEST_F(Station, SlidingHalvesOnlyInTheHighPass) {
  setKind(1);
  setSubTrack(1, 100);
  setSubTrack(6, 100);
  stylePlaces().rebuild(scene_.track);
  EXPECT_NE(scene_.track.specialLists[kSlidingStationFirst], kNoList);
  EXPECT_NE(scene_.track.specialLists[kSlidingStationSecond], kNoList);
  EXPECT_EQ(scene_.track.highLists[2], kNoList);
  EXPECT_EQ(scene_.track.mediumLists[2], kNoList);
  EXPECT_EQ(scene_.track.lowLists[2], kNoList);
  // The halves are drawn from their own records.
  const auto first = stationtest::listPrimitives(scene_.track.specialLists[kSlidingStationFirst]);
  ASSERT_FALSE(first.empty());
  // An x near -1 + 2 shows the first half came from sub-track 1; the second half's -6 + 2 points
  // to sub-track 6.
  EXPECT_NEAR(first[0].vertices[0].object[0], -1.0f + 2.0f, 0.3);
  const auto second = stationtest::listPrimitives(scene_.track.specialLists[kSlidingStationSecond]);
  ASSERT_FALSE(second.empty());
  EXPECT_NEAR(second[0].vertices[0].object[0], -6.0f + 2.0f, 0.3);

  // Drawn under the station matrix, each moved by its slide offset.
  scene_.ride.slideOffsets[0] = 3.0f;
  scene_.ride.slideOffsets[1] = -4.0f;
  glrec::Recorder::instance().clearCalls();
  // Each half is drawn after its own matrix multiply and a translation by its slide offset, first
  // half first.
  stylePlaces().renderStation(scene_.track, 0.0f);
  const auto& calls = glrec::Recorder::instance().calls();
  const auto translations = glrec::callsOf(calls, Fn::glTranslatef);
  ASSERT_EQ(translations.size(), 2u);
  EXPECT_FLOAT_EQ(translations[0]->floatArg(0), 3.0f);
  EXPECT_FLOAT_EQ(translations[1]->floatArg(0), -4.0f);
  EXPECT_EQ(glrec::countOf(calls, Fn::glMultMatrixf), 2u);
  const auto listCalls = glrec::callsOf(calls, Fn::glCallList);
  ASSERT_EQ(listCalls.size(), 2u);
  EXPECT_EQ(listCalls[0]->intArg(0), scene_.track.specialLists[kSlidingStationFirst]);
}

// Kind 2 fixture: sub-tracks 1 and 6 plus the link pieces 2, 3, 7 and 8 at 100 points each, and
// the two rolling sections 13 and 14 at 41 points.
class RollingStation : public Station {
 protected:
  void SetUp() override {
    Station::SetUp();
    setKind(2);
    for (int k : {1, 6}) setSubTrack(k, 100);
    for (int k : {2, 3, 7, 8}) setSubTrack(k, 100);
    for (int k : {13, 14}) setSubTrack(k, 41);
  }
};

TEST_F(RollingStation, HighListMergesTheDriveTyresOfEveryLinkPiece) {
  stylePlaces().rebuild(scene_.track);
  // Pieces 2, 3, 7 and 8 run on drive tyres (one wheel base each at 100
  // points); the station track places none.
  ASSERT_NE(scene_.track.tyreMatrices[2], nullptr);
  // Four pairs, one per link piece, with two matrices per pair.
  EXPECT_EQ(scene_.track.tyrePairCounts[2], 4);
  EXPECT_EQ(scene_.track.tyreItemSizes[2], 2);
  // In piece order: records 2, 3, 7, 8 at x = -2, -3, -7, -8 (the -x tyre 0.5 further out).
  const float xs[] = {-2, -3, -7, -8};
  // Index 2i is each pair's -x tyre, so its x translation is the piece's x minus 0.5.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(scene_.track.tyreMatrices[2][2 * i][12], xs[i] - 0.5f, 1e-4) << i;
  // Repeated dRender neither grows nor loses the station's tyres.
  for (int i = 0; i < 3; ++i) render(scene_.track);
  EXPECT_EQ(scene_.track.tyrePairCounts[2], 4);
  scene_.options.tyreDetail = 0;
  // With tyre detail 0 a render frees the station's tyre matrices and zeroes the count.
  render(scene_.track);
  EXPECT_EQ(scene_.track.tyrePairCounts[2], 0);
  EXPECT_EQ(scene_.track.tyreMatrices[2], nullptr);
}

TEST_F(RollingStation, RollingSectionsStartAtTheirAnchorPoints) {
  stylePlaces().rebuild(scene_.track);
  ASSERT_NE(scene_.track.specialLists[kRollingSectionFirst], kNoList);
  ASSERT_NE(scene_.track.specialLists[kRollingSectionSecond], kNoList);
  // The exit section is built from sub-track 14 (x -14 + 2) and the entry from 13.
  const auto exit = stationtest::listPrimitives(scene_.track.specialLists[kRollingSectionSecond]);
  // 41 points: rings at 0, 20, 40 and the closing ring at 40 for each of four
  // tubes; beam sections at 0, 40 and the closing one at 40.
  ASSERT_EQ(exit.size(), 16u + 3u);
  EXPECT_EQ(exit[0].vertices.size(), 14u);
  EXPECT_FLOAT_EQ(exit[0].vertices[0].object[2], -10.0f);  // the anchor point
  EXPECT_NEAR(exit[0].vertices[0].object[0], -14.0f + 2.0f, 1e-5);
  EXPECT_NEAR(exit[0].vertices[0].object[1], 2.25f, 1e-5);
  EXPECT_FLOAT_EQ(exit[0].vertices[1].object[2], 0.0f);
  // Each closing strip has both ends at z 40, so it has zero length.
  EXPECT_FLOAT_EQ(exit[3].vertices[0].object[2], 40.0f);  // zero-length closing strip
  EXPECT_FLOAT_EQ(exit[3].vertices[1].object[2], 40.0f);
  EXPECT_EQ(exit[16].vertices.size(), 10u);
  const auto entry = stationtest::listPrimitives(scene_.track.specialLists[kRollingSectionFirst]);
  EXPECT_NEAR(entry[0].vertices[0].object[0], -13.0f + 2.0f, 1e-5);
  // After rebuilding, the build state points at segment 3's anchor point.
  EXPECT_EQ(scene_.track.buildStatePoint, &scene_.trackRecord->segments[3].anchorPoint);
}

TEST_F(RollingStation, BodyTurnsEachSectionAboutItsPivot) {
  stylePlaces().rebuild(scene_.track);
  scene_.ride.rollAngles[0] = 30.0f;
  scene_.ride.rollAngles[1] = -45.0f;
  // Pivot flag 1 puts the pivot at y 2, while 0 and 7 both give y -2; the first section turns 30
  // degrees and the second -45, both about z.
  for (const auto& [flag, pivot] : {std::pair{1, 2.0f}, std::pair{0, -2.0f}, std::pair{7, -2.0f}}) {
    scene_.trackRecord->station.rollPivotFlag = flag;
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderStation(scene_.track, 0.0f);
    const auto& calls = glrec::Recorder::instance().calls();
    const auto rotations = glrec::callsOf(calls, Fn::glRotatef);
    const auto translations = glrec::callsOf(calls, Fn::glTranslatef);
    ASSERT_GE(rotations.size(), 2u);
    EXPECT_FLOAT_EQ(rotations[0]->floatArg(0), 30.0f);
    EXPECT_FLOAT_EQ(rotations[0]->floatArg(3), 1.0f);
    EXPECT_FLOAT_EQ(rotations[1]->floatArg(0), -45.0f);
    EXPECT_FLOAT_EQ(translations[0]->floatArg(1), pivot);
    const auto lists = glrec::callsOf(calls, Fn::glCallList);
    ASSERT_EQ(lists.size(), 3u);  // station, exit, entry (no tyre model is loaded)
    EXPECT_EQ(lists[1]->intArg(0), scene_.track.specialLists[kRollingSectionSecond]);
    EXPECT_EQ(lists[2]->intArg(0), scene_.track.specialLists[kRollingSectionFirst]);
  }
  // Without a station matrix the moving pieces are not drawn.
  scene_.ride.stationMatrix = nullptr;
  glrec::Recorder::instance().clearCalls();
  stylePlaces().renderStation(scene_.track, 0.0f);
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), Fn::glMultMatrixf), 8u);  // tyres only
}

TEST_F(Station, PlainStationTyrePhaseWrapsAndTyreDetailGatesTheTyres) {
  setKind(0);
  setSubTrack(1, 100);
  scene_.segment(2).kind = 1;  // drive tyres on the station track
  stylePlaces().rebuild(scene_.track);
  ASSERT_EQ(scene_.track.tyrePairCounts[2], 1);
  scene_.host.frameTime = 1.0;
  // The speed is scaled by this factor so that, with a frame time of 1, the phase moves by exactly
  // 5 units and then -2.
  const float perUnit = 180.0f * 0.42442572f;
  scene_.ride.segmentSpeeds[2] = 5.0f / perUnit;
  scene_.track.chainPhases[2] = 359.0f;
  stylePlaces().renderStation(scene_.track, 0.0f);
  // 359 + 5 = 364 wraps to 4; below, -359 - 2 = -361 wraps to -1.
  EXPECT_NEAR(scene_.track.chainPhases[2], 4.0f, 1e-3);
  scene_.ride.segmentSpeeds[2] = -2.0f / perUnit;
  scene_.track.chainPhases[2] = -359.0f;
  stylePlaces().renderStation(scene_.track, 0.0f);
  EXPECT_NEAR(scene_.track.chainPhases[2], -1.0f, 1e-3);

  // Tyre detail 1: level 0 only; 2: levels 0 and 1; 0: never.
  scene_.ride.segmentSpeeds[2] = 0.0f;
  scene_.options.detailDistance = 10;
  const struct {
    int detail;
    float distance;
    std::size_t tyres;
  } cases[] = {{1, 0.0f, 2}, {1, 600.0f, 0}, {2, 600.0f, 2}, {2, 2000.0f, 0}, {0, 0.0f, 0}, {5, 0.0f, 0}};
  for (const auto& c : cases) {
    scene_.options.tyreDetail = c.detail;
    glrec::Recorder::instance().clearCalls();
    stylePlaces().renderStation(scene_.track, c.distance);
    EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), Fn::glRotatef), c.tyres) << c.detail;
  }
}

// Kind 3 uses sub-tracks 11 and 1, and its high list is drawn even at distance 5000 with a detail
// distance of 10.
TEST_F(Station, TwoPartStationDrawsItsHighListAtEveryDistance) {
  setKind(3);
  setSubTrack(11, 100);
  setSubTrack(1, 100);
  stylePlaces().rebuild(scene_.track);
  ASSERT_NE(scene_.track.highLists[2], kNoList);
  scene_.options.detailDistance = 10;
  glrec::Recorder::instance().clearCalls();
  stylePlaces().renderStation(scene_.track, 5000.0f);
  const auto lists = glrec::callsOf(glrec::Recorder::instance().calls(), Fn::glCallList);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->intArg(0), scene_.track.highLists[2]);
}

TEST_F(Station, ShiftedListsLandInTheShiftedIndexSlots) {
  scene_.trackRecord->stationIndex = -100;
  // Sub-track 15 is built for the diverted segment 3, but its lists go into slot 1, so slot 3
  // stays empty.
  scene_.ride.shiftedSegment = 2;        // segment 3 is diverted
  scene_.trackRecord->shiftedIndex = 0;  // its lists land in segment 1's slots
  setSubTrack(15, 100);
  stylePlaces().rebuild(scene_.track);
  EXPECT_EQ(scene_.track.highLists[3], kNoList);
  EXPECT_EQ(scene_.track.lowLists[3], kNoList);
  const auto drawn = stationtest::listPrimitives(scene_.track.highLists[1]);
  ASSERT_FALSE(drawn.empty());
  EXPECT_NEAR(drawn[0].vertices[0].object[0], -15.0f + 2.0f, 0.3);
  EXPECT_EQ(scene_.track.pieceKind, kPieceDriveTyres);
}

// Kind 9 builds and draws nothing; the index loop then checks that out-of-range station and
// shifted indices, from negative to 1 << 30, build and render without failing.
TEST_F(Station, OutOfRangeIndicesAndKindsBuildAndDrawNothing) {
  setSubTrack(1, 100);
  setKind(9);
  stylePlaces().rebuild(scene_.track);
  EXPECT_EQ(scene_.track.highLists[2], kNoList);
  glrec::Recorder::instance().clearCalls();
  stylePlaces().renderStation(scene_.track, 0.0f);
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), Fn::glCallList), 0u);
  setKind(0);
  for (int index : {-7, 3, 499, 1 << 30}) {
    scene_.trackRecord->stationIndex = index;
    scene_.trackRecord->shiftedIndex = index;
    scene_.ride.shiftedSegment = index;
    stylePlaces().rebuild(scene_.track);
    render(scene_.track);
    stylePlaces().renderStation(scene_.track, 0.0f);
  }
}

}  // namespace
