// rs13's narrow Normal truss and its plate supports, drawn and placed on
// straight segments (point i at z = i) whatever the segment's structure style.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/track/segment_setup.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs13/places.h"

namespace {

using namespace engine;
using glrec::Primitive;
using structuretest::PlacedModel;
using structuretest::tubeEnds;

std::vector<ModelRole> markedRoles() {
  std::vector<ModelRole> roles = {ModelRole::StructureHighNormal, ModelRole::StructureLowNormal,
                                  ModelRole::PlateConnector};
  for (int set = 0; set < 5; ++set)
    for (int k = 0; k < 4; ++k) roles.push_back(supportConnectorRole(set, k));
  return roles;
}
enum Marker { kHighTie, kLowTie, kStructureConnector, kConnector0 };
int connectorMarker(int set, int model) { return kConnector0 + set * 4 + model; }

void expectNear(const Vector3& got, const Vector3& want, const std::string& what, double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

class Rs13Pieces : public ::testing::Test {
 protected:
  Rs13Pieces() : models_(scene_, markedRoles()) {
    railtest::testStyle().places = rs13::places();
    scene_.setSegmentCount(4);
    scene_.trackRecord->stationIndex = 100;
    scene_.ride.shiftedSegment = 200;
    for (int s = 1; s <= 3; ++s) straight(s, 200);
  }

  SegmentRecord& straight(int segment, int count, std::uint8_t structureStyle = 0, float bank = 0.0f) {
    SegmentRecord& record = scene_.setSegment(segment, railtest::straightPoints(count, 0, bank));
    record.structureStyle = structureStyle;
    for (int k = 0; k < 3; ++k) {
      record.colors[2][k] = 0.1f * static_cast<float>(segment);
      record.colors[3][k] = 0.4f;
      record.colors[4][k] = 0.5f;
    }
    return record;
  }

  const StylePlaces& places() const { return railtest::testStyle().places; }

  std::vector<Primitive> drawStructure(const SegmentPiece& piece, int count) {
    straight(1, count);
    glrec::Recorder::instance().clearCalls();
    piece(scene_.track, scene_.points(1), count);
    return railtest::drawnPrimitives();
  }

  static std::vector<Primitive> braces(const std::vector<Primitive>& drawn) {
    std::vector<Primitive> out;
    for (const Primitive& p : structuretest::ofMode(drawn, GL_TRIANGLES))
      if (p.vertices.size() > 3) out.push_back(p);
    return out;
  }

  SupportRecord support(int segment, int point, int type, int connector) {
    SupportRecord r{};
    r.segment = segment;
    r.point = point;
    r.supportType = type;
    r.connectorType = connector;
    r.frame = &frame_;
    return r;
  }
  TrackPoint place(SupportRecord& r) {
    std::memset(&frame_, 0x7f, sizeof frame_);
    EXPECT_EQ(places().placeSupport(scene_.track, r), 0);
    return frame_;
  }
  bool frameUntouched() const {
    TrackPoint marker;
    std::memset(&marker, 0x7f, sizeof marker);
    return std::memcmp(&marker, &frame_, sizeof marker) == 0;
  }
  std::vector<Primitive> render(const SupportRecord& r) {
    glrec::Recorder::instance().clearCalls();
    places().drawSupport(scene_.track, r);
    return railtest::drawnPrimitives();
  }

  railtest::RailsScene scene_;
  structuretest::MarkedModels models_;
  TrackPoint frame_{};
};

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

TEST_F(Rs13Pieces, TiesPerListAndLength) {
  struct Case {
    int list;  // 0 high, 1 medium, 2 low
    int count;
    std::vector<float> zs;
    int marker;
    std::size_t braceVertices;  // per brace
  };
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
  places().structure[0].high(scene_.track, nullptr, 0);
  EXPECT_TRUE(railtest::drawnPrimitives().empty());
}

TEST_F(Rs13Pieces, PlatesAndConnectorsOnEveryStructureStyle) {
  struct Case {
    int type, connector, marker;
  };
  const Case cases[] = {{1, 0, connectorMarker(1, 0)}, {2, 5, connectorMarker(2, 3)}, {3, 0, connectorMarker(3, 0)},
                        {3, 4, connectorMarker(3, 2)}, {3, 6, connectorMarker(3, 2)}, {3, 7, connectorMarker(3, 3)},
                        {0, 1, connectorMarker(0, 1)}, {4, 2, connectorMarker(4, 2)}, {5, 2, connectorMarker(4, 2)}};
  for (std::uint8_t style : {0, 1, 2}) {
    for (const Case& c : cases) {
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
  for (std::uint8_t style : {0, 1, 2}) {
    for (const Case& c : cases) {
      straight(1, 200, style);
      SupportRecord r = support(1, 30, c.type, c.connector);
      const TrackPoint f = place(r);
      const std::string what = "style " + std::to_string(style) + " type " + std::to_string(c.type);
      EXPECT_EQ(r.segment, 1) << what;
      EXPECT_EQ(r.point, 40) << what;  // snapped to its slot
      expectNear(f.position, c.position, what, 1e-4);
      expectNear(f.forward, {0, 0, 1}, what, 1e-5);
    }
  }
}

TEST_F(Rs13Pieces, BadRecordsDrawAndWriteNothing) {
  struct Case {
    const char* what;
    int segment, point, type;
  };
  const Case cases[] = {{"segment 0", 0, 40, 1},          {"past the track", 4, 40, 2},
                        {"negative segment", -3, 40, 3},  {"huge segment", 1 << 30, 40, 1},
                        {"past the last point", 3, 260, 2}, {"type 6", 1, 40, 6},
                        {"empty record", 1, 40, -1}};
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
