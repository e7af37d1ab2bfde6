// rs1's own trackside pieces, lift trough and handrails through its places,
// on a straight segment (point i at z = i): brakes at two samples of every
// three, linear motors at every second, the drive wheels of each list, the
// seven-strip trough with both motors, and handrails standing on the walkway
// point itself.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "styles/rs1/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace styletest;
using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;
using Along = std::vector<MarkerAt>;

enum Motor : int { kMotorStart = kTracksideMarkers, kMotorEnd };

class Rs1Trackside : public TracksideScene {
 protected:
  Rs1Trackside()
      : TracksideScene(rs1::places(), {ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd}, rs1::beginSegment) {
    scene.setSegmentCount(3);
  }
};

// 200 points at spacing 40: samples at 0, 40, 80, 120, 160.
TEST_F(Rs1Trackside, BrakesAtTwoSamplesOfEveryThree) {
  const struct {
    int grade, phase;
    Along models;
    int phaseAfter;
  } cases[] = {
      {0, 0, {{kBrakeLow, 0}, {kBrakeLow, 40}, {kBrakeLow, 120}, {kBrakeLow, 160}}, 2},
      {1, 0, {{kBrakeMedium, 0}, {kBrakeMedium, 40}, {kBrakeMedium, 120}, {kBrakeMedium, 160}}, 2},
      {2, 0, {{kBrakeHigh, 0}, {kBrakeHigh, 40}, {kBrakeHigh, 120}, {kBrakeHigh, 160}}, 2},
      {3, 0, {}, 2},
      // After a change of piece kind: nothing at the first sample, then two.
      {2, -1, {{kBrakeHigh, 40}, {kBrakeHigh, 80}, {kBrakeHigh, 160}}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(places().drawBrakes, 200, c.grade, c.phase), c.models) << c.grade << " from " << c.phase;
    EXPECT_EQ(scene.track.modelPhase, c.phaseAfter) << c.grade << " from " << c.phase;
  }
}

TEST_F(Rs1Trackside, LinearMotorsAtEverySecondSample) {
  const struct {
    int grade, phase;
    Along models;
  } cases[] = {
      {0, 0, {{kLimLow, 0}, {kLimLow, 80}, {kLimLow, 160}}},
      {1, 0, {{kLimMedium, 0}, {kLimMedium, 80}, {kLimMedium, 160}}},
      {2, 1, {{kLimHigh, 40}, {kLimHigh, 120}}},
      {3, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(places().drawLinearMotors, 200, c.grade, c.phase), c.models) << c.grade;
  EXPECT_EQ(scene.track.modelPhase, 1) << "five samples from phase 0, grade 3";
}

// Drive wheels: the low list's at spacing 40 with the low model, the
// medium's the engine's, the high's rs15's single centre tyres; brakes and
// tyres high over rs15's six phases.
TEST_F(Rs1Trackside, DriveWheelsOfEachList) {
  const Along everySecond = {{kWheelLow, 0}, {kWheelLow, 80}, {kWheelLow, 160}};
  EXPECT_EQ(run(places().drawDriveWheelsLow, 200, 0), everySecond);
  EXPECT_EQ(run(places().drawDriveWheelsMedium, 200, 0), (Along{{kWheelMedium, 0}, {kWheelMedium, 80},
                                                                {kWheelMedium, 160}}));
  EXPECT_EQ(run(places().drawDriveWheelsHigh, 200, 0), (Along{{kWheelBase, 0}, {kWheelBase, 80}, {kWheelBase, 160}}));
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
  const std::vector<Vector3> tyres = tyrePositions();
  ASSERT_EQ(tyres.size(), 3u);
  expectNear(tyres[1], {0, -0.175f, 81.55f}, "second tyre");
  // rs15's track body turns them about x: 180 x 0.25465542 degrees a second at speed 1.
  const auto turns = tyreTurns(1.0f);
  ASSERT_EQ(turns.size(), 3u);
  for (const auto& turn : turns) {
    EXPECT_NEAR(turn[0], 45.83797f, 1e-4);
    EXPECT_EQ((std::array<float, 3>{turn[1], turn[2], turn[3]}), (std::array<float, 3>{1, 0, 0}));
  }
  EXPECT_EQ(run(places().drawBrakesAndWheelsHigh, 400, 2, 0, engine::kPieceBrakesAndTyres),
            (Along{{kBrakeHigh, 0}, {kWheelBase, 160}, {kBrakeHigh, 240}}));
}

// GL_CULL_FACE at each glBegin since the last clear, starting from `on`.
std::vector<bool> cullingAtEachBegin(bool on) {
  std::vector<bool> out;
  for (const glrec::Call& call : glrec::Recorder::instance().calls()) {
    if (call.fn == glrec::Fn::glBegin) out.push_back(on);
    if ((call.fn == glrec::Fn::glEnable || call.fn == glrec::Fn::glDisable) && call.intArg(0) == GL_CULL_FACE)
      on = call.fn == glrec::Fn::glEnable;
  }
  return out;
}

// A one-segment chain lift of 200 points: samples at 40 .. 200 (index 199);
// on a straight, unbanked stretch each strip is emitted at point 0, its first
// sample and its last. Seven strips high, the first five low; the third is
// the textured ledge; from the fourth on culling is off, and on again after.
TEST_F(Rs1Trackside, LiftTroughStripsAndBothMotors) {
  const struct {
    float ax, ay, bx, by;
  } strips[] = {{-0.1f, -0.26f, -0.1f, 0.3f}, {-0.45f, 0.3f, -0.45f, -0.26f}, {-0.1f, 0.3f, -0.45f, 0.3f},
                {0.45f, 0.5f, 0.45f, -0.26f}, {-0.1f, 0.5f, -0.1f, -0.26f},   {0.45f, 0.5f, 0.325f, 0.5f},
                {0.025f, 0.5f, -0.1f, 0.5f}};
  for (const auto* trough : {&places().drawLiftMechanismHigh, &places().drawLiftMechanismLow}) {
    const bool high = trough == &places().drawLiftMechanismHigh;
    SCOPED_TRACE(high ? "high" : "low");
    segment(1, 200, 6);
    segment(2, 100, 0, 199.0f);
    scene.track.liftRunOpen = 0;
    begin(1);
    glEnable(GL_CULL_FACE);  // as the list leaves it
    (*trough)(scene.track, scene.points(1), 200);
    EXPECT_EQ(along(), (Along{{kMotorStart, 80}, {kMotorEnd, 160}}));
    std::vector<Primitive> drawn;
    for (const Primitive& p : this->drawn())
      if (p.mode == GL_TRIANGLE_STRIP) drawn.push_back(p);
    const std::size_t count = high ? 7 : 5;
    ASSERT_EQ(drawn.size(), count);
    for (std::size_t s = 0; s < count; ++s) {
      const Primitive& strip = drawn[s];
      ASSERT_EQ(strip.vertices.size(), 6u) << "strip " << s + 1;
      const float zs[] = {0, 40, 199};
      for (int k = 0; k < 3; ++k) {
        expectNear(at(strip.vertices[2 * k]), {strips[s].ax, strips[s].ay, zs[k]}, "A", 1e-5);
        expectNear(at(strip.vertices[2 * k + 1]), {strips[s].bx, strips[s].by, zs[k]}, "B", 1e-5);
      }
      EXPECT_EQ(strip.textured, s == 2) << "strip " << s + 1;
    }
    // The ledge: U 0 on A, 1 on B; V 10 at point 0, 0 at the first sample,
    // and 10 less at each of the four further samples.
    const float vs[] = {10, 0, -40};
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(drawn[2].vertices[2 * k].texCoord[0], 0.0f);
      EXPECT_FLOAT_EQ(drawn[2].vertices[2 * k + 1].texCoord[0], 1.0f);
      EXPECT_FLOAT_EQ(drawn[2].vertices[2 * k].texCoord[1], vs[k]);
      EXPECT_FLOAT_EQ(drawn[2].vertices[2 * k + 1].texCoord[1], vs[k]);
    }
    // The strips are the first glBegins; the motors follow.
    std::vector<bool> culling = cullingAtEachBegin(true);
    culling.resize(std::min(culling.size(), count));
    std::vector<bool> want(count, false);
    std::fill(want.begin(), want.begin() + 3, true);
    EXPECT_EQ(culling, want);
    EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_CULL_FACE));
  }
}

// With only the +x walkway, only the +x handrail: every tube within a radius
// of x 7.125. The posts stand on the walkway point itself, from 0 to 5 above
// it (the engine's stand 1 higher); 400 points give two panels, three posts
// and three rails, with 5, 4 and 3 sides in the three lists.
TEST_F(Rs1Trackside, HandrailsOnTheWalkwayPoint) {
  const struct {
    const engine::SegmentPiece* piece;
    std::size_t sides;
  } cases[] = {{&places().drawHandrailHigh, 5}, {&places().drawHandrailMedium, 4}, {&places().drawHandrailLow, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sides) + " sides");
    segment(1, 400, 4).walkwaySides = 1;
    begin(1);
    (*c.piece)(scene.track, scene.points(1), 400);
    const std::vector<Primitive> tubes = drawn();
    ASSERT_EQ(tubes.size(), 6u);
    for (const Primitive& tube : tubes)
      for (const glrec::Vertex& v : tube.vertices) EXPECT_NEAR(v.object[0], 7.125, 0.11);
    for (int post = 0; post < 3; ++post) {
      ASSERT_EQ(tubes[post].vertices.size(), 6 * c.sides);
      double low = 1e9, top = -1e9;
      for (const glrec::Vertex& v : tubes[post].vertices) {
        low = std::min(low, v.object[1]);
        top = std::max(top, v.object[1]);
      }
      EXPECT_NEAR(low, 0.0, 0.11) << "post " << post;
      EXPECT_NEAR(top, 5.0, 0.11) << "post " << post;
    }
  }
}

}  // namespace
