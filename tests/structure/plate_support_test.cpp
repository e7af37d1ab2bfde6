// Plate supports: the support slot and its write-back, the attachment frame
// per support and connector type, the plate and connector drawn, bad records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/abi/exports.h"
#include "engine/style/engine_style.h"
#include "marked_models.h"

namespace {

using namespace engine;
using glrec::Primitive;

constexpr StylePlaces kEngine = enginePlaces();

// The connector models of every set, then the structure's connector model.
std::vector<ModelRole> supportRoles() {
  std::vector<ModelRole> roles;
  for (int set = 0; set < 5; ++set)
    for (int k = 0; k < 4; ++k) roles.push_back(supportConnectorRole(set, k));
  roles.push_back(ModelRole::PlateConnector);
  return roles;
}
// Five sets of four connector roles fill markers 0 to 19, so the PlateConnector role pushed after
// them is marker 20.
constexpr int kPlateConnectorMarker = 20;
// Matches the loop order in supportRoles: set 2, model 2 is marker 10.
int connectorMarker(int set, int model) { return set * 4 + model; }

// The distance from the track point to that corner: sqrt(1.55² + 0.5²) = sqrt(2.6525) ≈ 1.62865.
constexpr float kReach = 1.6286497f;  // corner (1.55, 0, 0.5) from the track point

void expectNear(const Vector3& got, const Vector3& want, const std::string& what, double eps = 1e-4) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

class PlateSupports : public ::testing::Test {
 protected:
  // scene_ is declared before models_, so the scene already exists when MarkedModels writes the
  // models and calls dUpdate on its host.
  PlateSupports() : models_(scene_, supportRoles()) {
    scene_.setSegmentCount(4);
    // Index 100 and segment 200 both lie past the four segments, so neither the station nor the
    // shifted segment is any segment used here.
    scene_.trackRecord->stationIndex = 100;  // station and shifted segment off the track
    scene_.ride.shiftedSegment = 200;
    for (int s = 1; s <= 3; ++s) setStraight(s, 200);
  }

  void setStraight(int segment, int count, float bank = 0.0f) {
    SegmentRecord& record = scene_.setSegment(segment, railtest::straightPoints(count, 0, bank));
    for (int k = 0; k < 3; ++k) {
      // Colour 2 is 0.1 times the segment number, so a colour of 0.1 or 0.2 shows which segment
      // the plate or connector took it from.
      record.colors[2][k] = 0.1f * static_cast<float>(segment);
      record.colors[4][k] = 0.5f;
    }
  }

  SupportRecord support(int segment, int point, int type, int connector) {
    SupportRecord r{};
    r.segment = segment;
    r.point = point;
    r.supportType = type;
    r.connectorType = connector;
    // Every record writes into frame_, which place() pre-fills and frameUntouched() inspects.
    r.frame = &frame_;
    return r;
  }

  // Places through the dispatch behind dAddSupport; returns the attachment
  // frame written.
  TrackPoint place(SupportRecord& r) {
    // The byte pattern lets frameUntouched() tell whether placeSupport wrote any byte of the
    // frame.
    std::memset(&frame_, 0x7f, sizeof frame_);
    // placeSupport returns 0 for every record in these tests, bad ones included, so only the frame
    // and the record show what happened.
    EXPECT_EQ(kEngine.placeSupport(scene_.track, r), 0);
    return frame_;
  }

  // Draws through the dispatch behind dRenderSupport.
  std::vector<Primitive> render(const SupportRecord& r) {
    glrec::Recorder::instance().clearCalls();
    kEngine.drawSupport(scene_.track, r);
    return railtest::drawnPrimitives();
  }

  bool frameUntouched() const {
    TrackPoint marker;
    std::memset(&marker, 0x7f, sizeof marker);
    // Byte-for-byte comparison against the same pattern: true only when nothing in frame_ was
    // written.
    return std::memcmp(&marker, &frame_, sizeof marker) == 0;
  }

  railtest::RailsScene scene_;
  structuretest::MarkedModels models_;
  TrackPoint frame_{};
};

TEST_F(PlateSupports, SnapsToTheSlotsOfItsSegment) {
  struct Case {
    int count, point;
    int segment, snapped;
  };
  // Each case gives the segment's point count, the requested point, and the expected segment and
  // point after placing. For example, 75 in a 60-point segment moves into segment 2 at 75 − 60 =
  // 15, which keeps 200 points.
  const Case cases[] = {
      {60, 0, 1, 60},  {60, 37, 1, 60}, {60, 60, 1, 60}, {60, 61, 2, 1},  {60, 75, 2, 15},
      {61, 31, 1, 31}, {61, 32, 1, 61}, {61, 1, 1, 31},  {20, 7, 1, 7},   {100, 51, 1, 100},
      {101, 34, 1, 34}, {101, 35, 1, 67}, {200, 1, 1, 40}, {200, 199, 1, 200}, {200, -5, 1, 40},
  };
  for (const Case& c : cases) {
    // Only segment 1 is resized per case; segments 2 and 3 keep their 200 points.
    setStraight(1, c.count);
    SupportRecord r = support(1, c.point, 0, 0);
    place(r);
    EXPECT_EQ(r.segment, c.segment) << c.count << " " << c.point;
    EXPECT_EQ(r.point, c.snapped) << c.count << " " << c.point;
    EXPECT_FALSE(frameUntouched());
  }
}

TEST_F(PlateSupports, PlacingTwiceKeepsASnappedSupportAndSnapsAMovedOne) {
  setStraight(1, 60);
  SupportRecord r = support(1, 10, 0, 0);
  place(r);
  // A second placement of a point that is already snapped must leave it at 60.
  place(r);
  EXPECT_EQ(r.point, 60);
  r = support(1, 75, 0, 0);
  // The first placement only carries the overflow into the next segment; it does not snap there.
  place(r);  // into segment 2 at 15, unsnapped
  EXPECT_EQ(r.segment, 2);
  EXPECT_EQ(r.point, 15);
  place(r);  // snapped in segment 2 (200 points: slots every 40)
  EXPECT_EQ(r.segment, 2);
  EXPECT_EQ(r.point, 40);
}

TEST_F(PlateSupports, AttachmentFramePerSupportAndConnectorType) {
  // Level, unbanked, along +z, slot at point 40 of segment 1 (z 40); the
  // connector frame faces +z with right +x, up +y.
  const float lower = 0.25f - kReach;  // the lower corners of types 1, 2, 4
  struct Case {
    int type, connector;
    Vector3 position;
  };
  const Case cases[] = {
      {0, 0, {0, -0.1f, 40}},          {0, 1, {0, -1.2f, 40}},          {0, 4, {1.1f, -2.05f, 40}},
      {0, 5, {0, -2.05f, 41.1f}},      {0, 7, {0, -2.05f, 39.15f}},     {0, 8, {0, 0, 40}},
      {3, 0, {0, 0.1f, 40}},           {3, 6, {-0.85f, 2.05f, 40}},
      {1, 0, {1, lower - 1 - 0.1f, 40}}, {1, 1, {2.2f, lower - 1, 40}},  {1, 4, {3.05f, lower - 1 + 1.1f, 40}},
      {2, 0, {-1, lower - 1 - 0.1f, 40}}, {2, 2, {-3.05f, lower - 1, 40}}, {2, -1, {-1, lower - 1, 40}},
  };
  // Requesting point 30 in the 200-point segment always snaps to slot 40, so each expected
  // position sits at z 40 plus the connector's offset.
  for (const Case& c : cases) {
    SupportRecord r = support(1, 30, c.type, c.connector);
    const TrackPoint f = place(r);
    EXPECT_EQ(r.point, 40);
    const std::string what = "type " + std::to_string(c.type) + " connector " + std::to_string(c.connector);
    expectNear(f.position, c.position, what);
    expectNear(f.forward, {0, 0, 1}, what);
    expectNear(f.up, {0, 1, 0}, what);
    // On level, unbanked track, the frame's bank and secondAngle stay exactly zero.
    EXPECT_EQ(f.bank, 0.0f);
    EXPECT_EQ(f.secondAngle, 0.0f);
  }
}

TEST_F(PlateSupports, TypesFourAndFiveFaceTheBankedDownDirection) {
  setStraight(1, 200, 30.0f);
  for (int type : {4, 5}) {
    SupportRecord r = support(1, 40, type, 1);
    const TrackPoint f = place(r);
    // The track's banked down axis, level: the connector frame faces along it.
    Vector3 down{0, -1, 0};
    toWorldDirection(scene_.points(1)[40], down, 30.0f);
    // Zeroing y and normalizing leaves only the horizontal part of the banked down axis, the
    // direction types 4 and 5 face.
    down.y = 0;
    normalizeVector(down);
    expectNear(f.forward, down, "forward");
    // Lower edge centre: the middle of the local points (+-1, 0.25 - r).
    Vector3 centre{0, 0.25f - kReach, 0};
    toWorldPoint(scene_.points(1)[40], centre, scene_.points(1)[40].position, 30.0f);
    // The frame stands 1.2 out along that direction from the plate's lower-edge centre.
    expectNear(f.position, centre + down * 1.2f, "position");
  }
  // Level and unbanked: no horizontal direction; the frame is still written.
  setStraight(1, 200);
  SupportRecord r = support(1, 40, 4, 0);
  place(r);
  EXPECT_FALSE(frameUntouched());
}

TEST_F(PlateSupports, OtherStructuresGetTheStructureConnectorAlone) {
  for (std::uint8_t style : {1, 2}) {
    // At a bank of 90 degrees the banked up axis is horizontal, so "below" along it moves sideways
    // in world space.
    setStraight(1, 200, 90.0f);  // banked: 4.5 below along the banked up axis
    scene_.segment(1).structureStyle = style;
    SupportRecord r = support(1, 40, 2, 5);
    const TrackPoint f = place(r);
    Vector3 expected{0, -4.5f, 0};
    toWorldPoint(scene_.points(1)[40], expected, scene_.points(1)[40].position, 90.0f);
    expectNear(f.position, expected, "below the track", 1e-3);
    expectNear(f.forward, {0, 0, 1}, "forward");

    const std::vector<Primitive> drawn = render(r);
    const std::vector<structuretest::PlacedModel> placed = models_.models(drawn);
    // For structure styles 1 and 2, neither a plate nor the set connector is drawn; only the
    // structure connector appears.
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].marker, kPlateConnectorMarker);
    expectNear(placed[0].origin, {0, 0, 40}, "at the slot frame");
    // 0.1 is colour 2 of segment 1 (0.1 × 1).
    EXPECT_NEAR(placed[0].colour[0], 0.1, 1e-6);  // colour 2 of the given segment
  }
}

TEST_F(PlateSupports, DrawsThePlateThenTheConnectorModel) {
  // Banked 30 degrees: the type 0 plate's lower edge is level, the corners'
  // height spread below the local point (-1, 0, 0).
  setStraight(1, 200, 30.0f);
  const TrackPoint& at = scene_.points(1)[40];
  auto world = [&](float x, float y, float z) {
    Vector3 p{x, y, z};
    toWorldPoint(at, p, at.position, 30.0f);
    return p;
  };
  // The height difference of the two top corners after banking. The lower edge sits |spread| below
  // local (-1, 0, 0), so it stays level.
  const float spread = world(1.55f, 0, 0).y - world(-1.55f, 0, 0).y;
  const std::vector<Primitive> drawn = render(support(1, 40, 0, 6));
  ASSERT_EQ(drawn.size(), 2u);
  // The plate is a four-vertex strip in the order top left, bottom left, top right, bottom right.
  ASSERT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  ASSERT_EQ(drawn[0].vertices.size(), 4u);
  const Vector3 bottomLeft = world(-1, 0, 0) - Vector3{0, std::fabs(spread), 0};
  expectNear(structuretest::at(drawn[0].vertices[0]), world(-1.55f, 0, 0), "TL");
  expectNear(structuretest::at(drawn[0].vertices[1]), bottomLeft, "BL");
  expectNear(structuretest::at(drawn[0].vertices[2]), world(1.55f, 0, 0), "TR");
  const Vector3 bottomRight = structuretest::at(drawn[0].vertices[3]);
  EXPECT_NEAR(bottomRight.y, bottomLeft.y, 1e-5);
  // Only bottom right's y and x are pinned: level with bottom left and under local (1, 0, 0).
  EXPECT_NEAR(bottomRight.x, world(1, 0, 0).x, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[0].color[0], 0.1, 1e-6);
  // Connector type 6 draws the set's third model, at the lower edge's centre.
  const structuretest::PlacedModel model = models_.placed(drawn[1]);
  // Connector 6 on support type 0 picks set 0's third model, marker 0 × 4 + 2 = 2.
  EXPECT_EQ(model.marker, connectorMarker(0, 2));
  expectNear(model.origin, (bottomLeft + bottomRight) * 0.5f, "connector");
  // The double negative means GL_CULL_FACE must be enabled after the draw.
  EXPECT_FALSE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE) == false);
}

TEST_F(PlateSupports, ConnectorModelsBySupportAndConnectorType) {
  struct Case {
    int type, connector, marker;
  };
  // Type 5 uses set 4's models like type 4. Connectors 8 and -1 draw the plate with no connector
  // model.
  const Case cases[] = {{3, 0, connectorMarker(3, 0)}, {1, 7, connectorMarker(1, 3)}, {2, 4, connectorMarker(2, 2)},
                        {4, 1, connectorMarker(4, 1)}, {5, 3, connectorMarker(4, 3)}, {0, 8, -1},
                        {0, -1, -1}};
  // A bank of 10 degrees gives types 4 and 5 a horizontal down direction to face.
  setStraight(1, 200, 10.0f);  // banked, so that types 4 and 5 face somewhere
  for (const Case& c : cases) {
    const std::vector<Primitive> drawn = render(support(1, 40, c.type, c.connector));
    const std::vector<structuretest::PlacedModel> placed = models_.models(drawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));  // the plate is always drawn
    if (c.marker < 0) {
      EXPECT_TRUE(placed.empty()) << c.type << " " << c.connector;
    } else {
      ASSERT_EQ(placed.size(), 1u) << c.type << " " << c.connector;
      EXPECT_EQ(placed[0].marker, c.marker);
    }
  }
}

// Types 1 and 2 keep one bottom corner at the lower-edge height, at x = ±1. The other corner hangs
// 2 further down: for type 1 the left one hangs, for type 2 the right one.
TEST_F(PlateSupports, HangingPlatesNarrowToOneSide) {
  const float lower = 0.25f - kReach;
  for (int type : {1, 2}) {
    const std::vector<Primitive> drawn = render(support(1, 40, type, 0));
    ASSERT_EQ(drawn[0].vertices.size(), 4u);
    const float x = type == 1 ? 1.0f : -1.0f;
    const Vector3 bl = structuretest::at(drawn[0].vertices[1]);
    const Vector3 br = structuretest::at(drawn[0].vertices[3]);
    const Vector3 top = type == 1 ? br : bl;
    const Vector3 hanging = type == 1 ? bl : br;
    expectNear(top, {x, lower, 40}, "top of the edge");
    expectNear(hanging, {x, lower - 2, 40}, "foot of the edge");
  }
}

TEST_F(PlateSupports, AMovedSupportTakesItsPlateColourFromWhereItStands) {
  setStraight(1, 60);
  // Point 70 in a 60-point segment stands at point 10 of segment 2.
  const std::vector<Primitive> drawn = render(support(1, 70, 0, 0));
  ASSERT_EQ(drawn.size(), 2u);
  // The plate takes its colour and position from segment 2, where it stands, but the connector
  // keeps colour 0.1 from the record's segment 1.
  EXPECT_NEAR(drawn[0].vertices[0].color[0], 0.2, 1e-6);  // segment 2's colour 2
  EXPECT_NEAR(models_.placed(drawn[1]).colour[0], 0.1, 1e-6);  // segment 1's
  EXPECT_NEAR(drawn[0].vertices[0].object[2], 10.0, 1e-5);  // point 10 of segment 2
  // Drawing leaves the track's current segment at the segment the support moved into.
  EXPECT_EQ(scene_.track.currentSegment, 2);
}

TEST_F(PlateSupports, BadRecordsDrawAndWriteNothing) {
  struct Case {
    const char* what;
    int segment, point, type, connector;
  };
  // Bad records: support types outside 0 to 5, segments 0, negative or past the fourth, and point
  // 260 of segment 3, which cannot carry over because no segment follows it.
  const Case cases[] = {
      {"empty record", 1, 40, -1, 0},      {"type 6", 1, 40, 6, 0},
      {"segment 0", 0, 40, 0, 0},          {"segment past the track", 4, 40, 0, 0},
      {"negative segment", -3, 40, 0, 0},  {"huge segment", 1 << 30, 40, 0, 0},
      {"past the last segment", 3, 260, 0, 0},
  };
  for (const Case& c : cases) {
    SupportRecord r = support(c.segment, c.point, c.type, c.connector);
    const SupportRecord before = r;
    place(r);
    EXPECT_TRUE(frameUntouched()) << c.what;
    // A rejected record keeps its segment and point unchanged, and it draws nothing.
    EXPECT_EQ(r.segment, before.segment) << c.what;
    EXPECT_EQ(r.point, before.point) << c.what;
    EXPECT_TRUE(render(r).empty()) << c.what;
  }
}

// Through the exports: a track object the plug-in made, a null frame pointer,
// null records and tracks.
TEST_F(PlateSupports, ExportsPlaceAndDrawWithNullsIgnored) {
  dInit();
  // The track comes from the exported constructor over the scene's ride, not from the fixture's
  // track object.
  ZrTrack track = dNewTrack(&scene_.ride);
  ASSERT_NE(track, nullptr);
  SupportRecord r = support(1, 33, 0, 0);
  r.frame = nullptr;
  // With a null frame pointer, placing still snaps the record from 33 to 40.
  EXPECT_EQ(dAddSupport(track, &r), 0);
  EXPECT_EQ(r.point, 40);
  SupportRecord other = support(1, 33, 0, 0);
  EXPECT_EQ(dAddSupport(nullptr, &other), 0);
  // A null track leaves the record unsnapped at 33.
  EXPECT_EQ(other.point, 33);
  EXPECT_EQ(dAddSupport(track, nullptr), 0);
  glrec::Recorder::instance().clearCalls();
  dRenderSupport(track, nullptr);
  // A null record or a null track draws nothing; only the complete call below draws the plate and
  // its connector.
  dRenderSupport(nullptr, &r);
  EXPECT_TRUE(railtest::drawnPrimitives().empty());
  dRenderSupport(track, &r);
  EXPECT_EQ(railtest::drawnPrimitives().size(), 2u);  // plate and connector
  dDeleteTrack(track);
}

}  // namespace
