// rs6's plate supports above the track: plates, connector models and
// attachment frames per support and connector type, through the dispatch
// behind dAddSupport and dRenderSupport.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/styles/style_scene.h"
#include "styles/rs6/places.h"

namespace {

using namespace engine;
using styletest::expectNear;
using glrec::Primitive;

constexpr StylePlaces kRs6 = rs6::places();

std::vector<ModelRole> supportRoles() {
  std::vector<ModelRole> roles;
  for (int set = 0; set < 5; ++set)
    for (int k = 0; k < 4; ++k) roles.push_back(supportConnectorRole(set, k));
  roles.push_back(ModelRole::PlateConnector);  // rs6cp in rs6's list
  return roles;
}
constexpr int kPlateConnector = 20;
constexpr int connector(int set, int model) { return set * 4 + model; }

// Reach of the plate's corners from the track point; rs6's lower corners lie
// this less 0.25 above the track.
constexpr float kReach = 1.6286497f;
constexpr float kAbove = kReach - 0.25f;

class Rs6Supports : public styletest::StyleScene {
 protected:
  Rs6Supports() : StyleScene(kRs6, supportRoles()) {
    scene.setSegmentCount(3);
    for (int s = 1; s <= 2; ++s) setStraight(s);
  }

  void setStraight(int segment, float bank = 0.0f) {
    SegmentRecord& record = scene.setSegment(segment, railtest::straightPoints(200, 0, bank));
    for (int k = 0; k < 3; ++k) {
      record.colors[2][k] = 0.3f;
      record.colors[4][k] = 0.6f;
    }
  }

  SupportRecord support(int type, int connectorType, int point = 40) {
    SupportRecord r{};
    r.segment = 1;
    r.point = point;
    r.supportType = type;
    r.connectorType = connectorType;
    r.frame = &frame_;
    return r;
  }

  TrackPoint place(int type, int connectorType) {
    SupportRecord r = support(type, connectorType);
    std::memset(&frame_, 0x7f, sizeof frame_);
    EXPECT_EQ(stylePlaces().placeSupport(scene.track, r), 0);
    EXPECT_EQ(r.point, 40);
    return frame_;
  }

  std::vector<Primitive> render(int type, int connectorType) {
    glrec::Recorder::instance().clearCalls();
    stylePlaces().drawSupport(scene.track, support(type, connectorType));
    return railtest::drawnPrimitives();
  }

  Vector3 world(float x, float y, float z = 0) const {
    const TrackPoint& at = scene.points(1)[40];
    Vector3 p{x, y, z};
    toWorldPoint(at, p, at.position, at.bank);
    return p;
  }

  TrackPoint frame_{};
};

bool sameDrawing(const std::vector<Primitive>& a, const std::vector<Primitive>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].mode != b[i].mode || a[i].vertices.size() != b[i].vertices.size()) return false;
    for (std::size_t k = 0; k < a[i].vertices.size(); ++k)
      if (std::memcmp(a[i].vertices[k].object, b[i].vertices[k].object, sizeof a[i].vertices[k].object) != 0)
        return false;
  }
  return true;
}

// Support type 3 is drawn and placed by the type-0 pair, 5 by the type-4 pair.
TEST_F(Rs6Supports, TypeThreeIsTypeZeroAndFiveIsFour) {
  EXPECT_EQ(kRs6.drawSupportType[3], kRs6.drawSupportType[0]);
  EXPECT_EQ(kRs6.placeSupportType[3], kRs6.placeSupportType[0]);
  EXPECT_EQ(kRs6.drawSupportType[5], kRs6.drawSupportType[4]);
  EXPECT_EQ(kRs6.placeSupportType[5], kRs6.placeSupportType[4]);
  setStraight(1, 30.0f);
  for (const auto& pair : {std::pair<int, int>{3, 0}, {5, 4}}) {
    for (int c = -1; c <= 8; ++c) {
      EXPECT_TRUE(sameDrawing(render(pair.first, c), render(pair.second, c))) << pair.first << " " << c;
      const TrackPoint a = place(pair.first, c);
      const TrackPoint b = place(pair.second, c);
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << pair.first << " " << c;
    }
  }
}

// Level, unbanked, slot at point 40: the connector frame faces +z, right +x,
// up +y; the attachment frame is its lower edge centre moved by the offset.
TEST_F(Rs6Supports, AttachmentFramePerSupportAndConnectorType) {
  const float hangY = kAbove - 1;  // types 1 and 2: the middle of the hanging edge
  struct Case {
    int type, connectorType;
    Vector3 position;
  };
  const Case cases[] = {
      {0, 0, {0, 0.1f, 40}},   {0, 1, {0, 1.2f, 40}},          {0, 3, {0, 2.05f, 40}},
      {0, 4, {1.1f, 2.05f, 40}}, {0, 5, {0, 2.05f, 41.1f}},    {0, 7, {0, 2.05f, 39.15f}},
      {0, 8, {0, 0, 40}},      {3, 6, {-0.85f, 2.05f, 40}},
      // Type 1 hangs at -x and moves along +x; type 2 hangs at +x and moves along -x.
      {1, 0, {-0.9f, hangY, 40}}, {1, 1, {0.2f, hangY, 40}},   {1, 4, {1.05f, hangY + 1.1f, 40}},
      {1, 6, {1.05f, hangY - 0.85f, 40}}, {1, 7, {1.05f, hangY, 39.15f}},
      {2, 0, {0.9f, hangY, 40}},  {2, 2, {-1.05f, hangY, 40}}, {2, 4, {-1.05f, hangY + 0.85f, 40}},
      {2, 5, {-1.05f, hangY, 41.1f}}, {2, 6, {-1.05f, hangY - 1.1f, 40}}, {2, -1, {1, hangY, 40}},
  };
  for (const Case& c : cases) {
    const TrackPoint f = place(c.type, c.connectorType);
    const std::string what = "type " + std::to_string(c.type) + " connector " + std::to_string(c.connectorType);
    expectNear(f.position, c.position, what, 1e-4);
    expectNear(f.forward, {0, 0, 1}, what, 1e-5);
    expectNear(f.up, {0, 1, 0}, what, 1e-5);
    EXPECT_EQ(f.bank, 0.0f);
  }
}

// Types 4 and 5 face the horizontal part of the banked up axis; their offsets
// are rs5's type-0 ones (down in the world).
TEST_F(Rs6Supports, TypesFourAndFiveFaceTheBankedUpDirection) {
  setStraight(1, 30.0f);
  Vector3 up{0, 1, 0};
  toWorldDirection(scene.points(1)[40], up, 30.0f);
  up.y = 0;
  normalizeVector(up);
  const Vector3 centre = (world(-1, kAbove) + world(1, kAbove)) * 0.5f;
  for (int type : {4, 5}) {
    TrackPoint f = place(type, 1);
    expectNear(f.forward, up, "forward", 1e-5);
    expectNear(f.position, centre - Vector3{0, 1.2f, 0}, "connector type 1", 1e-4);
    f = place(type, 4);
    expectNear(f.position, centre + f.right * 1.1f - Vector3{0, 2.05f, 0}, "connector type 4", 1e-4);
  }
  // Level and unbanked there is no horizontal direction: the frame takes the
  // axes of a zero direction, still at the lower edge's centre.
  setStraight(1);
  const TrackPoint f = place(4, 0);
  Vector3 offset{0, -0.1f, 0};
  toWorldDirection(f, offset, 0.0f);
  expectNear(f.position, Vector3{0, kAbove, 40} + offset, "level", 1e-4);
}

TEST_F(Rs6Supports, PlatesRiseAboveTheTrack) {
  struct Case {
    const char* what;
    int type;
    float bank;
  };
  const Case cases[] = {{"type 0 level", 0, 0}, {"type 0 banked", 0, 30}, {"type 1", 1, 0}, {"type 1 banked", 1, 20},
                        {"type 2", 2, 0},       {"type 4", 4, 0},        {"type 4 banked", 4, 30}};
  for (const Case& c : cases) {
    setStraight(1, c.bank);
    const std::vector<Primitive> drawn = render(c.type, 0);
    ASSERT_EQ(drawn.size(), 2u) << c.what;
    ASSERT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    ASSERT_EQ(drawn[0].vertices.size(), 4u);
    const Vector3 tl = structuretest::at(drawn[0].vertices[0]), bl = structuretest::at(drawn[0].vertices[1]);
    const Vector3 tr = structuretest::at(drawn[0].vertices[2]), br = structuretest::at(drawn[0].vertices[3]);
    expectNear(tl, world(-1.55f, 0), c.what, 1e-4);
    expectNear(tr, world(1.55f, 0), c.what, 1e-4);
    Vector3 wantBl, wantBr;
    if (c.type == 0) {
      // Level in the world, the corners' height spread above (-1, 0, 0).
      float lowest = 1e9f, highest = -1e9f;
      for (float x : {-1.55f, 1.55f})
        for (float z : {-0.5f, 0.5f}) {
          lowest = std::fmin(lowest, world(x, 0, z).y);
          highest = std::fmax(highest, world(x, 0, z).y);
        }
      wantBl = world(-1, 0) + Vector3{0, highest - lowest, 0};
      wantBr = world(1, 0);
      wantBr.y = wantBl.y;
    } else if (c.type == 1) {
      wantBl = world(-1, kAbove);
      wantBr = wantBl - Vector3{0, 2, 0};
    } else if (c.type == 2) {
      wantBr = world(1, kAbove);
      wantBl = wantBr - Vector3{0, 2, 0};
    } else {
      wantBl = world(-1, kAbove);
      wantBr = world(1, kAbove);
    }
    expectNear(bl, wantBl, c.what, 1e-4);
    expectNear(br, wantBr, c.what, 1e-4);
    if (c.type == 0 && c.bank == 0) {
      EXPECT_NEAR(bl.y, tl.y, 1e-6) << "no height on a level stretch";
    }
    EXPECT_NEAR(drawn[0].vertices[0].color[0], 0.3, 1e-6);
  }
}

TEST_F(Rs6Supports, ConnectorModelsBySupportType) {
  setStraight(1, 10.0f);
  struct Case {
    int type, connectorType, marker;
  };
  const Case cases[] = {{0, 0, connector(3, 0)}, {0, 4, connector(3, 2)}, {3, 1, connector(3, 1)},
                        {3, 7, connector(3, 3)}, {1, 0, connector(1, 0)}, {1, 6, connector(1, 2)},
                        {2, 5, connector(2, 3)}, {4, 2, connector(4, 2)}, {5, 0, connector(4, 0)},
                        {0, 8, -1},              {4, -1, -1}};
  for (const Case& c : cases) {
    const std::vector<structuretest::PlacedModel> placed = models_.models(render(c.type, c.connectorType));
    if (c.marker < 0) {
      EXPECT_TRUE(placed.empty()) << c.type << " " << c.connectorType;
      continue;
    }
    ASSERT_EQ(placed.size(), 1u) << c.type << " " << c.connectorType;
    EXPECT_EQ(placed[0].marker, c.marker) << c.type << " " << c.connectorType;
    EXPECT_NEAR(placed[0].colour[0], 0.3, 1e-6);
  }
  // The rs1c0 set is loaded but drawn by no support.
  for (int type = 0; type < 6; ++type)
    for (int c = 0; c < 8; ++c)
      for (const structuretest::PlacedModel& m : models_.models(render(type, c))) EXPECT_GE(m.marker, 4);
}

// A segment without points has no slot and no frame: a support at its point 0
// draws and writes nothing. With one point it is drawn where the track's frame
// lookup puts point 0 (the end of the segment before).
TEST_F(Rs6Supports, SegmentsOfNoOrOnePoint) {
  for (int count : {0, 1}) {
    scene.setSegment(1, railtest::straightPoints(count));
    for (int type : {0, 1, 4}) {
      SupportRecord r = support(type, 0, 0);
      glrec::Recorder::instance().clearCalls();
      stylePlaces().drawSupport(scene.track, r);
      const std::vector<Primitive> drawn = railtest::drawnPrimitives();
      std::memset(&frame_, 0x7f, sizeof frame_);
      const TrackPoint before = frame_;
      EXPECT_EQ(stylePlaces().placeSupport(scene.track, r), 0);
      EXPECT_EQ(r.point, 0);
      if (count == 0) {
        EXPECT_TRUE(drawn.empty()) << type;
        EXPECT_EQ(std::memcmp(&before, &frame_, sizeof before), 0) << type;
      } else {
        ASSERT_EQ(drawn.size(), 2u) << type;
        EXPECT_NEAR(drawn[0].vertices[0].object[2], 199.0, 1e-4) << type;
      }
    }
  }
}

// Structure style not 0: rs6cp alone at the slot frame; the attachment frame
// 4.5 above the track along its banked up axis, without connector offset.
TEST_F(Rs6Supports, OtherStructuresGetTheStructureConnectorAbove) {
  setStraight(1, 90.0f);
  scene.segment(1).structureStyle = 2;
  for (int type : {0, 1, 2, 3, 4, 5}) {
    const std::vector<Primitive> drawn = render(type, 4);
    const std::vector<structuretest::PlacedModel> placed = models_.models(drawn);
    ASSERT_EQ(drawn.size(), 1u) << type;
    ASSERT_EQ(placed.size(), 1u) << type;
    EXPECT_EQ(placed[0].marker, kPlateConnector);
    expectNear(placed[0].origin, {0, 0, 40}, "at the slot frame", 1e-4);
    const TrackPoint f = place(type, 4);
    expectNear(f.position, world(0, 4.5f), "above the track", 1e-4);
    expectNear(f.forward, {0, 0, 1}, "forward", 1e-5);
  }
}

}  // namespace
