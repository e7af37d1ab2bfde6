// Connector supports drawn and placed through the dispatch, on straight
// tracks along +z (point i of segment 1 at z = i), with the values of rs17
// and of the styles that carry the set.

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/track/support_dispatch.h"
#include "rs17_scene.h"
#include "styles/rs10/places.h"
#include "styles/rs11/places.h"
#include "styles/rs18/places.h"
#include "styles/rs19/places.h"
#include "styles/rs7/places.h"

namespace {

using namespace rs17test;
using engine::SupportRecord;
using engine::TrackPoint;

class ConnectorSupports : public Rs17Scene {
 protected:
  ConnectorSupports() {
    scene.setSegmentCount(3);
    segment(1, 240);
    segment(2, 240, 0, 239.0f);
  }

  std::vector<Primitive> heads() const {
    std::vector<Primitive> out;
    for (const Primitive& p : drawn())
      if (p.mode == GL_TRIANGLES && p.vertices.size() == 24) out.push_back(p);
    return out;
  }
};

// Where the set's frames stand on level, unbanked track at z = 100, by style.
struct StyleValues {
  const char* name;
  engine::StylePlaces (*places)();
  float corner;      // c
  float leg;         // L of type 0
  float column;      // types 1 and 2
  float column4;     // type 4 drawn
};

const StyleValues kStyles[] = {
    {"rs17", rs17::places, -2.0f, -1.0f, -4.0f, -4.0f},  {"rs7", rs7::places, -3.0f, -1.5f, -4.5f, -4.5f},
    {"rs10", rs10::places, -3.0f, -1.5f, -4.5f, -4.5f},  {"rs11", rs11::places, -3.0f, -1.5f, -4.5f, -4.5f},
    {"rs19", rs19::places, -3.0f, -1.5f, -4.5f, -4.5f},  {"rs18", rs18::places, -3.5f, -1.75f, -5.5f, -4.0f},
};

// The connector offset of a support type and connector type in the column
// frame's axes (right +x, up +y, forward +z on this track).
Vector3 offsetOf(int type, int connector) {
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
  if (connector >= 4) o = o + shifts[type][connector - 4];
  return o;
}

TEST_F(ConnectorSupports, AttachmentFrameByStyleSupportTypeAndConnectorType) {
  for (const StyleValues& style : kStyles) {
    railtest::testStyle().places = style.places();
    for (int type = 0; type < 4; ++type) {
      for (int connector : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(std::string(style.name) + " type " + std::to_string(type) + " connector " +
                     std::to_string(connector));
        ASSERT_TRUE(placeUnmoved(1, 100, type, connector));
        // Column frames: heads 0.75 along from the corner at x -0.8, level.
        Vector3 column{0, style.column, 100};
        if (type == 0) column = {0, style.corner + style.leg, 100.75f};
        if (type == 3) column = {-1.6f, style.corner - style.leg, 100.75f};
        expectNear(frame.position, column + offsetOf(type, connector));
        expectNear(frame.right, {1, 0, 0});
        expectNear(frame.up, {0, 1, 0});
        expectNear(frame.forward, {0, 0, 1});
        EXPECT_EQ(frame.secondAngle, 0.0f);
      }
    }
    // The five-way dispatch places type 5 as type 4; rs17's type 5 is the box wedge's.
    if (std::string(style.name) == "rs17") continue;
    for (int connector : {0, 5}) {
      SCOPED_TRACE(std::string(style.name) + " type 5 connector " + std::to_string(connector));
      ASSERT_TRUE(placeUnmoved(1, 100, 4, connector));
      const TrackPoint four = frame;
      ASSERT_TRUE(placeUnmoved(1, 100, 5, connector));
      expectNear(frame.position, four.position);
      expectNear(frame.forward, four.forward);
      expectNear(frame.up, four.up);
    }
  }
}

TEST_F(ConnectorSupports, WorkedExampleAndDrawing) {
  // Type 0, connector 2: corners 2 below, the head centre 1 below them, 0.8
  // in from the corner at x -0.8 and 0.75 along; the frame 2.05 lower.
  ASSERT_TRUE(placeUnmoved(1, 100, 0, 2));
  expectNear(frame.position, {0, -5.05f, 100.75f});
  // Connector types 2 and 3 place alike for every support type.
  for (int type = 0; type < 5; ++type) {
    ASSERT_TRUE(placeUnmoved(1, 100, type, 2));
    const Vector3 two = frame.position;
    ASSERT_TRUE(placeUnmoved(1, 100, type, 3));
    expectNear(frame.position, two);
  }

  drawSupport(1, 100, 0, 2);
  const std::vector<Primitive> faces = heads();
  ASSERT_EQ(faces.size(), 1u);
  // Face 1: P1, P2, Q1, then Q1, P2, Q2; the head's colour is entry 4.
  expectNear(at(faces[0].vertices[0]), {-0.8f, -2.0f, 100});
  expectNear(at(faces[0].vertices[1]), {0.8f, -2.0f, 100});
  expectNear(at(faces[0].vertices[2]), {-0.8f, -3.0f, 100});
  expectNear(at(faces[0].vertices[5]), {0.8f, -3.0f, 100});
  // Face 2 from the frame 20 points on: P4, P3, Q4.
  expectNear(at(faces[0].vertices[6]), {0.8f, -2.0f, 120});
  expectNear(at(faces[0].vertices[8]), {0.8f, -3.0f, 101.5f});
  EXPECT_NEAR(faces[0].vertices[0].color[0], 0.5, 1e-6);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].marker, columnMarker(0, 2));
  expectNear(models[0].origin, {0, -3.0f, 100.75f});

  // Types 1 and 2: the cap at the track frame, the column 4 below.
  for (int type : {1, 2}) {
    drawSupport(1, 100, type, 5);
    EXPECT_TRUE(heads().empty());
    const auto capAndColumn = placedModels();
    ASSERT_EQ(capAndColumn.size(), 2u);
    EXPECT_EQ(capAndColumn[0].marker, kCap);
    expectNear(capAndColumn[0].origin, {0, 0, 100});
    EXPECT_EQ(capAndColumn[1].marker, columnMarker(type, 3));
    expectNear(capAndColumn[1].origin, {0, -4.0f, 100});
  }
  // A connector type outside 0..7: the head, no column model.
  drawSupport(1, 100, 3, 8);
  EXPECT_EQ(heads().size(), 1u);
  EXPECT_TRUE(placedModels().empty());
}

TEST_F(ConnectorSupports, HeadsFromTheLowestOrHighestCornerAndBySide) {
  // Banked so that the frame's across axis points down: the corner at +0.8.
  segment(1, 240, 0, 0.0f, 0, -30.0f);
  const TrackPoint& f = scene.points(1)[100];
  Vector3 p2{0.8f, -2.0f, 0};
  engine::toWorldPoint(f, p2, f.position, f.bank);
  Vector3 p1{-0.8f, -2.0f, 0};
  engine::toWorldPoint(f, p1, f.position, f.bank);
  ASSERT_TRUE(placeUnmoved(1, 100, 0, 0));
  // Type 0 leans inward from +0.8: the head centre 0.8 toward -x, from the lowest corner.
  expectNear(frame.position, {p2.x - 0.8f, std::min(p1.y, p2.y) - 1.0f - 0.1f, 100.75f});
  ASSERT_TRUE(placeUnmoved(1, 100, 3, 0));
  // Type 3 leans outward: 0.8 further toward +x, from the highest corner.
  expectNear(frame.position, {p2.x + 0.8f, std::max(p1.y, p2.y) + 1.0f + 0.1f, 100.75f});

  // On a climbing track the lowest corner is the one at the support's point,
  // the highest the one 20 points on.
  std::vector<TrackPoint> slope = railtest::straightPoints(240);
  for (TrackPoint& p : slope) p.position.y = 0.1f * p.position.z;
  withPoints(1, slope);
  ASSERT_TRUE(placeUnmoved(1, 100, 0, 0));
  EXPECT_NEAR(frame.position.y, 10.0f - 2.0f - 1.0f - 0.1f, 1e-3);
  ASSERT_TRUE(placeUnmoved(1, 100, 3, 0));
  EXPECT_NEAR(frame.position.y, 12.0f - 2.0f + 1.0f + 0.1f, 1e-3);
}

TEST_F(ConnectorSupports, TypeFourAcrossThePitchedTrackAndDegenerateOnLevelTrack) {
  // Pitched 30 degrees: the up vector's level part points along +z.
  std::vector<TrackPoint> pitched = railtest::straightPoints(240);
  const float s = 0.5f, c = std::sqrt(3.0f) / 2.0f;
  for (TrackPoint& p : pitched) {
    const float t = p.position.z;
    p.forward = {0, s, c};
    p.up = {0, c, -s};
    p.position = {0, s * t, c * t};
  }
  withPoints(1, pitched);
  const Vector3 at100{0, s * 100, c * 100};
  ASSERT_TRUE(placeUnmoved(1, 100, 4, 5));
  // The frame lies 4.5 along -up, then 2.05 along the level part of -up and 1.1 up.
  expectNear(frame.forward, {0, 0, 1});
  expectNear(frame.position, at100 + Vector3{0, -4.5f * c, 4.5f * s} + Vector3{0, 1.1f, 2.05f});
  drawSupport(1, 100, 4, 5);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[1].marker, columnMarker(4, 3));
  expectNear(models[1].origin, at100 + Vector3{0, -4.0f * c, 4.0f * s});

  // Level, unbanked track: the direction has no level part. The frame's axes
  // are zero and its position is the column origin: no NaN anywhere.
  segment(1, 240);
  ASSERT_TRUE(placeUnmoved(1, 100, 4, 7));
  expectNear(frame.position, {0, -4.5f, 100});
  expectNear(frame.right, {0, 0, 0});
  expectNear(frame.up, {0, 0, 0});
  drawSupport(1, 100, 4, 7);
  for (const Primitive& p : drawn())
    for (const glrec::Vertex& v : p.vertices)
      for (double x : v.object) ASSERT_TRUE(std::isfinite(x));
}

// rs17's six-way dispatch: type 5 is the column set's box wedge, not the
// connector type 4 (no cap, no column model, another frame).
TEST_F(ConnectorSupports, Rs17TypeFiveIsNotTypeFour) {
  std::vector<TrackPoint> pitched = railtest::straightPoints(240);
  for (TrackPoint& p : pitched) {
    const float t = p.position.z;
    p.forward = {0, 0.5f, std::sqrt(3.0f) / 2};
    p.up = {0, std::sqrt(3.0f) / 2, -0.5f};
    p.position = {0, 0.5f * t, std::sqrt(3.0f) / 2 * t};
  }
  withPoints(1, pitched);
  drawSupport(1, 100, 4, 5);
  const auto four = placedModels();
  ASSERT_EQ(four.size(), 2u);
  EXPECT_EQ(four[0].marker, kCap);
  drawSupport(1, 100, 5, 5);
  EXPECT_FALSE(drawn().empty());
  EXPECT_TRUE(placedModels().empty());
  ASSERT_TRUE(placeUnmoved(1, 100, 4, 5));
  const Vector3 fourFrame = frame.position;
  ASSERT_TRUE(placeUnmoved(1, 100, 5, 5));
  EXPECT_GT(engine::vectorLength(frame.position - fourFrame), 0.5f);
}

TEST_F(ConnectorSupports, PointsPastASegmentsEnd) {
  // Point 250 of segment 1 (240 points) stands at point 10 of segment 2: the
  // head in segment 2's colour, the column model in segment 1's.
  segment(2, 240, 0, 239.0f);
  scene.segment(2).colors[4][1] = 0.9f;
  drawSupport(1, 250, 0, 0);
  const auto faces = heads();
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_NEAR(faces[0].vertices[0].color[1], 0.9, 1e-6);
  expectNear(at(faces[0].vertices[0]), {-0.8f, -2.0f, 249});
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_NEAR(models[0].colour[1], 0.01, 1e-6);
  EXPECT_EQ(scene.track.currentSegment, 2);

  // The last segment: the second frame runs on past the end, still drawn.
  drawSupport(2, 230, 0, 0);
  EXPECT_EQ(heads().size(), 1u);
}

TEST_F(ConnectorSupports, BadRecordsDrawAndWriteNothing) {
  // Past the last segment's end, a segment outside the track, index 500.
  for (const auto& [seg, point] : std::vector<std::pair<int, int>>{{2, 241}, {3, 0}, {0, 5}, {-1, 5}, {500, 0}}) {
    SCOPED_TRACE(std::to_string(seg) + ":" + std::to_string(point));
    for (int type = 0; type < 6; ++type) {
      EXPECT_FALSE(placeUnmoved(seg, point, type, 2));
      drawSupport(seg, point, type, 2);
      EXPECT_TRUE(drawn().empty());
    }
  }
  // A null frame pointer: nothing is written, nothing fails.
  for (int type = 0; type < 6; ++type) {
    SupportRecord r = support(1, 100, type, 2);
    r.frame = nullptr;
    EXPECT_EQ(engine::placeSupport(scene.track, r), 0);
  }
  // Placing never draws.
  glrec::Recorder::instance().clearCalls();
  placeUnmoved(1, 100, 0, 2);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
