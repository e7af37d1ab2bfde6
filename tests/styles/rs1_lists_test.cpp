// rs1's segment, station and shifted-segment lists: the box spine in every
// list whatever a segment's structure style, the station passes of each
// station kind, and the supports of the lists and of dRender.

#include <GL/gl.h>

#include <cmath>

#include "rs1_scene.h"

namespace {

using namespace rs1test;
using engine::TrackPoint;

class Rs1Lists : public Rs1Scene {
 protected:
  Rs1Lists() {
    scene.setSegmentCount(4);
    for (int s = 1; s <= 3; ++s) segment(s, 100, 0, 99.0f * static_cast<float>(s - 1));
    scene.trackRecord->stationIndex = 1;  // station segment 2
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
    // Sub-track k: 200 points along +z at x = 10 k.
    for (int k = 1; k <= 15; ++k) {
      subTrackPoints_[k] = railtest::straightPoints(200);
      for (TrackPoint& p : subTrackPoints_[k]) p.position.x = 10.0f * static_cast<float>(k);
      scene.trackRecord->subTracks[k].points = subTrackPoints_[k].data();
      scene.trackRecord->subTracks[k].pointCount = 200;
    }
    scene.trackRecord->subTracks[13].pointCount = 0;  // no rolling sections drawn
    scene.trackRecord->subTracks[14].pointCount = 0;
  }

  void setStationKind(int kind) { scene.trackRecord->station.stationKind = kind; }

  // The sub-tracks whose spine a list draws, in drawing order (one entry per pass).
  std::vector<int> passes(engine::ListName list) const {
    std::vector<int> out;
    if (list == engine::kNoList) return out;
    const glrec::Recorder& gl = glrec::Recorder::instance();
    for (const Primitive& p : glrec::primitives(gl.expandList(static_cast<GLuint>(list)))) {
      if (p.mode != GL_TRIANGLES || p.vertices.size() != 24) continue;
      const int k = static_cast<int>(std::lround(at(p.vertices[0]).x / 10.0));
      if (out.empty() || out.back() != k) out.push_back(k);
    }
    return out;
  }

  // Box steps of a list (the spine's batches).
  std::size_t boxSteps(engine::ListName list) const {
    std::size_t n = 0;
    const glrec::Recorder& gl = glrec::Recorder::instance();
    for (const Primitive& p : glrec::primitives(gl.expandList(static_cast<GLuint>(list))))
      if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) ++n;
    return n;
  }

  const engine::StylePlaces& places() const { return railtest::testStyle().places; }

  void buildAll(int s) {
    places().buildSegmentListHigh(scene.track, s);
    places().buildSegmentListMedium(scene.track, s);
    places().buildSegmentListLow(scene.track, s);
  }

  std::vector<TrackPoint> subTrackPoints_[16];
};

TEST_F(Rs1Lists, StructureStyleNeverChangesThePiece) {
  for (int style : {0, 1, 2}) {
    scene.segment(1).structureStyle = static_cast<std::uint8_t>(style);
    scene.segment(2).structureStyle = static_cast<std::uint8_t>(style);
    segment(1, 200);
    buildAll(1);
    EXPECT_EQ(boxSteps(scene.track.highLists[1]), 5u) << style;
    EXPECT_EQ(boxSteps(scene.track.mediumLists[1]), 2u) << style;
    EXPECT_EQ(boxSteps(scene.track.lowLists[1]), 1u) << style;
    setStationKind(0);
    buildAll(2);
    EXPECT_EQ(passes(scene.track.highLists[2]), (std::vector<int>{1})) << style;
    EXPECT_EQ(scene.track.structureStyle, 0) << "rs1 keeps no structure style";
  }
}

TEST_F(Rs1Lists, PlainStationListsHoldOnePassOverSubTrackOne) {
  setStationKind(0);
  buildAll(2);
  for (engine::ListName list : {scene.track.highLists[2], scene.track.mediumLists[2], scene.track.lowLists[2]})
    EXPECT_EQ(passes(list), (std::vector<int>{1}));
}

TEST_F(Rs1Lists, SlidingStationHasTwoHalvesAndNoMediumOrLowList) {
  setStationKind(1);
  buildAll(2);
  EXPECT_EQ(passes(scene.track.specialLists[0]), (std::vector<int>{1}));
  EXPECT_EQ(passes(scene.track.specialLists[5]), (std::vector<int>{6}));
  EXPECT_EQ(scene.track.mediumLists[2], engine::kNoList);
  EXPECT_EQ(scene.track.lowLists[2], engine::kNoList);
}

TEST_F(Rs1Lists, RollingStationPassOrders) {
  setStationKind(2);
  buildAll(2);
  EXPECT_EQ(passes(scene.track.highLists[2]), (std::vector<int>{2, 3, 1, 7, 8, 6}));
  EXPECT_EQ(passes(scene.track.mediumLists[2]), (std::vector<int>{2, 3, 7, 8, 1, 6}));
  EXPECT_EQ(passes(scene.track.lowLists[2]), (std::vector<int>{2, 3, 7, 8, 1, 6}));
  EXPECT_NE(scene.track.specialLists[12], engine::kNoList);
  EXPECT_NE(scene.track.specialLists[13], engine::kNoList);
}

TEST_F(Rs1Lists, TwoPartStationPasses) {
  setStationKind(3);
  buildAll(2);
  for (engine::ListName list : {scene.track.highLists[2], scene.track.mediumLists[2], scene.track.lowLists[2]})
    EXPECT_EQ(passes(list), (std::vector<int>{11, 1}));
  // Every pass joins typed track on one side: the first section of the second
  // pass (previous typed) stands low, on an untyped station segment.
  const glrec::Recorder& gl = glrec::Recorder::instance();
  std::vector<float> tops;
  for (const Primitive& p : glrec::primitives(gl.expandList(scene.track.highLists[2])))
    if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) tops.push_back(at(p.vertices[0]).y);
  ASSERT_EQ(tops.size(), 10u);
  EXPECT_FLOAT_EQ(tops[0], -0.5f);
  EXPECT_FLOAT_EQ(tops[5], -1.5f);
}

TEST_F(Rs1Lists, ShiftedSegmentDivertsByTheRideRecordAndFillsTheTrackRecordsSlot) {
  scene.ride.shiftedSegment = 2;         // segment 3 is diverted
  scene.trackRecord->shiftedIndex = 0;   // its lists go to segment 1
  setStationKind(0);
  buildAll(3);
  EXPECT_EQ(scene.track.highLists[3], engine::kNoList);
  EXPECT_EQ(passes(scene.track.highLists[1]), (std::vector<int>{15}));
  EXPECT_EQ(passes(scene.track.lowLists[1]), (std::vector<int>{15}));
  EXPECT_EQ(scene.track.pieceKind, engine::kPieceDriveTyres);
}

TEST_F(Rs1Lists, SupportsInTheListsAndInRender) {
  engine::SupportRecord supports[4]{};
  const int types[4] = {5, 6, -1, 0};
  for (int i = 0; i < 4; ++i) {
    supports[i].segment = 1;
    supports[i].point = 40;
    supports[i].supportType = types[i];
    supports[i].connectorType = 9;
  }
  scene.ride.supports = supports;
  scene.ride.supportCount = 4;
  scene.options.supportDetail = 0;
  setStationKind(0);

  glrec::Recorder::instance().clearCalls();
  places().render(scene.track);
  // dRender's supports, drawn at once: the wedge of type 5 and the type-0
  // bracket; nothing for types 6 and -1.
  std::vector<std::size_t> immediate;
  for (const Primitive& p : railtest::drawnPrimitives())
    if (p.mode == GL_TRIANGLES) immediate.push_back(p.vertices.size());
  EXPECT_EQ(immediate, (std::vector<std::size_t>{18, 18}));

  // The high list holds them, the medium list only with support detail, the low list never.
  auto bracketBatches = [&](engine::ListName list) {
    std::size_t n = 0;
    for (const Primitive& p :
         glrec::primitives(glrec::Recorder::instance().expandList(static_cast<GLuint>(list))))
      if (p.mode == GL_TRIANGLES && p.vertices.size() == 18) ++n;
    return n;
  };
  EXPECT_EQ(bracketBatches(scene.track.highLists[1]), 2u);
  EXPECT_EQ(bracketBatches(scene.track.mediumLists[1]), 0u);
  EXPECT_EQ(bracketBatches(scene.track.lowLists[1]), 0u);
  scene.options.supportDetail = 1;
  places().buildSegmentListMedium(scene.track, 1);
  EXPECT_EQ(bracketBatches(scene.track.mediumLists[1]), 2u);
}

}  // namespace
