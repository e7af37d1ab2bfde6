// The box spine at three detail levels and its shadow, on straight segments
// along +z (point i at z = i), drawn through rs1's places.

#include <GL/gl.h>

#include "rs1_scene.h"

namespace {

using namespace rs1test;
using engine::TrackPoint;

// One box step: its previous (P) and new (Q) section as the top face's and
// bottom face's first triangles give them.
struct BoxStep {
  float pz, qz;          // section positions
  float pTop, qTop;      // upper face heights
  float pBottom, qBottom;
};

std::vector<BoxStep> boxSteps(const std::vector<Primitive>& drawn) {
  std::vector<BoxStep> steps;
  for (const Primitive& p : drawn) {
    if (p.mode != GL_TRIANGLES || p.vertices.size() != 24) continue;
    // Triangle 0 is (P1, Q1, P0), triangle 4 is (P3, Q3, P2).
    steps.push_back({at(p.vertices[0]).z, at(p.vertices[1]).z, at(p.vertices[0]).y, at(p.vertices[1]).y,
                     at(p.vertices[12]).y, at(p.vertices[13]).y});
  }
  return steps;
}

std::vector<std::pair<int, float>> modelsAlong(const std::vector<structuretest::PlacedModel>& models) {
  std::vector<std::pair<int, float>> out;
  for (const auto& m : models) out.push_back({m.marker, m.origin.z});
  return out;
}

// glNormal3f calls inside each glBegin .. glEnd of the executed calls.
std::vector<int> normalsPerBatch() {
  std::vector<int> out;
  bool inside = false;
  for (const glrec::Call& call : glrec::Recorder::instance().calls()) {
    if (call.fn == glrec::Fn::glBegin) {
      inside = true;
      out.push_back(0);
    } else if (call.fn == glrec::Fn::glEnd) {
      inside = false;
    } else if (inside && call.fn == glrec::Fn::glNormal3f) {
      ++out.back();
    }
  }
  return out;
}

class BoxSpine : public Rs1Scene {
 protected:
  BoxSpine() { scene.setSegmentCount(4); }
};

TEST_F(BoxSpine, HighListOfAnUntypedSegment) {
  segment(1, 50);
  segment(3, 50);
  engine::SegmentRecord& own = segment(2, 200);
  scene.options.supportDetail = 1;
  begin(2);
  scene.track.highPlateCount = 5;
  engine::stylePlaces().structure[0].high(scene.track, own.points, 200);

  const std::vector<BoxStep> steps = boxSteps(drawn());
  const float sections[] = {0, 40, 80, 120, 160, 199};
  ASSERT_EQ(steps.size(), 5u);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    EXPECT_FLOAT_EQ(steps[k].pz, sections[k]);
    EXPECT_FLOAT_EQ(steps[k].qz, sections[k + 1]);
    EXPECT_FLOAT_EQ(steps[k].qTop, -0.5f);
    EXPECT_FLOAT_EQ(steps[k].qBottom, -2.2f);
  }
  // Normals point out of the box, one per triangle.
  const Primitive& first = [&] {
    for (const Primitive& p : drawn())
      if (p.vertices.size() == 24) return p;
    return Primitive{};
  }();
  EXPECT_EQ(normalsPerBatch()[0], 8);
  const double outward[4][3] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
  for (int face = 0; face < 4; ++face) {
    for (int t = 0; t < 2; ++t)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(first.vertices[(face * 2 + t) * 3].normal[k], outward[face][k], 1e-6) << face;
  }
  // Ties at every step, one plate where the running count passes 8 (point 120).
  const std::vector<std::pair<int, float>> expected = {{kPlainTie, 40},  {kPlainTie, 80},  {kPlainTie, 120},
                                                       {kPlainTie, 160}, {kPlainTie, 199}, {kPlate, 120}};
  EXPECT_EQ(modelsAlong(placedModels()), expected);
  EXPECT_EQ(scene.track.highPlateCount, 2);
}

TEST_F(BoxSpine, TypedSegmentDropsItsInnerSectionsAndGetsPlatesAtItsEnds) {
  segment(1, 50);
  segment(3, 50);
  engine::SegmentRecord& own = segment(2, 200, 5);
  scene.options.supportDetail = 1;
  begin(2);
  scene.track.highPlateCount = 5;
  engine::stylePlaces().structure[0].high(scene.track, own.points, 200);
  const std::vector<BoxStep> steps = boxSteps(drawn());
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_FLOAT_EQ(steps[0].pTop, -0.5f);
  EXPECT_FLOAT_EQ(steps[0].pBottom, -2.2f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(steps[k].qTop, -1.5f);
    EXPECT_FLOAT_EQ(steps[k].qBottom, -3.2f);
  }
  EXPECT_FLOAT_EQ(steps[4].qTop, -0.5f);
  const std::vector<std::pair<int, float>> expected = {{kTypedTie, 40},  {kTypedTie, 80},  {kTypedTie, 120},
                                                       {kTypedTie, 160}, {kTypedTie, 199}, {kPlate, 0},
                                                       {kPlate, 199}};
  EXPECT_EQ(modelsAlong(placedModels()), expected);
  EXPECT_EQ(scene.track.highPlateCount, 0);
}

TEST_F(BoxSpine, ChainLiftBetweenChainLiftsAlternatesItsTiesAndHasNoPlates) {
  segment(1, 50, 6);
  segment(3, 50, 6);
  engine::SegmentRecord& own = segment(2, 200, 6);
  scene.options.supportDetail = 2;
  begin(2);
  scene.track.liftTiePhase = 1;  // the previous lift segment ended on the first tie
  engine::stylePlaces().structure[0].high(scene.track, own.points, 200);
  for (const BoxStep& s : boxSteps(drawn())) {
    EXPECT_NEAR(s.pTop, -0.89f, 1e-5);
    EXPECT_NEAR(s.qBottom, -2.59f, 1e-5);
  }
  const std::vector<std::pair<int, float>> expected = {
      {kLiftTie2, 40}, {kLiftTie1, 80}, {kLiftTie2, 120}, {kLiftTie1, 160}, {kLiftTie2, 199}};
  EXPECT_EQ(modelsAlong(placedModels()), expected);

  // Without lift detail the ties are those of typed track.
  scene.options.liftDetail = 0;
  begin(2);
  engine::stylePlaces().structure[0].high(scene.track, own.points, 200);
  for (const auto& m : placedModels()) EXPECT_EQ(m.marker, kTypedTie);
}

TEST_F(BoxSpine, MediumListHasItsOwnTieWalkAndPlateWalk) {
  segment(1, 50);
  segment(3, 50);
  engine::SegmentRecord& own = segment(2, 400);
  begin(2);
  engine::stylePlaces().structure[0].medium(scene.track, own.points, 400);
  std::vector<float> sections;
  for (const BoxStep& s : boxSteps(drawn())) sections.push_back(s.qz);
  EXPECT_EQ(sections, (std::vector<float>{80, 160, 240, 320, 399}));
  std::vector<std::pair<int, float>> ties;
  for (float z : {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 399}) ties.push_back({kLowTie, z});
  EXPECT_EQ(modelsAlong(placedModels()), ties);

  engine::SegmentRecord& longer = segment(2, 800);
  scene.options.supportDetail = 2;
  begin(2);
  engine::stylePlaces().structure[0].medium(scene.track, longer.points, 800);
  std::vector<float> plates;
  for (const auto& m : placedModels())
    if (m.marker == kPlate) plates.push_back(m.origin.z);
  EXPECT_EQ(plates, (std::vector<float>{320, 720}));

  scene.options.supportDetail = 1;
  begin(2);
  engine::stylePlaces().structure[0].medium(scene.track, longer.points, 800);
  for (const auto& m : placedModels()) EXPECT_NE(m.marker, kPlate);
}

TEST_F(BoxSpine, LowListAndShadowShareTheSections) {
  segment(1, 50);
  segment(3, 50);
  engine::SegmentRecord& own = segment(2, 400);
  begin(2);
  engine::stylePlaces().structure[0].low(scene.track, own.points, 400);
  const std::vector<Primitive> low = drawn();
  std::vector<float> sections;
  for (const BoxStep& s : boxSteps(low)) sections.push_back(s.qz);
  EXPECT_EQ(sections, (std::vector<float>{200, 399}));
  // One normal per face in the low list (the box is drawn before the ties).
  const std::vector<int> normals = normalsPerBatch();
  ASSERT_GE(normals.size(), 2u);
  EXPECT_EQ(normals[0], 4);
  EXPECT_EQ(normals[1], 4);
  std::vector<std::pair<int, float>> ties = {{kLowTie, 0}, {kLowTie, 200}, {kLowTie, 399}};
  EXPECT_EQ(modelsAlong(models_.models(low)), ties);

  begin(2);
  engine::stylePlaces().drawSpineShadow(scene.track, own.points, 400);
  EXPECT_EQ(structuretest::ofMode(drawn(), GL_POLYGON).size(), 2u * 8u);

  // Typed segment: no ties in the low list.
  segment(2, 400, 3);
  begin(2);
  engine::stylePlaces().structure[0].low(scene.track, own.points, 400);
  EXPECT_TRUE(placedModels().empty());
}

TEST_F(BoxSpine, ShortSegments) {
  segment(1, 50);
  segment(3, 50);
  // 81 to 240 points: one section from point 0 to the last point.
  engine::SegmentRecord& mid = segment(2, 200);
  begin(2);
  engine::stylePlaces().structure[0].low(scene.track, mid.points, 200);
  const std::vector<BoxStep> steps = boxSteps(drawn());
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_FLOAT_EQ(steps[0].pz, 0);
  EXPECT_FLOAT_EQ(steps[0].qz, 199);

  // 80 or fewer: no spine, still the tie at point 0 of an untyped segment.
  engine::SegmentRecord& shorter = segment(2, 80);
  begin(2);
  engine::stylePlaces().structure[0].low(scene.track, shorter.points, 80);
  EXPECT_TRUE(boxSteps(drawn()).empty());
  EXPECT_EQ(modelsAlong(placedModels()), (std::vector<std::pair<int, float>>{{kLowTie, 0}}));

  // 20 points: no box step or tie in the high list.
  engine::SegmentRecord& tiny = segment(2, 20);
  begin(2);
  engine::stylePlaces().structure[0].high(scene.track, tiny.points, 20);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(BoxSpine, NoPointsDrawNothing) {
  segment(2, 200);
  begin(2);
  engine::stylePlaces().structure[0].high(scene.track, nullptr, 0);
  engine::stylePlaces().structure[0].medium(scene.track, scene.points(2), 0);
  engine::stylePlaces().structure[0].low(scene.track, scene.points(2), 0);
  engine::stylePlaces().drawSpineShadow(scene.track, nullptr, 0);
  engine::stylePlaces().structure[0].low(scene.track, scene.points(2), -5);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
