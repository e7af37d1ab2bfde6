// rs2's pieces under its upside-down track, drawn through its places: the box
// spine above the rails, the chain-lift trough and its motors, the chain strip,
// the tunnels and their shadows, the trackside models of each list and the
// extra list without housings; on straight segments along +z (point i at z = i).

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "styles/rs2/places.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::SegmentPiece;
using glrec::Primitive;
using styletest::at;
using styletest::expectBounds;

enum Marker : int {
  kLowTyre,
  kMediumTyre,
  kWheelBase,
  kBrakeLow,
  kBrakeMedium,
  kBrakeHigh,
  kLimLow,
  kLimMedium,
  kLimHigh,
  kLiftMotor
};

std::vector<ModelRole> markedRoles() {
  return {rs2::kLowTyre,          rs2::kMediumTyre,         ModelRole::DriveWheelBase,
          ModelRole::BrakeLow,    ModelRole::BrakeMedium,   ModelRole::BrakeHigh,
          ModelRole::LinearMotorLow, ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh,
          ModelRole::LiftMotorStart};
}

class Rs2Pieces : public styletest::PieceScene {
 protected:
  Rs2Pieces() : PieceScene(rs2::places(), markedRoles(), rs1::beginSegment) {
    scene.setSegmentCount(4);
    scene.options.liftDetail = 1;
  }

};

// --- structure ---------------------------------------------------------------------

TEST_F(Rs2Pieces, BoxSpineRunsAboveTheRails) {
  // The section 0.5 to 2.2 above the rails; 1 higher inside a typed segment,
  // 0.4 higher on a chain lift between chain lifts.
  struct Case {
    int type;
    float bottom, top;
  } cases[] = {{0, 0.5f, 2.2f}, {5, 1.5f, 3.2f}, {6, 0.9f, 2.6f}};
  for (const Case& c : cases) {
    segment(1, 50, c.type);
    segment(3, 50, c.type);
    segment(2, 400, c.type, 50.0f);
    const engine::StructurePieces& structure = engine::stylePlaces().structure[0];
    for (const SegmentPiece* piece : {&structure.high, &structure.medium, &structure.low}) {
      const std::vector<Primitive> all = run(*piece, 2);
      int boxes = 0;
      for (const Primitive& p : all) {
        if (p.mode != GL_TRIANGLES || p.vertices.size() != 24) continue;
        ++boxes;
        // The new section's corners: vertex 1 on the face nearer the rails'
        // far side, vertex 13 on the other; an inner section of the segment.
        const float z = at(p.vertices[1]).z;
        if (z < 60 || z > 440) continue;
        const float a = at(p.vertices[1]).y, b = at(p.vertices[13]).y;
        EXPECT_NEAR(std::min(a, b), c.bottom, 1e-4) << c.type << " at " << z;
        EXPECT_NEAR(std::max(a, b), c.top, 1e-4) << c.type << " at " << z;
      }
      EXPECT_GE(boxes, 2) << c.type;
    }
  }
}

// --- chain lift ----------------------------------------------------------------------

TEST_F(Rs2Pieces, TroughHangsUpsideDown) {
  // Each strip from its first edge to its second (x, y); the third textured;
  // seven strips high, five low.
  expectTroughs({{-0.1, -0.3, -0.1, 0.26},
                 {-0.45, 0.26, -0.45, -0.3},
                 {-0.1, -0.3, -0.45, -0.3},
                 {0.45, 0.26, 0.45, -0.5},
                 {-0.1, 0.26, -0.1, -0.5},
                 {0.45, -0.5, 0.325, -0.5},
                 {0.025, -0.5, -0.1, -0.5}},
                5, 2);
}

TEST_F(Rs2Pieces, LiftRunGetsOneMotorAtItsStartAndNoneAtItsEnd) {
  segment(1, 200, 6);
  segment(2, 200, 6, 199.0f);
  segment(3, 60, 0, 398.0f);
  for (const SegmentPiece* piece :
       {&engine::stylePlaces().drawLiftMechanismHigh, &engine::stylePlaces().drawLiftMechanismLow}) {
    scene.track.liftRunOpen = 0;
    run(*piece, 1);
    EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kLiftMotor, 80}}));
    run(*piece, 2);
    EXPECT_TRUE(along().empty());
  }
  // A chain lift of 80 points gets no motor.
  segment(1, 80, 6);
  scene.track.liftRunOpen = 0;
  run(engine::stylePlaces().drawLiftMechanismHigh, 1);
  EXPECT_TRUE(along().empty());
}

TEST_F(Rs2Pieces, ChainStripFacesDownFourTenthsBelow) {
  const std::vector<Primitive> strip = draw(engine::stylePlaces().drawChainStrip, 100);
  ASSERT_EQ(strip.size(), 1u);
  ASSERT_EQ(strip[0].vertices.size(), 6u);  // point 0, then samples at 50 and 99
  for (int k = 0; k < 3; ++k) {
    const glrec::Vertex& a = strip[0].vertices[2 * k];
    const glrec::Vertex& b = strip[0].vertices[2 * k + 1];
    EXPECT_FLOAT_EQ(a.object[0], -0.075f) << k;
    EXPECT_FLOAT_EQ(a.texCoord[0], 1.0f) << k;
    EXPECT_FLOAT_EQ(b.object[0], 0.425f) << k;
    EXPECT_FLOAT_EQ(b.texCoord[0], 0.0f) << k;
    EXPECT_FLOAT_EQ(a.object[1], -0.4f) << k;
    EXPECT_FLOAT_EQ(b.object[1], -0.4f) << k;
    // Seen from below.
    EXPECT_LT(a.normal[1], 0.0) << k;
  }
}

TEST_F(Rs2Pieces, ExtraListDrawsNoReturnHousing) {
  segment(1, 60, 0);
  segment(2, 300, 6, 59.0f);
  segment(3, 60, 0, 358.0f);
  scene.options.stairsMode = 0;
  engine::stylePlaces().buildExtraList(scene.track);
  const auto& gl = glrec::Recorder::instance();
  EXPECT_TRUE(glrec::primitives(gl.expandList(static_cast<GLuint>(scene.track.extraList))).empty());
}

TEST_F(Rs2Pieces, SpiralStairsStartAtTheWalkwayBelowTheTrack) {
  // The pole at x -6.875 on the right and 7.125 on the left, its top 10.125
  // below the track, the first tread 0.75 above that.
  expectStairPoles(-6.875f, 7.125f, -10.125f + 0.75f);
}

TEST_F(Rs2Pieces, WalkwayDecksTenBelowTheTrack) {
  // A walkway asked for on +x only: rs2 hangs decks on both sides, x 7 out,
  // from 10.25 to 9.25 below the track, edge strips out to 7.25 on top.
  segment(1, 320, 3).walkwaySides = 1;
  const engine::StylePlaces& p = engine::stylePlaces();
  expectBounds(run(p.drawFlatWalkway, 1), -7, 7, -10.25, -9.25, "flat");
  expectBounds(run(p.drawSteppedWalkway, 1), -7, 7, -10.25, -9.25, "stepped");
  expectBounds(run(p.drawWalkwayEdges, 1), -7.25, 7.25, -9.25, -9.25, "edges");
  // Its shadow: the deck's underside alone, seen along -z.
  shadowsOnAFarWall();
  expectBounds(shadow(p.drawWalkwayShadows, 1), -7, 7, -10.25, -10.25, "shadow");
}

// --- tunnels and shadows -------------------------------------------------------------------------

TEST_F(Rs2Pieces, OctagonOfRadiusSevenFourBelowAndBoxFromTwelveBelowToThreeAbove) {
  expectTunnelExtents({-7, 7, -11, 3}, {-7, 7, -12, 3});
  // The octagon's outer skin: the top, the +x side and the bottom ring points.
  const Primitive outer = tunnel(2)[0];
  ASSERT_EQ(outer.vertices.size(), 18u);
  styletest::expectNear(at(outer.vertices[0]), {0, 3, 0}, "top");
  styletest::expectNear(at(outer.vertices[4]), {7, -4, 0}, "+x");
  styletest::expectNear(at(outer.vertices[8]), {0, -11, 0}, "bottom");
}

TEST_F(Rs2Pieces, RailShadowsTwoApartAndTheSpineShadowAboveTheRails) {
  segment(1, 200);
  shadowsOnAFarWall();
  // Triangular tubes of radius 0.25 at x -2 and +2.
  expectBounds(shadow(engine::stylePlaces().drawRailShadows, 1), -2.2165, 2.2165, -0.125, 0.25, "rails");
  // The spine's section, 0.85 to either side, 0.5 to 2.2 above the rails.
  expectBounds(shadow(engine::stylePlaces().drawSpineShadow, 1), -0.85, 0.85, 0.5, 2.2, "spine");
}

// --- trackside models ----------------------------------------------------------------

TEST_F(Rs2Pieces, TracksideModelsOfEachList) {
  segment(1, 400, 4);
  using Graded = engine::GradedPiece;
  const engine::StylePlaces& p = engine::stylePlaces();
  const struct {
    const char* piece;
    const SegmentPiece* plain;
    const Graded* graded;
    int grade;
    std::set<int> models;
  } cases[] = {
      {"drive tyres, medium", &p.drawDriveWheelsMedium, nullptr, 0, {kLowTyre}},
      {"lift tyres, medium", &p.drawLiftWheelsMedium, nullptr, 0, {kMediumTyre}},
      {"drive tyres, high", &p.drawDriveWheelsHigh, nullptr, 0, {kWheelBase}},
      {"lift tyres, high", &p.drawLiftWheelsHigh, nullptr, 0, {kWheelBase}},
      {"brakes and tyres, high", nullptr, &p.drawBrakesAndWheelsHigh, 2, {kBrakeHigh, kWheelBase}},
      {"brakes and tyres, medium", nullptr, &p.drawBrakesAndWheelsMedium, 1, {kBrakeMedium, kMediumTyre}},
      {"brakes and tyres, low", nullptr, &p.drawBrakesAndWheelsLow, 0, {kBrakeLow, kLowTyre}},
      {"brakes", nullptr, &p.drawBrakes, 1, {kBrakeMedium}},
      {"linear motors", nullptr, &p.drawLinearMotors, 2, {kLimHigh}},
  };
  for (const auto& c : cases) {
    begin(1);
    scene.track.modelPhase = 0;
    if (c.plain != nullptr) (*c.plain)(scene.track, scene.points(1), 400);
    else (*c.graded)(scene.track, scene.points(1), 400, c.grade);
    const std::vector<int> drawnMarkers = markers();
    EXPECT_EQ(std::set<int>(drawnMarkers.begin(), drawnMarkers.end()), c.models) << c.piece;
  }
  // rs1's brakes stand at two of every three samples (40 apart), its linear
  // motors at every second.
  auto along = [&](const Graded& piece) {
    begin(1);
    scene.track.modelPhase = 0;
    piece(scene.track, scene.points(1), 400, 0);
    std::vector<int> zs;
    for (const auto& m : placedModels()) zs.push_back(static_cast<int>(std::lround(m.origin.z)));
    return zs;
  };
  EXPECT_EQ(along(p.drawBrakes), (std::vector<int>{0, 40, 120, 160, 240, 280, 360}));
  EXPECT_EQ(along(p.drawLinearMotors), (std::vector<int>{0, 80, 160, 240, 320}));
}

}  // namespace
