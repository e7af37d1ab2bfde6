// Tube sweeps: segment tubes along track points and polyline tubes and
// ribbons along world points, as they reach OpenGL.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/track/tubes.h"
#include "rails_scene.h"

namespace {

using namespace engine;
using glrec::Fn;
using glrec::Primitive;
using railtest::drawnPrimitives;
using railtest::RailsScene;

constexpr float kTolerance = 1e-5f;

void expectAt(const glrec::Vertex& v, float x, float y, float z) {
  EXPECT_NEAR(v.object[0], x, kTolerance);
  EXPECT_NEAR(v.object[1], y, kTolerance);
  EXPECT_NEAR(v.object[2], z, kTolerance);
}

double distance(const glrec::Vertex& a, const glrec::Vertex& b) {
  return std::hypot(a.object[0] - b.object[0], a.object[1] - b.object[1], a.object[2] - b.object[2]);
}

// A ramp whose shade k is the byte colour (10k, 10k + 1, 10k + 2), so every
// vertex tells which shade it took.
ColorRamp markedRamp() {
  ColorRamp ramp{};
  for (int k = 0; k < 5; ++k) {
    for (int c = 0; c < 3; ++c) ramp.byteShades[k][c] = static_cast<std::int8_t>(10 * k + c);
  }
  return ramp;
}

// One drawn step: where its two rings sit along z and the shades they took.
struct Step {
  float fromZ, toZ;
  int fromShade, toShade;
  bool operator==(const Step& o) const {
    return std::fabs(fromZ - o.fromZ) < kTolerance && std::fabs(toZ - o.toZ) < kTolerance &&
           fromShade == o.fromShade && toShade == o.toShade;
  }
};

std::ostream& operator<<(std::ostream& out, const Step& s) {
  return out << "{" << s.fromZ << "->" << s.toZ << ", shade " << s.fromShade << "->" << s.toShade << "}";
}

class SegmentTube : public ::testing::Test {
 protected:
  // Sweeps the tube of the worked example (offset (2, 0, 0), radius 0.25)
  // along the points and returns its steps; every strip must hold 2 * sides + 2
  // vertices, each with its own glColor3b.
  std::vector<Step> sweep(const std::vector<TrackPoint>& points, int sides = 4, int divisor = 20) {
    glrec::Recorder::instance().clearCalls();
    drawSegmentTube(ramp_, {2, 0, 0}, 0.25f, points.data(), static_cast<int>(points.size()), sides, divisor);
    const std::vector<Primitive> strips = drawnPrimitives();
    const std::vector<std::vector<int>> colours = railtest::byteColours();
    EXPECT_EQ(colours.size(), strips.size() * (2 * sides + 2));
    std::vector<Step> steps;
    for (const Primitive& strip : strips) {
      EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
      EXPECT_EQ(strip.vertices.size(), static_cast<size_t>(2 * sides + 2));
      if (strip.vertices.size() < 2) continue;
      steps.push_back({static_cast<float>(strip.vertices[0].object[2]), static_cast<float>(strip.vertices[1].object[2]),
                       shadeOf(strip.vertices[0]), shadeOf(strip.vertices[1])});
    }
    return steps;
  }
  static int shadeOf(const glrec::Vertex& v) {
    // GL maps byte b to (2b + 1) / 255; the red byte is 10 x shade.
    return static_cast<int>(std::lround((v.color[0] * 255.0 - 1.0) / 2.0)) / 10;
  }

  RailsScene scene_;
  ColorRamp ramp_ = markedRamp();
};

TEST_F(SegmentTube, StraightRunOfOneShadeIsOneStrip) {
  const std::vector<Step> expected = {{0, 20, 0, 1}, {20, 40, 1, 2}, {40, 80, 2, 3}, {80, 99, 3, 4}};
  EXPECT_EQ(sweep(railtest::straightPoints(100)), expected);

  // The first strip starts on top of the tube, then turns toward +x.
  const std::vector<Primitive> strips = drawnPrimitives();
  ASSERT_FALSE(strips.empty());
  const std::vector<glrec::Vertex>& v = strips[0].vertices;
  expectAt(v[0], 2, 0.25f, 0);
  expectAt(v[1], 2, 0.25f, 20);
  expectAt(v[2], 2.25f, 0, 0);
  expectAt(v[3], 2.25f, 0, 20);
  expectAt(v[4], 2, -0.25f, 0);
  expectAt(v[6], 1.75f, 0, 0);
  expectAt(v[8], 2, 0.25f, 0);
  EXPECT_NEAR(v[0].normal[1], 1.0, kTolerance);
  EXPECT_NEAR(v[2].normal[0], 1.0, kTolerance);
}

TEST_F(SegmentTube, ABankChangeKeepsTheRing) {
  const std::vector<Step> expected = {{0, 20, 0, 1}, {20, 40, 1, 2}, {40, 60, 2, 2}, {60, 80, 2, 3}, {80, 99, 3, 4}};
  EXPECT_EQ(sweep(railtest::straightPoints(100, 50, 10.0f)), expected);
}

TEST_F(SegmentTube, ABendKeepsTheRing) {
  std::vector<TrackPoint> points = railtest::straightPoints(100);
  for (int i = 50; i < 100; ++i) points[i].forward = {0, 0.001f, 1};
  EXPECT_EQ(sweep(points).size(), 5u);
  for (int i = 50; i < 100; ++i) points[i].forward = {0, 0.0004f, 1};
  EXPECT_EQ(sweep(points).size(), 4u);
}

TEST_F(SegmentTube, LongStraightRunIsOneMiddleStrip) {
  const std::vector<Step> expected = {{0, 20, 0, 1}, {20, 40, 1, 2}, {40, 480, 2, 3}, {480, 499, 3, 4}};
  EXPECT_EQ(sweep(railtest::straightPoints(500)), expected);
}

TEST_F(SegmentTube, ShortSegmentsHaveOneStepOrNone) {
  for (int count : {0, 1, 2, 10}) {
    EXPECT_TRUE(sweep(railtest::straightPoints(count)).empty()) << count << " points";
    EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
  }
  for (int count : {11, 20, 30}) {
    const float last = static_cast<float>(count - 1);
    EXPECT_EQ(sweep(railtest::straightPoints(count)), (std::vector<Step>{{0, last, 0, 4}})) << count << " points";
  }
}

TEST_F(SegmentTube, SixSidesGiveFourteenColouredVerticesPerStrip) {
  EXPECT_EQ(sweep(railtest::straightPoints(100), 6).size(), 4u);
}

TEST_F(SegmentTube, UnsupportedInputDrawsNothing) {
  const std::vector<TrackPoint> points = railtest::straightPoints(100);
  glrec::Recorder::instance().clearCalls();
  drawSegmentTube(ramp_, {2, 0, 0}, 0.25f, nullptr, 100, 4, 20);
  drawSegmentTube(ramp_, {2, 0, 0}, 0.25f, points.data(), 100, 2, 20);
  drawSegmentTube(ramp_, {2, 0, 0}, 0.25f, points.data(), 100, kMaxRingPoints + 1, 20);
  drawSegmentTube(ramp_, {2, 0, 0}, 0.25f, points.data(), 100, 4, 0);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

// --- Polyline tubes and ribbons --------------------------------------------

class PolylineTube : public ::testing::Test {
 protected:
  // A vertical brace from (0, 0, 0) to (0, 5, 0) with its lead-in and lead-out.
  std::vector<Vector3> brace(int extraPoints = 0) {
    std::vector<Vector3> points = {{0, -2, 0}, {0, -1, 0}, {0, 0, 0}, {0, 5, 0}};
    for (int i = 0; i <= extraPoints; ++i) points.push_back({0, 10.0f + 5.0f * i, 0});
    return points;
  }
  std::vector<Primitive> draw(bool ribbon, const std::vector<Vector3>& points, int sides = 4, bool shadow = false) {
    glrec::Recorder::instance().clearCalls();
    const int count = static_cast<int>(points.size());
    if (ribbon) {
      drawPolylineRibbon(shadow, count, sides, points.data(), 0.175f, 0.0f);
    } else {
      drawPolylineTube(shadow, count, sides, points.data(), 0.175f, 0.0f);
    }
    return drawnPrimitives();
  }
  size_t callCount(Fn fn) { return glrec::countOf(glrec::Recorder::instance().calls(), fn); }

  RailsScene scene_;
};

TEST_F(PolylineTube, BandsRunFromTheThirdPointToTheLastButOne) {
  std::vector<Primitive> batch = draw(false, brace());
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_EQ(batch[0].mode, static_cast<GLenum>(GL_TRIANGLES));
  ASSERT_EQ(batch[0].vertices.size(), 24u);  // one band: 4 faces of two triangles
  for (const glrec::Vertex& v : batch[0].vertices) {
    EXPECT_TRUE(std::fabs(v.object[1]) < kTolerance || std::fabs(v.object[1] - 5) < kTolerance) << v.object[1];
    EXPECT_NEAR(std::hypot(v.object[0], v.object[2]), 0.175, kTolerance);
  }
  // Face 0: back ring point 0, front point 0, back point 1.
  expectAt(batch[0].vertices[0], 0, 0, 0.175f);
  expectAt(batch[0].vertices[1], 0, 5, 0.175f);
  expectAt(batch[0].vertices[2], -0.175f, 0, 0);
  // Each edge's normal is shared by its two faces: here straight out of the tube.
  const glrec::Vertex& top = batch[0].vertices[0];
  const glrec::Vertex& side = batch[0].vertices[2];
  EXPECT_NEAR(top.normal[2], 1.0, kTolerance);
  EXPECT_NEAR(side.normal[0], -1.0, kTolerance);
  EXPECT_NEAR(side.normal[2], 0.0, kTolerance);

  EXPECT_EQ(draw(false, brace(2))[0].vertices.size(), 72u);  // seven points: three bands
}

TEST_F(PolylineTube, AMitreCutFollowsTheBend) {
  // Bending at (0, 5, 0) toward +x: the front ring is cut on the mitre plane,
  // so it rises on the outside of the bend and falls on the inside.
  const std::vector<Vector3> bent = {{0, -2, 0}, {0, -1, 0}, {0, 0, 0}, {0, 5, 0}, {5, 10, 0}};
  const std::vector<Primitive> batch = draw(false, bent);
  ASSERT_EQ(batch.size(), 1u);
  const std::vector<glrec::Vertex>& v = batch[0].vertices;
  // Front ring points: -x side (point 1, vertex 5) and +x side (point 3).
  expectAt(v[5], -0.175f, 5.0f + 0.175f * std::tan(0.3926991f), 0);
  expectAt(v[17], 0.175f, 5.0f - 0.175f * std::tan(0.3926991f), 0);
}

TEST_F(PolylineTube, TooFewPointsDrawAnEmptyBatch) {
  for (int count : {0, 1, 4}) {
    std::vector<Vector3> points = brace();
    points.resize(count);
    const std::vector<Primitive> batch = draw(false, points);
    EXPECT_EQ(callCount(Fn::glBegin), 1u);
    EXPECT_EQ(callCount(Fn::glEnd), 1u);
    EXPECT_EQ(callCount(Fn::glVertex3f), 0u);
  }
}

TEST_F(PolylineTube, MoreThanTenSidesDrawNothingAtAll) {
  draw(false, brace(), kMaxRingPoints + 1);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
  draw(true, brace(), kMaxRingPoints + 1);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

TEST_F(PolylineTube, RibbonIsTheFirstFaceOfEachBand) {
  for (const auto& [sides, width] : {std::pair{4, 0.247}, std::pair{3, 0.303}}) {
    const std::vector<Primitive> batch = draw(true, brace(1), sides);
    ASSERT_EQ(batch.size(), 1u);
    ASSERT_EQ(batch[0].vertices.size(), 12u);  // two bands of two triangles
    EXPECT_NEAR(distance(batch[0].vertices[0], batch[0].vertices[2]), width, 0.001) << sides << " sides";
  }
}

TEST_F(PolylineTube, ShadowPassDrawsGreyShadowTrianglesAndNoBatch) {
  const std::vector<Primitive> tube = draw(false, brace(), 4, true);
  EXPECT_EQ(callCount(Fn::glColor3f), 4u);
  EXPECT_EQ(tube.size(), 8u);
  for (const Primitive& p : tube) {
    EXPECT_EQ(p.mode, static_cast<GLenum>(GL_POLYGON));
    EXPECT_EQ(p.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(static_cast<float>(p.vertices[0].color[0]), 0.7f);
    for (const glrec::Vertex& v : p.vertices) EXPECT_NEAR(v.object[1], 0.0, kTolerance);  // on the ground
  }
  const std::vector<Primitive> ribbon = draw(true, brace(), 4, true);
  EXPECT_EQ(ribbon.size(), 2u);
  EXPECT_EQ(callCount(Fn::glColor3f), 1u);
}

}  // namespace
