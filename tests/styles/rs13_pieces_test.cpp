// rs13's narrow Normal truss and its plate supports, drawn and placed through
// its places on straight segments (point i at z = i) whatever the segment's
// structure style; its medium drive tyres, extra list and wheel body.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/resources/style_resources.h"
#include "engine/track/segment_setup.h"
#include "styles/rs13/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;
using structuretest::PlacedModel;
using structuretest::tubeEnds;
using styletest::braces;
using styletest::expectNear;

// The markers follow the order of the roles handed to the scene in the constructor, so kHighTie is
// the StructureHighNormal model and kStandIn the BrakeHigh one; connector models are numbered from
// kConnector0.
enum Marker { kHighTie, kLowTie, kStructureConnector, kDriveWheelMedium, kStandIn, kRoadWheel, kConnector0 };
// Each connector set holds four models, so set 2 model 3 gives kConnector0 + 2 * 4 + 3 = 6 + 11 =
// 17.
int connectorMarker(int set, int model) { return kConnector0 + set * 4 + model; }

class Rs13Pieces : public styletest::PieceScene {
 protected:
  Rs13Pieces()
      : PieceScene(rs13::places(),
                   styletest::withConnectorRoles({ModelRole::StructureHighNormal, ModelRole::StructureLowNormal,
                                                  ModelRole::PlateConnector, ModelRole::DriveWheelMedium,
                                                  ModelRole::BrakeHigh, ModelRole::RoadWheel})) {
    // Four segments with segment 0 left unset; segments 1 to 3 get 200 straight points, so segment
    // 4 and point 200 or more lie past the track.
    scene.setSegmentCount(4);
    for (int s = 1; s <= 3; ++s) straight(s, 200);
  }

  // Returns the record so that a test can change more of it, as the bad-record and style loops do.
  SegmentRecord& straight(int index, int count, std::uint8_t structureStyle = 0, float bank = 0.0f) {
    SegmentRecord& record = segment(index, count, 0, 0.0f, 0, bank);
    record.structureStyle = structureStyle;
    return record;
  }

  const StylePlaces& places() const { return engine::stylePlaces(); }

  // Clearing the recorder after laying out the segment keeps only the piece's own calls in the
  // result.
  std::vector<Primitive> drawStructure(const SegmentPiece& piece, int count) {
    straight(1, count);
    glrec::Recorder::instance().clearCalls();
    piece(scene.track, scene.points(1), count);
    return drawn();
  }

  // The record's frame points at frame_, so placeSupport writes its result into the fixture, where
  // place and frameUntouched read it.
  SupportRecord support(int segment, int point, int type, int connector) {
    SupportRecord r{};
    r.segment = segment;
    r.point = point;
    r.supportType = type;
    r.connectorType = connector;
    r.frame = &frame_;
    return r;
  }
  // Filling frame_ with 0x7f bytes first lets frameUntouched tell whether placeSupport wrote
  // anything; every call, even for a bad record, is expected to return 0.
  TrackPoint place(SupportRecord& r) {
    std::memset(&frame_, 0x7f, sizeof frame_);
    EXPECT_EQ(places().placeSupport(scene.track, r), 0);
    return frame_;
  }
  // True only when every byte still matches the fill that place wrote before its call.
  bool frameUntouched() const {
    TrackPoint marker;
    std::memset(&marker, 0x7f, sizeof marker);
    return std::memcmp(&marker, &frame_, sizeof marker) == 0;
  }
  // Clears the recorder so that an empty result means drawSupport drew nothing for this record.
  std::vector<Primitive> render(const SupportRecord& r) {
    glrec::Recorder::instance().clearCalls();
    places().drawSupport(scene.track, r);
    return drawn();
  }

  TrackPoint frame_{};
};

// With 200 points, ties fall every 40 points and a fifth sits on the last point, 199; one brace
// runs into each tie.
TEST_F(Rs13Pieces, NarrowBracesBetweenTheTies) {
  const std::vector<Primitive> drawn = drawStructure(places().structure[0].high, 200);
  const std::vector<PlacedModel> ties = models_.models(drawn);
  ASSERT_EQ(ties.size(), 5u);
  const float zs[] = {40, 80, 120, 160, 199};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ties[i].marker, kHighTie);
    expectNear(ties[i].origin, {0, 0, zs[i]}, "tie");
  }
  const std::vector<Primitive> b = braces(drawn);
  ASSERT_EQ(b.size(), 5u);
  for (const Primitive& p : b) EXPECT_EQ(p.vertices.size(), 24u);  // a tube band of 4 sides
  // From the previous tie's +x end (point 0 first) to this tie's -x end, 1.2 out.
  expectNear(tubeEnds(b[0]).back, {1.2f, 0, 0}, "first brace start");
  expectNear(tubeEnds(b[0]).front, {-1.2f, 0, 40}, "first brace end");
  expectNear(tubeEnds(b[4]).back, {1.2f, 0, 160}, "last brace start");
  expectNear(tubeEnds(b[4]).front, {-1.2f, 0, 199}, "last brace end");
}

// Every structure style's lists show the narrow truss: braces from 1.2 on the
// +x side behind a tie to 1.2 on the -x side at the next (within a ribbon's
// radius of 0.175 in the medium and low lists).
TEST_F(Rs13Pieces, EveryStructureStyleShowsTheNarrowTruss) {
  const glrec::Recorder& gl = glrec::Recorder::instance();
  // Each pass rewrites segment 1 with the next style and rebuilds all three lists before checking
  // them.
  for (std::uint8_t style : {0, 1, 2}) {
    straight(1, 200, style);
    places().buildSegmentListHigh(scene.track, 1);
    places().buildSegmentListMedium(scene.track, 1);
    places().buildSegmentListLow(scene.track, 1);
    // Per list, the tie marker expected and the spacing of ties: 40 for high and medium, 100 for
    // low.
    const struct {
      const char* list;
      engine::ListName name;
      int tie;
      float step;
    } lists[] = {{"high", scene.track.highLists[1], kHighTie, 40},
                 {"medium", scene.track.mediumLists[1], kLowTie, 40},
                 {"low", scene.track.lowLists[1], kLowTie, 100}};
    for (const auto& l : lists) {
      const std::string what = std::string(l.list) + " list, style " + std::to_string(style);
      // The list is expanded into its recorded calls so that its braces and ties can be read like
      // a direct draw.
      const std::vector<Primitive> inList = glrec::primitives(gl.expandList(static_cast<GLuint>(l.name)));
      const std::vector<Primitive> b = braces(inList);
      ASSERT_FALSE(b.empty()) << what;
      const structuretest::TubeEnds ends = styletest::braceEnds(b[0]);
      // The 0.18 tolerance covers the 0.175 radius of a ribbon in the medium and low lists, where
      // the brace's end is measured off the centre line.
      expectNear(ends.back, {1.2f, 0, 0}, what, 0.18);
      expectNear(ends.front, {-1.2f, 0, l.step}, what, 0.18);
      const std::vector<PlacedModel> ties = models_.models(inList);
      ASSERT_FALSE(ties.empty()) << what;
      for (const PlacedModel& t : ties) EXPECT_EQ(t.marker, l.tie) << what;
    }
  }
}

TEST_F(Rs13Pieces, TiesPerListAndLength) {
  struct Case {
    int list;  // 0 high, 1 medium, 2 low
    int count;
    std::vector<float> zs;
    int marker;
    std::size_t braceVertices;  // per brace
  };
  // With 41 points the last point is z 40 and both high and low draw one tie there; 20 high points
  // or 40 low points give none; 24 brace vertices are a four-sided tube, 6 a single ribbon face.
  const Case cases[] = {
      {0, 41, {40}, kHighTie, 24}, {2, 41, {40}, kLowTie, 6},  // one tie at the last point
      {0, 20, {}, kHighTie, 24},   {2, 40, {}, kLowTie, 6},    // none
      {1, 200, {40, 80, 120, 160, 199}, kLowTie, 6},           // ribbons: one face
      {2, 200, {100, 199}, kLowTie, 6},
  };
  for (const Case& c : cases) {
    const StructurePieces& s = places().structure[0];
    const SegmentPiece& piece = c.list == 0 ? s.high : c.list == 1 ? s.medium : s.low;
    const std::vector<Primitive> drawn = drawStructure(piece, c.count);
    const std::vector<PlacedModel> ties = models_.models(drawn);
    ASSERT_EQ(ties.size(), c.zs.size()) << c.list << " " << c.count;
    for (std::size_t i = 0; i < ties.size(); ++i) {
      EXPECT_EQ(ties[i].marker, c.marker);
      EXPECT_NEAR(ties[i].origin.z, c.zs[i], 1e-4);
    }
    // One brace per tie.
    const std::vector<Primitive> b = braces(drawn);
    EXPECT_EQ(b.size(), c.zs.size()) << c.list << " " << c.count;
    for (const Primitive& p : b) EXPECT_EQ(p.vertices.size(), c.braceVertices);
  }
  // No points: nothing is read or drawn.
  glrec::Recorder::instance().clearCalls();
  // A null point array with a count of 0 must not be read.
  places().structure[0].high(scene.track, nullptr, 0);
  EXPECT_TRUE(drawn().empty());
}

// Every support draws exactly two primitives, the plate as a triangle strip and one connector
// model.
TEST_F(Rs13Pieces, PlatesAndConnectorsOnEveryStructureStyle) {
  struct Case {
    int type, connector, marker;
  };
  // Connector codes map onto the four models of a set: on type 2, connector 5 picks model 3; on
  // type 3, connectors 4 and 6 both pick model 2 and 7 picks model 3; type 5 uses set 4 like type
  // 4.
  const Case cases[] = {{1, 0, connectorMarker(1, 0)}, {2, 5, connectorMarker(2, 3)}, {3, 0, connectorMarker(3, 0)},
                        {3, 4, connectorMarker(3, 2)}, {3, 6, connectorMarker(3, 2)}, {3, 7, connectorMarker(3, 3)},
                        {0, 1, connectorMarker(0, 1)}, {4, 2, connectorMarker(4, 2)}, {5, 2, connectorMarker(4, 2)}};
  for (std::uint8_t style : {0, 1, 2}) {
    for (const Case& c : cases) {
      // The segment is rewritten for every case, so each support starts from the same banked
      // straight.
      straight(1, 200, style, 10.0f);  // banked, so that types 4 and 5 face somewhere
      const std::vector<Primitive> drawn = render(support(1, 40, c.type, c.connector));
      const std::vector<PlacedModel> placed = models_.models(drawn);
      const std::string what = "style " + std::to_string(style) + " type " + std::to_string(c.type) + " connector " +
                               std::to_string(c.connector);
      ASSERT_EQ(drawn.size(), 2u) << what;
      EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP)) << what;  // the plate
      ASSERT_EQ(placed.size(), 1u) << what;
      EXPECT_EQ(placed[0].marker, c.marker) << what;
    }
  }
}

TEST_F(Rs13Pieces, PlacementIgnoresTheStructureStyleWithTheEnginesOffsets) {
  constexpr float kReach = 1.6286497f;  // plate corner (1.55, 0, 0.5) from the track point
  // Worked: 0.25 - 1.6286497 = -1.3786497, so type 1 with connector 1 lands at y -2.3786497.
  const float lower = 0.25f - kReach;
  struct Case {
    int type, connector;
    Vector3 position;
  };
  // The engine's offsets: type 1 goes 1.2 across for connector 1 (rs15's 1.1 with a
  // drop of 0.1), type 2 moves 1.1 up for connector 4 (rs15's 0.95).
  const Case cases[] = {{1, 1, {2.2f, lower - 1, 40}},        {2, 4, {-3.05f, lower - 1 + 1.1f, 40}},
                        {0, 1, {0, -1.2f, 40}},               {3, 0, {0, 0.1f, 40}},
                        {1, 0, {1, lower - 1 - 0.1f, 40}}};
  // Every style must give the same positions, so placement does not depend on structureStyle.
  for (std::uint8_t style : {0, 1, 2}) {
    for (const Case& c : cases) {
      straight(1, 200, style);
      SupportRecord r = support(1, 30, c.type, c.connector);
      // Point 30 is asked for and 40 is expected back, and the frame must point along +z as the
      // straight does.
      const TrackPoint f = place(r);
      const std::string what = "style " + std::to_string(style) + " type " + std::to_string(c.type);
      EXPECT_EQ(r.segment, 1) << what;
      EXPECT_EQ(r.point, 40) << what;  // snapped to its slot
      expectNear(f.position, c.position, what, 1e-4);
      expectNear(f.forward, {0, 0, 1}, what, 1e-5);
    }
  }
  // Type 5 is placed as type 4.
  straight(1, 200, 0, 10.0f);
  for (int connector : {0, 2, 5}) {
    SupportRecord four = support(1, 30, 4, connector), five = support(1, 30, 5, connector);
    const TrackPoint a = place(four), b = place(five);
    expectNear(b.position, a.position, "type 5", 1e-6);
    expectNear(b.forward, a.forward, "type 5", 1e-6);
  }
}

// Of 400 points sampled every 80 points (0, 80, 160, 240, 320), every second sample gets a tyre:
// 0, 160 and 320.
TEST_F(Rs13Pieces, MediumDriveTyresAtEverySecondSampleOfEighty) {
  segment(1, 400, 3);
  EXPECT_EQ(runAt(places().drawDriveWheelsMedium, 1, 0),
            (Along{{kDriveWheelMedium, 0}, {kDriveWheelMedium, 160}, {kDriveWheelMedium, 320}}));
}

TEST_F(Rs13Pieces, ExtraListDrawsNoReturnHousing) {
  segment(1, 60);
  segment(2, 300, 6, 59.0f);
  segment(3, 60, 0, 358.0f);
  // Even with segment 2 set up unlike its neighbours, the built extra list expands to no
  // primitives.
  places().buildExtraList(scene.track);
  const glrec::Recorder& gl = glrec::Recorder::instance();
  EXPECT_TRUE(glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.extraList))).empty());
}

// rs4's wheel body: the car's wheel assembly alone, no spinning road wheels.
TEST_F(Rs13Pieces, WheelBodyDrawsTheAssemblyAlone) {
  // The brake model stands in for the car's wheel assembly, and only its marker may appear, with
  // no road wheels.
  scene.track.wheelAssemblies[0][0] = &engine::styleModel(ModelRole::BrakeHigh);
  CarRecord car{};
  car.segment = 1;
  car.point = 30;
  car.distance = 10.0f;
  car.speed = 10.0;
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  EXPECT_EQ(markers(), std::vector<int>{kStandIn});
  // Clears the slot so that the track no longer points at the style's model.
  scene.track.wheelAssemblies[0][0] = nullptr;  // the style's model, not the track's
}

TEST_F(Rs13Pieces, BadRecordsDrawAndWriteNothing) {
  struct Case {
    const char* what;
    int segment, point, type;
  };
  // Each case breaks one field: segment 0 or one past the last of segments 1 to 3, a negative or
  // huge segment, point 260 past segment 3's 200 points, a type above 5, or type -1.
  const Case cases[] = {{"segment 0", 0, 40, 1},          {"past the track", 4, 40, 2},
                        {"negative segment", -3, 40, 3},  {"huge segment", 1 << 30, 40, 1},
                        {"past the last point", 3, 260, 2}, {"type 6", 1, 40, 6},
                        {"empty record", 1, 40, -1}};
  // For every bad record the frame keeps its fill, the segment and point are not snapped, and
  // drawing records nothing.
  for (const Case& c : cases) {
    SupportRecord r = support(c.segment, c.point, c.type, 0);
    const SupportRecord before = r;
    place(r);
    EXPECT_TRUE(frameUntouched()) << c.what;
    EXPECT_EQ(r.segment, before.segment) << c.what;
    EXPECT_EQ(r.point, before.point) << c.what;
    EXPECT_TRUE(render(r).empty()) << c.what;
  }
}

}  // namespace
