// The walkway set: railing strip, flat deck, edges, brackets, tube handrails
// and the stepped walkway, by walkway sides and panel rule.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/style/engine_style.h"
#include "marked_models.h"

namespace {

using namespace engine;
using glrec::Fn;
using glrec::Primitive;
using structuretest::at;
using structuretest::ofMode;
using structuretest::tubeEnds;

constexpr StylePlaces kEngine = enginePlaces();

const std::vector<ModelRole> kBracketRoles = {
    ModelRole::WalkwayBracketBothHigh,   ModelRole::WalkwayBracketPlusXHigh, ModelRole::WalkwayBracketMinusXHigh,
    ModelRole::WalkwayBracketBoth,       ModelRole::WalkwayBracketPlusX,     ModelRole::WalkwayBracketMinusX};

// Tunnel shades of colour 5 (0.8): shade 0 and 4 full, 1 and 3 half, 2 a quarter.
const double kShade[5] = {0.8, 0.4, 0.2, 0.4, 0.8};

class Walkways : public ::testing::Test {
 protected:
  Walkways() : models_(scene_, kBracketRoles) {}

  // A segment 1 of these points, of type 4 with these walkway sides, set up
  // as the list builders set it up.
  void setUp(std::vector<TrackPoint> points, int sides = 0, int type = 4) {
    SegmentRecord& segment = scene_.setSegment(1, std::move(points));
    segment.type = static_cast<std::uint8_t>(type);
    segment.walkwaySides = static_cast<std::uint8_t>(sides);
    segment.tunnelId = 2;
    for (int k = 0; k < 3; ++k) segment.colors[5][k] = 0.8f;
    kEngine.beginSegment(scene_.track, 1);
  }

  std::vector<Primitive> draw(const SegmentPiece& piece) {
    glrec::Recorder::instance().clearCalls();
    piece(scene_.track, scene_.points(1), scene_.count(1));
    return railtest::drawnPrimitives();
  }

  static std::size_t calls(Fn fn) { return glrec::countOf(glrec::Recorder::instance().calls(), fn); }

  railtest::RailsScene scene_;
  structuretest::MarkedModels models_;
};

TEST_F(Walkways, RailingStripPanelsAndTextureAcrossBothSides) {
  setUp(railtest::straightPoints(500));
  const std::vector<Primitive> drawn = draw(kEngine.drawRailingStrip);
  ASSERT_EQ(drawn.size(), 2u);
  const float zs[] = {0, 167, 333, 499};
  const int shades[] = {0, 2, 2, 4};
  for (int side = 0; side < 2; ++side) {
    const Primitive& strip = drawn[side];
    EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    EXPECT_TRUE(strip.textured);
    ASSERT_EQ(strip.vertices.size(), 8u);
    const float x = side == 0 ? -7.0f : 7.0f;
    for (int i = 0; i < 4; ++i) {
      const glrec::Vertex& bottom = strip.vertices[2 * i];
      const glrec::Vertex& top = strip.vertices[2 * i + 1];
      EXPECT_NEAR(bottom.object[0], x, 1e-5);
      EXPECT_NEAR(bottom.object[1], 0.75, 1e-5);
      EXPECT_NEAR(top.object[1], 5.75, 1e-5);
      EXPECT_NEAR(bottom.object[2], zs[i], 1e-4);
      EXPECT_NEAR(bottom.texCoord[0], i, 1e-6);
      EXPECT_NEAR(bottom.texCoord[1], 0.975, 1e-6);
      EXPECT_NEAR(top.texCoord[1], 0.025, 1e-6);
      EXPECT_NEAR(bottom.color[0], kShade[shades[i]], 1e-6);
    }
  }
  const glrec::Recorder& gl = glrec::Recorder::instance();
  EXPECT_TRUE(gl.isEnabled(GL_CULL_FACE));
  EXPECT_FALSE(gl.isEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(gl.isEnabled(GL_ALPHA_TEST));
}

TEST_F(Walkways, PanelRuleByPointCount) {
  struct Case {
    int count;
    std::vector<float> zs;
  };
  const Case cases[] = {{240, {0, 239}}, {241, {0, 121, 240}}, {81, {0, 80}}, {80, {}}};
  for (const Case& c : cases) {
    setUp(railtest::straightPoints(c.count), 2);
    const std::vector<Primitive> drawn = draw(kEngine.drawRailingStrip);
    EXPECT_EQ(calls(Fn::glBegin), 1u) << c.count;  // -x only; an empty strip is still begun and ended
    EXPECT_EQ(calls(Fn::glEnd), 1u) << c.count;
    std::vector<float> zs;
    for (const Primitive& p : drawn)
      for (std::size_t i = 0; i < p.vertices.size(); i += 2) zs.push_back(static_cast<float>(p.vertices[i].object[2]));
    EXPECT_EQ(zs, c.zs) << c.count;
  }
}

TEST_F(Walkways, DeckFasciaAndEdgesBySide) {
  setUp(railtest::straightPoints(300));
  std::vector<Primitive> drawn = draw(kEngine.drawFlatWalkway);
  // Decks -x then +x, then fascia at -4, +4, -7, +7.
  ASSERT_EQ(drawn.size(), 6u);
  const float firsts[] = {-4, 7, -4, 4, -7, 7};
  const float seconds[] = {-7, 4, -4, 4, -7, 7};
  const float lows[] = {1.5f, 1.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(drawn[i].vertices[0].object[0], firsts[i], 1e-5) << i;
    EXPECT_NEAR(drawn[i].vertices[1].object[0], seconds[i], 1e-5) << i;
    EXPECT_NEAR(drawn[i].vertices[0].object[1], lows[i], 1e-5) << i;
    EXPECT_NEAR(drawn[i].vertices[1].object[1], 1.5, 1e-5) << i;
    EXPECT_EQ(drawn[i].textured, i < 2) << i;
  }
  EXPECT_NEAR(drawn[1].vertices[0].texCoord[1], 1.0, 1e-6);  // t 1 at the larger x on both sides
  EXPECT_NEAR(drawn[1].vertices[1].texCoord[1], 0.0, 1e-6);

  drawn = draw(kEngine.drawWalkwayEdges);
  ASSERT_EQ(drawn.size(), 4u);
  const float edges[4][2] = {{-7, -7.25f}, {-3.75f, -4}, {7, 7.25f}, {3.75f, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(drawn[i].vertices[0].object[0], edges[i][0], 1e-5);
    EXPECT_NEAR(drawn[i].vertices[1].object[0], edges[i][1], 1e-5);
    EXPECT_NEAR(drawn[i].vertices[1].object[1], 1.5, 1e-5);
  }

  setUp(railtest::straightPoints(300), 1);  // +x only
  drawn = draw(kEngine.drawFlatWalkway);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[1].vertices[0].object[0], 4, 1e-5);
  EXPECT_NEAR(drawn[2].vertices[0].object[0], 7, 1e-5);
}

TEST_F(Walkways, NoSideNoPieceAndNoState) {
  const SegmentPiece* pieces[] = {&kEngine.drawRailingStrip,   &kEngine.drawFlatWalkway,
                                  &kEngine.drawWalkwayEdges,   &kEngine.drawWalkwayBracketsHigh,
                                  &kEngine.drawWalkwayBrackets, &kEngine.drawHandrailHigh,
                                  &kEngine.drawHandrailLow,    &kEngine.drawSteppedWalkway};
  struct Case {
    int sides, type;
  };
  for (const Case c : {Case{2, 2}, Case{3, 4}, Case{4, 3}, Case{0, 1}}) {
    setUp(railtest::straightPoints(500), c.sides, c.type);
    for (const SegmentPiece* piece : pieces) {
      draw(*piece);
      EXPECT_TRUE(glrec::Recorder::instance().calls().empty()) << c.sides << " " << c.type;
    }
  }
}

TEST_F(Walkways, BracketsAtEachPanelStartBySide) {
  enum { BothHigh, PlusXHigh, MinusXHigh, Both, PlusX, MinusX };
  struct Case {
    int sides;
    const SegmentPiece* piece;
    int marker;
  };
  const Case cases[] = {{0, &kEngine.drawWalkwayBracketsHigh, BothHigh}, {1, &kEngine.drawWalkwayBracketsHigh, PlusXHigh},
                        {2, &kEngine.drawWalkwayBracketsHigh, MinusXHigh}, {0, &kEngine.drawWalkwayBrackets, Both},
                        {1, &kEngine.drawWalkwayBrackets, PlusX},         {2, &kEngine.drawWalkwayBrackets, MinusX}};
  for (const Case& c : cases) {
    setUp(railtest::straightPoints(500), c.sides);
    const std::vector<structuretest::PlacedModel> placed = models_.models(draw(*c.piece));
    ASSERT_EQ(placed.size(), 3u);
    const float zs[] = {0, 167, 333};
    const int shades[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(placed[i].marker, c.marker);
      EXPECT_NEAR(placed[i].origin.z, zs[i], 1e-4);
      EXPECT_NEAR(placed[i].colour[0], kShade[shades[i]], 1e-6);
    }
  }
  setUp(railtest::straightPoints(241));
  EXPECT_EQ(models_.models(draw(kEngine.drawWalkwayBrackets)).size(), 2u);  // points 0 and 121
  setUp(railtest::straightPoints(80));
  EXPECT_TRUE(draw(kEngine.drawWalkwayBrackets).empty());
}

TEST_F(Walkways, BankedRailingFootTurnsWhileTheStripRisesStraightUp) {
  setUp(railtest::straightPoints(300, 0, 30.0f), 2);
  const std::vector<Primitive> drawn = draw(kEngine.drawRailingStrip);
  ASSERT_EQ(drawn.size(), 1u);
  Vector3 foot{-7, 0, 0};
  const TrackPoint& p0 = scene_.points(1)[0];
  toWorldPoint(p0, foot, p0.position, 30.0f);
  EXPECT_NEAR(drawn[0].vertices[0].object[0], foot.x, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[0].object[1], foot.y + 0.75, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[1].object[0], foot.x, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[1].object[1], foot.y + 5.75, 1e-5);
}

// --- tube handrails

TEST_F(Walkways, HandrailPostsAndRailsOnBothSides) {
  setUp(railtest::straightPoints(500));
  const std::vector<Primitive> drawn = draw(kEngine.drawHandrailHigh);
  // Per side 4 posts (one band of 5 faces) and 3 rails of 7 points (3 bands).
  ASSERT_EQ(drawn.size(), 14u);
  const float zs[] = {0, 167, 333, 499};
  const int shades[] = {1, 2, 2, 4};
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -7.125f : 7.125f;
    for (int i = 0; i < 4; ++i) {
      const Primitive& post = drawn[7 * side + i];
      ASSERT_EQ(post.vertices.size(), 30u);
      const structuretest::TubeEnds ends = tubeEnds(post);
      EXPECT_NEAR(ends.back.x, x, 2e-3);
      EXPECT_NEAR(ends.back.y, 1.0, 2e-3);
      EXPECT_NEAR(ends.front.y, 6.0, 2e-3);
      EXPECT_NEAR(ends.back.z, zs[i], 2e-3);
      EXPECT_NEAR(post.vertices[0].color[0], kShade[shades[i]], 1e-6);
    }
    const float heights[] = {6.0f, 4.6f, 3.2f};
    for (int r = 0; r < 3; ++r) {
      const Primitive& rail = drawn[7 * side + 4 + r];
      ASSERT_EQ(rail.vertices.size(), 90u);
      Primitive firstBand = rail, lastBand = rail;
      firstBand.vertices.resize(30);
      lastBand.vertices.assign(rail.vertices.end() - 30, rail.vertices.end());
      EXPECT_NEAR(tubeEnds(firstBand).back.y, heights[r], 2e-3);
      EXPECT_NEAR(tubeEnds(firstBand).back.z, 0, 2e-3);
      EXPECT_NEAR(tubeEnds(lastBand).front.z, 499, 2e-3);
      EXPECT_NEAR(tubeEnds(lastBand).front.x, x, 2e-3);
      EXPECT_NEAR(rail.vertices[0].color[0], kShade[4], 1e-6);  // the last post's shade
      // A round tube of radius 0.1 about the rail, not a flat band.
      const Vector3 centre = tubeEnds(firstBand).front;
      for (int k = 0; k < 5; ++k) {
        const Vector3 d = at(firstBand.vertices[6 * k + 1]) - centre;
        EXPECT_NEAR(std::sqrt(d.y * d.y + d.x * d.x), 0.1, 0.02) << "rail ring point " << k;
      }
    }
  }
}

TEST_F(Walkways, HandrailSidesAndShortSegments) {
  setUp(railtest::straightPoints(241), 1);
  std::vector<Primitive> drawn = draw(kEngine.drawHandrailMedium);
  ASSERT_EQ(drawn.size(), 6u);  // 3 posts, 3 rails of 6 points: two bands of 4 faces
  EXPECT_NEAR(tubeEnds(drawn[0]).back.x, 7.125, 2e-3);
  EXPECT_EQ(drawn[3].vertices.size(), 48u);

  setUp(railtest::straightPoints(80), 2);
  drawn = draw(kEngine.drawHandrailLow);
  // One post at point 0; three rails of four points, each an empty batch.
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].vertices.size(), 18u);
  EXPECT_NEAR(tubeEnds(drawn[0]).back.z, 0, 2e-3);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(drawn[i].vertices.empty());

  setUp(railtest::straightPoints(15), 2);
  drawn = draw(kEngine.drawHandrailLow);
  EXPECT_NEAR(tubeEnds(drawn[0]).back.z, 14, 2e-3);  // the post snaps onto the last point
}

TEST_F(Walkways, BankedHandrailPostsStayVertical) {
  setUp(railtest::straightPoints(500, 0, 20.0f), 2);
  const std::vector<Primitive> drawn = draw(kEngine.drawHandrailHigh);
  const structuretest::TubeEnds ends = tubeEnds(drawn[1]);
  Vector3 w{-7.125f, 0, 0};
  const TrackPoint& p = scene_.points(1)[167];
  toWorldPoint(p, w, p.position, 20.0f);
  EXPECT_NEAR(ends.back.x, w.x, 2e-3);
  EXPECT_NEAR(ends.front.x, w.x, 2e-3);
  EXPECT_NEAR(ends.back.y, w.y + 1, 2e-3);
  EXPECT_NEAR(ends.front.y, w.y + 6, 2e-3);
}

// --- stepped walkway

// Points along +z one unit apart whose forward y is `slope` at the listed
// indices (positions stay level): steepness is read from forward vectors only.
std::vector<TrackPoint> slopedAt(int count, std::vector<int> steep, float slope = 0.5f) {
  std::vector<TrackPoint> points = railtest::straightPoints(count);
  for (int i : steep) points[i].forward.y = slope;
  return points;
}

TEST_F(Walkways, SteppedWalkwayOnGentleTrackIsTheFlatDeck) {
  setUp(railtest::straightPoints(500));
  const std::vector<Primitive> stepped = draw(kEngine.drawSteppedWalkway);
  ASSERT_EQ(stepped.size(), 6u);  // a deck strip per side, four fascia strips
  const std::vector<Primitive> flat = draw(kEngine.drawFlatWalkway);
  ASSERT_EQ(flat.size(), 6u);
  // -x side: the same vertices; +x side: the inner vertex first.
  for (std::size_t v = 0; v < flat[0].vertices.size(); ++v) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(stepped[0].vertices[v].object[k], flat[0].vertices[v].object[k], 1e-5);
    EXPECT_EQ(stepped[0].vertices[v].texCoord[0], flat[0].vertices[v].texCoord[0]);
  }
  EXPECT_NEAR(stepped[1].vertices[0].object[0], 4, 1e-5);
  EXPECT_NEAR(stepped[1].vertices[0].texCoord[1], 1, 1e-6);
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(stepped[i].textured);
}

TEST_F(Walkways, ASteepPanelEndBreaksTheDeckIntoStairs) {
  // 800 points: panel ends at 160, 320, 480, 640, 799; the end of panel 2 is steep.
  setUp(slopedAt(800, {320}), 2);
  const std::vector<Primitive> drawn = draw(kEngine.drawSteppedWalkway);
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  ASSERT_EQ(drawn[0].vertices.size(), 4u);  // pairs at 0 and 160
  EXPECT_NEAR(drawn[0].vertices[3].object[2], 160, 1e-4);
  EXPECT_EQ(drawn[1].mode, static_cast<GLenum>(GL_TRIANGLES));
  EXPECT_EQ(drawn[1].vertices.size(), 2u * 8 * 12);  // panels 2 and 3: eight stairs each
  EXPECT_EQ(drawn[2].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  ASSERT_EQ(drawn[2].vertices.size(), 6u);  // pairs at 480, 640, 799
  EXPECT_NEAR(drawn[2].vertices[0].object[2], 480, 1e-4);
  EXPECT_NEAR(drawn[2].vertices[0].texCoord[0], 3, 1e-6);
  EXPECT_NEAR(drawn[1].vertices[0].color[0], kShade[0], 1e-6);
  // The first stair of a flight stands at the panel's first point: a riser
  // from 1.25 to 1.5 across x -7 .. -4.
  const Vector3 fbo = at(drawn[1].vertices[0]), fto = at(drawn[1].vertices[1]), fbi = at(drawn[1].vertices[2]);
  EXPECT_NEAR(fbo.x, -7, 1e-4);
  EXPECT_NEAR(fbo.y, 1.25, 1e-4);
  EXPECT_NEAR(fto.y, 1.5, 1e-4);
  EXPECT_NEAR(fbi.x, -4, 1e-4);
  EXPECT_NEAR(fbo.z, 160, 1e-4);
  // The tread reaches one unit forward; the next stair stands an eighth of the chord on.
  EXPECT_NEAR(at(drawn[1].vertices[7]).z, 161, 1e-4);
  EXPECT_NEAR(at(drawn[1].vertices[12]).z, 180, 1e-4);
  EXPECT_NEAR(drawn[1].vertices[7].texCoord[1], 1, 1e-6);  // BTO (1, 1)
}

TEST_F(Walkways, SlopeOfExactlyTheLimitIsFlat) {
  setUp(slopedAt(320, {0, 160, 319}, 0.35f), 1);
  const std::vector<Primitive> drawn = draw(kEngine.drawSteppedWalkway);
  EXPECT_TRUE(ofMode(drawn, GL_TRIANGLES).empty());
  setUp(slopedAt(320, {0, 160, 319}, -0.36f), 1);
  EXPECT_EQ(ofMode(draw(kEngine.drawSteppedWalkway), GL_TRIANGLES).size(), 1u);
}

TEST_F(Walkways, DescendingFlightsReachBack) {
  // A straight descent: each point 0.5 lower per unit along z.
  std::vector<TrackPoint> points = railtest::straightPoints(160);
  for (int i = 0; i < 160; ++i) {
    points[i].position.y = -0.5f * static_cast<float>(i);
    points[i].forward = {0, -0.4472136f, 0.8944272f};
  }
  setUp(points, 1);
  const std::vector<Primitive> drawn = draw(kEngine.drawSteppedWalkway);
  ASSERT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLES));
  ASSERT_EQ(drawn[0].vertices.size(), 96u);
  // The first riser stands one unit behind point 0; its tread runs back to it.
  EXPECT_NEAR(at(drawn[0].vertices[0]).z, -1, 1e-4);
  EXPECT_NEAR(at(drawn[0].vertices[0]).x, 7, 1e-4);
  EXPECT_NEAR(at(drawn[0].vertices[7]).z, 0, 1e-4);
}

}  // namespace

namespace {

// Through the list builders: a typed segment with walkways gets them in its
// high list at walkway detail 2 (handrail, stepped deck, edges).
TEST_F(Walkways, TheHighListHoldsTheWalkway) {
  scene_.trackRecord->stationIndex = 100;
  scene_.ride.shiftedSegment = 200;
  setUp(railtest::straightPoints(400), 0, 4);
  scene_.options.walkwayDetail = 2;
  kEngine.buildSegmentListHigh(scene_.track, 1);
  const glrec::Recorder& gl = glrec::Recorder::instance();
  const std::vector<Primitive> high =
      glrec::primitives(gl.expandList(static_cast<GLuint>(scene_.track.highLists[1])));
  int deckStrips = 0;
  for (const Primitive& p : high)
    if (p.mode == GL_TRIANGLE_STRIP && !p.vertices.empty() && std::fabs(p.vertices[0].object[0]) == 4.0 &&
        std::fabs(p.vertices[0].object[1] - 1.5) < 1e-5)
      ++deckStrips;
  EXPECT_EQ(deckStrips, 2);  // the stepped walkway's deck on both sides
}

}  // namespace
