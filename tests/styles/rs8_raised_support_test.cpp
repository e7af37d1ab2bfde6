// The raised connector supports of rs8 and rs16, drawn and placed through the
// engine's five-way dispatch on straight tracks along +z (point i of segment 1
// at z = i): level, banked and inverted.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/track/support_dispatch.h"
#include "rs17_scene.h"
#include "styles/rs16/places.h"
#include "styles/rs8/places.h"

namespace {

using namespace rs17test;
using engine::SupportRecord;
using engine::TrackPoint;

struct RaisedStyle {
  const char* name;
  engine::StylePlaces (*places)();
  float corner;  // c
  float leg;     // L of type 0
  float column;  // types 1, 2 and 4, drawn and placed
  bool rs16Type3Shifts;
};

const RaisedStyle kStyles[] = {
    {"rs8", rs8::places, 3.0f, -1.5f, 4.5f, false},
    {"rs16", rs16::places, 1.25f, -1.0f, 2.5f, true},
};

// The connector offset in the column frame's axes (x right, y up, z forward).
Vector3 offsetOf(int type, int connector, bool rs16) {
  if (connector < 0 || connector > 7) return {0, 0, 0};
  const float d = connector == 0 ? 0.1f : connector == 1 ? 1.2f : 2.05f;
  const Vector3 axes[5] = {{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 o = axes[type] * d;
  const Vector3 shifts[5][4] = {
      {{1.1f, 0, 0}, {0, 0, 1.1f}, {-0.85f, 0, 0}, {0, 0, -0.85f}},
      {{0, 1.1f, 0}, {0, 0, 1.1f}, {0, -0.85f, 0}, {0, 0, -0.85f}},
      {{0, 1.1f, 0}, {0, 0, 1.1f}, {0, -0.85f, 0}, {0, 0, -0.85f}},
      {{-1.1f, 0, 0}, {0, 0, 1.1f}, {0.85f, 0, 0}, {0, 0, -0.85f}},
      {{1.1f, 0, 0}, {0, 1.1f, 0}, {-0.85f, 0, 0}, {0, -0.85f, 0}},
  };
  const Vector3 rs16Type3[4] = {{0.85f, 0, 0}, {0, 0, -0.85f}, {-1.1f, 0, 0}, {0, 0, 1.1f}};
  if (connector >= 4) o = o + (type == 3 && rs16 ? rs16Type3[connector - 4] : shifts[type][connector - 4]);
  return o;
}

class RaisedSupports : public Rs17Scene {
 protected:
  RaisedSupports() {
    railtest::testStyle().places = rs8::places();
    scene.setSegmentCount(3);
    segment(1, 240);
    segment(2, 240, 0, 239.0f);
  }

  void use(const RaisedStyle& style) { railtest::testStyle().places = style.places(); }

  std::vector<Primitive> heads() const {
    std::vector<Primitive> out;
    for (const Primitive& p : drawn())
      if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) out.push_back(p);
    return out;
  }

  // The world point of local (x, y) at point 100 of segment 1.
  Vector3 local(float x, float y) {
    const TrackPoint& f = scene.points(1)[100];
    Vector3 v{x, y, 0};
    engine::toWorldPoint(f, v, f.position, f.bank);
    return v;
  }
};

// Bank of the track and which corner the heads hang from (the one at -0.8
// while the across axis points up or level).
struct Banking {
  float bank;
  bool firstCorner;
};
const Banking kBankings[] = {{0.0f, true}, {-30.0f, false}, {150.0f, true}, {-150.0f, false}};

TEST_F(RaisedSupports, HeadColumnFramesByStyleBankAndConnector) {
  for (const RaisedStyle& style : kStyles) {
    use(style);
    for (const Banking& banking : kBankings) {
      segment(1, 240, 0, 0.0f, 0, banking.bank);
      const Vector3 p1 = local(-0.8f, style.corner);
      const Vector3 p2 = local(0.8f, style.corner);
      const Vector3& a = banking.firstCorner ? p1 : p2;
      // Type 0 leans outward from its corner, type 3 inward.
      const float outward = banking.firstCorner ? -0.8f : 0.8f;
      const Vector3 column0{a.x + outward, std::min(p1.y, p2.y) + style.leg, 100.75f};
      const Vector3 column3{a.x - outward, std::max(p1.y, p2.y) - style.leg, 100.75f};
      for (int connector : {0, 1, 2, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(std::string(style.name) + " bank " + std::to_string(banking.bank) + " connector " +
                     std::to_string(connector));
        ASSERT_TRUE(placeUnmoved(1, 100, 0, connector));
        expectNear(frame.position, column0 + offsetOf(0, connector, style.rs16Type3Shifts), "type 0");
        expectNear(frame.right, {1, 0, 0});
        expectNear(frame.up, {0, 1, 0});
        expectNear(frame.forward, {0, 0, 1});
        EXPECT_EQ(frame.bank, 0.0f);
        EXPECT_EQ(frame.secondAngle, 0.0f);
        ASSERT_TRUE(placeUnmoved(1, 100, 3, connector));
        expectNear(frame.position, column3 + offsetOf(3, connector, style.rs16Type3Shifts), "type 3");
        // Types 1 and 2: the column above the track frame, facing along it.
        for (int type : {1, 2}) {
          ASSERT_TRUE(placeUnmoved(1, 100, type, connector));
          expectNear(frame.position, local(0, style.column) + offsetOf(type, connector, false), "types 1, 2");
          expectNear(frame.forward, {0, 0, 1});
        }
      }
    }
  }
}

TEST_F(RaisedSupports, LevelTypeZeroWorkedExampleAndReversedFaces) {
  // rs8 on level track: the corner at x -0.8, 3 above; the rectangle 1.5
  // below it from x 0 to -1.6 of the head frame; every triangle reversed.
  ASSERT_TRUE(placeUnmoved(1, 100, 0, 2));
  expectNear(frame.position, {-1.6f, 1.5f - 2.05f, 100.75f});
  drawSupport(1, 100, 0, 2);
  const std::vector<Primitive> faces = heads();
  ASSERT_EQ(faces.size(), 1u);
  const Vector3 p1{-0.8f, 3, 100}, p2{0.8f, 3, 100}, p3{-0.8f, 3, 120}, p4{0.8f, 3, 120};
  const Vector3 q1{-0.8f, 1.5f, 100}, q2{-2.4f, 1.5f, 100}, q3{-0.8f, 1.5f, 101.5f}, q4{-2.4f, 1.5f, 101.5f};
  const Vector3 want[24] = {q1, p2, p1, q2, p2, q1, q4, p3, p4, q3, p3, q4,
                            q3, p1, p3, q1, p1, q3, q2, p4, p2, q4, p4, q2};
  for (int i = 0; i < 24; ++i) expectNear(at(faces[0].vertices[i]), want[i], std::to_string(i).c_str());
  // Each face lit by its first triangle's normal in the reversed order.
  for (int face = 0; face < 4; ++face) {
    Vector3 n;
    engine::triangleNormal(n, want[face * 6], want[face * 6 + 1], want[face * 6 + 2]);
    for (int i = 0; i < 6; ++i) {
      const double* got = faces[0].vertices[face * 6 + i].normal;
      EXPECT_NEAR(got[0], n.x, 1e-5);
      EXPECT_NEAR(got[1], n.y, 1e-5);
      EXPECT_NEAR(got[2], n.z, 1e-5);
    }
  }
  // The column model at the head centre, in the record's support colour.
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].marker, columnMarker(0, 2));
  expectNear(models[0].origin, {-1.6f, 1.5f, 100.75f});

  // Type 3 leans inward over the highest corner: the centre 1.5 above.
  drawSupport(1, 100, 3, 1);
  ASSERT_EQ(heads().size(), 1u);
  expectNear(at(heads()[0].vertices[0]), {-0.8f, 4.5f, 100});
  ASSERT_EQ(placedModels().size(), 1u);
  expectNear(placedModels()[0].origin, {0, 4.5f, 100.75f});

  // Types 1 and 2: the cap at the track frame, the column 4.5 above it.
  for (int type : {1, 2}) {
    drawSupport(1, 100, type, 5);
    EXPECT_TRUE(heads().empty());
    const auto capAndColumn = placedModels();
    ASSERT_EQ(capAndColumn.size(), 2u);
    EXPECT_EQ(capAndColumn[0].marker, kCap);
    expectNear(capAndColumn[0].origin, {0, 0, 100});
    EXPECT_EQ(capAndColumn[1].marker, columnMarker(type, 3));
    expectNear(capAndColumn[1].origin, {0, 4.5f, 100});
  }
}

TEST_F(RaisedSupports, TypeFourFacesAlongTheUpVectorAndTypeFiveDrawsTypeFour) {
  for (const RaisedStyle& style : kStyles) {
    SCOPED_TRACE(style.name);
    use(style);
    // Rolled by -30 (up vector's level part along +x) and by 150 (inverted,
    // along -x): the column faces along the level part of the up vector.
    for (float roll : {-30.0f, 150.0f}) {
      const float r = roll * 3.14159265f / 180.0f;
      std::vector<TrackPoint> rolled = railtest::straightPoints(240);
      for (TrackPoint& p : rolled) {
        p.right = {std::cos(r), std::sin(r), 0};
        p.up = {-std::sin(r), std::cos(r), 0};
      }
      withPoints(1, rolled);
      const Vector3 origin = local(0, style.column);
      const Vector3 along{roll < 0 ? 1.0f : -1.0f, 0, 0};
      for (int type : {4, 5}) {
        SCOPED_TRACE(std::to_string(roll) + " type " + std::to_string(type));
        ASSERT_TRUE(placeUnmoved(1, 100, type, 5));
        expectNear(frame.forward, along);
        expectNear(frame.up, {0, 1, 0});
        // Connector 5: 2.05 along the column's forward axis, 1.1 up.
        expectNear(frame.position, origin + along * 2.05f + Vector3{0, 1.1f, 0});
      }
    }
    const Vector3 origin = local(0, style.column);
    drawSupport(1, 100, 4, 6);
    const auto four = placedModels();
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].marker, kCap);
    EXPECT_EQ(four[1].marker, columnMarker(4, 2));
    expectNear(four[1].origin, origin);
    const auto fourCalls = glrec::Recorder::instance().calls().size();
    drawSupport(1, 100, 5, 6);
    EXPECT_EQ(glrec::Recorder::instance().calls().size(), fourCalls);
    const auto five = placedModels();
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[1].marker, columnMarker(4, 2));

    // Pitched 30 degrees: up kept, so the column faces back down the slope.
    std::vector<TrackPoint> pitched = railtest::straightPoints(240);
    const float s = 0.5f, c = std::sqrt(3.0f) / 2.0f;
    for (TrackPoint& p : pitched) {
      const float t = p.position.z;
      p.forward = {0, s, c};
      p.up = {0, c, -s};
      p.position = {0, s * t, c * t};
    }
    withPoints(1, pitched);
    ASSERT_TRUE(placeUnmoved(1, 100, 4, 4));
    expectNear(frame.forward, {0, 0, -1});
    const Vector3 column = Vector3{0, s * 100, c * 100} + Vector3{0, style.column * c, -style.column * s};
    expectNear(frame.position, column + frame.forward * 2.05f + frame.right * 1.1f);
  }
}

TEST_F(RaisedSupports, DegenerateAndBadRecords) {
  // Level track: type 4's up vector has no level part; the frame is the
  // column origin with zero axes, and nothing drawn or written is NaN.
  ASSERT_TRUE(placeUnmoved(1, 100, 4, 7));
  expectNear(frame.position, {0, 4.5f, 100});
  expectNear(frame.forward, {0, 0, 0});
  for (float v : {frame.right.x, frame.right.y, frame.up.x, frame.up.y, frame.forward.z, frame.position.y})
    EXPECT_TRUE(std::isfinite(v));
  drawSupport(1, 100, 4, 7);
  for (const Primitive& p : drawn())
    for (const glrec::Vertex& v : p.vertices)
      for (double x : v.object) ASSERT_TRUE(std::isfinite(x));

  // A point past its segment lies in the next one: the head in that
  // segment's colour, 20 points on still drawn on the last segment.
  scene.segment(2).colors[4][1] = 0.9f;
  drawSupport(1, 250, 0, 0);
  ASSERT_EQ(heads().size(), 1u);
  EXPECT_NEAR(heads()[0].vertices[0].color[1], 0.9, 1e-6);
  drawSupport(2, 230, 3, 0);
  EXPECT_EQ(heads().size(), 1u);

  // Past the last segment, outside the track: nothing drawn or written.
  for (const auto& [seg, point] : std::vector<std::pair<int, int>>{{2, 241}, {3, 0}, {0, 5}, {-1, 5}, {500, 0}}) {
    SCOPED_TRACE(std::to_string(seg) + ":" + std::to_string(point));
    for (int type = 0; type < 6; ++type) {
      EXPECT_FALSE(placeUnmoved(seg, point, type, 2));
      drawSupport(seg, point, type, 2);
      EXPECT_TRUE(drawn().empty());
    }
  }
  // A null frame pointer writes nothing and fails nothing; placing never draws.
  for (int type = 0; type < 6; ++type) {
    SupportRecord r = support(1, 100, type, 2);
    r.frame = nullptr;
    EXPECT_EQ(engine::placeSupport(scene.track, r), 0);
  }
  glrec::Recorder::instance().clearCalls();
  placeUnmoved(1, 100, 0, 2);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
