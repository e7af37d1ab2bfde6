// The shadow pass: which segments cast shadows, the prisms, tunnels, handrail
// and decks made of shadow triangles, and the shadow flag around the pass.

#include <gtest/gtest.h>

#include <string>

#include "engine/style/engine_style.h"
#include "marked_models.h"

namespace {

using namespace engine;
using glrec::Primitive;

constexpr StylePlaces kEngine = enginePlaces();

std::vector<int> gShadowSegments;
void recordSegment(TrackObject& track, const TrackPoint*, int) { gShadowSegments.push_back(track.currentSegment); }

class Shadows : public ::testing::Test {
 protected:
  Shadows() {
    scene_.trackRecord->stationIndex = 100;  // station and shifted segment off the track
    scene_.ride.shiftedSegment = 200;
  }

  // Segment 1 of `count` straight points with this type, sides and tunnel id.
  void setUp(std::vector<TrackPoint> points, int type = 4, int sides = 0, int tunnel = 0) {
    SegmentRecord& segment = scene_.setSegment(1, std::move(points));
    segment.type = static_cast<std::uint8_t>(type);
    segment.walkwaySides = static_cast<std::uint8_t>(sides);
    segment.tunnelId = tunnel;
    kEngine.beginSegment(scene_.track, 1);
  }

  std::vector<Primitive> draw(const SegmentPiece& piece) {
    glrec::Recorder::instance().clearCalls();
    scene_.track.shadowFlag = 1;
    piece(scene_.track, scene_.points(1), scene_.count(1));
    scene_.track.shadowFlag = 0;
    return railtest::drawnPrimitives();
  }

  // Every primitive a shadow triangle (nothing clipped here), in grey 0.7
  // unless the piece takes the colour it finds (the decks).
  static void expectShadowTriangles(const std::vector<Primitive>& drawn, bool grey = true) {
    for (const Primitive& p : drawn) {
      EXPECT_EQ(p.mode, static_cast<GLenum>(GL_POLYGON));
      EXPECT_EQ(p.vertices.size(), 3u);
      for (const glrec::Vertex& v : p.vertices) {
        if (grey) {
          EXPECT_NEAR(v.color[0], 0.7, 1e-6);
        }
        EXPECT_NEAR(v.object[1], 0.0, 1e-5);  // on the ground plane y = 0
      }
    }
  }

  railtest::RailsScene scene_;
};

TEST_F(Shadows, PrismsAndTunnelsPerStation) {
  // 200 points: stations at 0, 100 and 199 (box and decks: 0 and 199).
  struct Case {
    const char* piece;
    const SegmentPiece* place;
    std::size_t triangles;
  };
  const Case cases[] = {{"rails", &kEngine.drawRailShadows, 24},
                        {"spine", &kEngine.drawSpineShadow, 12},
                        {"round tunnel", &kEngine.drawRoundTunnelShadow, 32},
                        {"box tunnel", &kEngine.drawBoxTunnelShadow, 8}};
  setUp(railtest::straightPoints(200));
  for (const Case& c : cases) {
    const std::vector<Primitive> drawn = draw(*c.place);
    EXPECT_EQ(drawn.size(), c.triangles) << c.piece;
    expectShadowTriangles(drawn);
  }
  // The spine ring's points before projection: (0, 0.1), (-0.52, -0.8), (0.52, -0.8).
  scene_.groundPlane = Plane{{0, 0, 1}, -1000};  // project along the light onto a far wall: keeps y
  scene_.lightDirection = {0, 0, -1};
  const std::vector<Primitive> spine = draw(kEngine.drawSpineShadow);
  ASSERT_EQ(spine.size(), 12u);
  EXPECT_NEAR(spine[0].vertices[0].object[1], 0.1, 1e-5);
  EXPECT_NEAR(spine[0].vertices[2].object[0], -0.5196152, 1e-5);
  EXPECT_NEAR(spine[0].vertices[2].object[1], -0.8, 1e-5);
  // Short segments: no station after point 0.
  setUp(railtest::straightPoints(40));
  EXPECT_TRUE(draw(kEngine.drawRailShadows).empty());
  setUp(railtest::straightPoints(80));
  EXPECT_TRUE(draw(kEngine.drawBoxTunnelShadow).empty());
}

TEST_F(Shadows, RailPrismsStandAtOneAndAHalf) {
  scene_.groundPlane = Plane{{0, 0, 1}, -1000};
  scene_.lightDirection = {0, 0, -1};
  setUp(railtest::straightPoints(200));
  const std::vector<Primitive> drawn = draw(kEngine.drawRailShadows);
  ASSERT_EQ(drawn.size(), 24u);
  EXPECT_NEAR(drawn[0].vertices[0].object[0], 1.5, 1e-5);    // +x rail first, ring point at 360 degrees
  EXPECT_NEAR(drawn[0].vertices[0].object[1], 0.25, 1e-5);
  EXPECT_NEAR(drawn[12].vertices[0].object[0], -1.5, 1e-5);  // then the -x rail
}

TEST_F(Shadows, TunnelByIdAndCoreTunnelStyles) {
  CoreTexture ceiling{};
  TunnelStyle styles[3]{};
  styles[0].id = 5;
  styles[1].id = 12;
  styles[1].ceilingTexture = &ceiling;
  styles[2].id = 14;
  scene_.host.tunnelStyles = styles;
  scene_.host.tunnelStyleCount = 3;
  struct Case {
    int id;
    std::size_t triangles;
    int styleIndex;
  };
  const Case cases[] = {{2, 32, -1}, {12, 8, 1}, {14, 32, 2}, {5, 0, -1}, {0, 0, -1}, {13, 0, -1}, {3, 0, -1}};
  for (const Case& c : cases) {
    setUp(railtest::straightPoints(200), 4, 3, c.id);
    scene_.track.tunnelStyleIndex = -1;
    const std::vector<Primitive> drawn = draw(kEngine.drawTunnelShadow);
    EXPECT_EQ(drawn.size(), c.triangles) << c.id;
    EXPECT_EQ(scene_.track.tunnelStyleIndex, c.styleIndex) << c.id;
    if (c.triangles > 0) {
      EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
      EXPECT_GE(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glDisable), 1u);
    }
  }
}

TEST_F(Shadows, DecksFlatAndStepped) {
  setUp(railtest::straightPoints(400));
  std::vector<Primitive> drawn = draw(kEngine.drawWalkwayDeckShadows);
  EXPECT_EQ(drawn.size(), 8u);  // two steps, two triangles, two sides
  // Lifted 1.5 and seen along the light from above: -x deck first, x -4 .. -7.
  EXPECT_NEAR(drawn[0].vertices[0].object[0], -7, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[1].object[2], 200, 1e-4);

  std::vector<TrackPoint> points = railtest::straightPoints(400);
  points[200].forward.y = 0.5f;
  setUp(points);
  drawn = draw(kEngine.drawWalkwayDeckShadows);
  EXPECT_EQ(drawn.size(), 2u * 2 * 32);  // both steps stairways of eight stairs, 4 triangles each
  expectShadowTriangles(drawn, false);

  setUp(railtest::straightPoints(400), 2, 0);  // type 2: no walkway flags
  EXPECT_TRUE(draw(kEngine.drawWalkwayDeckShadows).empty());
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

TEST_F(Shadows, WalkwayShadowsByType) {
  struct Case {
    int type;
    bool shadow;
  };
  for (const Case c : {Case{4, true}, Case{3, true}, Case{5, false}, Case{0, false}, Case{9, false}, Case{1, false}}) {
    setUp(railtest::straightPoints(400), c.type, 0);
    const std::vector<Primitive> drawn = draw(kEngine.drawWalkwayShadows);
    EXPECT_EQ(!drawn.empty(), c.shadow) << c.type;
    expectShadowTriangles(drawn);
  }
  // The handrail: 3 posts and 3 rails of 2 bands a side, 10 triangles a band;
  // the decks: 4 triangles a side.
  setUp(railtest::straightPoints(400), 4, 1);
  EXPECT_EQ(draw(kEngine.drawWalkwayShadows).size(), 3u * 10 + 3u * 20 + 4u);
}

TEST_F(Shadows, PassSkipsStationAndShiftedSegmentsAndClearsTheFlag) {
  StylePlaces& places = railtest::testStyle().places;
  places.drawRailShadows = place<recordSegment>();
  scene_.setSegmentCount(10);
  for (int s = 1; s < 10; ++s) scene_.setSegment(s, railtest::straightPoints(100));
  scene_.trackRecord->stationIndex = 4;
  scene_.ride.shiftedSegment = 7;
  gShadowSegments.clear();
  places.rebuildShadows(scene_.track);
  EXPECT_EQ(gShadowSegments, (std::vector<int>{1, 2, 3, 4, 6, 7, 9}));
  EXPECT_EQ(scene_.track.shadowFlag, 0);
}

TEST_F(Shadows, ListsCompiledAfterThePassDrawBracesNotShadows) {
  scene_.setSegment(1, railtest::straightPoints(200)).type = 4;
  scene_.options.walkwayDetail = 2;
  kEngine.rebuildShadows(scene_.track);
  glrec::Recorder::instance().clearCalls();
  kEngine.render(scene_.track);
  const glrec::Recorder& gl = glrec::Recorder::instance();
  const std::vector<Primitive> high =
      glrec::primitives(gl.expandList(static_cast<GLuint>(scene_.track.highLists[1])));
  EXPECT_TRUE(structuretest::ofMode(high, GL_POLYGON).empty());
  EXPECT_FALSE(structuretest::ofMode(high, GL_TRIANGLES).empty());  // braces and handrails
}

TEST_F(Shadows, ClippedShadowPolygons) {
  scene_.clipPlanes[2] = Plane{{1, 0, 0}, 0};  // keeps x >= 0: the -x rail's prism is cut away
  setUp(railtest::straightPoints(200));
  const std::vector<Primitive> drawn = draw(kEngine.drawRailShadows);
  EXPECT_EQ(drawn.size(), 12u);
  for (const Primitive& p : drawn)
    for (const glrec::Vertex& v : p.vertices) EXPECT_GE(v.object[0], 0.0);
  scene_.clipPlanes[2] = Plane{{1, 0, 0}, 1.5f};  // cuts through the +x rail's prism
  bool grown = false;
  for (const Primitive& p : draw(kEngine.drawRailShadows)) grown = grown || p.vertices.size() == 4;
  EXPECT_TRUE(grown);
}

}  // namespace
