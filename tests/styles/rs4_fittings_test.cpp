// rs4's engine pieces at its own widths, drawn through its places on straight
// segments along +z (point i at z = i): the running rails, the walkway set,
// the tunnels and their shadows, and the spiral stairs.

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "rs4_scene.h"

namespace {

using namespace rs4test;
using engine::SegmentPiece;
using styletest::expectBounds;

class Rs4Fittings : public Rs4Scene {
 protected:
  Rs4Fittings() { scene.setSegmentCount(4); }

  const engine::StylePlaces& places() const { return engine::stylePlaces(); }

  std::vector<Primitive> run(const SegmentPiece& piece, int s) {
    begin(s);
    piece(scene.track, scene.points(s), scene.count(s));
    return drawn();
  }
  std::vector<Primitive> shadow(const SegmentPiece& piece, int s) {
    scene.track.shadowFlag = 1;
    std::vector<Primitive> out = run(piece, s);
    scene.track.shadowFlag = 0;
    return out;
  }
  // Casts shadows along -z onto a far wall, which keeps their x and y.
  void shadowsOnAFarWall() {
    scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
    scene.lightDirection = {0, 0, -1};
  }
};

// The centre of a tube strip's first ring: the mean of its n ring points, the
// strip's even vertices but the last.
Vector3 firstRingCentre(const Primitive& strip) {
  const std::size_t n = strip.vertices.size() / 2 - 1;
  Vector3 sum{0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) sum = sum + at(strip.vertices[2 * i]);
  return sum * (1.0f / static_cast<float>(n));
}

TEST_F(Rs4Fittings, RunningRailsOneAndAHalfOut) {
  segment(1, 320);
  for (const SegmentPiece* piece : {&places().drawRailsHigh, &places().drawRailsMedium, &places().drawRailsLow}) {
    std::set<float> xs;
    for (const Primitive& p : run(*piece, 1)) {
      const Vector3 c = firstRingCentre(p);
      EXPECT_NEAR(c.y, 0.0f, 1e-5);
      xs.insert(std::round(c.x * 1000.0f) / 1000.0f);
    }
    EXPECT_EQ(xs, (std::set<float>{-1.5f, 1.5f}));
  }
}

// The engine's walkway pieces at rs4's widths, strip by strip: x from, x to,
// y from, y to.
TEST_F(Rs4Fittings, WalkwaySetHalfAUnitNarrower) {
  segment(1, 320, 3);
  using Strip = std::array<double, 4>;
  const struct {
    const char* piece;
    const SegmentPiece* place;
    std::vector<Strip> strips;
  } cases[] = {
      {"railing", &places().drawRailingStrip, {{-6.5, -6.5, 0.75, 5.75}, {6.5, 6.5, 0.75, 5.75}}},
      {"flat deck",
       &places().drawFlatWalkway,
       {{-6.5, -4, 1.5, 1.5},
        {4, 6.5, 1.5, 1.5},
        {-4, -4, 0.5, 1.5},
        {4, 4, 0.5, 1.5},
        {-6.5, -6.5, 0.5, 1.5},
        {6.5, 6.5, 0.5, 1.5}}},
      {"stepped deck",
       &places().drawSteppedWalkway,
       {{-6.5, -3.5, 1.5, 1.5},
        {3.5, 6.5, 1.5, 1.5},
        {-3.5, -3.5, 0.5, 1.5},
        {3.5, 3.5, 0.5, 1.5},
        {-6.5, -6.5, 0.5, 1.5},
        {6.5, 6.5, 0.5, 1.5}}},
      {"edges",
       &places().drawWalkwayEdges,
       {{-6.75, -6.5, 1.5, 1.5}, {-3.5, -3.25, 1.5, 1.5}, {6.5, 6.75, 1.5, 1.5}, {3.25, 3.5, 1.5, 1.5}}},
  };
  for (const auto& c : cases) {
    const std::vector<Primitive> all = run(*c.place, 1);
    ASSERT_EQ(all.size(), c.strips.size()) << c.piece;
    for (std::size_t i = 0; i < all.size(); ++i)
      expectBounds({all[i]}, c.strips[i][0], c.strips[i][1], c.strips[i][2], c.strips[i][3],
                   std::string(c.piece) + " strip " + std::to_string(i));
  }

  // Handrails: every post and rail tube round x -6.625 or +6.625, from the
  // anchors 1 above the track.
  for (const SegmentPiece* piece : {&places().drawHandrailHigh, &places().drawHandrailMedium,
                                    &places().drawHandrailLow}) {
    const std::vector<Primitive> tubes = run(*piece, 1);
    ASSERT_FALSE(tubes.empty());
    std::set<int> sides;
    for (const Primitive& t : tubes) {
      const styletest::Bounds b = styletest::bounds({t});
      const double mid = (b.minX + b.maxX) * 0.5;
      EXPECT_NEAR(std::fabs(mid), 6.625, 2e-3);
      sides.insert(mid < 0 ? -1 : 1);
    }
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_NEAR(styletest::bounds(tubes).minY, 1.0, 1e-3);
  }

  // The deck's shadow from 4 to 6.5 out at the deck's height.
  shadowsOnAFarWall();
  const std::vector<Primitive> deck = shadow(places().drawWalkwayDeckShadows, 1);
  expectBounds(deck, -6.5, 6.5, 1.5, 1.5, "deck shadow");
  double innermost = 1e9;
  for (const Primitive& p : deck)
    for (const glrec::Vertex& v : p.vertices) innermost = std::fmin(innermost, std::fabs(v.object[0]));
  EXPECT_NEAR(innermost, 4.0, 1e-3);
}

TEST_F(Rs4Fittings, OctagonOfRadiusSevenFourAboveAndABoxFromTwoBelow) {
  engine::CoreTexture ceiling{}, wall{}, floor{};
  ceiling.glName = 31;
  engine::TunnelStyle styles[2] = {{&ceiling, &wall, &floor, 12, {}}, {nullptr, &wall, &floor, 14, {}}};
  scene.host.tunnelStyles = styles;
  scene.host.tunnelStyleCount = 2;
  shadowsOnAFarWall();
  const struct {
    int id;
    bool shadow;
    double minX, maxX, minY, maxY;
  } cases[] = {
      {2, false, -7, 7, -3, 11}, {14, false, -7, 7, -3, 11}, {12, false, -7, 7, -2, 12},
      {2, true, -7, 7, -3, 11},  {14, true, -7, 7, -3, 11},  {12, true, -7, 7, -2, 12},
  };
  for (const auto& c : cases) {
    const std::string what = "tunnel " + std::to_string(c.id) + (c.shadow ? " shadow" : "");
    segment(1, 200).tunnelId = c.id;
    const std::vector<Primitive> all =
        c.shadow ? shadow(places().drawTunnelShadow, 1) : run(places().drawTunnel, 1);
    ASSERT_FALSE(all.empty()) << what;
    expectBounds(all, c.minX, c.maxX, c.minY, c.maxY, what);
  }
}

TEST_F(Rs4Fittings, SpiralStairsPolesHalfAUnitIn) {
  // The track 40 above the ground; the stairs sample at point 160 of 320.
  std::vector<engine::TrackPoint> points = railtest::straightPoints(320);
  for (engine::TrackPoint& point : points) point.position.y = 40.0f;
  withPoints(2, points, 3);
  // The first tread 0.75 above the pole's top 0.375 above the track.
  const struct {
    const char* stairs;
    const engine::SegmentStep* place;
    float x;
  } cases[] = {{"right", &places().drawSpiralStairsRight, -6.375f},
               {"left", &places().drawSpiralStairsLeft, 6.625f},
               {"right, high", &places().drawSpiralStairsRightHigh, -6.375f},
               {"left, high", &places().drawSpiralStairsLeftHigh, 6.625f}};
  for (const auto& c : cases) {
    glrec::Recorder::instance().clearCalls();
    (*c.place)(scene.track, 2);
    const std::vector<Primitive> all = drawn();
    const Primitive* treads = nullptr;
    for (const Primitive& prim : all)
      if (prim.textured && prim.mode == GL_TRIANGLES) {
        treads = &prim;
        break;
      }
    ASSERT_NE(treads, nullptr) << c.stairs;
    // The tread's edge on the pole: its first two corners on the right, the
    // third and sixth on the left.
    const bool right = c.x < 0;
    const Vector3 a = at(treads->vertices[right ? 0 : 2]), b = at(treads->vertices[right ? 1 : 5]);
    expectNear((a + b) * 0.5f, {c.x, 40.0f + 0.375f + 0.75f, 160.0f}, c.stairs);
  }
}

TEST_F(Rs4Fittings, MediumDriveTyresAtEverySecondSampleOfEighty) {
  segment(1, 400, 3);
  begin(1);
  scene.track.modelPhase = 0;
  places().drawDriveWheelsMedium(scene.track, scene.points(1), 400);
  std::vector<std::pair<int, int>> got;
  for (const auto& m : placedModels()) got.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{kDriveWheelMedium, 0}, {kDriveWheelMedium, 160},
                                                   {kDriveWheelMedium, 320}}));
}

}  // namespace
