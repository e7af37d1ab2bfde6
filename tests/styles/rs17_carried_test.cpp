// The engine's, rs6's, rs3's and rs15's pieces as the connector styles carry
// them, drawn through each style's own places on level track along +z (point
// i at z = i): where each style's chain strip, troughs, spine, shadows,
// tunnels, stairs, walkway decks, railing and handrails, brakes and tyres,
// return housing, rolling pivot and car wheels stand, against the numbers of
// the styles' tables. One table of cases per piece, one row per style that
// carries it.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/abi/host_records.h"
#include "engine/resources/model.h"
#include "styles/rs10/places.h"
#include "styles/rs11/places.h"
#include "styles/rs16/places.h"
#include "styles/rs17/places.h"
#include "styles/rs18/places.h"
#include "styles/rs19/places.h"
#include "styles/rs7/places.h"
#include "styles/rs8/places.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::StylePlaces;
using engine::Vector3;
using glrec::Primitive;

using Style = styletest::NamedStyle;
using styletest::use;
const Style kRs7{"rs7", rs7::places}, kRs8{"rs8", rs8::places}, kRs10{"rs10", rs10::places},
    kRs11{"rs11", rs11::places}, kRs16{"rs16", rs16::places}, kRs17{"rs17", rs17::places},
    kRs18{"rs18", rs18::places}, kRs19{"rs19", rs19::places};

enum Marker : int { kRoad, kUpstop, kGuide, kDriveBase, kLiftBase, kBrakeHigh, kDriveMedium };

class Carried : public styletest::PieceScene {
 protected:
  Carried()
      : PieceScene(engine::enginePlaces(), {ModelRole::RoadWheel, ModelRole::UpstopWheel, ModelRole::GuideWheel,
                                            ModelRole::DriveWheelBase, ModelRole::LiftWheelBase,
                                            ModelRole::BrakeHigh, ModelRole::DriveWheelMedium}) {}

  // Primitives that are not marked models.
  static std::vector<Primitive> geometry(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const Primitive& p : all)
      if (!(p.mode == GL_TRIANGLES && p.vertices.size() == 3)) out.push_back(p);
    return out;
  }
};

double x(const glrec::Vertex& v) { return v.object[0]; }
double y(const glrec::Vertex& v) { return v.object[1]; }

// --- Lift chain -----------------------------------------------------------------

// The chain strip's pairs: first vertex (x, U), second vertex (x, U), height.
// rs16's strip has a test of its own.
TEST_F(Carried, ChainStripAtEachStylesHeight) {
  const struct {
    const Style& style;
    float firstX, firstU, secondX, secondU, height;
  } cases[] = {
      {kRs7, 0.075f, 0, -0.425f, 1, -0.8f},  {kRs10, 0.075f, 0, -0.425f, 1, -0.8f},
      {kRs11, 0.075f, 0, -0.425f, 1, -0.8f}, {kRs17, 0.075f, 0, -0.425f, 1, -0.3f},
      {kRs18, 0.075f, 0, -0.425f, 1, -1.8f}, {kRs19, 0.075f, 0, -0.425f, 1, 0.7f},
      // rs6's form: the vertex with U 1 first.
      {kRs8, 0.075f, 1, -0.425f, 0, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    expectChainStrip(c.firstX, c.firstU, c.secondX, c.secondU, c.height);
  }
}

// The trough strips' edges at point 0 from the section (a, b, c, d): strip 1
// (0.45, a)-(0.45, b), 2 (0.45, a)-(0.1, a), the walls (0.1, c)-(0.1, d) and
// (-0.45, c)-(-0.45, d), the lips (0.1, c)-(-0.05, c) and (-0.325, c)-(-0.45, c).
TEST_F(Carried, TroughStripsAtEachStylesSection) {
  const struct {
    const Style& style;
    float a, b, c, d;
    bool lowInByteShades;  // the engine's low trough; rs17's low trough uses float shades
  } cases[] = {
      {kRs7, -1, -1.75f, -0.75f, -2.25f, false},  {kRs10, -1, -1.75f, -0.75f, -2.25f, false},
      {kRs11, -1, -1.75f, -0.75f, -2.25f, true},  {kRs17, -0.5f, -1.5f, -0.25f, -1.75f, false},
      {kRs18, -2, -3, -1.75f, -3.25f, false},     {kRs19, 0.5f, -0.25f, 0.75f, -0.75f, false},
      {kRs8, 1, 1.75f, 0.75f, 2.5f, true},        {kRs16, 0.1f, 0.85f, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const std::vector<styletest::Extents> strips = styletest::troughEdges(c.a, c.b, c.c, c.d);
    scene.setSegmentCount(3);
    segment(2, 60);  // no lift after segment 1
    const StylePlaces& p = railtest::testStyle().places;
    for (const auto* piece : {&p.drawLiftMechanismHigh, &p.drawLiftMechanismLow}) {
      const bool high = piece == &p.drawLiftMechanismHigh;
      SCOPED_TRACE(high ? "high" : "low");
      const auto drawn = drawOn(*piece, 400, 6);
      // The ledge alone is textured.
      styletest::expectTroughStrips(drawn, {strips.begin(), strips.begin() + (high ? 6 : 4)}, 1, high ? "high" : "low");
      if (!high) {
        EXPECT_EQ(!railtest::byteColours().empty(), c.lowInByteShades);
      }
    }
  }
}

// --- Spine ---------------------------------------------------------------------

// The spine tube over 200 points whose forward vectors turn a little from
// point to point (so that no ring is left out) while their right and up axes
// stay put, support detail 0: every vertex lies on its circle about (0, y)
// across the track, whatever the segment's structure style (rs17's style 1 is
// its box beam); one strip of 2 (sides + 1) vertices per ring step, 5 sides
// high, 4 medium, 3 low. A sample base of 20 gives 10 steps, 40 gives 5, 80
// gives 2 and the low list's 160 one. rs8's and rs16's medium lists carry
// rs3's piece at their heights.
TEST_F(Carried, SpineTubeAtEachStylesHeightRadiusAndSampling) {
  const struct {
    const Style& style;
    float highY, mediumY, lowY, radius;
    int highSteps, mediumSteps;
  } cases[] = {
      {kRs17, -2, -2, -2, 0.8f, 10, 5},          {kRs7, -3, -3, -3, 0.8f, 10, 5},
      {kRs18, -3.5f, -3.5f, -3.5f, 0.8f, 10, 5}, {kRs19, -3, -3, -3, 0.8f, 10, 5},
      {kRs11, -2.5f, -2.5f, -2.5f, 0.8f, 2, 2},  {kRs10, -2.5f, -2.5f, -2.5f, 0.8f, 5, 2},
      {kRs8, 3, 3, 3, 0.8f, 10, 5},              {kRs16, 1.25f, 1.25f, 1.25f, 0.65f, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    for (int structureStyle : {0, 1, 2}) {
      if (&c.style == &kRs17 && structureStyle == 1) continue;
      SCOPED_TRACE("structure style " + std::to_string(structureStyle));
      const engine::StructurePieces& pieces = railtest::testStyle().places.structure[structureStyle];
      const struct {
        const engine::SegmentPiece* piece;
        float y;
        std::size_t sides, steps;
        const char* list;
      } lists[] = {{&pieces.high, c.highY, 5, static_cast<std::size_t>(c.highSteps), "high"},
                   {&pieces.medium, c.mediumY, 4, static_cast<std::size_t>(c.mediumSteps), "medium"},
                   {&pieces.low, c.lowY, 3, 1, "low"}};
      for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        auto points = railtest::straightPoints(200);
        for (engine::TrackPoint& point : points) point.forward.y = 0.001f * point.position.z;
        withPoints(1, std::move(points));
        begin(1);
        (*l.piece)(scene.track, scene.points(1), scene.count(1));
        const auto tube = geometry(drawn());
        EXPECT_EQ(tube.size(), l.steps);
        for (const Primitive& p : tube) {
          EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
          EXPECT_EQ(p.vertices.size(), 2 * (l.sides + 1));
          for (const glrec::Vertex& v : p.vertices)
            ASSERT_NEAR(std::hypot(x(v), y(v) - l.y), c.radius, 1e-4);
        }
      }
    }
  }
}

// The spine's shadow: a ring of radius 0.6 about the style's spine-shadow centre.
TEST_F(Carried, SpineShadowAtEachStylesDepth) {
  const struct {
    const Style& style;
    float centreY;
  } cases[] = {{kRs10, -2.5f}, {kRs11, -2.5f}, {kRs7, -0.5f},  {kRs8, -0.5f},
               {kRs16, -0.5f}, {kRs17, -0.5f}, {kRs18, -0.5f}, {kRs19, -0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const auto ring = shadowOn(railtest::testStyle().places.drawSpineShadow, 200);
    ASSERT_EQ(ring.size(), 12u);  // three stations, four triangles each
    for (const Primitive& t : ring)
      for (const glrec::Vertex& v : t.vertices) ASSERT_NEAR(std::hypot(x(v), y(v) - c.centreY), 0.6, 1e-4);
  }
}

// --- Tunnels -----------------------------------------------------------------------

// The octagon of the built-in and round styled tunnels spans its radius
// about its centre; the box its section; their shadows the same.
TEST_F(Carried, TunnelsOfEachStyle) {
  const struct {
    const Style& style;
    float radius, centreY;
    float boxMinX, boxMaxX, boxMinY, boxMaxY;
  } cases[] = {
      {kRs7, 8, 2, -7, 7, -4, 11},   {kRs10, 8, 2, -7, 7, -4, 11},  {kRs11, 8, 2, -7, 7, -4, 11},
      {kRs18, 8, 2, -7, 7, -4, 11},  {kRs19, 8, 2, -7, 7, -4, 11},  {kRs17, 8, 3, -7, 7, -3, 12},
      {kRs8, 9, -4, -7, 7, -11, 4},  {kRs16, 13, -6, -10, 10, -13, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    expectTunnelExtents({-c.radius, c.radius, c.centreY - c.radius, c.centreY + c.radius},
                        {c.boxMinX, c.boxMaxX, c.boxMinY, c.boxMaxY});
  }
}

// --- Stairs -----------------------------------------------------------------------

// A level segment 20 above flat ground with stairs on the -x side: the first
// tread lies 0.75 above the stairs' top point.
TEST_F(Carried, SpiralStairsFromEachStylesTopPoint) {
  auto grid = std::make_unique<engine::HeightGrid>();
  std::memset(grid.get(), 128, sizeof(engine::HeightGrid));
  engine::TerrainInfo terrain{};
  terrain.minGroundHeight = -1000.0f;
  scene.host.heightGrid = grid.get();
  scene.host.terrainInfo = &terrain;
  scene.options.stairsMode = 1;
  const struct {
    const Style& style;
    float top;
  } cases[] = {{kRs7, -3.125f},   {kRs10, -3.125f}, {kRs11, -3.125f}, {kRs19, -3.125f},
               {kRs16, -14.125f}, {kRs17, -0.625f}, {kRs8, -10.125f}, {kRs18, 0.375f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    scene.setSegmentCount(3);
    segment(1, 20);
    auto points = railtest::straightPoints(300);
    for (engine::TrackPoint& p : points) p.position.y = 20.0f;
    engine::SegmentRecord& record = withPoints(2, std::move(points), 3);
    record.stairsSide = 1;
    record.walkwaySides = 3;
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.buildExtraList(scene.track);
    const glrec::Recorder& gl = glrec::Recorder::instance();
    const auto extra = glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.extraList)));
    ASSERT_GE(extra.size(), 2u);
    const Primitive& treads = extra[1];
    ASSERT_GE(treads.vertices.size(), 6u);
    EXPECT_NEAR(y(treads.vertices[0]), 20.0 + c.top + 0.75, 1e-4);
    // The pole 6.875 out on the -x side, the tread reaching from it.
    EXPECT_NEAR(x(treads.vertices[0]), -6.875 - 0.5, 1e-4);
  }
}

// --- Walkway decks, edges and deck shadows -------------------------------------------

// Walkways on both sides at the style's deck height h: the -x deck from x -4
// to -7, its outer edge strip from -7 to -7.25, the deck shadows between x 4
// and 7 either side.
TEST_F(Carried, WalkwayDecksEdgesAndShadowsAtEachStylesHeight) {
  const struct {
    const Style& style;
    float h;
    bool flatDeck;  // rs16's flat deck is rs6's
  } cases[] = {{kRs7, -2, true},     {kRs10, -2, true},    {kRs11, -2, true},  {kRs19, -2, true},
               {kRs8, -9, true},     {kRs16, -13, false},  {kRs17, 0.5f, true}, {kRs18, 1.5f, true}};
  // The first pair of a strip, in either order.
  const auto expectPair = [](const Primitive& strip, Vector3 a, Vector3 b, const std::string& what) {
    ASSERT_GE(strip.vertices.size(), 2u) << what;
    const Vector3 first = styletest::at(strip.vertices[0]);
    const bool aFirst = std::fabs(first.x - a.x) < 1e-4;
    styletest::expectNear(first, aFirst ? a : b, what);
    styletest::expectNear(styletest::at(strip.vertices[1]), aFirst ? b : a, what);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const StylePlaces& p = railtest::testStyle().places;
    if (c.flatDeck) {
      const auto decks = drawOn(p.drawFlatWalkway, 400, 4);
      ASSERT_FALSE(decks.empty());
      expectPair(decks[0], {-4, c.h, 0}, {-7, c.h, 0}, "deck");
    }
    const auto edges = drawOn(p.drawWalkwayEdges, 400, 4);
    ASSERT_FALSE(edges.empty());
    expectPair(edges[0], {-7, c.h, 0}, {-7.25f, c.h, 0}, "outer edge");

    const auto shadows = shadowOn(p.drawWalkwayDeckShadows, 400);
    ASSERT_FALSE(shadows.empty());
    for (const Primitive& t : shadows)
      for (const glrec::Vertex& v : t.vertices) {
        ASSERT_NEAR(y(v), c.h, 1e-4);
        ASSERT_GE(std::fabs(x(v)), 4 - 1e-4);
        ASSERT_LE(std::fabs(x(v)), 7 + 1e-4);
      }
  }
}

// --- Extra list --------------------------------------------------------------------------

// A chain lift of one segment of 200 points: the engine's extra list houses
// its return chain; rs6's measures the run and draws nothing.
TEST_F(Carried, ReturnHousingOnlyWithTheEnginesExtraList) {
  const struct {
    const Style& style;
    bool housing;
  } cases[] = {{kRs7, true},  {kRs10, true}, {kRs11, true},  {kRs17, true},
               {kRs18, true}, {kRs19, true}, {kRs8, false}, {kRs16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    scene.setSegmentCount(3);
    segment(1, 200, 6);
    segment(2, 60, 0, 199.0f);
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.buildExtraList(scene.track);
    const glrec::Recorder& gl = glrec::Recorder::instance();
    const auto extra = glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.extraList)));
    ASSERT_EQ(extra.size(), c.housing ? 1u : 0u);
    EXPECT_EQ(scene.track.liftRunEndKnown, 1);
    if (c.housing) {
      ASSERT_EQ(extra[0].vertices.size(), 24u);
      // The top face first, 0.25 above the line from 5.5 below point 80 (4 ahead).
      styletest::expectNear(styletest::at(extra[0].vertices[0]), {0.45f, -5.25f, 84}, "housing", 1e-2);
    }
  }
}

// --- Railing, handrails and rs6's decks ---------------------------------------------

// A walkway on one side: the railing strip's first pair at x -7 (walkway on
// -x), the low handrail's first post at x 7.125 (walkway on +x) rising 5 from
// its foot: rs6's forms at each style's depth, rs17's railing 1 below the
// engine's with rs1's handrail, rs18 the engine's.
TEST_F(Carried, RailingAndHandrailsAtEachStylesDepth) {
  const struct {
    const Style& style;
    float railingBottom, railingTop, postFoot;
  } cases[] = {{kRs7, -2.75f, 2.25f, -2.5f},      {kRs10, -2.75f, 2.25f, -2.5f}, {kRs11, -2.75f, 2.25f, -2.5f},
               {kRs19, -2.75f, 2.25f, -2.5f},     {kRs16, -13.75f, -8.75f, -13.5f},
               {kRs8, -9.75f, -4.75f, -9.5f}, {kRs17, -0.25f, 4.75f, 0}, {kRs18, 0.75f, 5.75f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const StylePlaces& p = railtest::testStyle().places;
    segment(1, 400, 4).walkwaySides = 2;
    begin(1);
    p.drawRailingStrip(scene.track, scene.points(1), scene.count(1));
    const auto railing = drawn();
    ASSERT_EQ(railing.size(), 1u);
    ASSERT_GE(railing[0].vertices.size(), 2u);
    styletest::expectNear(styletest::at(railing[0].vertices[0]), {-7, c.railingBottom, 0}, "railing bottom");
    styletest::expectNear(styletest::at(railing[0].vertices[1]), {-7, c.railingTop, 0}, "railing top");

    segment(1, 400, 4).walkwaySides = 1;
    begin(1);
    p.drawHandrailLow(scene.track, scene.points(1), scene.count(1));
    const auto handrail = drawn();
    ASSERT_FALSE(handrail.empty());
    double low = 1e9, high = -1e9;
    for (const glrec::Vertex& v : handrail[0].vertices) {
      low = std::min(low, y(v));
      high = std::max(high, y(v));
      EXPECT_NEAR(x(v), 7.125, 0.11);
    }
    EXPECT_NEAR(low, c.postFoot, 0.11);
    EXPECT_NEAR(high, c.postFoot + 5, 0.11);
  }
}

// rs16's decks 13 to 14 below, its stepped floor's middle strip at x +-3.8.
TEST_F(Carried, Rs16DecksHangThirteenToFourteenBelow) {
  use(kRs16);
  const StylePlaces& p = railtest::testStyle().places;
  segment(1, 400, 4).walkwaySides = 2;
  begin(1);
  p.drawFlatWalkway(scene.track, scene.points(1), scene.count(1));
  const auto floor = drawn();
  ASSERT_EQ(floor.size(), 3u);  // the deck, fascia at -7 and +7
  styletest::expectNear(styletest::at(floor[0].vertices[0]), {7, -13, 0}, "deck");
  styletest::expectNear(styletest::at(floor[0].vertices[1]), {-7, -13, 0}, "deck");
  styletest::expectNear(styletest::at(floor[1].vertices[0]), {-7, -14, 0}, "fascia bottom");
  styletest::expectNear(styletest::at(floor[1].vertices[1]), {-7, -13, 0}, "fascia top");

  // A steep run inside the segment: the stepped walkway's middle floor and
  // fascias over it (from point 160), its stairs beside them.
  auto points = railtest::straightPoints(800);
  points[320].forward = {0.0f, 0.7071f, 0.7071f};
  withPoints(1, std::move(points), 4).walkwaySides = 1;
  begin(1);
  p.drawSteppedWalkway(scene.track, scene.points(1), scene.count(1));
  const auto stepped = drawn();
  ASSERT_EQ(stepped.size(), 9u);
  styletest::expectNear(styletest::at(stepped[6].vertices[0]), {3.8f, -13, 160}, "middle floor +x");
  styletest::expectNear(styletest::at(stepped[6].vertices[1]), {-3.8f, -13, 160}, "middle floor -x");
  styletest::expectNear(styletest::at(stepped[4].vertices[0]), {-4, -14, 160}, "its fascia stays at -4");
  styletest::expectNear(styletest::at(stepped[2].vertices[0]), {-7, -13.25f, 160}, "first riser");
}

// --- Rails -------------------------------------------------------------------------

// Each rail's vertices lie on its circle of radius 0.25 about x = +-offset.
TEST_F(Carried, RailsStandAtEachStylesGauge) {
  const struct {
    const Style& style;
    float offset;
  } cases[] = {{kRs16, 1.5f}, {kRs7, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const StylePlaces& p = railtest::testStyle().places;
    for (const auto* piece : {&p.drawRailsHigh, &p.drawRailsMedium, &p.drawRailsLow}) {
      const auto rails = drawOn(*piece, 320);
      ASSERT_FALSE(rails.empty());
      // The +x rail's strips first, then the -x rail's.
      for (std::size_t r = 0; r < rails.size(); ++r) {
        const double centre = 2 * r < rails.size() ? c.offset : -c.offset;
        for (const glrec::Vertex& v : rails[r].vertices) ASSERT_NEAR(std::hypot(x(v) - centre, y(v)), 0.25, 1e-4);
      }
    }
  }
}

// --- Tyres -------------------------------------------------------------------------

// rs3's trackside set in every style: a brake segment of 400 points from
// phase 0 samples every 80 points with two brakes in three samples, and rs6's
// medium drive wheels on the same segment stand at every second sample. A
// drive-tyre segment of 200 points at phase 0: one wheel base at point 0 and
// its tyre at the style's offset, 3 ahead. A lift-tyre segment's tyre pairs
// at x +-0.5, 1.55 ahead, at the style's height.
TEST_F(Carried, BrakesDriveAndLiftTyresAtEachStylesOffset) {
  const struct {
    const Style& style;
    float driveY, liftY;
  } cases[] = {{kRs7, -1.425f, 0.425f},  {kRs10, -1.425f, 0.425f}, {kRs11, -1.425f, 0.425f},
               {kRs17, -0.925f, 0.425f}, {kRs8, 1.425f, 0.825f},   {kRs19, 0.075f, 0.425f},
               {kRs16, 0.425f, 0.825f},  {kRs18, -2.425f, 0.425f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    const StylePlaces& p = railtest::testStyle().places;
    segment(1, 400);
    begin(1);
    scene.track.modelPhase = 0;
    p.drawBrakes(scene.track, scene.points(1), scene.count(1), 2);
    const auto brakes = placedModels();
    ASSERT_EQ(brakes.size(), 4u);
    const float brakeZs[] = {0, 80, 240, 320};
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(brakes[b].marker, kBrakeHigh);
      styletest::expectNear(brakes[b].origin, {0, 0, brakeZs[b]}, "brake " + std::to_string(b));
    }
    begin(1);
    scene.track.modelPhase = 0;
    p.drawDriveWheelsMedium(scene.track, scene.points(1), scene.count(1));
    const auto medium = placedModels();
    ASSERT_EQ(medium.size(), 3u);
    for (int w = 0; w < 3; ++w) {
      EXPECT_EQ(medium[w].marker, kDriveMedium);
      styletest::expectNear(medium[w].origin, {0, 0, 160.0f * w}, "medium drive wheel " + std::to_string(w));
    }

    segment(1, 200, 0, 0.0f, -1, 0.0f, 1);
    begin(1);
    scene.track.modelPhase = 0;
    p.drawDriveWheelsHigh(scene.track, scene.points(1), scene.count(1));
    ASSERT_EQ(markers(), std::vector<int>{kDriveBase});
    ASSERT_EQ(scene.track.tyrePairCounts[1], 1);
    const engine::Matrix4& tyre = scene.track.tyreMatrices[1][0];
    styletest::expectNear({tyre[12], tyre[13], tyre[14]}, {0, c.driveY, 3}, "drive tyre", 1e-4);

    segment(1, 200, 0, 0.0f, -1, 0.0f, 1);
    begin(1);
    scene.track.modelPhase = 0;
    p.drawLiftWheelsHigh(scene.track, scene.points(1), scene.count(1));
    ASSERT_EQ(scene.track.tyrePairCounts[1], 3);
    const engine::Matrix4* pair = scene.track.tyreMatrices[1];
    styletest::expectNear({pair[0][12], pair[0][13], pair[0][14]}, {-0.5f, c.liftY, 1.55f}, "lift tyre -x", 1e-4);
    styletest::expectNear({pair[1][12], pair[1][13], pair[1][14]}, {0.5f, c.liftY, 1.55f}, "lift tyre +x", 1e-4);
  }
}

// --- Station body ---------------------------------------------------------------------

// A rolling station (segment 2) rolled by 30 degrees: both rolling sections
// turn about the style's pivot, above the track with the pivot flag set, below without.
TEST_F(Carried, RollingStationTurnsAboutEachStylesPivot) {
  const struct {
    const Style& style;
    float pivot;
  } cases[] = {{kRs7, 3},  {kRs17, 3}, {kRs18, 3}, {kRs19, 3},
               {kRs8, 2},  {kRs10, 2}, {kRs11, 2}, {kRs16, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    expectRollingPivot(c.pivot);
  }
}

// --- Car wheels ----------------------------------------------------------------------

// One car at point 10: the (empty) assembly, then road, upstop and guide
// wheels, each placed at the car plus its offset, in the body's order.
TEST_F(Carried, CarWheelsOfEachStyle) {
  struct Wheel {
    int marker;
    Vector3 offset;
  };
  // The engine's positions and the forms that change them.
  const std::vector<Wheel> road = {
      {kRoad, {2, 0.66f, -0.5f}}, {kRoad, {2, 0.66f, 0.5f}}, {kRoad, {-2, 0.66f, -0.5f}}, {kRoad, {-2, 0.66f, 0.5f}}};
  const std::vector<Wheel> fourUpstops = {{kUpstop, {2, -0.48f, -0.4f}},
                                          {kUpstop, {2, -0.48f, 0.4f}},
                                          {kUpstop, {-2, -0.48f, -0.4f}},
                                          {kUpstop, {-2, -0.48f, 0.4f}}};
  const std::vector<Wheel> twoUpstops = {{kUpstop, {2, -0.48f, 0}}, {kUpstop, {-2, -0.48f, 0}}};
  const auto guides = [](float gx, float gz) {
    return std::vector<Wheel>{
        {kGuide, {gx, 0, -gz}}, {kGuide, {gx, 0, gz}}, {kGuide, {-gx, 0, -gz}}, {kGuide, {-gx, 0, gz}}};
  };
  const auto body = [](std::vector<std::vector<Wheel>> kinds) {
    std::vector<Wheel> all;
    for (const auto& kind : kinds) all.insert(all.end(), kind.begin(), kind.end());
    return all;
  };
  const std::vector<Wheel> rs11Body = body({road, twoUpstops, guides(1.374f, 0.4f)});
  const std::vector<Wheel> rs16Body = body({{{kRoad, {1.5f, 0.66f, -0.5f}},
                                             {kRoad, {1.5f, 0.66f, 0.5f}},
                                             {kRoad, {-1.5f, 0.66f, -0.5f}},
                                             {kRoad, {-1.5f, 0.66f, 0.5f}}},
                                            {{kUpstop, {1.5f, -0.48f, 0}}, {kUpstop, {-1.5f, -0.48f, 0}}},
                                            guides(2.1f, 0.66f)});
  const struct {
    const Style& style;
    std::vector<Wheel> wheels;
  } cases[] = {
      {kRs11, rs11Body},
      {kRs10, rs11Body},
      {kRs7, rs11Body},
      {kRs8, rs11Body},
      {kRs16, rs16Body},
      {kRs17, body({road, fourUpstops, guides(2.626f, 0.4f)})},
      {kRs19, body({road, fourUpstops, guides(2.626f, 0.4f)})},
      {kRs18, body({road, fourUpstops, guides(1.374f, 0.4f)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style.name);
    use(c.style);
    segment(1, 50);
    begin(1);
    delete scene.track.wheelAssemblies[0][0];
    scene.track.wheelAssemblies[0][0] = new engine::Model();
    engine::CarRecord car{};
    car.segment = 1;
    car.point = 10;
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.renderWheels(scene.track, car);
    const auto matrices = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
    ASSERT_EQ(matrices.size(), 1 + c.wheels.size()) << "the assembly, then the wheels";
    std::vector<int> kinds;
    for (std::size_t i = 0; i < c.wheels.size(); ++i) {
      const Vector3 want = c.wheels[i].offset + Vector3{0, 0, 10};
      styletest::expectNear({matrices[i + 1]->floatArg(12), matrices[i + 1]->floatArg(13),
                             matrices[i + 1]->floatArg(14)},
                            want, "wheel " + std::to_string(i), 1e-4);
      kinds.push_back(c.wheels[i].marker);
    }
    EXPECT_EQ(markers(), kinds);
  }
}

}  // namespace
