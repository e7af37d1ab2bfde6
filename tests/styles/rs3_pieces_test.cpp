// rs3's pieces drawn through its places on straight segments along +z (point
// i at z = i): the side-tube rails and their hanger drop, the hanger structure
// and tie spine with their plate rhythm, the column supports under the spine,
// the walkway set with its profiles, railings and handrails at the wide edge,
// the trackside set's models and tyre matrices, the chain lift, the tunnels,
// stairs and shadows, and the bogie trains with their track object.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/resources/model.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include "styles/rs3/places.h"
#include "tests/fixtures/fixtures.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::SegmentPiece;
using engine::TrackPoint;
using engine::Vector3;
using glrec::Primitive;
using structuretest::PlacedModel;
using styletest::at;
using styletest::expectBounds;
using styletest::expectNear;

enum Marker : int {
  kTie,
  kHanger,
  kTieLow,
  kPlate,
  kBrakeLow,
  kBrakeMedium,
  kBrakeHigh,
  kBase,
  kBaseMedium,
  kBaseLow,
  kLiftBase,
  kLiftMedium,
  kLiftLow,
  kLimLow,
  kLimMedium,
  kLimHigh,
  kMotorStart,
  kMotorEnd,
  kConnector0
};

std::vector<ModelRole> markedRoles() {
  return styletest::withConnectorRoles(
      {ModelRole::SpineTie, rs3::kHanger, ModelRole::SpineTieLow, ModelRole::SpinePlate, ModelRole::BrakeLow,
       ModelRole::BrakeMedium, ModelRole::BrakeHigh, ModelRole::DriveWheelBase, ModelRole::DriveWheelMedium,
       ModelRole::DriveWheelLow, ModelRole::LiftWheelBase, ModelRole::LiftWheelMedium, ModelRole::LiftWheelLow,
       ModelRole::LinearMotorLow, ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh,
       ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd});
}


const engine::StylePlaces& places() { return engine::stylePlaces(); }

class Rs3Pieces : public styletest::PieceScene {
 protected:
  Rs3Pieces() : PieceScene(rs3::places(), markedRoles(), rs3::beginSegment) {
    scene.setSegmentCount(10);
    scene.options.liftDetail = 1;
  }

  // Segment `index` of `count` straight points from z = zFrom with this
  // second angle and bank on every point.
  engine::SegmentRecord& hung(int index, int count, float secondAngle = 0, float bank = 0, float zFrom = 0) {
    std::vector<TrackPoint> points = railtest::straightPoints(count, bank != 0 ? 0 : -1, bank);
    for (TrackPoint& p : points) {
      p.secondAngle = secondAngle;
      p.position.z += zFrom;
    }
    return withPoints(index, std::move(points));
  }

  std::vector<Primitive> runGraded(const engine::GradedPiece& piece, int s, int grade, int phase = 0) {
    begin(s);
    scene.track.modelPhase = phase;
    piece(scene.track, scene.points(s), scene.count(s), grade);
    return drawn();
  }

  std::vector<PlacedModel> placed(int marker) const {
    std::vector<PlacedModel> out;
    for (const PlacedModel& m : placedModels())
      if (m.marker == marker) out.push_back(m);
    return out;
  }
};

// The side-tube strips: the last 2 * perSide triangle strips of the rails piece.
std::vector<Primitive> sideTubeStrips(const std::vector<Primitive>& drawn, int perSide) {
  std::vector<Primitive> strips = structuretest::ofMode(drawn, GL_TRIANGLE_STRIP);
  if (static_cast<int>(strips.size()) < 2 * perSide) return {};
  return std::vector<Primitive>(strips.end() - 2 * perSide, strips.end());
}

// ---- side-tube rails ----------------------------------------------------------

TEST(Rs3HangerDrop, FoldsTheSecondAngle) {
  const struct {
    float angle;
    float drop;
  } cases[] = {{0, 0},       {360, 0},      {-360, 0},    {90, 1.4142135f}, {270, 1.4142135f},
               {180, 2},     {-180, 2},     {200, 2 * std::sin(80 * 0.017453292f)},
               {560, 2 * std::sin(80 * 0.017453292f)}, {NAN, 0}, {INFINITY, 0}, {1e30f, -1}};
  for (const auto& c : cases) {
    TrackPoint p{};
    p.secondAngle = c.angle;
    const float drop = rs3::hangerDrop(p);
    if (c.drop < 0) {
      // A huge angle still folds (no endless turning), into 0..2.
      EXPECT_GE(drop, 0.0f);
      EXPECT_LE(drop, 2.0f);
    } else {
      EXPECT_NEAR(drop, c.drop, 1e-5) << c.angle;
    }
  }
}

TEST_F(Rs3Pieces, SideTubesHangByTheDropOfEachPoint) {
  const struct {
    float angle, drop;
  } cases[] = {{0, 0}, {90, 1.4142135f}, {180, 2}, {200, 2 * std::sin(80 * 0.017453292f)}};
  for (const auto& c : cases) {
    hung(1, 100, c.angle);
    run(places().drawRailsHigh, 1);
    // m = 5, s = 20: samples at 20, 40, 60, 80, 100 -> points 20, 40, 60, 80, 99.
    const std::vector<Primitive> strips = sideTubeStrips(drawn(), 5);
    ASSERT_EQ(strips.size(), 10u) << c.angle;
    const float zs[5] = {20, 40, 60, 80, 99};
    for (int i = 0; i < 10; ++i) {
      const float x = i < 5 ? -3.375f : 3.375f;  // the -x tube first
      ASSERT_EQ(strips[i].vertices.size(), 12u);
      // Vertex pairs j = 0, 4, 3, 2, 1, 0; ring point 0 lies 0.2 above the tube's axis.
      expectNear(at(strips[i].vertices[0]), {x, 0.2f - c.drop, i % 5 == 0 ? 0 : zs[i % 5 - 1]}, "previous ring");
      expectNear(at(strips[i].vertices[1]), {x, 0.2f - c.drop, zs[i % 5]}, "current ring");
      const float t = 72 * 0.017453292f;  // ring point 4 at 360 - 4 * 72 degrees
      expectNear(at(strips[i].vertices[3]), {x + 0.2f * std::sin(t), 0.2f * std::cos(t) - c.drop, zs[i % 5]},
                 "j = 4");
    }
  }
}

TEST_F(Rs3Pieces, SideTubeShadesAndSampleCounts) {
  // In a tunnel the ramp's shades differ: shade 1 and 3 half, 2 a quarter, 4 full.
  hung(1, 100).tunnelId = 2;
  run(places().drawRailsHigh, 1);
  const std::vector<Primitive> strips = sideTubeStrips(drawn(), 5);
  ASSERT_EQ(strips.size(), 10u);
  // Colour entry 1's red (0.2) as ramp bytes: half at points 20 and 80, a
  // quarter at 40 and 60, full at 99.
  const int expected[5] = {engine::rampByte(0.1f), engine::rampByte(0.05f), engine::rampByte(0.05f),
                           engine::rampByte(0.1f), engine::rampByte(0.2f)};
  const std::vector<std::vector<int>> bytes = railtest::byteColours();
  // Each strip gives 12 colours, (previous, current) per pair; the side tubes' 10 strips come last.
  ASSERT_GE(bytes.size(), 120u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bytes[bytes.size() - 120 + 12 * i + 1][0], expected[i]) << i;

  // Count 50: 50 mod 20 is 10, not above 10, so two samples a side.
  hung(1, 50);
  run(places().drawRailsHigh, 1);
  const std::vector<Primitive> tubes = sideTubeStrips(drawn(), 2);
  ASSERT_EQ(tubes.size(), 4u);
  EXPECT_NEAR(at(tubes[0].vertices[1]).z, 25, 1e-3);
  EXPECT_NEAR(at(tubes[1].vertices[1]).z, 49, 1e-3);
  EXPECT_NEAR(at(tubes[2].vertices[1]).x, 3.375, 1e-3);

  // The medium list: four sides every 40 points.
  hung(1, 100);
  run(places().drawRailsMedium, 1);
  const std::vector<Primitive> medium = sideTubeStrips(drawn(), 2);  // 100 / 40: m = 2, s = 50
  ASSERT_EQ(medium.size(), 4u);
  EXPECT_EQ(medium[0].vertices.size(), 10u);
  EXPECT_NEAR(at(medium[0].vertices[1]).z, 50, 1e-3);

  // The low list follows the track-detail option: 160 gives no tube on 70 points, 80 one a side.
  hung(1, 70);
  scene.options.trackDetail = 0;
  run(places().drawRailsLow, 1);
  EXPECT_TRUE(structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP).empty());
  scene.options.trackDetail = 1;
  run(places().drawRailsLow, 1);
  const std::vector<Primitive> low = structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP);
  ASSERT_GE(low.size(), 2u);
  EXPECT_EQ(low.back().vertices.size(), 8u);  // three sides
  EXPECT_NEAR(at(low.back().vertices[1]).z, 69, 1e-3);
}

// ---- hanger structure -----------------------------------------------------------

TEST_F(Rs3Pieces, TiesWithHangersDroppedAlongTheBankedUp) {
  scene.options.supportDetail = 0;  // no plates
  // 200 points: m = 2, s = 100: ties at 100 and 199.
  hung(1, 200, 180, 90);
  run(places().structure[0].high, 1);
  const std::vector<PlacedModel> ties = placed(kTie), hangers = placed(kHanger);
  ASSERT_EQ(ties.size(), 2u);
  ASSERT_EQ(hangers.size(), 2u);
  expectNear(ties[0].origin, {0, 0, 100}, "tie");
  expectNear(ties[1].origin, {0, 0, 199}, "last tie");
  // 2 below along up turned by a bank of 90 degrees: 2 toward +x.
  expectNear(hangers[0].origin, {2, 0, 100}, "hanger");
  EXPECT_TRUE(placed(kPlate).empty());

  hung(1, 200, 0);
  run(places().structure[0].high, 1);
  expectNear(placed(kHanger)[0].origin, placed(kTie)[0].origin, "second angle 0");
  // The spine tube of five sides, radius 1, 3.5 below: ring points at 0, 72,
  // 144 ... degrees from the top.
  expectBounds(structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP), -0.9511, 0.9511, -4.3090, -2.5, "spine tube");

  // The medium spine: the same ties without hangers.
  run(places().structure[0].medium, 1);
  EXPECT_EQ(placed(kTieLow).size(), 2u);
  EXPECT_TRUE(placed(kHanger).empty());
  expectBounds(structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP), -0.9511, 0.9511, -4.3090, -2.5,
               "medium spine tube");
}

TEST_F(Rs3Pieces, PlateRhythmRunsAcrossSegments) {
  scene.options.supportDetail = 1;
  hung(1, 200);
  hung(2, 400, 0, 0, 199);
  scene.track.highPlateCount = 0;
  // Segment 1: plate samples at 0, 100, 199 (counter 1 .. 3); segment 2 at
  // 0, 80, 160, 240, 320, 399: the fourth is the seventh of the run.
  run(places().structure[0].high, 1);
  EXPECT_TRUE(placed(kPlate).empty());
  EXPECT_EQ(scene.track.highPlateCount, 3);
  run(places().structure[0].high, 2);
  const std::vector<PlacedModel> plates = placed(kPlate);
  ASSERT_EQ(plates.size(), 1u);
  expectNear(plates[0].origin, {0, 0, 199 + 240}, "plate");
  EXPECT_EQ(scene.track.highPlateCount, 2);

  // A counter at 6 puts a plate on point 0; the medium counter is its own,
  // and support detail 1 gives the medium list no plates.
  scene.track.highPlateCount = 6;
  scene.track.mediumPlateCount = 6;
  run(places().structure[0].high, 1);
  ASSERT_FALSE(placed(kPlate).empty());
  expectNear(placed(kPlate)[0].origin, {0, 0, 0}, "plate at point 0");
  run(places().structure[0].medium, 1);
  EXPECT_TRUE(placed(kPlate).empty());
  EXPECT_EQ(scene.track.mediumPlateCount, 6);
  scene.options.supportDetail = 2;
  run(places().structure[0].medium, 1);
  EXPECT_EQ(placed(kPlate).size(), 1u);
}

TEST_F(Rs3Pieces, ShortAndEmptyRuns) {
  scene.options.supportDetail = 2;
  // No points: nothing drawn, nothing read before the first point, the counter kept.
  hung(1, 1);
  scene.track.highPlateCount = 6;
  begin(1);
  places().structure[0].high(scene.track, scene.points(1), 0);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.track.highPlateCount, 6);
  // 30 points: no tie sample, but the plate walk still visits point 0.
  hung(1, 30);
  run(places().structure[0].high, 1);
  EXPECT_TRUE(placed(kTie).empty());
  EXPECT_EQ(placed(kPlate).size(), 1u);
  // Every count from 41 up: n ties (the float walk), the last on the last point.
  for (int count = 41; count <= 1200; ++count) {
    hung(1, count);
    run(places().structure[0].medium, 1);
    const std::vector<PlacedModel> ties = placed(kTieLow);
    ASSERT_EQ(static_cast<int>(ties.size()), engine::sampleCount(count, 80)) << count;
    ASSERT_NEAR(ties.back().origin.z, count - 1, 1e-3) << count;
  }
}

TEST_F(Rs3Pieces, LowSpineTiesEvery160Points) {
  // 480 points: ties at 160, 320 and 479; the tube 3.5 below.
  hung(1, 480);
  run(places().structure[0].low, 1);
  const std::vector<PlacedModel> ties = placed(kTieLow);
  ASSERT_EQ(ties.size(), 3u);
  expectNear(ties[2].origin, {0, 0, 479}, "last tie");
  const std::vector<Primitive> tube = structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP);
  ASSERT_FALSE(tube.empty());
  EXPECT_NEAR(at(tube[0].vertices[0]).y, -2.5, 1e-3);  // ring point 0: 1 above the centre
}

// ---- column supports --------------------------------------------------------------

TEST_F(Rs3Pieces, ColumnSupportsLeaveTheSpineThreeAndAHalfBelow) {
  // The connector's frame at the stub's far end: the head 3.5 below the
  // track, stubs of 2 h + 2 down and up, 2 out sideways.
  expectConnectorEnds({{0, 0, {0.001f, -5.5f, 9.999f}, {0, -1, 0}},
                       {0, 1, {2, -3.5f, 10}, {1, 0, 0}},
                       {0, 2, {-2, -3.5f, 10}, {-1, 0, 0}},
                       {0, 3, {0.001f, -1.5f, 9.999f}, {0, 1, 0}},
                       // Banked 90: the head 3.5 out along +x, the tilt square on edge (h 0.5).
                       {90, 0, {3.501f, -3, 9.999f}, {0, -1, 0}},
                       {90, 4, {5.5f, 0, 10}, {1, 0, 0}},
                       {90, 5, {5.5f, 0, 10}, {1, 0, 0}},
                       // Upside down: the head 3.5 above the track.
                       {180, 3, {0.001f, 5.5f, 9.999f}, {0, 1, 0}},
                       {180, 1, {2, 3.5f, 10}, {1, 0, 0}}},
                      kConnector0);
  // Type 6 draws and places nothing.
  engine::SupportRecord support{};
  support.segment = 1;
  support.point = 10;
  support.supportType = 6;
  TrackPoint untouched{};
  untouched.position = {7, 7, 7};
  support.frame = &untouched;
  glrec::Recorder::instance().clearCalls();
  places().drawSupport(scene.track, support);
  EXPECT_TRUE(drawn().empty());
  places().placeSupport(scene.track, support);
  expectNear(untouched.position, {7, 7, 7}, "type 6");
}

// ---- walkway set ----------------------------------------------------------------

TEST_F(Rs3Pieces, WalkwayOnOneSideMeansBoth) {
  const struct {
    int type, sides;
    bool walkways;
  } cases[] = {{3, 0, true}, {3, 1, true}, {3, 2, true}, {3, 3, false}, {2, 0, false}, {7, 2, true}};
  for (const auto& c : cases) {
    hung(1, 200).type = static_cast<std::uint8_t>(c.type);
    scene.segment(1).walkwaySides = static_cast<std::uint8_t>(c.sides);
    places().beginSegment(scene.track, 1);
    EXPECT_EQ(scene.track.segmentFlags[engine::walkwayPlusX], c.walkways ? 1 : 0) << c.type << " " << c.sides;
    EXPECT_EQ(scene.track.segmentFlags[engine::walkwayMinusX], c.walkways ? 1 : 0) << c.type << " " << c.sides;
  }
}

TEST_F(Rs3Pieces, FlatDeckFromInnerToOuterEdgeBelowTheTrack) {
  hung(1, 320).type = 3;
  run(places().drawFlatWalkway, 1);
  std::vector<Primitive> strips;
  for (const Primitive& p : drawn())
    if (!p.vertices.empty()) strips.push_back(p);
  ASSERT_EQ(strips.size(), 6u);  // two decks, four fascia strips
  const float deckX[2] = {-4, 4};
  for (int side = 0; side < 2; ++side) {
    const Primitive& deck = strips[side];
    EXPECT_TRUE(deck.textured);
    ASSERT_EQ(deck.vertices.size(), 6u);  // point 0, then panels ending at 160 and 319
    expectNear(at(deck.vertices[0]), {deckX[side], -2, 0}, "inner");
    expectNear(at(deck.vertices[1]), {deckX[side] * 15 / 4, -2, 0}, "outer");
    EXPECT_EQ(deck.vertices[0].texCoord[1], 1.0);
    EXPECT_EQ(deck.vertices[1].texCoord[1], 0.0);
    EXPECT_EQ(deck.vertices[4].texCoord[0], 2.0);
    expectNear(at(deck.vertices[5]), {deckX[side] * 15 / 4, -2, 319}, "last outer");
  }
  const float fasciaX[4] = {-4, 4, -15, 15};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(strips[2 + i].textured);
    expectNear(at(strips[2 + i].vertices[0]), {fasciaX[i], -3, 0}, "fascia bottom");
    expectNear(at(strips[2 + i].vertices[1]), {fasciaX[i], -2, 0}, "fascia top");
  }
  // 80 points or fewer: no panel.
  hung(1, 80).type = 3;
  begin(1);
  places().drawFlatWalkway(scene.track, scene.points(1), 80);
  places().drawWalkwayEdges(scene.track, scene.points(1), 80);
  for (const Primitive& p : drawn()) EXPECT_TRUE(p.vertices.empty());
}

TEST_F(Rs3Pieces, EdgesAndStairsAtTheProfilesMeasures) {
  hung(1, 320).type = 3;
  run(places().drawWalkwayEdges, 1);
  const std::vector<Primitive> edges = drawn();
  ASSERT_EQ(edges.size(), 4u);
  expectNear(at(edges[0].vertices[0]), {-15, -2, 0}, "outer edge");
  expectNear(at(edges[0].vertices[1]), {-15.25f, -2, 0}, "outer edge");
  expectNear(at(edges[1].vertices[0]), {-3.75f, -2, 0}, "inner edge");

  // A steep segment: stairs with tops at -2 and riser bottoms at -2.25.
  std::vector<TrackPoint> points = railtest::straightPoints(320);
  for (TrackPoint& p : points) {
    p.forward = {0, 0.6f, 0.8f};
    p.position.y = 0.75f * p.position.z;
  }
  withPoints(1, points, 3);
  run(places().drawSteppedWalkway, 1);
  const std::vector<Primitive> stairs = structuretest::ofMode(drawn(), GL_TRIANGLES);
  ASSERT_EQ(stairs.size(), 2u);
  ASSERT_EQ(stairs[0].vertices.size(), 2u * 8 * 12);
  // The first riser: its bottom outer corner at x -15, 2.25 below the panel's start.
  expectNear(at(stairs[0].vertices[0]), {-15, -2.25f, 0}, "riser bottom");
  expectNear(at(stairs[0].vertices[1]), {-15, -2, 0}, "riser top");
  expectNear(at(stairs[0].vertices[2]), {-4, -2.25f, 0}, "riser inner");
}

TEST_F(Rs3Pieces, RailingAndHandrailsAtTheWideEdge) {
  hung(1, 320).type = 3;
  // The railing strip 5 high from 2.75 below the track at x -15 and +15.
  expectBounds(run(places().drawRailingStrip, 1), -15, 15, -2.75, 2.25, "railing");
  // Handrail posts and rails round x -15.125 and +15.125 from the anchors 2.5 below.
  expectHandrails(1, 15.125, -2.5);
}

// The walkway profiles of the styles that carry the set: each deck's shadow
// from its inner to its outer edge at its height on a flat panel, its stairs'
// from the stair edge, between the riser bottom and the tread.
TEST_F(Rs3Pieces, DeckShadowsOfEveryProfile) {
  struct Row {
    const char* style;
    const rs3::WalkwayProfile* profile;
    float xi, xo, h, xs, riser;
    bool flat, edges, stepped;
  };
  const Row rows[] = {
      {"rs3", &rs3::kRs3Walkway, 4, 15, -2, 4, -2.25f, true, true, true},
      {"rs7, rs10, rs11, rs19", &rs3::kStandardWalkway, 4, 7, -2, 4, -2.25f, true, true, true},
      {"rs8", &rs3::kRs8Walkway, 4, 7, -9, 4, -9.25f, true, true, true},
      {"rs16", &rs3::kRs16Walkway, 4, 7, -13, 4, -13.25f, false, true, false},
      {"rs12", &rs3::kRs12Walkway, 2.8f, 4.8f, -0.5f, 4, -0.75f, false, false, false},
      {"rs9", &rs3::kRs9Walkway, 4, 7, -1.4f, 4, -1.65f, false, false, false},
  };
  shadowsOnAFarWall();
  auto innermost = [](const std::vector<Primitive>& drawn) {
    double x = 1e9;
    for (const Primitive& p : drawn)
      for (const glrec::Vertex& v : p.vertices) x = std::fmin(x, std::fabs(v.object[0]));
    return x;
  };
  std::vector<TrackPoint> steep = railtest::straightPoints(320);
  for (TrackPoint& p : steep) p.forward = {0, 0.6f, 0.8f};
  for (const Row& r : rows) {
    engine::StylePlaces p{};
    rs3::bindWalkwaySet(p, *r.profile);
    EXPECT_EQ(static_cast<bool>(p.drawFlatWalkway), r.flat) << r.style;
    EXPECT_EQ(static_cast<bool>(p.drawWalkwayEdges), r.edges) << r.style;
    EXPECT_EQ(static_cast<bool>(p.drawSteppedWalkway), r.stepped) << r.style;
    ASSERT_TRUE(p.drawWalkwayDeckShadows) << r.style;

    hung(1, 320).type = 3;
    std::vector<Primitive> drawn = shadow(p.drawWalkwayDeckShadows, 1);
    expectBounds(drawn, -r.xo, r.xo, r.h, r.h, r.style);
    EXPECT_NEAR(innermost(drawn), r.xi, 1e-3) << r.style;

    withPoints(1, steep, 3);
    drawn = shadow(p.drawWalkwayDeckShadows, 1);
    EXPECT_NEAR(innermost(drawn), r.xs, 1e-3) << r.style;
    const styletest::Bounds b = styletest::bounds(drawn);
    EXPECT_NEAR(b.maxX, r.xo, 1e-3) << r.style;
    EXPECT_NEAR(b.minY, r.riser, 1e-3) << r.style;
    EXPECT_NEAR(b.maxY, r.h, 1e-3) << r.style;
  }
}

// ---- trackside set --------------------------------------------------------------

TEST_F(Rs3Pieces, DriveTyresOneMatrixPerWheelBase) {
  hung(1, 400);
  begin(1);
  scene.track.modelPhase = 0;
  scene.track.tyrePairCounts[1] = 9;
  places().drawDriveWheelsHigh(scene.track, scene.points(1), 400);
  // m = 5, s = 80: samples 0, 80, 160, 240, 320 (below 376); bases at phase 0.
  const std::vector<PlacedModel> bases = placed(kBase);
  ASSERT_EQ(bases.size(), 3u);
  ASSERT_NE(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 3);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeDrive);
  EXPECT_EQ(scene.track.tyreItemSizes[1], 1);
  const float zs[3] = {0, 160, 320};
  for (int i = 0; i < 3; ++i) {
    expectNear(bases[i].origin, {0, 0, zs[i]}, "wheel base");
    const engine::Matrix4& m = scene.track.tyreMatrices[1][i];
    expectNear({m[12], m[13], m[14]}, {0, -1.425f, zs[i] + 3}, "tyre");
  }
  EXPECT_EQ(scene.track.modelPhase, 1);

  // One sample at phase 1: no wheel base; the old array is freed and no count is left.
  hung(1, 100);
  begin(1);
  scene.track.modelPhase = 1;
  places().drawDriveWheelsHigh(scene.track, scene.points(1), 100);
  EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 0);
  EXPECT_EQ(scene.track.modelPhase, 1);  // set back, as before the pass
}

TEST_F(Rs3Pieces, BrakeRunsAndGrades) {
  // A run that starts on a 200-point segment: samples at 0 and 100; the first
  // gets no brake (phase -1), the second one; the next segment starts at phase 1.
  hung(1, 200);
  runGraded(places().drawBrakes, 1, 2, -1);
  ASSERT_EQ(placed(kBrakeHigh).size(), 1u);
  expectNear(placed(kBrakeHigh)[0].origin, {0, 0, 100}, "brake");
  EXPECT_EQ(scene.track.modelPhase, 1);

  // Two brakes in three samples: 400 points, phases 0, 1, 2, 0, 1.
  hung(1, 400);
  runGraded(places().drawBrakes, 1, 1);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{
                         {kBrakeMedium, 0}, {kBrakeMedium, 80}, {kBrakeMedium, 240}, {kBrakeMedium, 320}}));
  runGraded(places().drawBrakes, 1, 0);
  EXPECT_EQ(placed(kBrakeLow).size(), 4u);

  // A grade outside 0..2 draws no brake, the wheel bases still stand.
  for (const int grade : {3, -1}) {
    runGraded(places().drawBrakesAndWheelsHigh, 1, grade);
    EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kBase, 160}})) << grade;
    EXPECT_EQ(scene.track.tyrePairCounts[1], 1);
  }
  // The combined pieces: brake at phase 0, wheel base at phase 2.
  runGraded(places().drawBrakesAndWheelsHigh, 1, 2);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kBrakeHigh, 0}, {kBase, 160}, {kBrakeHigh, 320}}));
  runGraded(places().drawBrakesAndWheelsMedium, 1, 0);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kBrakeLow, 0}, {kBaseMedium, 160}, {kBrakeLow, 320}}));
  runGraded(places().drawBrakesAndWheelsLow, 1, 1);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kBrakeMedium, 0}, {kBaseLow, 160}, {kBrakeMedium, 320}}));
}

TEST_F(Rs3Pieces, MediumAndLowTyresAndLinearMotors) {
  hung(1, 400);
  const auto drive = [&](const SegmentPiece& piece) {
    begin(1);
    scene.track.modelPhase = 0;
    piece(scene.track, scene.points(1), 400);
    std::set<int> markers;
    for (const int m : this->markers()) markers.insert(m);
    return markers;
  };
  EXPECT_EQ(drive(places().drawDriveWheelsMedium), std::set<int>{kBaseMedium});
  // rs6's form: at every second sample of about 80 points.
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kBaseMedium, 0}, {kBaseMedium, 160}, {kBaseMedium, 320}}));
  EXPECT_EQ(drive(places().drawDriveWheelsLow), std::set<int>{kBaseLow});
  EXPECT_EQ(drive(places().drawLiftWheelsMedium), std::set<int>{kLiftMedium});
  EXPECT_EQ(drive(places().drawLiftWheelsLow), std::set<int>{kLiftLow});
  // rs1's linear motors at every second sample of about 40 points.
  runGraded(places().drawLinearMotors, 1, 2);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{
                         {kLimHigh, 0}, {kLimHigh, 80}, {kLimHigh, 160}, {kLimHigh, 240}, {kLimHigh, 320}}));
}

TEST_F(Rs3Pieces, LiftTyresArePairsOnRs1sBase) {
  // 200 points: samples at 0, 40, 80, 120, 160; a pair at every second.
  hung(1, 200);
  begin(1);
  scene.track.modelPhase = 0;
  places().drawLiftWheelsHigh(scene.track, scene.points(1), 200);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kLiftBase, 0}, {kLiftBase, 80}, {kLiftBase, 160}}));
  ASSERT_NE(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeLift);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 3);
  const float zs[3] = {0, 80, 160};
  for (int pair = 0; pair < 3; ++pair)
    for (int side = 0; side < 2; ++side) {
      const engine::Matrix4& m = scene.track.tyreMatrices[1][2 * pair + side];
      expectNear({m[12], m[13], m[14]}, {side == 0 ? -0.95f : 0.95f, 0.425f, zs[pair] + 1.55f}, "lift tyre");
    }
}

// The tyre offsets of the styles that carry the set, where the high drive
// tyres store their matrices.
TEST_F(Rs3Pieces, TyreOffsetOfEveryStyle) {
  struct Row {
    const char* style;
    const rs3::TracksideFiles* files;
    Vector3 offset;
  };
  const Row rows[] = {{"rs3", &rs3::kRs3Trackside, {0, -1.425f, 3}},   {"rs17", &rs3::kRs17Trackside, {0, -0.925f, 3}},
                      {"rs8", &rs3::kRs8Trackside, {0, 1.425f, 3}},    {"rs19", &rs3::kRs19Trackside, {0, 0.075f, 3}},
                      {"rs16", &rs3::kRs16Trackside, {0, 0.425f, 3}},  {"rs18", &rs3::kRs18Trackside, {0, -2.425f, 3}},
                      {"rs12", &rs3::kRs12Trackside, {0.75f, -0.6f, 1.5f}}};
  hung(1, 200);
  for (const Row& r : rows) {
    const rs3::TracksideSet set = rs3::tracksideSet(r.files->tyreOffset);
    begin(1);
    scene.track.modelPhase = 0;
    rs3::drawTyreRun(set.driveWheelsHigh, scene.track, scene.points(1), 200);
    ASSERT_NE(scene.track.tyreMatrices[1], nullptr) << r.style;
    const engine::Matrix4& m = scene.track.tyreMatrices[1][0];
    expectNear({m[12], m[13], m[14]}, r.offset, r.style);
  }
}

// ---- chain lift -----------------------------------------------------------------------

TEST_F(Rs3Pieces, TroughAroundTheChainOneBelow) {
  // Each strip's two edges (x, y): the engine's section at rs3's heights.
  expectTroughs({{0.45, -1.25, 0.45, -2.1},
                 {0.45, -1.25, 0.1, -1.25},
                 {0.1, -0.95, 0.1, -2.1},
                 {-0.45, -0.95, -0.45, -2.1},
                 {0.1, -0.95, -0.05, -0.95},
                 {-0.325, -0.95, -0.45, -0.95}},
                4, 1);
}

TEST_F(Rs3Pieces, LiftRunGetsMotorsAtItsStartAndItsEnd) {
  hung(1, 200).type = 6;
  hung(2, 200, 0, 0, 199).type = 6;
  hung(3, 60, 0, 0, 398);
  scene.track.liftRunOpen = 0;
  run(places().drawLiftMechanismHigh, 1);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kMotorStart, 80}}));
  // The end motor 40 points before the run's last point.
  run(places().drawLiftMechanismHigh, 2);
  EXPECT_EQ(along(), (std::vector<std::pair<int, int>>{{kMotorEnd, 199 + 160}}));
}

TEST_F(Rs3Pieces, ChainStripOneBelowTheTrack) {
  const std::vector<Primitive> strip = draw(places().drawChainStrip, 100);
  ASSERT_EQ(strip.size(), 1u);
  ASSERT_EQ(strip[0].vertices.size(), 6u);  // point 0, then samples at 50 and 99
  for (int k = 0; k < 3; ++k) {
    const glrec::Vertex& a = strip[0].vertices[2 * k];
    const glrec::Vertex& b = strip[0].vertices[2 * k + 1];
    EXPECT_FLOAT_EQ(a.object[0], 0.075f) << k;
    EXPECT_FLOAT_EQ(a.texCoord[0], 0.0f) << k;
    EXPECT_FLOAT_EQ(b.object[0], -0.425f) << k;
    EXPECT_FLOAT_EQ(b.texCoord[0], 1.0f) << k;
    EXPECT_FLOAT_EQ(a.object[1], -1.0f) << k;
    EXPECT_FLOAT_EQ(b.object[1], -1.0f) << k;
  }
}

// ---- tunnels, stairs and shadows -----------------------------------------------------

TEST_F(Rs3Pieces, OctagonOfRadiusNineteenAndABoxThirtyWide) {
  expectTunnelExtents({-19, 19, -19, 19}, {-15, 15, -6, 12});
  // The octagon's outer skin: the top, the +x side and the bottom ring points.
  const Primitive outer = tunnel(2)[0];
  ASSERT_EQ(outer.vertices.size(), 18u);
  expectNear(at(outer.vertices[0]), {0, 19, 0}, "top");
  expectNear(at(outer.vertices[4]), {19, 0, 0}, "+x");
  expectNear(at(outer.vertices[8]), {0, -19, 0}, "bottom");
}

TEST_F(Rs3Pieces, RailShadowsTwoApartAndTheSpineShadowBelow) {
  hung(1, 200);
  shadowsOnAFarWall();
  // Triangular tubes of radius 0.25 at x -2 and +2.
  expectBounds(shadow(places().drawRailShadows, 1), -2.2165, 2.2165, -0.125, 0.25, "rails");
  // A triangular tube of radius 1 centred 3.5 below: (0, -2.5), (+-0.866, -4).
  expectBounds(shadow(places().drawSpineShadow, 1), -0.8660, 0.8660, -4, -2.5, "spine");
  hung(1, 40);
  EXPECT_TRUE(shadow(places().drawSpineShadow, 1).empty());
}

TEST_F(Rs3Pieces, SpiralStairsFromTheWideDeck) {
  // The pole at x -14.875 on the right and 15.125 on the left, its top 3.125
  // below the track, the first tread 0.875 above that.
  expectStairPoles(-14.875f, 15.125f, -3.125f + 0.875f);
}

// ---- bogie trains ---------------------------------------------------------------

class Rs3Bogies : public Rs3Pieces {
 protected:
  Rs3Bogies() {
    // Back bogie: a triangle 1 high; front bogie: 2 high.
    writeBogie("rs3wab1", 1.0f);
    writeBogie("rs3waf1", 2.0f);
    scene.trackRecord->trainCount = 1;
    scene.trackRecord->carsPerTrain = 2;
    scene.options.detailDistance = 10;  // level 1 from 500, level 2 from 1500
    hung(1, 100, 0);
  }

  std::string modelPath(const char* name) const {
    return std::string(scene.host.dataFolder) + "Styles/Models/" + name + ".kzm";
  }
  void writeBogie(const char* name, float height) {
    const auto group = fixtures::triangleGroup(
        {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
    fixtures::writeFile(modelPath(name), fixtures::kzmBytes(32, {group}));
  }

  // The drawn bogies: (height of the model, origin in eye space).
  std::vector<std::pair<int, Vector3>> bogies() const {
    std::vector<std::pair<int, Vector3>> out;
    for (const Primitive& p : drawn()) {
      if (p.mode != GL_TRIANGLES || p.vertices.size() != 3) continue;
      auto eye = [&](int i) {
        const double* e = p.vertices[i].eye;
        return Vector3{static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2])};
      };
      const Vector3 rise = eye(2) - eye(0);
      out.push_back({static_cast<int>(std::lround(std::sqrt(engine::dotProduct(rise, rise)))), eye(0)});
    }
    return out;
  }

  void drawCar(int car, float distance = 10) {
    engine::CarRecord record{};
    record.segment = 1;
    record.point = 10;
    record.car = car;
    record.distance = distance;
    record.pathFlag = 0;
    glrec::Recorder::instance().clearCalls();
    places().renderWheels(scene.track, record);
  }
};

TEST_F(Rs3Bogies, FrontBogieDropsWithTheSecondAngle) {
  drawCar(0);
  EXPECT_TRUE(bogies().empty());  // no models before changeColors
  places().changeColors(scene.track);
  for (const auto& [angle, bank, front] :
       {std::tuple{0.0f, 0.0f, Vector3{0, 0, 10}}, std::tuple{180.0f, 0.0f, Vector3{0, -2, 10}},
        std::tuple{180.0f, 90.0f, Vector3{2, 0, 10}}}) {
    hung(1, 100, angle, bank);
    drawCar(0);
    const auto drawnBogies = bogies();
    ASSERT_EQ(drawnBogies.size(), 2u) << angle;
    EXPECT_EQ(drawnBogies[0].first, 1);
    expectNear(drawnBogies[0].second, {0, 0, 10}, "back bogie");
    EXPECT_EQ(drawnBogies[1].first, 2);
    expectNear(drawnBogies[1].second, front, "front bogie");
  }
  // The last car of its train has only its back bogie.
  drawCar(1);
  EXPECT_EQ(bogies().size(), 1u);
  // A car count the core got wrong: every car counts as a last car.
  scene.trackRecord->carsPerTrain = INT_MIN;
  drawCar(0);
  EXPECT_EQ(bogies().size(), 1u);
}

TEST_F(Rs3Bogies, EachDetailLevelDrawsItsOwnPair) {
  places().changeColors(scene.track);
  // The low models of car 0 made 3 and 4 high, to tell them from the high ones.
  writeBogie("low-back", 3.0f);
  writeBogie("low-front", 4.0f);
  engine::Model** slots = scene.track.wheelAssemblies[0];
  slots[20]->loadModel(modelPath("low-back").c_str());
  slots[60]->loadModel(modelPath("low-front").c_str());
  const struct {
    float distance;
    std::vector<int> heights;
  } levels[] = {{10, {1, 2}}, {1000, {3, 4}}, {2000, {}}};
  for (const auto& l : levels) {
    scene.track.pathFlag = 5;
    drawCar(0, l.distance);
    std::vector<int> heights;
    for (const auto& b : bogies()) heights.push_back(b.first);
    EXPECT_EQ(heights, l.heights) << l.distance;
    // Level 2 draws nothing and leaves the path flag alone.
    EXPECT_EQ(scene.track.pathFlag, l.heights.empty() ? 5 : 0) << l.distance;
  }
}

TEST_F(Rs3Bogies, ChangeColorsFillsFourSlotsPerCarWithinTheTable) {
  for (const auto& [trains, cars] : {std::pair{11, 1}, std::pair{1, 21}, std::pair{-1, 1}, std::pair{1, -2}}) {
    scene.trackRecord->trainCount = trains;
    scene.trackRecord->carsPerTrain = cars;
    places().changeColors(scene.track);
    for (engine::Model* model : scene.track.wheelAssemblies[0]) EXPECT_EQ(model, nullptr);
  }
  scene.trackRecord->trainCount = 1;
  scene.trackRecord->carsPerTrain = 2;
  scene.trackRecord->trains[0][1].color[0] = 0.5f;
  places().changeColors(scene.track);
  engine::Model** slots = scene.track.wheelAssemblies[0];
  for (const int c : {0, 1})
    for (const int offset : {0, 20, 40, 60}) EXPECT_NE(slots[c + offset], nullptr) << c + offset;
  EXPECT_EQ(slots[2], nullptr);
  EXPECT_EQ(scene.track.wheelAssemblies[1][0], nullptr);
  // A second call only recolours.
  engine::Model* first = slots[0];
  places().changeColors(scene.track);
  EXPECT_EQ(slots[0], first);
}

// The track object's clean-up: the special lists 0, 1, 2, 5, 6, 7, 13, 12, 10
// and 14, the extra list, each segment's high, medium, low and chain lists,
// then each car's back high, back low, front high and front low bogie.
TEST_F(Rs3Bogies, CleanUpReleasesListsThenBogiesInOrder) {
  engine::TrackObject* track = places().createTrack();
  ASSERT_NE(track, nullptr);
  track->setUpTrack(&scene.ride);
  places().changeColors(*track);
  auto newList = [] {
    const GLuint name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    glEndList();
    return static_cast<engine::ListName>(name);
  };
  std::vector<GLuint> expected;
  for (const int slot : {0, 1, 2, 5, 6, 7, 13, 12, 10, 14}) {
    track->specialLists[slot] = newList();
    expected.push_back(static_cast<GLuint>(track->specialLists[slot]));
  }
  track->extraList = newList();
  expected.push_back(static_cast<GLuint>(track->extraList));
  for (const int s : {1, 2}) {
    for (engine::ListName* list : {&track->highLists[s], &track->mediumLists[s], &track->lowLists[s],
                                   &track->chainLists[s]}) {
      *list = newList();
      expected.push_back(static_cast<GLuint>(*list));
    }
  }
  for (const int car : {0, 1})
    for (const int offset : {0, 20, 40, 60}) {
      const engine::Model* bogie = track->wheelAssemblies[0][car + offset];
      ASSERT_NE(bogie, nullptr);
      ASSERT_NE(bogie->opaqueList, engine::kNoList);
      expected.push_back(static_cast<GLuint>(bogie->opaqueList));
    }
  const std::set<GLuint> ours(expected.begin(), expected.end());
  glrec::Recorder::instance().clearCalls();
  delete track;
  std::vector<GLuint> deleted;
  for (const glrec::Call* c : glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glDeleteLists)) {
    const GLuint name = static_cast<GLuint>(c->intArg(0));
    if (ours.count(name) != 0) deleted.push_back(name);
  }
  EXPECT_EQ(deleted, expected);
}

}  // namespace
