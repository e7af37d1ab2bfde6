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

class Rs2Pieces : public styletest::StyleScene {
 protected:
  Rs2Pieces() : StyleScene(rs2::places(), markedRoles(), rs1::beginSegment) {
    scene.setSegmentCount(4);
    scene.options.liftDetail = 1;
  }

  std::vector<Primitive> run(const SegmentPiece& piece, int s) {
    begin(s);
    piece(scene.track, scene.points(s), scene.count(s));
    return drawn();
  }

  // What is not a marked model.
  std::vector<Primitive> unmarked(const std::vector<Primitive>& all) const {
    std::vector<Primitive> out;
    for (const Primitive& p : all)
      if (models_.placed(p).marker < 0 && !p.vertices.empty()) out.push_back(p);
    return out;
  }

  std::vector<std::pair<int, int>> motors() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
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

TEST_F(Rs2Pieces, TroughHangsUpsideDownWithItsStartMotorOnly) {
  segment(1, 400, 6);
  segment(2, 60, 0);
  // Each strip from its first edge to its second (x, y).
  const float strips[7][4] = {{-0.1f, -0.3f, -0.1f, 0.26f},   {-0.45f, 0.26f, -0.45f, -0.3f},
                              {-0.1f, -0.3f, -0.45f, -0.3f},  {0.45f, 0.26f, 0.45f, -0.5f},
                              {-0.1f, 0.26f, -0.1f, -0.5f},   {0.45f, -0.5f, 0.325f, -0.5f},
                              {0.025f, -0.5f, -0.1f, -0.5f}};
  const struct {
    const char* list;
    const SegmentPiece* piece;
    std::size_t strips;
  } lists[] = {{"high", &engine::stylePlaces().drawLiftMechanismHigh, 7},
               {"low", &engine::stylePlaces().drawLiftMechanismLow, 5}};
  for (const auto& l : lists) {
    scene.track.liftRunOpen = 0;
    const std::vector<Primitive> drawnStrips = unmarked(run(*l.piece, 1));
    ASSERT_EQ(drawnStrips.size(), l.strips) << l.list;
    for (std::size_t s = 0; s < l.strips; ++s) {
      const Primitive& strip = drawnStrips[s];
      ASSERT_GE(strip.vertices.size(), 4u) << l.list << " strip " << s + 1;
      EXPECT_NEAR(strip.vertices[0].object[0], strips[s][0], 1e-5) << l.list << " strip " << s + 1;
      EXPECT_NEAR(strip.vertices[0].object[1], strips[s][1], 1e-5) << l.list << " strip " << s + 1;
      EXPECT_NEAR(strip.vertices[1].object[0], strips[s][2], 1e-5) << l.list << " strip " << s + 1;
      EXPECT_NEAR(strip.vertices[1].object[1], strips[s][3], 1e-5) << l.list << " strip " << s + 1;
      EXPECT_EQ(strip.textured, s == 2) << l.list << " strip " << s + 1;
    }
    // The lift motor at point 80 of the run's first segment.
    EXPECT_EQ(motors(), (std::vector<std::pair<int, int>>{{kLiftMotor, 80}})) << l.list;
  }
}

TEST_F(Rs2Pieces, LiftRunGetsOneMotorAtItsStartAndNoneAtItsEnd) {
  segment(1, 200, 6);
  segment(2, 200, 6, 199.0f);
  segment(3, 60, 0, 398.0f);
  for (const SegmentPiece* piece :
       {&engine::stylePlaces().drawLiftMechanismHigh, &engine::stylePlaces().drawLiftMechanismLow}) {
    scene.track.liftRunOpen = 0;
    run(*piece, 1);
    EXPECT_EQ(motors(), (std::vector<std::pair<int, int>>{{kLiftMotor, 80}}));
    run(*piece, 2);
    EXPECT_TRUE(motors().empty());
  }
  // A chain lift of 80 points gets no motor.
  segment(1, 80, 6);
  scene.track.liftRunOpen = 0;
  run(engine::stylePlaces().drawLiftMechanismHigh, 1);
  EXPECT_TRUE(motors().empty());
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
  // The track 40 above the ground; the stairs sample at point 160 of 320.
  std::vector<engine::TrackPoint> points = railtest::straightPoints(320);
  for (engine::TrackPoint& point : points) point.position.y = 40.0f;
  withPoints(2, points, 3);
  const engine::StylePlaces& p = engine::stylePlaces();
  // The first tread 0.75 above the pole's top 10.125 below the track, the
  // pole at x -6.875 on the right and 7.125 on the left.
  const struct {
    const char* stairs;
    const engine::SegmentStep* place;
    float x;
  } cases[] = {{"right", &p.drawSpiralStairsRight, -6.875f},
               {"left", &p.drawSpiralStairsLeft, 7.125f},
               {"right, high", &p.drawSpiralStairsRightHigh, -6.875f},
               {"left, high", &p.drawSpiralStairsLeftHigh, 7.125f}};
  for (const auto& c : cases) {
    glrec::Recorder::instance().clearCalls();
    (*c.place)(scene.track, 2);
    const std::vector<Primitive> all = drawn();
    const Primitive* treads = nullptr;
    for (const Primitive& prim : all)
      if (prim.textured && prim.mode == GL_TRIANGLES) {
        treads = &prim;
        break;
      }
    ASSERT_NE(treads, nullptr) << c.stairs;
    // The tread's edge on the pole: its first two corners on the right, the
    // third and sixth on the left.
    const bool right = c.x < 0;
    const engine::Vector3 a = at(treads->vertices[right ? 0 : 2]), b = at(treads->vertices[right ? 1 : 5]);
    styletest::expectNear((a + b) * 0.5f, {c.x, 40.0f - 10.125f + 0.75f, 160.0f}, c.stairs);
  }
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
  scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
  scene.lightDirection = {0, 0, -1};
  scene.track.shadowFlag = 1;
  expectBounds(run(p.drawWalkwayShadows, 1), -7, 7, -10.25, -10.25, "shadow");
  scene.track.shadowFlag = 0;
}

// --- tunnels and shadows -------------------------------------------------------------------------

class Rs2Enclosures : public Rs2Pieces {
 protected:
  Rs2Enclosures() {
    ceiling_.glName = 31;
    styles_[0] = engine::TunnelStyle{&ceiling_, &wall_, &floor_, 12, {}};
    styles_[1] = engine::TunnelStyle{nullptr, &wall_, &floor_, 14, {}};
    scene.host.tunnelStyles = styles_;
    scene.host.tunnelStyleCount = 2;
    // Shadows cast along -z onto a far wall keep their x and y.
    scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
    scene.lightDirection = {0, 0, -1};
  }

  std::vector<Primitive> tunnel(int id, bool shadow = false) {
    segment(1, 200).tunnelId = id;
    scene.track.shadowFlag = shadow ? 1 : 0;
    const std::vector<Primitive> out =
        run(shadow ? engine::stylePlaces().drawTunnelShadow : engine::stylePlaces().drawTunnel, 1);
    scene.track.shadowFlag = 0;
    return out;
  }

  engine::CoreTexture ceiling_{}, wall_{}, floor_{};
  engine::TunnelStyle styles_[2];
};

TEST_F(Rs2Enclosures, OctagonOfRadiusSevenFourBelowAndBoxFromTwelveBelowToThreeAbove) {
  const struct {
    int id;
    bool shadow;
    double minX, maxX, minY, maxY;
  } cases[] = {
      {2, false, -7, 7, -11, 3},  {14, false, -7, 7, -11, 3},  {12, false, -7, 7, -12, 3},
      {2, true, -7, 7, -11, 3},   {14, true, -7, 7, -11, 3},   {12, true, -7, 7, -12, 3},
  };
  for (const auto& c : cases) {
    const std::string what = "tunnel " + std::to_string(c.id) + (c.shadow ? " shadow" : "");
    const std::vector<Primitive> drawn = tunnel(c.id, c.shadow);
    ASSERT_FALSE(drawn.empty()) << what;
    expectBounds(drawn, c.minX, c.maxX, c.minY, c.maxY, what);
  }
  // The octagon's outer skin: the top, the +x side and the bottom ring points.
  const Primitive outer = tunnel(2)[0];
  ASSERT_EQ(outer.vertices.size(), 18u);
  styletest::expectNear(at(outer.vertices[0]), {0, 3, 0}, "top");
  styletest::expectNear(at(outer.vertices[4]), {7, -4, 0}, "+x");
  styletest::expectNear(at(outer.vertices[8]), {0, -11, 0}, "bottom");
}

TEST_F(Rs2Enclosures, RailShadowsTwoApartAndTheSpineShadowAboveTheRails) {
  segment(1, 200);
  scene.track.shadowFlag = 1;
  // Triangular tubes of radius 0.25 at x -2 and +2.
  expectBounds(run(engine::stylePlaces().drawRailShadows, 1), -2.2165, 2.2165, -0.125, 0.25, "rails");
  // The spine's section, 0.85 to either side, 0.5 to 2.2 above the rails.
  expectBounds(run(engine::stylePlaces().drawSpineShadow, 1), -0.85, 0.85, 0.5, 2.2, "spine");
  scene.track.shadowFlag = 0;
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
