// rs1's numbers for the engine's chain strip, tunnels, shadows and spiral
// stairs, drawn through its places on a straight segment (point i at z = i).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rs1_scene.h"

namespace {

using namespace rs1test;
using engine::SegmentPiece;

struct Extent {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

Extent extentOf(const std::vector<Primitive>& drawn) {
  Extent e;
  for (const Primitive& p : drawn)
    for (const glrec::Vertex& v : p.vertices) {
      e.minX = std::min(e.minX, v.object[0]);
      e.maxX = std::max(e.maxX, v.object[0]);
      e.minY = std::min(e.minY, v.object[1]);
      e.maxY = std::max(e.maxY, v.object[1]);
    }
  return e;
}

void expectExtent(const Extent& got, const Extent& want, const std::string& what) {
  EXPECT_NEAR(got.minX, want.minX, 1e-4) << what;
  EXPECT_NEAR(got.maxX, want.maxX, 1e-4) << what;
  EXPECT_NEAR(got.minY, want.minY, 1e-4) << what;
  EXPECT_NEAR(got.maxY, want.maxY, 1e-4) << what;
}

class Rs1Tunnels : public Rs1Scene {
 protected:
  const engine::StylePlaces& places() const { return railtest::testStyle().places; }
};

// The chain strip 0.4 above the track from x 0.425 (U 0) to -0.075 (U 1).
TEST_F(Rs1Tunnels, ChainStrip) {
  const std::vector<Primitive> drawn = draw(places().drawChainStrip, 100);
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].vertices.size(), 6u);  // point 0 and samples at 50 and 99
  for (int k = 0; k < 3; ++k) {
    const glrec::Vertex& a = drawn[0].vertices[2 * k];
    const glrec::Vertex& b = drawn[0].vertices[2 * k + 1];
    expectNear(at(a), {0.425f, 0.4f, k == 0 ? 0.0f : k == 1 ? 50.0f : 99.0f}, "A");
    expectNear(at(b), {-0.075f, 0.4f, k == 0 ? 0.0f : k == 1 ? 50.0f : 99.0f}, "B");
    EXPECT_FLOAT_EQ(a.texCoord[0], 0.0f);
    EXPECT_FLOAT_EQ(b.texCoord[0], 1.0f);
  }
}

// The octagon of radius 7 centred 4 above the track (tunnel id 2) and the box
// over x -7..7 and y -3..12 (a core tunnel style with a ceiling texture).
TEST_F(Rs1Tunnels, OctagonAndBox) {
  engine::CoreTexture ceiling{}, wall{}, floor{};
  ceiling.glName = 31;
  wall.glName = 32;
  floor.glName = 33;
  engine::TunnelStyle styles[1] = {{&ceiling, &wall, &floor, 14, {}}};
  scene.host.tunnelStyles = styles;
  scene.host.tunnelStyleCount = 1;
  engine::SegmentRecord& record = segment(1, 200);
  record.tunnelId = 2;
  begin(1);
  places().drawTunnel(scene.track, scene.points(1), 200);
  expectExtent(extentOf(drawn()), {-7, 7, -3, 11}, "octagon");
  record.tunnelId = 14;
  begin(1);
  places().drawTunnel(scene.track, scene.points(1), 200);
  expectExtent(extentOf(drawn()), {-7, 7, -3, 12}, "box");
}

// Shadows thrown along -z onto a far wall, which keeps x and y: the rails'
// prisms centred at x +-2, the round tunnel's ring of radius 7 about y 4, the
// box tunnel's section.
TEST_F(Rs1Tunnels, Shadows) {
  scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
  scene.lightDirection = {0, 0, -1};
  auto shadow = [&](const SegmentPiece& piece) {
    scene.track.shadowFlag = 1;
    std::vector<Primitive> out = draw(piece, 200);
    scene.track.shadowFlag = 0;
    return out;
  };
  const std::vector<Primitive> rails = shadow(places().drawRailShadows);
  ASSERT_EQ(rails.size(), 24u);
  const Extent plus = extentOf({rails.begin(), rails.begin() + 12});
  const Extent minus = extentOf({rails.begin() + 12, rails.end()});
  EXPECT_NEAR((plus.minX + plus.maxX) / 2, 2.0, 1e-5);
  EXPECT_NEAR((minus.minX + minus.maxX) / 2, -2.0, 1e-5);
  expectExtent(extentOf(shadow(places().drawRoundTunnelShadow)), {-7, 7, -3, 11}, "round tunnel");
  expectExtent(extentOf(shadow(places().drawBoxTunnelShadow)), {-7, 7, -3, 12}, "box tunnel");
}

// The stairs start level with the track at x -7.125 and +7.125: a track at
// y 3 gives five steps above the ground, the first at 3.75, centred on the
// pole beside point 150; the high forms have risers and four rails.
TEST_F(Rs1Tunnels, SpiralStairsFromTheWalkwayEdge) {
  const struct {
    const engine::SegmentStep* stairs;
    bool right;
    float poleX;
    std::size_t treadVertices, rails;
  } cases[] = {{&places().drawSpiralStairsRight, true, -7.125f, 30, 3},
               {&places().drawSpiralStairsLeft, false, 7.125f, 30, 3},
               {&places().drawSpiralStairsRightHigh, true, -7.125f, 60, 4},
               {&places().drawSpiralStairsLeftHigh, false, 7.125f, 60, 4}};
  std::vector<engine::TrackPoint> points = railtest::straightPoints(300);
  for (engine::TrackPoint& p : points) p.position.y = 3.0f;
  withPoints(1, points, 3);
  for (const auto& c : cases) {
    glrec::Recorder::instance().clearCalls();
    (*c.stairs)(scene.track, 1);
    const std::vector<Primitive> flight = drawn();
    ASSERT_EQ(flight.size(), 1u + 1u + 5u + c.rails) << "pole, treads, five posts, rails";
    const Primitive& treads = flight[1];
    ASSERT_EQ(treads.vertices.size(), c.treadVertices);
    // The tread's inner edge: S1 and S4 (vertices 0, 1) on the right, S3 and
    // S5 (vertices 2, 5) on the left.
    const Vector3 inner =
        (at(treads.vertices[c.right ? 0 : 2]) + at(treads.vertices[c.right ? 1 : 5])) * 0.5f;
    expectNear(inner, {c.poleX, 3.75f, 150}, "first step", 1e-4);
  }
}

}  // namespace
