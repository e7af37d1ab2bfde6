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

using Style = styletest::NamedStyle;
using styletest::use;
const Style kRs12{"rs12", rs12::places}, kRs9{"rs9", rs9::places};

enum Marker : int { kLiftMotor };

class WoodenCarried : public styletest::PieceScene {
 protected:
  WoodenCarried() : PieceScene(rs12::places(), {ModelRole::LiftMotorStart}, rs12::beginSegment) {}

  static const StylePlaces& places() { return railtest::testStyle().places; }

  // Flat ground for the stairs.
  std::unique_ptr<engine::HeightGrid> grid_ = std::make_unique<engine::HeightGrid>();
  engine::TerrainInfo terrain_{};
};

double x(const glrec::Vertex& v) { return v.object[0]; }
double y(const glrec::Vertex& v) { return v.object[1]; }

using styletest::bounds;
using styletest::Bounds;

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
    expectChainStrip(0.075f, 0, -0.425f, 1, c.height);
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
    const std::vector<styletest::Extents> strips = styletest::troughEdges(c.a, c.b, c.c, c.d);
    scene.setSegmentCount(3);
    segment(2, 60);  // no lift after segment 1
    for (const auto* piece : {&places().drawLiftMechanismHigh, &places().drawLiftMechanismLow}) {
      const bool high = piece == &places().drawLiftMechanismHigh;
      SCOPED_TRACE(high ? "high" : "low");
      scene.track.liftRunOpen = 0;
      const auto drawnStrips = (drawOn(*piece, 400, 6), unmarked());
      // The ledge alone is textured.
      styletest::expectTroughStrips(drawnStrips, {strips.begin(), strips.begin() + (high ? 6 : 4)}, 1, high ? "high" : "low");
      const auto motors = placedModels();
      ASSERT_EQ(motors.size(), 1u);
      EXPECT_EQ(motors[0].marker, kLiftMotor);
      EXPECT_NEAR(motors[0].origin.z, 80, 1e-3);
    }
  }
}

// --- Tunnels -----------------------------------------------------------------------

// The octagon of the built-in and round styled tunnels spans radius 8 about
// its centre 2 above the track; the box its section; their shadows the same.
TEST_F(WoodenCarried, TunnelsOfEachStyle) {
  const struct {
    const Style& style;
    double boxMinY, boxMaxY;
  } cases[] = {{kRs12, -0.5, 14.5}, {kRs9, -4, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    expectTunnelExtents({-8, 8, -6, 10}, {-7, 7, c.boxMinY, c.boxMaxY});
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
