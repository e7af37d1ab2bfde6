// The engine's pieces as rs12 and rs9 carry them, drawn through each style's
// places on straight, level track along +z (point i at z = i): where the
// chain strip, the lift trough, the tunnels and their shadows, the spiral
// stairs and the walkway deck shadows of each style stand. One table of
// cases per piece, one row per style.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/host_records.h"
#include "styles/rs12/places.h"
#include "styles/rs9/places.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::StylePlaces;
using glrec::Primitive;

struct Style {
  const char* name;
  StylePlaces (*places)();
};
const Style kRs12{"rs12", rs12::places}, kRs9{"rs9", rs9::places};

enum Marker : int { kLiftMotor };

class WoodenCarried : public styletest::StyleScene {
 protected:
  WoodenCarried() : StyleScene(rs12::places(), {ModelRole::LiftMotorStart}, rs12::beginSegment) {}

  static void use(const Style& style) { railtest::testStyle().places = style.places(); }
  static const StylePlaces& places() { return railtest::testStyle().places; }

  std::vector<Primitive> drawOn(const engine::SegmentPiece& piece, int count, int type = 0) {
    segment(1, count, type);
    begin(1);
    piece(scene.track, scene.points(1), scene.count(1));
    return drawn();
  }

  // A shadow piece over segment 1 cast onto a far wall across z, so that the
  // shadow keeps the x and y of what casts it.
  std::vector<Primitive> shadowOn(const engine::SegmentPiece& piece, int count, int type = 4) {
    scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
    scene.lightDirection = {0, 0, -1};
    segment(1, count, type);
    begin(1);
    scene.track.shadowFlag = 1;
    piece(scene.track, scene.points(1), scene.count(1));
    scene.track.shadowFlag = 0;
    return drawn();
  }

  // What is not a marked model.
  std::vector<Primitive> unmarked(const std::vector<Primitive>& all) const {
    std::vector<Primitive> out;
    for (const Primitive& p : all)
      if (models_.placed(p).marker < 0) out.push_back(p);
    return out;
  }

  // Flat ground for the stairs.
  std::unique_ptr<engine::HeightGrid> grid_ = std::make_unique<engine::HeightGrid>();
  engine::TerrainInfo terrain_{};
};

double x(const glrec::Vertex& v) { return v.object[0]; }
double y(const glrec::Vertex& v) { return v.object[1]; }

struct Bounds {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};
Bounds bounds(const std::vector<Primitive>& drawn) {
  Bounds b;
  for (const Primitive& p : drawn)
    for (const glrec::Vertex& v : p.vertices) {
      b.minX = std::min(b.minX, x(v));
      b.maxX = std::max(b.maxX, x(v));
      b.minY = std::min(b.minY, y(v));
      b.maxY = std::max(b.maxY, y(v));
    }
  return b;
}

// --- Lift chain -----------------------------------------------------------------

// rs5's strip (x 0.075 at U 0, -0.425 at U 1) at each style's height.
TEST_F(WoodenCarried, ChainStripAtEachStylesHeight) {
  const struct {
    const Style& style;
    float height;
  } cases[] = {{kRs12, 0.0f}, {kRs9, -0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const auto strips = drawOn(places().drawChainStrip, 100, 6);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    ASSERT_EQ(strips[0].vertices.size(), 6u);  // point 0 and samples at 50 and 99
    const float zs[] = {0, 50, 99};
    for (int k = 0; k < 3; ++k) {
      const glrec::Vertex& a = strips[0].vertices[2 * k];
      const glrec::Vertex& b = strips[0].vertices[2 * k + 1];
      EXPECT_FLOAT_EQ(a.object[2], zs[k]);
      EXPECT_FLOAT_EQ(x(a), 0.075f);
      EXPECT_FLOAT_EQ(a.texCoord[0], 0.0f);
      EXPECT_FLOAT_EQ(x(b), -0.425f);
      EXPECT_FLOAT_EQ(b.texCoord[0], 1.0f);
      EXPECT_FLOAT_EQ(y(a), c.height);
      EXPECT_FLOAT_EQ(y(b), c.height);
    }
  }
}

// The trough strips' edges at point 0 from the section (a, b, c, d): strip 1
// (0.45, a)-(0.45, b), 2 (0.45, a)-(0.1, a), the walls (0.1, c)-(0.1, d) and
// (-0.45, c)-(-0.45, d), the lips (0.1, c)-(-0.05, c) and (-0.325, c)-(-0.45, c);
// the high list draws all six, the low list the first four. The run's start
// motor stands at point 80.
TEST_F(WoodenCarried, TroughStripsAtEachStylesSection) {
  const struct {
    const Style& style;
    float a, b, c, d;
  } cases[] = {{kRs12, -0.2f, -0.5f, 0.05f, -0.5f}, {kRs9, -1, -1.5f, -0.75f, -1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const struct {
      float px, py, qx, qy;
    } strips[] = {{0.45f, c.a, 0.45f, c.b}, {0.45f, c.a, 0.1f, c.a},      {0.1f, c.c, 0.1f, c.d},
                  {-0.45f, c.c, -0.45f, c.d}, {0.1f, c.c, -0.05f, c.c}, {-0.325f, c.c, -0.45f, c.c}};
    scene.setSegmentCount(3);
    segment(2, 60);  // no lift after segment 1
    for (const auto* piece : {&places().drawLiftMechanismHigh, &places().drawLiftMechanismLow}) {
      const bool high = piece == &places().drawLiftMechanismHigh;
      SCOPED_TRACE(high ? "high" : "low");
      scene.track.liftRunOpen = 0;
      const auto drawnStrips = unmarked(drawOn(*piece, 400, 6));
      ASSERT_EQ(drawnStrips.size(), high ? 6u : 4u);
      for (std::size_t s = 0; s < drawnStrips.size(); ++s) {
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        ASSERT_GE(drawnStrips[s].vertices.size(), 4u);
        // The pair at point 0, in either order.
        const glrec::Vertex& v0 = drawnStrips[s].vertices[0];
        const glrec::Vertex& v1 = drawnStrips[s].vertices[1];
        EXPECT_FLOAT_EQ(v0.object[2], 0.0f);
        const bool pFirst = std::fabs(x(v0) - strips[s].px) < 1e-6 && std::fabs(y(v0) - strips[s].py) < 1e-6;
        const glrec::Vertex& pv = pFirst ? v0 : v1;
        const glrec::Vertex& qv = pFirst ? v1 : v0;
        EXPECT_FLOAT_EQ(x(pv), strips[s].px);
        EXPECT_FLOAT_EQ(y(pv), strips[s].py);
        EXPECT_FLOAT_EQ(x(qv), strips[s].qx);
        EXPECT_FLOAT_EQ(y(qv), strips[s].qy);
        EXPECT_EQ(drawnStrips[s].textured, s == 1) << "the ledge alone is textured";
      }
      const auto motors = placedModels();
      ASSERT_EQ(motors.size(), 1u);
      EXPECT_EQ(motors[0].marker, kLiftMotor);
      EXPECT_NEAR(motors[0].origin.z, 80, 1e-3);
    }
  }
}

// --- Tunnels -----------------------------------------------------------------------

class WoodenTunnels : public WoodenCarried {
 protected:
  WoodenTunnels() {
    ceiling_.glName = 31;
    wall_.glName = 32;
    floor_.glName = 33;
    styles_[0] = engine::TunnelStyle{nullptr, &wall_, &floor_, 12, {}};
    styles_[1] = engine::TunnelStyle{&ceiling_, &wall_, &floor_, 14, {}};
    scene.host.tunnelStyles = styles_;
    scene.host.tunnelStyleCount = 2;
  }

  Bounds tunnel(int id) {
    segment(1, 320).tunnelId = static_cast<std::uint8_t>(id);
    begin(1);
    places().drawTunnel(scene.track, scene.points(1), scene.count(1));
    return bounds(drawn());
  }

  engine::CoreTexture ceiling_{}, wall_{}, floor_{};
  engine::TunnelStyle styles_[2];
};

// The octagon of the built-in (id 2) and round styled (id 12) tunnels spans
// radius 8 about its centre 2 above the track; the box (id 14, with a
// ceiling) its section; their shadows the same.
TEST_F(WoodenTunnels, OctagonAndBoxOfEachStyle) {
  const struct {
    const Style& style;
    float boxMinY, boxMaxY;
  } cases[] = {{kRs12, -0.5f, 14.5f}, {kRs9, -4, 11}};
  const float radius = 8, centreY = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    for (int id : {2, 12}) {
      SCOPED_TRACE(id);
      const Bounds b = tunnel(id);
      EXPECT_NEAR(b.maxX, radius, 1e-4);
      EXPECT_NEAR(b.minX, -radius, 1e-4);
      EXPECT_NEAR(b.maxY, centreY + radius, 1e-4);
      EXPECT_NEAR(b.minY, centreY - radius, 1e-4);
    }
    const Bounds box = tunnel(14);
    EXPECT_FLOAT_EQ(box.minX, -7);
    EXPECT_FLOAT_EQ(box.maxX, 7);
    EXPECT_FLOAT_EQ(box.minY, c.boxMinY);
    EXPECT_FLOAT_EQ(box.maxY, c.boxMaxY);

    const auto ring = shadowOn(places().drawRoundTunnelShadow, 200);
    ASSERT_FALSE(ring.empty());
    for (const Primitive& t : ring)
      for (const glrec::Vertex& v : t.vertices) ASSERT_NEAR(std::hypot(x(v), y(v) - centreY), radius, 1e-4);
    const Bounds boxShadow = bounds(shadowOn(places().drawBoxTunnelShadow, 200));
    EXPECT_NEAR(boxShadow.minX, -7, 1e-4);
    EXPECT_NEAR(boxShadow.maxX, 7, 1e-4);
    EXPECT_NEAR(boxShadow.minY, c.boxMinY, 1e-4);
    EXPECT_NEAR(boxShadow.maxY, c.boxMaxY, 1e-4);
  }
}

// --- Walkway shadows ------------------------------------------------------------------

// The deck shadows lie at the style's plank height between its planks'
// edges, on the walkway types but 5.
TEST_F(WoodenCarried, WalkwayShadowsUnderEachStylesPlanks) {
  const struct {
    const Style& style;
    float inner, outer, h;
  } cases[] = {{kRs12, 2.8f, 4.8f, -0.5f}, {kRs9, 4, 7, -1.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const auto shadows = shadowOn(places().drawWalkwayShadows, 400, 4);
    ASSERT_FALSE(shadows.empty());
    const Bounds b = bounds(shadows);
    EXPECT_NEAR(b.minX, -c.outer, 1e-4);
    EXPECT_NEAR(b.maxX, c.outer, 1e-4);
    for (const Primitive& t : shadows)
      for (const glrec::Vertex& v : t.vertices) {
        ASSERT_NEAR(y(v), c.h, 1e-4);
        ASSERT_GE(std::fabs(x(v)), c.inner - 1e-4);
      }
    EXPECT_TRUE(shadowOn(places().drawWalkwayShadows, 400, 5).empty());
  }
}

// --- Stairs -----------------------------------------------------------------------

// A level segment 20 above flat ground with stairs on one side: the first
// tread lies 0.75 above the stairs' top point W, its inner edge centred on the
// pole through W.
TEST_F(WoodenCarried, SpiralStairsFromEachStylesTopPoints) {
  std::memset(grid_.get(), 128, sizeof(engine::HeightGrid));
  terrain_.minGroundHeight = -1000.0f;
  scene.host.heightGrid = grid_.get();
  scene.host.terrainInfo = &terrain_;
  const struct {
    const Style& style;
    float minusX, plusX, y;
  } cases[] = {{kRs12, -4.675f, 4.925f, -1.625f}, {kRs9, -6.875f, 7.125f, -2.525f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    for (int side : {1, 2}) {
      for (int mode : {1, 2}) {
        SCOPED_TRACE((side == 1 ? "-x side, mode " : "+x side, mode ") + std::to_string(mode));
        scene.options.stairsMode = mode;
        scene.setSegmentCount(3);
        segment(1, 20);
        auto points = railtest::straightPoints(300);
        for (engine::TrackPoint& p : points) p.position.y = 20.0f;
        engine::SegmentRecord& record = withPoints(2, std::move(points), 3);
        record.stairsSide = static_cast<std::uint8_t>(side);
        record.walkwaySides = 3;
        glrec::Recorder::instance().clearCalls();
        places().buildExtraList(scene.track);
        const glrec::Recorder& gl = glrec::Recorder::instance();
        const auto extra = glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.extraList)));
        ASSERT_GE(extra.size(), 2u);
        const Primitive& treads = extra[1];
        ASSERT_GE(treads.vertices.size(), 6u);
        // The inner edge's two corners: S1 and S4 on the -x side, S3 and S5 on the +x side.
        const glrec::Vertex& front = treads.vertices[side == 1 ? 0 : 2];
        const glrec::Vertex& back = treads.vertices[side == 1 ? 1 : 5];
        EXPECT_NEAR((x(front) + x(back)) / 2, side == 1 ? c.minusX : c.plusX, 1e-4);
        EXPECT_NEAR(y(front), 20.0 + c.y + 0.75, 1e-4);
        EXPECT_NEAR(y(back), 20.0 + c.y + 0.75, 1e-4);
      }
    }
  }
}

}  // namespace
