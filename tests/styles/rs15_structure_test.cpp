// rs15's structures: tie-only and Cross pieces, its Quad truss under the
// narrower track, and the list builder choosing them by structure style.

#include <gtest/gtest.h>

#include "engine/track/pipeline.h"
#include "tests/styles/style_scene.h"
#include "styles/rs15/places.h"

namespace {

using namespace engine;
using styletest::braceEnds;
using styletest::braces;
using styletest::expectNear;
using glrec::Primitive;

// The places are built at compile time. Indices 0, 1 and 2 of structure are the tie-only, Cross
// and Quad pieces.
constexpr StylePlaces kRs15 = rs15::places();
const StructurePieces& kTieOnly = kRs15.structure[0];
const StructurePieces& kCross = kRs15.structure[1];
const StructurePieces& kQuad = kRs15.structure[2];

// Marker values follow the order of the four roles given to StyleScene below, so a placed model's
// marker tells which role drew it.
enum Tie { High, Low, EngineQuadHigh, EngineQuadLow };

class Rs15Structure : public styletest::StyleScene {
 protected:
  Rs15Structure()
      : StyleScene(kRs15, {rs15::kTie, rs15::kTieLow, ModelRole::StructureHighQuad, ModelRole::StructureLowQuad}) {}
};

// Ties about every 40 points in every list, the low list included.
TEST_F(Rs15Structure, TieOnlyPiecesDrawTiesAlone) {
  struct Case {
    const char* what;
    const SegmentPiece* piece;
    int tie;
  };
  // The medium list reuses the high tie; only the low list uses the low tie.
  const Case cases[] = {{"high", &kTieOnly.high, High}, {"medium", &kTieOnly.medium, High}, {"low", &kTieOnly.low, Low}};
  // For 200 points the ties fall every 40, and the last one sits on point 199, the final point,
  // not on 200.
  const float zs[] = {40, 80, 120, 160, 199};
  const double shades[] = {0.1, 0.1, 0.1, 0.1, 0.4};  // shades 2, 2, 2, 2, 4 of colour 3
  for (const Case& c : cases) {
    // Set to 1 rather than 0, so that a piece which reset or advanced the phase would show.
    scene.track.bracePhase = 1;
    const std::vector<Primitive> drawn = draw(*c.piece, 200);
    const std::vector<structuretest::PlacedModel> ties = models_.models(drawn);
    EXPECT_EQ(drawn.size(), ties.size()) << c.what << ": nothing but ties";
    ASSERT_EQ(ties.size(), 5u) << c.what;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ties[i].marker, c.tie) << c.what;
      expectNear(ties[i].origin, {0, 0, zs[i]}, c.what);
      EXPECT_NEAR(ties[i].colour[0], shades[i], 1e-6) << c.what;
    }
    EXPECT_EQ(scene.track.bracePhase, 1) << c.what << ": the phase is not touched";
  }
  EXPECT_EQ(kTieOnly.medium, kTieOnly.high);
}

// One brace per tie interval in the rails' plane between x +-1.5, zig-zagging
// with the brace phase; all ties are drawn before the first brace.
TEST_F(Rs15Structure, CrossBracesZigZagBetweenTheTies) {
  struct Case {
    const char* what;
    const SegmentPiece* piece;
    int count, startPhase, tie;
    std::vector<float> zs;
    std::size_t braceVertices;
    double tolerance;
  };
  // Brace tubes have 24 vertices in the high list and 18 in the medium list. Low ribbons have 6
  // vertices and a looser tolerance. With 45 points the only tie is at 44, which gives one brace
  // from 0 to 44.
  const Case cases[] = {
      {"high", &kCross.high, 200, 0, High, {40, 80, 120, 160, 199}, 24, 2e-3},
      {"high, phase 1", &kCross.high, 200, 1, High, {40, 80, 120, 160, 199}, 24, 2e-3},
      {"medium: 3-sided tubes", &kCross.medium, 200, 0, High, {40, 80, 120, 160, 199}, 18, 2e-3},
      {"low: ribbons, ties every 40", &kCross.low, 200, 0, Low, {40, 80, 120, 160, 199}, 6, 0.15},
      {"one tie", &kCross.high, 45, 0, High, {44}, 24, 2e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.track.bracePhase = c.startPhase;
    const std::vector<Primitive> drawn = draw(*c.piece, c.count);
    const std::vector<structuretest::PlacedModel> ties = models_.models(drawn);
    ASSERT_EQ(ties.size(), c.zs.size());
    for (std::size_t i = 0; i < ties.size(); ++i) {
      EXPECT_EQ(ties[i].marker, c.tie);
      EXPECT_NEAR(ties[i].origin.z, c.zs[i], 1e-4);
    }
    // The first primitives drawn must all be ties, so the braces come after them.
    for (std::size_t i = 0; i < ties.size(); ++i) EXPECT_EQ(models_.placed(drawn[i]).marker, c.tie) << "ties first";
    const std::vector<Primitive> b = braces(drawn);
    ASSERT_EQ(b.size(), c.zs.size());
    // Braces start at z 0, so brace i runs from the previous tie, or from the segment start, to
    // tie i.
    std::vector<float> from = {0};
    from.insert(from.end(), c.zs.begin(), c.zs.end());
    for (std::size_t i = 0; i < b.size(); ++i) {
      EXPECT_EQ(b[i].vertices.size(), c.braceVertices);
      // An even (phase + i) starts the brace at x 1.5 and ends it at -1.5; an odd one goes the
      // other way. For example, with phase 1, brace 0 runs from -1.5 to 1.5.
      const float x = (c.startPhase + i) % 2 == 0 ? 1.5f : -1.5f;
      const structuretest::TubeEnds ends = braceEnds(b[i]);
      expectNear(ends.back, {x, 0, from[i]}, "brace start", c.tolerance);
      expectNear(ends.front, {-x, 0, from[i + 1]}, "brace end", c.tolerance);
      // Ribbons (6 vertices) have no axis, so only tubes get the 0.15 radius check.
      if (c.braceVertices != 6) {
        EXPECT_NEAR(styletest::distanceFromAxis(b[i], ends), 0.15, 1e-3) << "radius";
      }
    }
    // The phase advances by one per brace: starting at 1 with five braces, it ends at 0.
    EXPECT_EQ(scene.track.bracePhase, (c.startPhase + static_cast<int>(c.zs.size())) % 2);
  }
}

TEST_F(Rs15Structure, ShortSegmentsGetNothing) {
  for (const SegmentPiece* piece : {&kTieOnly.high, &kTieOnly.low, &kCross.high, &kCross.medium, &kCross.low}) {
    for (int count : {0, 1, 20}) {
      scene.track.bracePhase = 0;
      EXPECT_TRUE(draw(*piece, count).empty()) << count;
      EXPECT_EQ(scene.track.bracePhase, 0);
    }
  }
}

// Spines under rs15's rails at x +-1.5, no cross-tie model: pass 1 draws the
// rail-plane braces alone; four passes of five braces.
TEST_F(Rs15Structure, QuadBelowWithoutCrossTies) {
  const std::vector<Primitive> drawn = draw(kQuad.high, 200);
  EXPECT_TRUE(models_.models(drawn).empty());
  const std::vector<Primitive> b = braces(drawn);
  // b[0..4] are the rail-plane pass and b[5..9] the +x side pass; only these two passes are
  // checked by position.
  ASSERT_EQ(b.size(), 20u);
  const float zs[] = {0, 40, 80, 120, 160, 199};
  for (int i = 0; i < 5; ++i) {
    // Rail-plane braces run from x 1.6 at one station to -1.6 at the next. The stations are at 0,
    // 40, 80, 120, 160 and the last point, 199.
    expectNear(braceEnds(b[i]).back, {1.6f, 0, zs[i]}, "rail-plane start");
    expectNear(braceEnds(b[i]).front, {-1.6f, 0, zs[i + 1]}, "rail-plane end");
    // Side braces zig-zag in y: an even i goes down from -0.65 to -3.5, and an odd i climbs back.
    const bool down = i % 2 == 0;
    expectNear(braceEnds(b[5 + i]).back, {1.511f, down ? -0.65f : -3.5f, zs[i]}, "+x side start");
    expectNear(braceEnds(b[5 + i]).front, {1.51f, down ? -3.5f : -0.65f, zs[i + 1]}, "+x side end");
  }
  EXPECT_NEAR(b[4].vertices[0].color[0], 0.4, 1e-6);  // the last station's shade
  // Spines: the +x tube's strips, then the -x tube's.
  const std::vector<Primitive> strips = structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  ASSERT_FALSE(strips.empty());
  ASSERT_EQ(strips.size() % 2, 0u);
  for (std::size_t k = 0; k < strips.size(); ++k) {
    for (const glrec::Vertex& v : strips[k].vertices) {
      // The first half of the strips stays within the 0.25 tube radius of x 1.5, the second half
      // within it of x -1.5, all about y -3.5.
      EXPECT_NEAR(v.object[0], k < strips.size() / 2 ? 1.5 : -1.5, 0.25 + 1e-5);
      EXPECT_NEAR(v.object[1], -3.5, 0.25 + 1e-5);
    }
  }
  EXPECT_EQ(scene.track.bracePhase, 1);
  // Medium and low: ribbons, stations every 40 and 80.
  EXPECT_EQ(braces(draw(kQuad.medium, 200)).size(), 20u);
  // Low stations come every 80, which gives fewer braces than the 20 of the high and medium lists.
  EXPECT_EQ(braces(draw(kQuad.low, 200)).size(), 8u);
}

// The engine's segment list builder picks the piece by the segment's
// structure style: 2 gives rs15's Quad although rs15 names only two styles.
TEST_F(Rs15Structure, ListBuilderDrawsTheQuadForStructureStyleTwo) {
  struct Case {
    std::uint8_t style;
    bool spines;
    std::size_t ties, braces;
  };
  // Style 3 draws like style 0, with five ties and no braces; only style 2 gives spines, and it
  // draws no ties.
  const Case cases[] = {{0, false, 5, 0}, {1, false, 5, 5}, {2, true, 0, 20}, {3, false, 5, 0}};
  for (const Case& c : cases) {
    SegmentRecord& segment = scene.setSegment(1, railtest::straightPoints(200));
    segment.structureStyle = c.style;
    // The high list is built, then replayed through glCallList with the recorder cleared, so only
    // the list's contents are counted.
    buildSegmentListHigh(scene.track, 1);
    glrec::Recorder::instance().clearCalls();
    glCallList(static_cast<GLuint>(scene.track.highLists[1]));
    const std::vector<Primitive> drawn = railtest::drawnPrimitives();
    // Spine strips 3.5 below, under either rail (x +-1.5).
    std::size_t plusX = 0, minusX = 0, bracesBelowOrAcross = 0;
    for (const Primitive& p : structuretest::ofMode(drawn, GL_TRIANGLE_STRIP)) {
      if (p.vertices[0].object[1] > -3.0) continue;
      if (std::fabs(p.vertices[0].object[0] - 1.5) < 0.26) ++plusX;
      if (std::fabs(p.vertices[0].object[0] + 1.5) < 0.26) ++minusX;
    }
    for (const Primitive& p : braces(drawn))
      if (std::fabs(braceEnds(p).back.x) > 1.4f) ++bracesBelowOrAcross;
    EXPECT_EQ(plusX > 0 && minusX > 0, c.spines) << int(c.style);
    EXPECT_EQ(plusX + minusX > 0, c.spines) << int(c.style);
    EXPECT_EQ(models_.models(drawn).size(), c.ties) << int(c.style);
    EXPECT_EQ(bracesBelowOrAcross, c.braces) << int(c.style);
  }
}

}  // namespace
