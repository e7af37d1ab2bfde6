// rs6's lift chain mechanism, extra list, spiral stairs and tunnels, and
// rs15's lift, drawn through the styles' places on the rails test ride.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/track/lift_chain.h"
#include "engine/track/stairs.h"
#include "engine/track/tunnels.h"
#include "station_scene.h"
#include "tests/styles/style_scene.h"
#include "styles/rs15/places.h"
#include "styles/rs6/places.h"

namespace {

using namespace engine;
using glrec::Primitive;

// rs6's places with marked lift motors.
class StyleLift : public styletest::StyleScene {
 protected:
  StyleLift() : StyleScene(rs6::places(), {ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd}) {
    scene.setSegmentCount(3);
  }

  SegmentRecord& liftSegment(int s, int count) { return segment(s, count, 6); }

  // Draws a piece over segment s as it stands.
  std::vector<Primitive> drawOn(const SegmentPiece& piece, int s) {
    glrec::Recorder::instance().clearCalls();
    scene.track.currentSegment = s;
    piece(scene.track, scene.points(s), scene.count(s));
    return drawn();
  }

  // The trough's strips among what a piece drew (the motors are models).
  static std::vector<Primitive> strips(const std::vector<Primitive>& drawn) {
    return structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  }

  // (marker, z) of each motor drawn.
  std::vector<std::pair<int, int>> motors(const std::vector<Primitive>& drawn) const {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : models_.models(drawn)) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }
};

// The strip's first triangle seen from +x (positive) or -x (negative), for
// the vertical strip 1 at x 0.45 and the level strip 2 seen from +y.
double facing(const Primitive& strip, int axis) {
  const auto& a = strip.vertices[0].object;
  const auto& b = strip.vertices[1].object;
  const auto& c = strip.vertices[2].object;
  const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return n[axis];
}

TEST_F(StyleLift, Rs6TroughHangsBelowAndItsTwoBuildersWindOpposite) {
  liftSegment(1, 400);
  scene.segment(2).type = 0;
  const auto high = strips(drawOn(stylePlaces().drawLiftMechanismHigh, 1));
  const auto low = strips(drawOn(stylePlaces().drawLiftMechanismLow, 1));
  ASSERT_EQ(high.size(), 6u);
  ASSERT_EQ(low.size(), 4u);
  // Each strip: (first vertex x, y), (second vertex x, y) of the High and Low builders.
  const struct {
    float hx0, hy0, hx1, hy1;  // High
    float lx0, ly0, lx1, ly1;  // Low
  } strips[] = {
      {0.45f, -0.25f, 0.45f, 0.0f, 0.45f, 0.0f, 0.45f, -0.25f},    // step: P first up high, Q first down low
      {0.1f, -0.25f, 0.45f, -0.25f, 0.45f, -0.25f, 0.1f, -0.25f},  // ledge
      {0.1f, 0.5f, 0.1f, -0.5f, 0.1f, -0.5f, 0.1f, 0.5f},          // walls
      {-0.45f, 0.5f, -0.45f, -0.5f, -0.45f, -0.5f, -0.45f, 0.5f},
  };
  for (int s = 0; s < 4; ++s) {
    const auto& e = strips[s];
    EXPECT_FLOAT_EQ(high[s].vertices[0].object[0], e.hx0) << s;
    EXPECT_FLOAT_EQ(high[s].vertices[0].object[1], e.hy0) << s;
    EXPECT_FLOAT_EQ(high[s].vertices[1].object[0], e.hx1) << s;
    EXPECT_FLOAT_EQ(high[s].vertices[1].object[1], e.hy1) << s;
    EXPECT_FLOAT_EQ(low[s].vertices[0].object[0], e.lx0) << s;
    EXPECT_FLOAT_EQ(low[s].vertices[0].object[1], e.ly0) << s;
    EXPECT_FLOAT_EQ(low[s].vertices[1].object[0], e.lx1) << s;
    EXPECT_FLOAT_EQ(low[s].vertices[1].object[1], e.ly1) << s;
  }
  // Strips 1 and 2 are drawn with culling on: the two lists show them from
  // opposite sides, and the normals follow.
  EXPECT_NE(facing(high[0], 0), 0.0);
  EXPECT_LT(facing(high[0], 0) * facing(low[0], 0), 0.0);
  EXPECT_LT(facing(high[1], 1) * facing(low[1], 1), 0.0);
  EXPECT_NEAR(high[0].vertices[0].normal[0], -low[0].vertices[0].normal[0], 1e-6);
  EXPECT_NEAR(std::fabs(high[0].vertices[0].normal[0]), 1.0, 1e-6);
  EXPECT_NEAR(high[1].vertices[0].normal[1], -low[1].vertices[0].normal[1], 1e-6);
  EXPECT_NEAR(std::fabs(high[1].vertices[0].normal[1]), 1.0, 1e-6);
  // The ledge keeps U 0 at P and 1 at Q in both.
  EXPECT_FLOAT_EQ(high[1].vertices[0].texCoord[0], 1.0f);
  EXPECT_FLOAT_EQ(low[1].vertices[0].texCoord[0], 0.0f);
  // Lips of the High builder at y -0.5.
  EXPECT_FLOAT_EQ(high[4].vertices[0].object[1], -0.5f);
  EXPECT_FLOAT_EQ(high[5].vertices[0].object[0], -0.45f);
  EXPECT_FLOAT_EQ(high[5].vertices[1].object[0], -0.325f);
}

TEST_F(StyleLift, Rs6RunGetsOnlyItsStartMotor) {
  liftSegment(1, 200);
  scene.segment(2).type = 0;
  for (const SegmentPiece* trough : {&stylePlaces().drawLiftMechanismHigh, &stylePlaces().drawLiftMechanismLow}) {
    scene.track.liftRunOpen = 0;
    stylePlaces().beginSegment(scene.track, 1);
    const auto drawn = drawOn(*trough, 1);
    EXPECT_EQ(motors(drawn), (std::vector<std::pair<int, int>>{{0, 80}}));
  }
}

TEST_F(StyleLift, Rs15TroughAroundItsChainStripWithoutMotors) {
  liftSegment(1, 200);
  scene.segment(2).type = 0;
  railtest::testStyle().places = rs15::places();
  for (const SegmentPiece* trough : {&stylePlaces().drawLiftMechanismHigh, &stylePlaces().drawLiftMechanismLow}) {
    stylePlaces().beginSegment(scene.track, 1);
    const auto drawn = drawOn(*trough, 1);
    EXPECT_TRUE(motors(drawn).empty());
    ASSERT_GE(drawn.size(), 4u);
    // Walls at x -0.4 and -0.95 from 0.5 down to -0.5; strip 1 as rs5's, Q first.
    EXPECT_FLOAT_EQ(drawn[2].vertices[0].object[0], -0.4f);
    EXPECT_FLOAT_EQ(drawn[3].vertices[0].object[0], -0.95f);
    EXPECT_FLOAT_EQ(drawn[2].vertices[0].object[1], 0.5f);
    EXPECT_FLOAT_EQ(drawn[2].vertices[1].object[1], -0.5f);
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].object[0], -0.05f);
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].object[1], 0.0f);
    EXPECT_FLOAT_EQ(drawn[1].vertices[1].object[0], -0.4f);
  }
  EXPECT_EQ(drawOn(stylePlaces().drawLiftMechanismHigh, 1).size(), 6u);
}

TEST_F(StyleLift, ChainStrips) {
  liftSegment(1, 100);
  const struct {
    StylePlaces places;
    float ax, au, bx, bu, y;
  } cases[] = {{rs6::places(), 0.075f, 1, -0.425f, 0, -0.45f}, {rs15::places(), -0.425f, 0, -0.925f, 1, 0.45f}};
  for (const auto& c : cases) {
    const auto drawn = drawOn(c.places.drawChainStrip, 1);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].vertices.size(), 6u);
    for (int k = 0; k < 3; ++k) {
      const auto& a = drawn[0].vertices[2 * k];
      const auto& b = drawn[0].vertices[2 * k + 1];
      EXPECT_FLOAT_EQ(a.object[0], c.ax);
      EXPECT_FLOAT_EQ(a.texCoord[0], c.au);
      EXPECT_FLOAT_EQ(b.object[0], c.bx);
      EXPECT_FLOAT_EQ(b.texCoord[0], c.bu);
      EXPECT_FLOAT_EQ(a.object[1], c.y);
    }
  }
}

// rs6's High trough form carries another style's section: rs16's strips 1
// (0.45, 0.1)-(0.45, 0.85), 3 (0.1, 0)-(0.1, 1) and 6 (-0.325, 0)-(-0.45, 0),
// with the start motor only.
TEST_F(StyleLift, Rs6FormCarriesRs16sSection) {
  static constexpr LiftTroughBlock kHigh = rs6::liftTroughHigh(
      TroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f, 0.1f, 0.85f, 0.0f, 1.0f}, ModelRole::LiftMotorStart);
  liftSegment(1, 200);
  scene.segment(2).type = 0;
  scene.track.liftRunOpen = 0;
  begin(1);
  const auto drawn = drawOn(bind<drawLiftMechanism>(kHigh), 1);
  EXPECT_EQ(motors(drawn), (std::vector<std::pair<int, int>>{{0, 80}}));
  const auto high = strips(drawn);
  ASSERT_EQ(high.size(), 6u);
  const struct {
    int strip;
    float ax, ay, bx, by;
  } ends[] = {{0, 0.45f, 0.1f, 0.45f, 0.85f}, {2, 0.1f, 0.0f, 0.1f, 1.0f}, {5, -0.325f, 0.0f, -0.45f, 0.0f}};
  for (const auto& e : ends) {
    // The two ends at point 0, in the order the form winds them.
    const Vector3 first = styletest::at(high[e.strip].vertices[0]);
    const Vector3 second = styletest::at(high[e.strip].vertices[1]);
    const bool aFirst = std::fabs(first.x - e.ax) < 1e-5f && std::fabs(first.y - e.ay) < 1e-5f;
    styletest::expectNear(aFirst ? first : second, {e.ax, e.ay, 0}, "strip " + std::to_string(e.strip + 1));
    styletest::expectNear(aFirst ? second : first, {e.bx, e.by, 0}, "strip " + std::to_string(e.strip + 1));
  }
}

// rs6's extra list, which rs15 takes too.
TEST_F(StyleLift, Rs6ExtraListMeasuresRunsButDrawsNoHousing) {
  liftSegment(1, 200);
  scene.segment(2).type = 0;
  scene.setSegment(2, railtest::straightPoints(60));
  for (const StylePlaces& places : {rs6::places(), rs15::places()}) {
    railtest::testStyle().places = places;
    scene.track.liftRunEndKnown = 0;
    scene.track.liftRunEnd = {};
    stylePlaces().buildExtraList(scene.track);
    EXPECT_TRUE(stationtest::listPrimitives(scene.track.extraList).empty());
    EXPECT_EQ(scene.track.liftRunEndKnown, 1);
    EXPECT_FLOAT_EQ(scene.track.liftRunEnd.z, 161.0f);
  }
  // The engine's form draws the housing on the same ride.
  buildExtraList(kExtraList, scene.track);
  EXPECT_EQ(stationtest::listPrimitives(scene.track.extraList).size(), 1u);
}

// The four stairs builders start from the walkway 10.625 below the track: a
// track at y 13.625 puts the top point at y 3 and five steps above the
// ground, the first at 3.75, centred on the pole beside point 150.
TEST_F(StyleLift, Rs6StairsHangFromTheWalkwayBelow) {
  const struct {
    int side, mode;
    float poleX;
    std::size_t treadVertices, rails;
  } cases[] = {{1, 1, -6.875f, 30, 3}, {2, 1, 7.125f, 30, 3}, {1, 2, -6.875f, 60, 4}, {2, 2, 7.125f, 60, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + ", mode " + std::to_string(c.mode));
    scene.options.stairsMode = c.mode;
    scene.setSegment(1, railtest::straightPoints(20));
    auto points = railtest::straightPoints(300);
    for (TrackPoint& p : points) p.position.y = 13.625f;
    SegmentRecord& record = scene.setSegment(2, std::move(points));
    record.type = 3;
    record.stairsSide = static_cast<std::uint8_t>(c.side);
    record.walkwaySides = 3;
    stylePlaces().buildExtraList(scene.track);
    const auto drawn = stationtest::listPrimitives(scene.track.extraList);
    ASSERT_EQ(drawn.size(), 1u + 1u + 5u + c.rails) << "pole, treads, five posts, rails";
    const Primitive& treads = drawn[1];
    ASSERT_EQ(treads.vertices.size(), c.treadVertices);
    // The tread's inner edge: S1 and S4 (vertices 0, 1) on the right, S3 and
    // S5 (vertices 2, 5) on the left.
    const auto& a = treads.vertices[c.side == 1 ? 0 : 2].object;
    const auto& b = treads.vertices[c.side == 1 ? 1 : 5].object;
    EXPECT_NEAR((a[0] + b[0]) / 2, c.poleX, 1e-4);
    EXPECT_NEAR((a[1] + b[1]) / 2, 3.75, 1e-4);
    EXPECT_NEAR((a[2] + b[2]) / 2, 150.0, 1e-4);
  }
}

class Rs6Tunnels : public StyleLift {
 protected:
  Rs6Tunnels() {
    scene.setSegmentCount(2);
    ceiling_.glName = 31;
    wall_.glName = 32;
    floor_.glName = 33;
    styles_[0] = TunnelStyle{nullptr, &wall_, &floor_, 12, {}};
    styles_[1] = TunnelStyle{&ceiling_, &wall_, &floor_, 14, {}};
    scene.host.tunnelStyles = styles_;
    scene.host.tunnelStyleCount = 2;
  }
  std::vector<Primitive> drawTunnel(int count, int id) {
    scene.setSegment(1, railtest::straightPoints(count)).tunnelId = id;
    return drawOn(stylePlaces().drawTunnel, 1);
  }
  CoreTexture ceiling_{}, wall_{}, floor_{};
  TunnelStyle styles_[2];
};

TEST_F(Rs6Tunnels, OctagonsCentredTwoBelowTheTrack) {
  for (int id : {2, 12}) {
    const auto drawn = drawTunnel(200, id);
    ASSERT_EQ(drawn.size(), 4u) << id;  // two rings' strips outside, two inside
    const Primitive& outer = drawn[0];
    ASSERT_EQ(outer.vertices.size(), 18u);
    // Pairs j = 0 (top), 7, 6 (+x), 5, 4 (bottom): previous ring's vertex first.
    EXPECT_NEAR(outer.vertices[0].object[1], 7.0, 1e-4);
    EXPECT_NEAR(outer.vertices[0].object[0], 0.0, 1e-4);
    EXPECT_NEAR(outer.vertices[4].object[0], 9.0, 1e-4);
    EXPECT_NEAR(outer.vertices[4].object[1], -2.0, 1e-4);
    EXPECT_NEAR(outer.vertices[8].object[1], -11.0, 1e-4);
    EXPECT_EQ(outer.textured, id == 12);
    if (id == 12) {
      EXPECT_EQ(outer.texture, 33u);
      EXPECT_EQ(drawn[2].texture, 32u);
      EXPECT_FLOAT_EQ(outer.vertices[1].texCoord[1], 0.5f);
    }
  }
}

TEST_F(Rs6Tunnels, BoxFromTenBelowToFourAbove) {
  const auto drawn = drawTunnel(200, 14);
  ASSERT_EQ(drawn.size(), 3u);  // floor, ceiling, walls
  double minY = 1e9, maxY = -1e9, maxX = -1e9;
  for (const Primitive& p : drawn)
    for (const auto& v : p.vertices) {
      minY = std::min(minY, v.object[1]);
      maxY = std::max(maxY, v.object[1]);
      maxX = std::max(maxX, v.object[0]);
    }
  EXPECT_FLOAT_EQ(minY, -10.0f);
  EXPECT_FLOAT_EQ(maxY, 4.0f);
  EXPECT_FLOAT_EQ(maxX, 7.0f);
  EXPECT_FLOAT_EQ(drawn[0].vertices[0].object[1], -10.0f);  // the floor
  EXPECT_FLOAT_EQ(drawn[1].vertices[0].object[1], 4.0f);    // the ceiling
}

// The shadows of both tunnels, thrown along -z onto a far wall (which keeps x
// and y): the octagon of radius 9 from 11 below to 7 above the track, the box
// over x -7..7 and y -10..4.
TEST_F(Rs6Tunnels, ShadowsOfTheTunnelsBelowTheTrack) {
  scene.groundPlane = Plane{{0, 0, 1}, -1000};
  scene.lightDirection = {0, 0, -1};
  const struct {
    const char* what;
    const SegmentPiece* piece;
    double minX, maxX, minY, maxY;
  } cases[] = {{"round", &stylePlaces().drawRoundTunnelShadow, -9, 9, -11, 7},
               {"box", &stylePlaces().drawBoxTunnelShadow, -7, 7, -10, 4}};
  for (const auto& c : cases) {
    scene.setSegment(1, railtest::straightPoints(200));
    scene.track.shadowFlag = 1;
    const auto drawn = drawOn(*c.piece, 1);
    scene.track.shadowFlag = 0;
    ASSERT_FALSE(drawn.empty()) << c.what;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Primitive& p : drawn)
      for (const auto& v : p.vertices) {
        minX = std::min(minX, v.object[0]);
        maxX = std::max(maxX, v.object[0]);
        minY = std::min(minY, v.object[1]);
        maxY = std::max(maxY, v.object[1]);
      }
    EXPECT_NEAR(minX, c.minX, 1e-4) << c.what;
    EXPECT_NEAR(maxX, c.maxX, 1e-4) << c.what;
    EXPECT_NEAR(minY, c.minY, 1e-4) << c.what;
    EXPECT_NEAR(maxY, c.maxY, 1e-4) << c.what;
  }
}

}  // namespace
