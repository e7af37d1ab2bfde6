// rs6's structures: the Tri and Quad trusses above the rails in the three
// lists, the Normal structure left as the engine's.

#include <gtest/gtest.h>

#include "tests/styles/style_scene.h"
#include "styles/rs6/places.h"

namespace {

using namespace engine;
using styletest::braceEnds;
using styletest::braces;
using styletest::expectNear;
using glrec::Primitive;

// The table is built once at compile time. kTri and kQuad refer into it, so every test draws
// exactly the pieces rs6::places() returns.
constexpr StylePlaces kRs6 = rs6::places();
const StructurePieces& kTri = kRs6.structure[1];
const StructurePieces& kQuad = kRs6.structure[2];

// Placed models report a marker equal to their role's position in the list the fixture passes to
// StyleScene. The order here must match that list.
enum Tie { HighNormal, LowNormal, HighTri, LowTri, HighQuad, LowQuad };

class Rs6Structure : public styletest::StyleScene {
 protected:
  Rs6Structure()
      : StyleScene(kRs6, {ModelRole::StructureHighNormal, ModelRole::StructureLowNormal, ModelRole::StructureHighTri,
                          ModelRole::StructureLowTri, ModelRole::StructureHighQuad, ModelRole::StructureLowQuad}) {}

  // Tube rings are exact; a ribbon's edge middles lie within the radius.
  static double tolerance(const Primitive& brace) { return brace.vertices.size() == 6 ? 0.2 : 2e-3; }
};

// Slot 0 is compared against the engine's places directly, so any override of Normal in rs6 fails
// this test.
TEST_F(Rs6Structure, NormalIsTheEnginesOwn) {
  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(kRs6.structure[0].high, engine.structure[0].high);
  EXPECT_EQ(kRs6.structure[0].medium, engine.structure[0].medium);
  EXPECT_EQ(kRs6.structure[0].low, engine.structure[0].low);
}

// Diagonals zig-zag between the tie corners (+-1.275, 0.65) and the spine
// (0, 3.5) above the rails, on both sides, in every list; the rail-plane
// braces stay at y 0.
TEST_F(Rs6Structure, TriDiagonalsStandAboveTheRails) {
  // zs are the expected z values of the tie stations. braceVertices is 24 for the high list's
  // tubes and 6 for the flat ribbons of the medium and low lists.
  struct Case {
    const char* what;
    const SegmentPiece* piece;
    int count;
    int startPhase;
    int tie;
    std::vector<float> zs;  // tie stations
    std::size_t braceVertices;
  };
  // High and medium place ties about every 40 to 50 points, and the low list about every 100,
  // always ending on the last point. For example, 100 points give 50 and 99, 200 give 40 to 199 in
  // steps of 40, and the low list on 100 points gives only 99.
  const Case cases[] = {
      {"high, phase 0", &kTri.high, 100, 0, HighTri, {50, 99}, 24},
      {"high, phase 1", &kTri.high, 100, 1, HighTri, {50, 99}, 24},
      {"high, 200 points", &kTri.high, 200, 0, HighTri, {40, 80, 120, 160, 199}, 24},
      {"medium, phase 0", &kTri.medium, 100, 0, LowTri, {50, 99}, 6},
      {"medium, phase 1", &kTri.medium, 200, 1, LowTri, {40, 80, 120, 160, 199}, 6},
      {"low, phase 0", &kTri.low, 200, 0, LowTri, {100, 199}, 6},
      {"low, phase 1", &kTri.low, 100, 1, LowTri, {99}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // bracePhase is shared track state that carries over between draws. Setting it first fixes
    // which end each side's first diagonal starts from.
    scene.track.bracePhase = c.startPhase;
    const std::vector<Primitive> drawn = draw(*c.piece, c.count);
    const std::vector<structuretest::PlacedModel> ties = models_.models(drawn);
    ASSERT_EQ(ties.size(), c.zs.size());
    for (std::size_t i = 0; i < ties.size(); ++i) {
      EXPECT_EQ(ties[i].marker, c.tie);
      expectNear(ties[i].origin, {0, 0, c.zs[i]}, "tie");
    }
    // The braces come in three runs of n: the rail-plane braces, then the +x side's diagonals,
    // then the -x side's.
    const std::vector<Primitive> b = braces(drawn);
    const std::size_t n = c.zs.size();
    ASSERT_EQ(b.size(), 3 * n);
    // Prepending 0 lets brace i span from[i] to from[i+1]. For zs {50, 99}, from is {0, 50, 99},
    // so the first brace runs from z 0 to z 50.
    std::vector<float> from = {0};
    from.insert(from.end(), c.zs.begin(), c.zs.end());
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(b[i].vertices.size(), c.braceVertices);
      const structuretest::TubeEnds top = braceEnds(b[i]);
      expectNear(top.back, {1.6f, 0, from[i]}, "rail-plane brace start", tolerance(b[i]));
      expectNear(top.front, {-1.6f, 0, from[i + 1]}, "rail-plane brace end", tolerance(b[i]));
    }
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? 1.275f : -1.275f;
      for (std::size_t i = 0; i < n; ++i) {
        const Primitive& brace = b[n + side * n + i];
        // The zig-zag alternates with station index and starting phase. In phase 1, brace 0 starts
        // at the spine and ends at a corner, and brace 1 starts at a corner.
        const bool fromCorner = (c.startPhase + i) % 2 == 0;
        const Vector3 corner0{x, 0.65f, from[i]}, spine0{0, 3.5f, from[i]};
        const Vector3 corner1{x, 0.65f, from[i + 1]}, spine1{0, 3.5f, from[i + 1]};
        const structuretest::TubeEnds ends = braceEnds(brace);
        expectNear(ends.back, fromCorner ? corner0 : spine0, "diagonal start", tolerance(brace));
        expectNear(ends.front, fromCorner ? spine1 : corner1, "diagonal end", tolerance(brace));
        for (const glrec::Vertex& v : brace.vertices) ASSERT_GT(v.object[1], 0.4) << "above the rails";
      }
    }
    // Each station flips the phase, so the next segment continues the zig-zag. For example, phase
    // 1 with five stations ends at (1 + 5) % 2 = 0.
    EXPECT_EQ(scene.track.bracePhase, (c.startPhase + static_cast<int>(n)) % 2);
  }
}

TEST_F(Rs6Structure, TriSpineAboveTheCentre) {
  const std::vector<Primitive> strips = structuretest::ofMode(draw(kTri.high, 100), GL_TRIANGLE_STRIP);
  ASSERT_FALSE(strips.empty());
  for (const Primitive& s : strips) {
    // Ten vertices are five pairs around a four-sided tube: the last pair repeats the first to
    // close it.
    EXPECT_EQ(s.vertices.size(), 10u);  // 4 sides
    for (const glrec::Vertex& v : s.vertices) {
      EXPECT_NEAR(v.object[0], 0.0, 0.25 + 1e-5);
      EXPECT_NEAR(v.object[1], 3.5, 0.25 + 1e-5);
    }
  }
  EXPECT_NEAR(strips[0].vertices[0].color[0], 0.8, 0.01);  // colour 0
}

// The low pieces sweep their spines every about 160 points, or about 80 when
// the support detail asks; the ties keep their walk (every about 80).
TEST_F(Rs6Structure, LowSpinesFollowTheSupportDetail) {
  struct Case {
    const SegmentPiece* piece;
    int supportDetail;
    std::size_t strips;
  };
  // The low lists draw more spine sweeps when supportDetail asks for them. Tri goes from 1 strip
  // to 2. Quad goes from 2 to 4 because it has two spines. The 200-point tie count stays at 2 in
  // every case.
  const Case cases[] = {{&kTri.low, 0, 1}, {&kTri.low, 1, 2}, {&kQuad.low, 0, 2}, {&kQuad.low, 3, 4}};
  for (const Case& c : cases) {
    scene.options.supportDetail = c.supportDetail;
    const std::vector<Primitive> drawn = draw(*c.piece, 200);
    EXPECT_EQ(structuretest::ofMode(drawn, GL_TRIANGLE_STRIP).size(), c.strips) << c.supportDetail;
    EXPECT_EQ(models_.models(drawn).size(), 2u);
  }
}

TEST_F(Rs6Structure, QuadTrussAboveTheRails) {
  const std::vector<Primitive> drawn = draw(kQuad.high, 130);
  const std::vector<structuretest::PlacedModel> ties = models_.models(drawn);
  ASSERT_EQ(ties.size(), 3u);
  // zs[0] is the segment start, from which the first braces run. The three stations fall at 43, 87
  // and 129 on 130 points.
  const float zs[] = {0, 43, 87, 129};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ties[i].marker, HighQuad);
    EXPECT_NEAR(ties[i].origin.z, zs[i + 1], 1e-4);
  }
  const std::vector<Primitive> b = braces(drawn);
  // There are three braces per station: one rail-plane brace, one on each side and one top cross.
  // That makes 12 braces, laid out as rail-plane 0 to 2, +x sides 3 to 5, -x sides 6 to 8 and tops
  // 9 to 11.
  ASSERT_EQ(b.size(), 12u);
  expectNear(braceEnds(b[0]).back, {1.6f, 0, 0}, "rail-plane brace in the rails' plane");
  expectNear(braceEnds(b[0]).front, {-1.6f, 0, 43}, "rail-plane brace end");
  // Sides: from the tie level 0.65 at the previous station up to the spine
  // level 3.5 at this one in phase 0, down again in phase 1.
  for (int side = 0; side < 2; ++side) {
    const float s = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
      // The sides go up at even stations and down at odd ones, following the phase the fixture
      // leaves at the start.
      const bool up = i % 2 == 0;
      const structuretest::TubeEnds ends = braceEnds(b[3 + 3 * side + i]);
      expectNear(ends.back, {1.511f * s, up ? 0.65f : 3.5f, zs[i]}, "side start");
      expectNear(ends.front, {1.51f * s, up ? 3.5f : 0.65f, zs[i + 1]}, "side end");
    }
  }
  // The top of the truss: across between the spines at 3.5.
  expectNear(braceEnds(b[9]).back, {-1.511f, 3.5f, 0}, "top cross start");
  // Consecutive top crosses run in opposite directions: b[9] goes from -x to +x, and b[10] starts
  // at +x.
  expectNear(braceEnds(b[9]).front, {1.51f, 3.5f, 43}, "top cross end");
  expectNear(braceEnds(b[10]).back, {1.511f, 3.5f, 43}, "second top cross start");
  // Three stations leave the phase at 1, so a following segment starts its sides going down.
  EXPECT_EQ(scene.track.bracePhase, 1);
  // Spines at (+-2, 3.5): the +x tube's strips, then the -x tube's.
  const std::vector<Primitive> strips = structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  ASSERT_FALSE(strips.empty());
  // The spine tubes draw equal numbers of strips: the first half lies around x 2, the second half
  // around x -2.
  ASSERT_EQ(strips.size() % 2, 0u);
  for (std::size_t k = 0; k < strips.size(); ++k) {
    for (const glrec::Vertex& v : strips[k].vertices) {
      EXPECT_NEAR(v.object[0], k < strips.size() / 2 ? 2.0 : -2.0, 0.25 + 1e-5);
      EXPECT_NEAR(v.object[1], 3.5, 0.25 + 1e-5);
    }
  }
}

// Each list pairs a tie role with a brace form. High uses the HighQuad tie with tubes. Medium and
// low use the LowQuad tie with ribbons. Low places only 2 ties on 200 points. There are four
// braces per station.
TEST_F(Rs6Structure, QuadTieModelsAndBraceFormsPerList) {
  struct Case {
    const SegmentPiece* piece;
    int tie;
    std::size_t ties, braceVertices;
  };
  const Case cases[] = {{&kQuad.high, HighQuad, 5, 24}, {&kQuad.medium, LowQuad, 5, 6}, {&kQuad.low, LowQuad, 2, 6}};
  for (const Case& c : cases) {
    const std::vector<Primitive> drawn = draw(*c.piece, 200);
    const std::vector<structuretest::PlacedModel> ties = models_.models(drawn);
    ASSERT_EQ(ties.size(), c.ties);
    for (const structuretest::PlacedModel& t : ties) EXPECT_EQ(t.marker, c.tie);
    const std::vector<Primitive> b = braces(drawn);
    ASSERT_EQ(b.size(), 4 * c.ties);
    for (const Primitive& p : b) EXPECT_EQ(p.vertices.size(), c.braceVertices);
  }
}

// Up to 20 points no tie station fits, so only spines are drawn, and 0 or 1 point give no spine
// either.
TEST_F(Rs6Structure, ShortSegmentsAndSinglePoints) {
  // No tie station: the spines alone (none for 0 or 1 point).
  for (int count : {0, 1, 20}) {
    const std::vector<Primitive> tri = draw(kTri.high, count);
    EXPECT_TRUE(models_.models(tri).empty()) << count;
    EXPECT_TRUE(braces(tri).empty()) << count;
    EXPECT_TRUE(braces(draw(kQuad.low, count)).empty()) << count;
  }
  // 21 to 60 points: one station at the last point, braces over the segment.
  const std::vector<Primitive> b = braces(draw(kTri.high, 45));
  // Forty-five points give a single station at point 44. That makes three braces: the rail-plane
  // brace and one diagonal per side, each spanning the whole segment from z 0.
  ASSERT_EQ(b.size(), 3u);
  expectNear(braceEnds(b[1]).back, {1.275f, 0.65f, 0}, "corner at the first point");
  expectNear(braceEnds(b[1]).front, {0, 3.5f, 44}, "spine at the last");
}

}  // namespace
