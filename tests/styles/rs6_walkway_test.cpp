// rs6's walkway set below the track: railing strip and handrails at their
// depths, the full-width floor, its edges, the stepped floor in its eight
// passes and the deck shadow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/track/segment_setup.h"
#include "styles/rs6/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;

class Rs6Walkway : public styletest::StyleScene {
 protected:
  Rs6Walkway() : StyleScene(rs6::places(), {}) {}

  // Segment 1 of `count` straight points with a walkway on `sides`
  // (0 both, 1 +x, 2 -x, 3 none); points in `steep` climb at 45 degrees.
  void walkway(int count, int sides, std::vector<int> steep = {}) {
    auto points = railtest::straightPoints(count);
    for (int i : steep) points[i].forward = {0.0f, 0.7071f, 0.7071f};
    withPoints(1, std::move(points), 4).walkwaySides = static_cast<std::uint8_t>(sides);
    begin(1);
  }

  std::vector<Primitive> draw(const SegmentPiece& piece) {
    glrec::Recorder::instance().clearCalls();
    piece(scene.track, scene.points(1), scene.count(1));
    return drawn();
  }

  // (x, y, z) of vertex k.
  static std::array<float, 3> at(const Primitive& p, int k) {
    const auto& o = p.vertices[k].object;
    return {static_cast<float>(o[0]), static_cast<float>(o[1]), static_cast<float>(o[2])};
  }
};

TEST_F(Rs6Walkway, OneSidedWalkwayGetsItsRailingButTheFullFloor) {
  walkway(400, 2);  // -x only; panels end at 200 and 399
  const auto railing = draw(stylePlaces().drawRailingStrip);
  ASSERT_EQ(railing.size(), 1u);
  ASSERT_EQ(railing[0].vertices.size(), 6u);
  EXPECT_EQ(at(railing[0], 0), (std::array<float, 3>{-7, -10.25f, 0}));
  EXPECT_EQ(at(railing[0], 1), (std::array<float, 3>{-7, -5.25f, 0}));

  const auto floor = draw(stylePlaces().drawFlatWalkway);
  ASSERT_EQ(floor.size(), 3u);  // the floor, fascia at -7 and +7
  const Primitive& deck = floor[0];
  EXPECT_TRUE(deck.textured);
  ASSERT_EQ(deck.vertices.size(), 6u);
  const float zs[] = {0, 200, 399};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(at(deck, 2 * k), (std::array<float, 3>{7, -9.25f, zs[k]}));
    EXPECT_EQ(at(deck, 2 * k + 1), (std::array<float, 3>{-7, -9.25f, zs[k]}));
    EXPECT_FLOAT_EQ(deck.vertices[2 * k].texCoord[0], 3.0f);
    EXPECT_FLOAT_EQ(deck.vertices[2 * k + 1].texCoord[0], 0.0f);
    EXPECT_FLOAT_EQ(deck.vertices[2 * k].texCoord[1], static_cast<float>(k));
  }
  EXPECT_FALSE(floor[1].textured);
  EXPECT_EQ(at(floor[1], 0), (std::array<float, 3>{-7, -10.25f, 0}));
  EXPECT_EQ(at(floor[1], 1), (std::array<float, 3>{-7, -9.25f, 0}));
  EXPECT_FLOAT_EQ(at(floor[2], 0)[0], 7.0f);
  EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glrec::Recorder::instance().isEnabled(GL_TEXTURE_2D));

  const auto edges = draw(stylePlaces().drawWalkwayEdges);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(at(edges[0], 0), (std::array<float, 3>{-7, -9.25f, 0}));
  EXPECT_EQ(at(edges[0], 1), (std::array<float, 3>{-7.25f, -9.25f, 0}));
  EXPECT_EQ(at(edges[1], 1), (std::array<float, 3>{7.25f, -9.25f, 0}));
}

TEST_F(Rs6Walkway, NoWalkwayDrawsNothingAndShortSegmentsDrawEmptyStrips) {
  walkway(400, 3);
  for (const SegmentPiece* piece :
       {&stylePlaces().drawFlatWalkway, &stylePlaces().drawWalkwayEdges, &stylePlaces().drawSteppedWalkway,
        &stylePlaces().drawHandrailHigh, &stylePlaces().drawWalkwayDeckShadows}) {
    draw(*piece);
    EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
  }
  walkway(80, 0);
  const auto stepped = draw(stylePlaces().drawSteppedWalkway);
  ASSERT_EQ(stepped.size(), 2u);  // the outer fascia strips only, empty
  EXPECT_TRUE(stepped[0].vertices.empty());
  const auto floor = draw(stylePlaces().drawFlatWalkway);
  ASSERT_EQ(floor.size(), 3u);
  for (const Primitive& p : floor) EXPECT_TRUE(p.vertices.empty());
}

TEST_F(Rs6Walkway, HandrailPostsHangTenToFiveBelow) {
  walkway(400, 1);
  for (const SegmentPiece* handrail :
       {&stylePlaces().drawHandrailHigh, &stylePlaces().drawHandrailMedium, &stylePlaces().drawHandrailLow}) {
    const auto drawn = draw(*handrail);
    ASSERT_FALSE(drawn.empty());
    // The first post: a tube between 10 and 5 below the point, at x 7.125.
    double low = 1e9, high = -1e9;
    for (const auto& v : drawn[0].vertices) {
      low = std::min(low, v.object[1]);
      high = std::max(high, v.object[1]);
      EXPECT_NEAR(v.object[0], 7.125, 0.11);
    }
    EXPECT_NEAR(low, -10.0, 0.11);
    EXPECT_NEAR(high, -5.0, 0.11);
  }
}

// Primitive kinds and pair positions (z of each pair's first vertex) of a
// stepped walkway.
struct Shape {
  GLenum mode;
  std::vector<float> zs;  // strips: pair z; stairs: number of flights
};

std::vector<Shape> shapes(const std::vector<Primitive>& drawn) {
  std::vector<Shape> out;
  for (const Primitive& p : drawn) {
    Shape s{p.mode, {}};
    if (p.mode == GL_TRIANGLES) {
      s.zs.push_back(static_cast<float>(p.vertices.size()) / 96.0f);
    } else {
      for (std::size_t k = 0; k < p.vertices.size(); k += 2)
        s.zs.push_back(static_cast<float>(p.vertices[k].object[2]));
    }
    out.push_back(s);
  }
  return out;
}

TEST_F(Rs6Walkway, SteppedFloorPasses) {
  const GLenum strip = GL_TRIANGLE_STRIP, tris = GL_TRIANGLES;
  const struct {
    const char* name;
    int count;
    std::vector<int> steep;
    std::vector<std::pair<GLenum, std::vector<float>>> expected;
  } cases[] = {
      {"flat", 400, {}, {{strip, {0, 200, 399}}, {strip, {0, 200, 399}}, {strip, {0, 200, 399}}}},
      {"steep run inside",
       800,
       {320},
       {{strip, {0, 160}},            // pass 1, before the run
        {strip, {480, 640, 799}},     // pass 1, after it
        {tris, {2}},                  // stairs -x: two flights
        {tris, {2}},                  // stairs +x
        {strip, {160, 320, 480}},     // fascia -4
        {strip, {160, 320, 480}},     // fascia +4
        {strip, {160, 320, 480}},     // middle floor
        {strip, {0, 160, 320, 480, 640, 799}},
        {strip, {0, 160, 320, 480, 640, 799}}}},
  };
  for (const auto& c : cases) {
    walkway(c.count, 1, c.steep);
    const auto drawn = draw(stylePlaces().drawSteppedWalkway);
    const auto got = shapes(drawn);
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].mode, c.expected[i].first) << c.name << " " << i;
      EXPECT_EQ(got[i].zs, c.expected[i].second) << c.name << " " << i;
    }
  }
  // The run case: pass 1 resumes with t 3 at point 480; the middle floor from
  // +4 (s 2) to -4 (s 0), t running on from 5 at points[0]; stairs from -4 to -7.
  const auto drawn = draw(stylePlaces().drawSteppedWalkway);
  EXPECT_FLOAT_EQ(drawn[1].vertices[0].texCoord[1], 3.0f);
  const Primitive& middle = drawn[6];
  EXPECT_EQ(at(middle, 0), (std::array<float, 3>{4, -9.25f, 160}));
  EXPECT_EQ(at(middle, 1), (std::array<float, 3>{-4, -9.25f, 160}));
  EXPECT_FLOAT_EQ(middle.vertices[0].texCoord[0], 2.0f);
  EXPECT_FLOAT_EQ(middle.vertices[0].texCoord[1], 6.0f);
  EXPECT_FLOAT_EQ(middle.vertices[4].texCoord[1], 8.0f);
  EXPECT_TRUE(middle.textured);
  EXPECT_FALSE(drawn[4].textured);
  EXPECT_EQ(at(drawn[4], 0), (std::array<float, 3>{-4, -10.25f, 160}));
  // The -x flight's first riser: outer bottom corner at (-7, -9.5) from point 160.
  EXPECT_NEAR(at(drawn[2], 0)[0], -7.0f, 1e-5);
  EXPECT_NEAR(at(drawn[2], 0)[1], -9.5f, 1e-5);
  EXPECT_NEAR(at(drawn[2], 0)[2], 160.0f, 1e-4);
  EXPECT_NEAR(at(drawn[2], 2)[0], -4.0f, 1e-5);
  EXPECT_NEAR(at(drawn[3], 0)[0], 7.0f, 1e-5);
  EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
}

TEST_F(Rs6Walkway, EveryPanelSteep) {
  std::vector<int> all(400);
  for (int i = 0; i < 400; ++i) all[i] = i;
  walkway(400, 2, all);
  const auto got = shapes(draw(stylePlaces().drawSteppedWalkway));
  ASSERT_EQ(got.size(), 7u);  // no flat floor; stairs x2, fascia +-4, middle floor, fascia +-7
  EXPECT_EQ(got[0].mode, static_cast<GLenum>(GL_TRIANGLES));
  EXPECT_EQ(got[0].zs, (std::vector<float>{2}));
  for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(got[i].zs, (std::vector<float>{0, 200, 399})) << i;
}

TEST_F(Rs6Walkway, DeckShadowAcrossTheFullWidth) {
  walkway(400, 1);
  const auto drawn = draw(stylePlaces().drawWalkwayDeckShadows);
  ASSERT_EQ(drawn.size(), 4u);  // two steps of two triangles, cast straight down
  // (B, B', A) then (A, B', A').
  EXPECT_NEAR(at(drawn[0], 0)[0], -7.0f, 1e-4);
  EXPECT_NEAR(at(drawn[0], 1)[2], 200.0f, 1e-3);
  EXPECT_NEAR(at(drawn[1], 2)[0], 7.0f, 1e-4);
  EXPECT_NEAR(at(drawn[3], 2)[2], 399.0f, 1e-3);
  EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
}

}  // namespace
