// Track structure: ties, braces and spines of the Normal, Tri and Quad
// structures in the three lists.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/style/engine_style.h"
#include "marked_models.h"

namespace {

using namespace engine;
using glrec::Primitive;
using structuretest::PlacedModel;
using structuretest::tubeEnds;

constexpr StylePlaces kEngine = enginePlaces();
const StructurePieces& kNormal = kEngine.structure[0];
const StructurePieces& kTri = kEngine.structure[1];
const StructurePieces& kQuad = kEngine.structure[2];

const std::vector<ModelRole> kTieRoles = {ModelRole::StructureHighNormal, ModelRole::StructureLowNormal,
                                          ModelRole::StructureHighTri,    ModelRole::StructureLowTri,
                                          ModelRole::StructureHighQuad,   ModelRole::StructureLowQuad};
enum Tie { HighNormal, LowNormal, HighTri, LowTri, HighQuad, LowQuad };

void expectNear(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 2e-3) << what;
  EXPECT_NEAR(got.y, want.y, 2e-3) << what;
  EXPECT_NEAR(got.z, want.z, 2e-3) << what;
}

class Structure : public ::testing::Test {
 protected:
  Structure() : models_(scene_, kTieRoles) {}

  // Draws a piece over a straight segment 1 of `count` points lying in a
  // tunnel, so that the colour ramp's shades differ (full, 1/2, 1/4, 1/2, full).
  std::vector<Primitive> draw(const SegmentPiece& piece, int count) {
    SegmentRecord& segment = scene_.setSegment(1, railtest::straightPoints(count));
    segment.tunnelId = 2;
    for (int k = 0; k < 3; ++k) {
      segment.colors[0][k] = 0.8f;
      segment.colors[3][k] = 0.4f;
    }
    glrec::Recorder::instance().clearCalls();
    piece(scene_.track, scene_.points(1), scene_.count(1));
    return railtest::drawnPrimitives();
  }

  // Tie models drawn: (marker, z of the frame, colour).
  std::vector<PlacedModel> ties(const std::vector<Primitive>& drawn) { return models_.models(drawn); }

  // Brace batches: GL_TRIANGLES of more than one triangle.
  static std::vector<Primitive> braces(const std::vector<Primitive>& drawn) {
    std::vector<Primitive> out;
    for (const Primitive& p : structuretest::ofMode(drawn, GL_TRIANGLES))
      if (p.vertices.size() > 3) out.push_back(p);
    return out;
  }

  railtest::RailsScene scene_;
  structuretest::MarkedModels models_;
};

TEST_F(Structure, NormalHighTiesAndBracesAlongTheSegment) {
  const std::vector<Primitive> drawn = draw(kNormal.high, 200);
  const std::vector<PlacedModel> placed = ties(drawn);
  ASSERT_EQ(placed.size(), 5u);
  const float zs[] = {40, 80, 120, 160, 199};
  // Shades 2, 2, 2, 2, 4 of colour 3 (0.4): a quarter in the middle, full at the end.
  const double shades[] = {0.1, 0.1, 0.1, 0.1, 0.4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(placed[i].marker, HighNormal);
    expectNear(placed[i].origin, {0, 0, zs[i]}, "tie");
    EXPECT_NEAR(placed[i].colour[0], shades[i], 1e-6);
  }
  const std::vector<Primitive> b = braces(drawn);
  ASSERT_EQ(b.size(), 5u);
  for (const Primitive& p : b) EXPECT_EQ(p.vertices.size(), 24u);  // one band of 4 sides
  // Each brace from the previous tie's +x end to this tie's -x end.
  expectNear(tubeEnds(b[0]).back, {1.6f, 0, 0}, "first brace start");
  expectNear(tubeEnds(b[0]).front, {-1.6f, 0, 40}, "first brace end");
  expectNear(tubeEnds(b[4]).back, {1.6f, 0, 160}, "last brace start");
  expectNear(tubeEnds(b[4]).front, {-1.6f, 0, 199}, "last brace end");
  EXPECT_NEAR(b[4].vertices[0].color[0], 0.4, 1e-6);  // the brace takes its tie's shade
  EXPECT_EQ(scene_.track.bracePhase, 0);
}

TEST_F(Structure, TieStationsPerListAndLength) {
  struct Case {
    const SegmentPiece* piece;
    int count;
    std::vector<float> zs;
    int marker;
  };
  const Case cases[] = {
      {&kNormal.low, 200, {100, 199}, LowNormal},
      {&kNormal.medium, 200, {40, 80, 120, 160, 199}, LowNormal},
      {&kNormal.high, 20, {}, HighNormal},    // no station at all
      {&kNormal.high, 21, {20}, HighNormal},  // one, at the last point
      {&kNormal.high, 60, {59}, HighNormal},
      {&kNormal.low, 40, {}, LowNormal},
      {&kNormal.low, 120, {119}, LowNormal},
      {&kTri.low, 200, {100, 199}, LowTri},
      {&kQuad.medium, 200, {40, 80, 120, 160, 199}, LowQuad},
      {&kQuad.high, 130, {43, 87, 129}, HighQuad},
  };
  for (const Case& c : cases) {
    const std::vector<PlacedModel> placed = ties(draw(*c.piece, c.count));
    ASSERT_EQ(placed.size(), c.zs.size()) << c.count;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].marker, c.marker);
      EXPECT_NEAR(placed[i].origin.z, c.zs[i], 1e-4) << c.count;
    }
  }
}

TEST_F(Structure, SingleStationBraceSpansTheWholeSegment) {
  const std::vector<Primitive> b = braces(draw(kNormal.high, 50));
  ASSERT_EQ(b.size(), 1u);
  expectNear(tubeEnds(b[0]).back, {1.6f, 0, 0}, "start");
  expectNear(tubeEnds(b[0]).front, {-1.6f, 0, 49}, "end");
}

TEST_F(Structure, MediumAndLowBracesAreRibbons) {
  // A ribbon band is one face: two triangles.
  for (const Primitive& p : braces(draw(kNormal.medium, 200))) EXPECT_EQ(p.vertices.size(), 6u);
  const std::vector<Primitive> low = braces(draw(kNormal.low, 200));
  ASSERT_EQ(low.size(), 2u);
  for (const Primitive& p : low) EXPECT_EQ(p.vertices.size(), 6u);
}

TEST_F(Structure, TriDiagonalsZigZagBetweenCornersAndSpine) {
  const std::vector<Primitive> drawn = draw(kTri.high, 200);
  // The spine: one 4-sided segment tube 3.5 below the centre, 10 vertices a strip.
  const std::vector<Primitive> strips = structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  ASSERT_FALSE(strips.empty());
  for (const Primitive& s : strips) {
    EXPECT_EQ(s.vertices.size(), 10u);
    EXPECT_NEAR(s.vertices[0].object[1], -3.25, 1e-5);  // ring point 0 on top of the tube
  }
  EXPECT_NEAR(strips[0].vertices[0].color[0], 0.8, 0.01);  // colour 0 at the segment start
  const std::vector<Primitive> b = braces(drawn);
  ASSERT_EQ(b.size(), 15u);  // 5 rail-plane braces, then 5 per side
  const Vector3 corner{1.275f, -0.65f, 0}, spine{0, -3.5f, 0};
  const float zs[] = {0, 40, 80, 120, 160, 199};
  for (int side = 0; side < 2; ++side) {
    const float sx = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 5; ++i) {
      const bool down = i % 2 == 0;  // phase 0: corner at the previous tie down to the spine
      const Vector3 from = down ? Vector3{corner.x * sx, corner.y, zs[i]} : Vector3{0, spine.y, zs[i]};
      const Vector3 to = down ? Vector3{0, spine.y, zs[i + 1]} : Vector3{corner.x * sx, corner.y, zs[i + 1]};
      const structuretest::TubeEnds ends = tubeEnds(b[5 + 5 * side + i]);
      expectNear(ends.back, from, "diagonal start");
      expectNear(ends.front, to, "diagonal end");
    }
  }
  EXPECT_EQ(scene_.track.bracePhase, 1);
}

TEST_F(Structure, TriStartingInPhaseOneBeginsAtTheSpine) {
  scene_.track.bracePhase = 1;
  const std::vector<Primitive> b = braces(draw(kTri.high, 200));
  ASSERT_EQ(b.size(), 15u);
  for (int side = 0; side < 2; ++side) {
    const structuretest::TubeEnds ends = tubeEnds(b[5 + 5 * side]);
    expectNear(ends.back, {0, -3.5f, 0}, "spine under point 0");
    expectNear(ends.front, {side == 0 ? 1.275f : -1.275f, -0.65f, 40}, "corner at the first tie");
  }
  EXPECT_EQ(scene_.track.bracePhase, 0);
}

TEST_F(Structure, TriLowSpineFollowsTheSupportDetail) {
  // 200 points: one step at divisor 160, two at 80 (steps at 100 and 199).
  scene_.options.supportDetail = 0;
  EXPECT_EQ(structuretest::ofMode(draw(kTri.low, 200), GL_TRIANGLE_STRIP).size(), 1u);
  scene_.options.supportDetail = 1;
  EXPECT_EQ(structuretest::ofMode(draw(kTri.low, 200), GL_TRIANGLE_STRIP).size(), 2u);
  // The tie walk does not change with it.
  EXPECT_EQ(ties(draw(kTri.low, 200)).size(), 2u);
}

TEST_F(Structure, QuadHighFourPassesOfBraces) {
  const std::vector<Primitive> drawn = draw(kQuad.high, 200);
  EXPECT_EQ(ties(drawn).size(), 5u);
  const std::vector<Primitive> b = braces(drawn);
  ASSERT_EQ(b.size(), 20u);
  // +x side: top (y -0.65) at the previous station down to the spine level
  // (y -3.5) at this one, then back up, alternating.
  const float zs[] = {0, 40, 80, 120, 160, 199};
  for (int i = 0; i < 5; ++i) {
    const bool down = i % 2 == 0;
    const structuretest::TubeEnds ends = tubeEnds(b[5 + i]);
    expectNear(ends.back, {1.511f, down ? -0.65f : -3.5f, zs[i]}, "+x side start");
    expectNear(ends.front, {1.51f, down ? -3.5f : -0.65f, zs[i + 1]}, "+x side end");
  }
  expectNear(tubeEnds(b[10]).back, {-1.511f, -0.65f, 0}, "-x side start");
  // Bottom, phase 0: across from -x to +x.
  expectNear(tubeEnds(b[15]).back, {-1.511f, -3.5f, 0}, "bottom start");
  expectNear(tubeEnds(b[15]).front, {1.51f, -3.5f, 40}, "bottom end");
  expectNear(tubeEnds(b[16]).back, {1.511f, -3.5f, 40}, "second bottom start");
  EXPECT_EQ(scene_.track.bracePhase, 1);
  // Two spine tubes at x +-2.
  const std::vector<Primitive> strips = structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  ASSERT_EQ(strips.size() % 2, 0u);
  EXPECT_NEAR(strips.front().vertices[0].object[0], 2.0, 1e-5);
  EXPECT_NEAR(strips.back().vertices[0].object[0], -2.0, 1e-5);
}

TEST_F(Structure, QuadLowEndsInTheStartPhase) {
  scene_.options.supportDetail = 0;
  draw(kQuad.low, 200);
  EXPECT_EQ(scene_.track.bracePhase, 0);
  scene_.track.bracePhase = 1;
  draw(kQuad.low, 200);
  EXPECT_EQ(scene_.track.bracePhase, 1);
}

TEST_F(Structure, ShortSegmentsKeepOnlyTheirSpines) {
  const std::vector<Primitive> drawn = draw(kQuad.high, 20);
  EXPECT_TRUE(ties(drawn).empty());
  EXPECT_TRUE(braces(drawn).empty());
  EXPECT_EQ(structuretest::ofMode(drawn, GL_TRIANGLE_STRIP).size(), 2u);
  EXPECT_TRUE(draw(kNormal.low, 40).empty());
}

TEST_F(Structure, BankedTieCornersTurnWithTheTrack) {
  SegmentRecord& segment = scene_.setSegment(1, railtest::straightPoints(200, 0, 90.0f));
  glrec::Recorder::instance().clearCalls();
  kNormal.high(scene_.track, scene_.points(1), scene_.count(1));
  (void)segment;
  const std::vector<Primitive> b = braces(railtest::drawnPrimitives());
  ASSERT_EQ(b.size(), 5u);
  // Banked a quarter turn, the local x axis points along world y (up or down).
  const structuretest::TubeEnds ends = tubeEnds(b[1]);
  EXPECT_NEAR(std::fabs(ends.back.y), 1.6, 2e-3);
  EXPECT_NEAR(ends.back.x, 0.0, 2e-3);
}

}  // namespace
