// rs4's two structures on straight segments along +z (point i at z = i): the
// two-way choice by structure style, the tube spine's ties around its sampling
// thresholds, and the box beam's sections, drops, faces and ties.

#include <GL/gl.h>

#include <cmath>
#include <utility>

#include "rs4_scene.h"

namespace {

using namespace rs4test;

class Rs4Structure : public Rs4Scene {
 protected:
  Rs4Structure() { scene.setSegmentCount(4); }

  const engine::StylePlaces& places() const { return railtest::testStyle().places; }

  // Tie markers and the points they stand on.
  std::vector<std::pair<int, int>> ties() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }
};

// Structure style 1 picks the box beam, every other value the tube spine, in
// every list.
TEST_F(Rs4Structure, StructureStyleChoosesThePiece) {
  const struct {
    int style;
    bool boxed;
  } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
  for (const auto& c : cases) {
    segment(1, 200);
    scene.segment(1).structureStyle = static_cast<std::uint8_t>(c.style);
    glrec::Recorder::instance().clearCalls();
    places().buildSegmentListHigh(scene.track, 1);
    places().buildSegmentListMedium(scene.track, 1);
    places().buildSegmentListLow(scene.track, 1);
    EXPECT_EQ(scene.track.structureStyle, c.style);
    const glrec::Recorder& gl = glrec::Recorder::instance();
    struct {
      engine::ListName list;
      int tubeTie;
      std::size_t boxSteps;
    } lists[] = {{scene.track.highLists[1], kTubeTieHigh, 5},
                 {scene.track.mediumLists[1], kTubeTieLow, 2},
                 {scene.track.lowLists[1], kTubeTieLow, 1}};
    for (const auto& l : lists) {
      const auto drawnInList = glrec::primitives(gl.expandList(static_cast<GLuint>(l.list)));
      std::size_t boxSteps = 0;
      for (const Primitive& p : drawnInList)
        if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) ++boxSteps;
      int tubeTies = 0;
      int boxTies = 0;
      for (const auto& m : models_.models(drawnInList)) {
        tubeTies += m.marker == l.tubeTie;
        boxTies += m.marker == kBoxTie;
      }
      EXPECT_EQ(boxSteps, c.boxed ? l.boxSteps : 0u) << c.style;
      EXPECT_EQ(tubeTies > 0, !c.boxed) << c.style;
      // Ties of the box beam in the high and medium lists only.
      EXPECT_EQ(boxTies > 0, c.boxed && l.list != scene.track.lowLists[1]) << c.style;
    }
  }
}

// Ties of the high and medium pieces (N 40) and the low one (N 80) around the
// thresholds: none at N / 2 points or fewer, the last on the last point.
TEST_F(Rs4Structure, TubeSpineTieCounts) {
  const struct {
    int count;
    int high;  // ties of the high and medium pieces
    int low;
  } cases[] = {{20, 0, 0}, {21, 1, 0}, {40, 1, 0}, {41, 1, 1}, {200, 5, 2}};
  for (const auto& c : cases) {
    segment(1, c.count);
    const engine::StructurePieces& tube = places().structure[0];
    const struct {
      const engine::SegmentPiece* piece;
      int marker;
      int expected;
    } pieces[] = {{&tube.high, kTubeTieHigh, c.high},
                  {&tube.medium, kTubeTieLow, c.high},
                  {&tube.low, kTubeTieLow, c.low}};
    for (const auto& piece : pieces) {
      begin(1);
      (*piece.piece)(scene.track, scene.points(1), c.count);
      const auto got = ties();
      ASSERT_EQ(static_cast<int>(got.size()), piece.expected) << c.count;
      for (const auto& t : got) EXPECT_EQ(t.first, piece.marker);
      if (!got.empty()) {
        EXPECT_EQ(got.back().second, c.count - 1) << c.count;
      }
    }
  }
}

TEST_F(Rs4Structure, TubeSpineTiePositionsAndShades) {
  segment(1, 200);
  scene.segment(1).tunnelId = 2;  // a tunnel darkens the middle shades
  begin(1);
  places().structure[0].high(scene.track, scene.points(1), 200);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 5u);
  const int points[5] = {40, 80, 120, 160, 199};
  // Colour entry 3 (0.4, 0.01, 0.5) inside a tunnel: shade 2 is a quarter, 4 the whole.
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(models[k].origin.z, points[k], 1e-4);
    const double scale = k == 4 ? 1.0 : 0.25;
    EXPECT_NEAR(models[k].colour[0], 0.4 * scale, 1e-4) << k;
  }
}

TEST_F(Rs4Structure, TubeSpineTubeFollowsSupportDetailInTheLowList) {
  segment(1, 320);
  auto stripsOf = [&](int detail) {
    scene.options.supportDetail = detail;
    begin(1);
    places().structure[0].low(scene.track, scene.points(1), 320);
    std::vector<std::size_t> sizes;
    for (const Primitive& p : drawn())
      if (p.mode == GL_TRIANGLE_STRIP) sizes.push_back(p.vertices.size());
    return sizes;
  };
  // Sides 4 (strips of 10 vertices) with support detail, 3 (8 vertices) without.
  for (std::size_t n : stripsOf(1)) EXPECT_EQ(n, 10u);
  for (std::size_t n : stripsOf(0)) EXPECT_EQ(n, 8u);
  EXPECT_FALSE(stripsOf(0).empty());
  scene.options.supportDetail = 0;
  begin(1);
  places().structure[0].low(scene.track, scene.points(1), 320);
  EXPECT_EQ(placedModels().size(), 4u);  // the ties stay every 80 points
}

TEST_F(Rs4Structure, PiecesWithoutPointsDrawNothing) {
  segment(1, 200);
  begin(1);
  for (const engine::StructurePieces& slot : places().structure)
    for (const engine::SegmentPiece* piece : {&slot.high, &slot.medium, &slot.low}) {
      (*piece)(scene.track, nullptr, 0);
      (*piece)(scene.track, scene.points(1), 0);
    }
  EXPECT_TRUE(drawn().empty());
}

// One box step: the drop of its previous and new section, read off the top
// face's first triangle (P1, Q1, P0) at y = D - 0.5.
std::vector<std::pair<float, float>> drops(const std::vector<Primitive>& drawn) {
  std::vector<std::pair<float, float>> out;
  for (const Primitive& p : drawn) {
    if (p.mode != GL_TRIANGLES || p.vertices.size() != 24) continue;
    out.push_back({static_cast<float>(at(p.vertices[0]).y + 0.5), static_cast<float>(at(p.vertices[1]).y + 0.5)});
  }
  return out;
}

TEST_F(Rs4Structure, BoxBeamDropsByNeighbours) {
  // Segment 2 of 80 points (high list: sections at 0, 40 and the last point)
  // between segments 1 and 3: types (previous, own, next), own kind, and the
  // drops of the sections at point 0, 40 and 79.
  const struct {
    int previous, own, next, ownKind;
    float first, middle, last;
    const char* what;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, "untyped"},
      {3, 0, 3, 0, 0, 0, 0, "untyped between typed"},
      {0, 3, 0, 0, 0, -1, 0, "typed between untyped"},
      {3, 3, 3, 0, -1, -1, -1, "typed between typed"},
      {6, 6, 6, 0, 0, 0, 0, "chain lift between chain lifts"},
      {0, 6, 3, 0, 0, 0, -1, "chain lift before a brake"},
      {6, 3, 0, 0, -1, -1, 0, "brake after a chain lift"},
      {0, 6, 6, 1, 0, -1, -1, "tyre lift"},
  };
  for (const auto& c : cases) {
    segment(1, 80, c.previous);
    segment(2, 80, c.own, 79.0f, -1, 0.0f, c.ownKind);
    segment(3, 80, c.next, 158.0f);
    begin(2);
    places().structure[1].high(scene.track, scene.points(2), 80);
    const auto d = drops(drawn());
    ASSERT_EQ(d.size(), 2u) << c.what;
    EXPECT_FLOAT_EQ(d[0].first, c.first) << c.what;
    EXPECT_FLOAT_EQ(d[0].second, c.middle) << c.what;
    EXPECT_FLOAT_EQ(d[1].first, c.middle) << c.what;
    EXPECT_FLOAT_EQ(d[1].second, c.last) << c.what;
  }
}

TEST_F(Rs4Structure, BoxBeamSectionFacesAndShades) {
  segment(1, 200);
  scene.segment(1).tunnelId = 2;
  begin(1);
  places().structure[1].medium(scene.track, scene.points(1), 200);
  std::vector<Primitive> steps;
  for (const Primitive& p : drawn())
    if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) steps.push_back(p);
  ASSERT_EQ(steps.size(), 2u);  // sections at 0, 100 and 199
  // Corners (P1, Q1, P0 / P0, Q1, Q0) of the top face, then the other faces.
  const Primitive& first = steps[0];
  expectNear(at(first.vertices[0]), {-1.175f, -0.5f, 0}, "P1");
  expectNear(at(first.vertices[1]), {-1.175f, -0.5f, 100}, "Q1");
  expectNear(at(first.vertices[2]), {1.175f, -0.5f, 0}, "P0");
  expectNear(at(first.vertices[5]), {1.175f, -0.5f, 100}, "Q0");
  expectNear(at(first.vertices[8]), {1.175f, -2.2f, 0}, "P3");
  expectNear(at(first.vertices[14]), {-1.175f, -2.2f, 0}, "P2");
  const double normals[4][3] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
  for (int v = 0; v < 24; ++v) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(first.vertices[v].normal[k], normals[v / 6][k], 1e-6) << v;
  }
  // Colour entry 2 (0.3, ...) in a tunnel: the first section shade 0 (whole),
  // the middle shade 2 (a quarter), the last shade 4 (whole).
  EXPECT_NEAR(first.vertices[0].color[0], 0.3, 1e-4);
  EXPECT_NEAR(first.vertices[1].color[0], 0.075, 1e-4);
  EXPECT_NEAR(steps[1].vertices[1].color[0], 0.3, 1e-4);
  EXPECT_NEAR(at(steps[1].vertices[1]).z, 199, 1e-4);
  // Ties at the sections after the first, in entry 3's shades.
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0].marker, kBoxTie);
  EXPECT_NEAR(models[0].origin.z, 100, 1e-4);
  EXPECT_NEAR(models[1].origin.z, 199, 1e-4);
}

TEST_F(Rs4Structure, BoxBeamSamplingPerList) {
  const engine::StructurePieces& box = places().structure[1];
  const struct {
    const engine::SegmentPiece* piece;
    int count;
    std::size_t steps;
    std::size_t ties;
  } cases[] = {{&box.high, 20, 0, 0},   {&box.high, 21, 1, 1}, {&box.medium, 40, 0, 0}, {&box.medium, 41, 1, 1},
               {&box.low, 80, 0, 0},    {&box.low, 81, 1, 0},  {&box.low, 400, 2, 0},   {&box.high, 200, 5, 5}};
  for (const auto& c : cases) {
    segment(1, c.count);
    begin(1);
    (*c.piece)(scene.track, scene.points(1), c.count);
    EXPECT_EQ(drops(drawn()).size(), c.steps) << c.count;
    EXPECT_EQ(placedModels().size(), c.ties) << c.count;
  }
}

// The station's lists take the piece of the station segment's structure
// style for every sub-track.
TEST_F(Rs4Structure, StationListsFollowTheStationSegmentsStyle) {
  segment(1, 100);
  segment(2, 100, 0, 99.0f);
  segment(3, 100, 0, 198.0f);
  scene.trackRecord->stationIndex = 1;  // segment 2
  scene.trackRecord->station.stationKind = 0;
  std::vector<engine::TrackPoint> subTrack = railtest::straightPoints(200);
  for (int k = 1; k <= 15; ++k) {
    scene.trackRecord->subTracks[k].points = subTrack.data();
    scene.trackRecord->subTracks[k].pointCount = 200;
  }
  for (int style : {0, 1, 2}) {
    scene.segment(2).structureStyle = static_cast<std::uint8_t>(style);
    places().buildSegmentListHigh(scene.track, 2);
    std::size_t boxSteps = 0;
    const glrec::Recorder& gl = glrec::Recorder::instance();
    for (const Primitive& p : glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.highLists[2]))))
      if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) ++boxSteps;
    EXPECT_EQ(boxSteps > 0, style == 1) << style;
    EXPECT_EQ(scene.track.structureStyle, style);
  }
}

// Supports stand in the high list always, in the medium list with support
// detail on, never in the low list.
TEST_F(Rs4Structure, SupportsInTheSegmentLists) {
  segment(1, 200);
  engine::TrackPoint frame{};
  engine::SupportRecord supports[2] = {};
  supports[0] = {1, 10, 0, 1, &frame, {}};
  supports[1] = {1, 50, -1, 1, &frame, {}};
  scene.ride.supports = supports;
  scene.ride.supportCount = 2;
  const glrec::Recorder& gl = glrec::Recorder::instance();
  auto connectors = [&](engine::ListName list) {
    int n = 0;
    for (const auto& m : models_.models(glrec::primitives(gl.expandList(static_cast<GLuint>(list)))))
      n += m.marker == connectorMarker(0, 1);
    return n;
  };
  for (int detail : {0, 1}) {
    scene.options.supportDetail = detail;
    places().buildSegmentListHigh(scene.track, 1);
    places().buildSegmentListMedium(scene.track, 1);
    places().buildSegmentListLow(scene.track, 1);
    EXPECT_EQ(connectors(scene.track.highLists[1]), 1) << detail;
    EXPECT_EQ(connectors(scene.track.mediumLists[1]), detail) << detail;
    EXPECT_EQ(connectors(scene.track.lowLists[1]), 0) << detail;
  }
}

}  // namespace
