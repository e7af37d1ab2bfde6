// rs3's family pieces drawn on a test ride: the side-tube rails and their
// hanger drop, the hanger structure and tie spine with their plate rhythm,
// the walkway set with its profiles, the trackside set's tyre matrices, and
// the bogie trains.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/model.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include <tuple>
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs3/places.h"
#include "tests/fixtures/fixtures.h"

namespace {

using engine::ModelRole;
using engine::TrackPoint;
using engine::Vector3;
using glrec::Primitive;
using structuretest::PlacedModel;

enum Marker : int { kTie, kHanger, kTieLow, kPlate, kBrakeLow, kBrakeMedium, kBrakeHigh, kBase, kBaseMedium, kBaseLow };

std::vector<ModelRole> markedRoles() {
  return {ModelRole::SpineTie,  ModelRole::None,        ModelRole::SpineTieLow,    ModelRole::SpinePlate,
          ModelRole::BrakeLow,  ModelRole::BrakeMedium, ModelRole::BrakeHigh,      ModelRole::DriveWheelBase,
          ModelRole::DriveWheelMedium, ModelRole::DriveWheelLow};
}

std::vector<ModelRole> rolesWithHanger() {
  std::vector<ModelRole> roles = markedRoles();
  roles[kHanger] = rs3::kHanger;
  return roles;
}

class Rs3Pieces : public ::testing::Test {
 protected:
  Rs3Pieces() : models_(scene, rolesWithHanger()) {
    railtest::testStyle().places = rs3::places();
    scene.trackRecord->stationIndex = 400;
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
    scene.setSegmentCount(10);
  }

  // Segment `index` of `count` straight points from z = zFrom with this
  // second angle and bank on every point.
  engine::SegmentRecord& segment(int index, int count, float secondAngle = 0, float bank = 0, float zFrom = 0) {
    std::vector<TrackPoint> points = railtest::straightPoints(count, bank != 0 ? 0 : -1, bank);
    for (TrackPoint& p : points) {
      p.secondAngle = secondAngle;
      p.position.z += zFrom;
    }
    engine::SegmentRecord& record = scene.setSegment(index, std::move(points));
    for (int c = 0; c < 6; ++c) {
      record.colors[c][0] = 0.1f * static_cast<float>(c + 1);
      record.colors[c][1] = 0.5f;
      record.colors[c][2] = 0.25f;
    }
    return record;
  }

  void begin(int s) {
    scene.track.currentSegment = s;
    rs3::beginSegment(scene.track, s);
    glrec::Recorder::instance().clearCalls();
  }

  std::vector<Primitive> drawn() const { return railtest::drawnPrimitives(); }
  std::vector<PlacedModel> placed() const { return models_.models(drawn()); }
  std::vector<PlacedModel> placed(int marker) const {
    std::vector<PlacedModel> out;
    for (const PlacedModel& m : placed())
      if (m.marker == marker) out.push_back(m);
    return out;
  }

  railtest::RailsScene scene;
  structuretest::MarkedModels models_;
};

Vector3 at(const glrec::Vertex& v) { return structuretest::at(v); }

void expectNear(const Vector3& got, const Vector3& want, const std::string& what, double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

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
  for (const float angle : {0.0f, 90.0f, 180.0f, 200.0f}) {
    segment(1, 100, angle);
    begin(1);
    rs3::drawSideTubeRails(rs3::kSideTubeRailsHigh, scene.track, scene.points(1), 100);
    // m = 5, s = 20: samples at 20, 40, 60, 80, 100 -> points 20, 40, 60, 80, 99.
    const std::vector<Primitive> strips = sideTubeStrips(drawn(), 5);
    ASSERT_EQ(strips.size(), 10u) << angle;
    const float drop = rs3::hangerDrop(scene.points(1)[0]);
    const float zs[5] = {20, 40, 60, 80, 99};
    for (int i = 0; i < 10; ++i) {
      const float x = i < 5 ? -3.375f : 3.375f;  // the -x tube first
      ASSERT_EQ(strips[i].vertices.size(), 12u);
      // Vertex pairs j = 0, 4, 3, 2, 1, 0; ring point 0 lies 0.2 above the tube's axis.
      expectNear(at(strips[i].vertices[0]), {x, 0.2f - drop, i % 5 == 0 ? 0 : zs[i % 5 - 1]}, "previous ring");
      expectNear(at(strips[i].vertices[1]), {x, 0.2f - drop, zs[i % 5]}, "current ring");
      const float t = 72 * 0.017453292f;  // ring point 4 at 360 - 4 * 72 degrees
      expectNear(at(strips[i].vertices[3]), {x + 0.2f * std::sin(t), 0.2f * std::cos(t) - drop, zs[i % 5]}, "j = 4");
    }
  }
}

TEST_F(Rs3Pieces, SideTubeShadesAndSampleCounts) {
  // In a tunnel the ramp's shades differ: shade 1 and 3 half, 2 a quarter, 4 full.
  segment(1, 100).tunnelId = 2;
  begin(1);
  rs3::drawSideTubeRails(rs3::kSideTubeRailsHigh, scene.track, scene.points(1), 100);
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
  segment(1, 50);
  begin(1);
  rs3::drawSideTubeRails(rs3::kSideTubeRailsHigh, scene.track, scene.points(1), 50);
  const std::vector<Primitive> all = structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP);
  const std::vector<Primitive> tubes = sideTubeStrips(drawn(), 2);
  ASSERT_EQ(tubes.size(), 4u);
  EXPECT_NEAR(at(tubes[0].vertices[1]).z, 25, 1e-3);
  EXPECT_NEAR(at(tubes[1].vertices[1]).z, 49, 1e-3);
  EXPECT_NEAR(at(tubes[2].vertices[1]).x, 3.375, 1e-3);

  // The low list follows the track-detail option: 160 gives no tube on 70 points, 80 one a side.
  segment(1, 70);
  scene.options.trackDetail = 0;
  begin(1);
  rs3::drawSideTubeRails(rs3::kSideTubeRailsLow, scene.track, scene.points(1), 70);
  EXPECT_TRUE(structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP).empty());
  scene.options.trackDetail = 1;
  begin(1);
  rs3::drawSideTubeRails(rs3::kSideTubeRailsLow, scene.track, scene.points(1), 70);
  const std::vector<Primitive> low = structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP);
  ASSERT_GE(low.size(), 2u);
  EXPECT_EQ(low.back().vertices.size(), 8u);  // three sides
  EXPECT_NEAR(at(low.back().vertices[1]).z, 69, 1e-3);
}

// ---- hanger structure -----------------------------------------------------------

TEST_F(Rs3Pieces, TiesWithHangersDroppedAlongTheBankedUp) {
  scene.options.supportDetail = 0;  // no plates
  // 200 points: m = 2, s = 100: ties at 100 and 199.
  segment(1, 200, 180, 90);
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 200);
  const std::vector<PlacedModel> ties = placed(kTie), hangers = placed(kHanger);
  ASSERT_EQ(ties.size(), 2u);
  ASSERT_EQ(hangers.size(), 2u);
  expectNear(ties[0].origin, {0, 0, 100}, "tie");
  expectNear(ties[1].origin, {0, 0, 199}, "last tie");
  // 2 below along up turned by a bank of 90 degrees: 2 toward +x.
  expectNear(hangers[0].origin, {2, 0, 100}, "hanger");
  EXPECT_TRUE(placed(kPlate).empty());

  segment(1, 200, 0);
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 200);
  expectNear(placed(kHanger)[0].origin, placed(kTie)[0].origin, "second angle 0");

  // The medium spine: the same ties without hangers.
  begin(1);
  rs3::drawTieSpineStructureMedium(rs3::kTieSpineMedium, scene.track, scene.points(1), 200);
  EXPECT_EQ(placed(kTieLow).size(), 2u);
  EXPECT_TRUE(placed(kHanger).empty());
}

TEST_F(Rs3Pieces, PlateRhythmRunsAcrossSegments) {
  scene.options.supportDetail = 1;
  segment(1, 200);
  segment(2, 400, 0, 0, 199);
  scene.track.highPlateCount = 0;
  // Segment 1: plate samples at 0, 100, 199 (counter 1 .. 3); segment 2 at
  // 0, 80, 160, 240, 320, 399: the fourth is the seventh of the run.
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 200);
  EXPECT_TRUE(placed(kPlate).empty());
  EXPECT_EQ(scene.track.highPlateCount, 3);
  begin(2);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(2), 400);
  const std::vector<PlacedModel> plates = placed(kPlate);
  ASSERT_EQ(plates.size(), 1u);
  expectNear(plates[0].origin, {0, 0, 199 + 240}, "plate");
  EXPECT_EQ(scene.track.highPlateCount, 2);

  // A counter at 6 puts a plate on point 0; the medium counter is its own,
  // and support detail 1 gives the medium list no plates.
  scene.track.highPlateCount = 6;
  scene.track.mediumPlateCount = 6;
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 200);
  ASSERT_FALSE(placed(kPlate).empty());
  expectNear(placed(kPlate)[0].origin, {0, 0, 0}, "plate at point 0");
  begin(1);
  rs3::drawTieSpineStructureMedium(rs3::kTieSpineMedium, scene.track, scene.points(1), 200);
  EXPECT_TRUE(placed(kPlate).empty());
  EXPECT_EQ(scene.track.mediumPlateCount, 6);
  scene.options.supportDetail = 2;
  begin(1);
  rs3::drawTieSpineStructureMedium(rs3::kTieSpineMedium, scene.track, scene.points(1), 200);
  EXPECT_EQ(placed(kPlate).size(), 1u);
}

TEST_F(Rs3Pieces, ShortAndEmptyRuns) {
  scene.options.supportDetail = 2;
  // No points: nothing drawn, nothing read before the first point, the counter kept.
  segment(1, 1);
  scene.track.highPlateCount = 6;
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 0);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.track.highPlateCount, 6);
  // 30 points: no tie sample, but the plate walk still visits point 0.
  segment(1, 30);
  begin(1);
  rs3::drawHangerStructureHigh(rs3::kHangerStructureHigh, scene.track, scene.points(1), 30);
  EXPECT_TRUE(placed(kTie).empty());
  EXPECT_EQ(placed(kPlate).size(), 1u);
  // Every count from 41 up: n ties (the float walk), the last on the last point.
  for (int count = 41; count <= 1200; ++count) {
    segment(1, count);
    begin(1);
    rs3::drawTieSpineStructureMedium(rs3::kTieSpineMedium, scene.track, scene.points(1), count);
    const std::vector<PlacedModel> ties = placed(kTieLow);
    ASSERT_EQ(static_cast<int>(ties.size()), engine::sampleCount(count, 80)) << count;
    ASSERT_NEAR(ties.back().origin.z, count - 1, 1e-3) << count;
  }
}

TEST_F(Rs3Pieces, LowSpineTiesEvery160Points) {
  // 480 points: ties at 160, 320 and 479; the tube 3.5 below.
  segment(1, 480);
  begin(1);
  rs3::places().structure[0].low(scene.track, scene.points(1), 480);
  const std::vector<PlacedModel> ties = placed(kTieLow);
  ASSERT_EQ(ties.size(), 3u);
  expectNear(ties[2].origin, {0, 0, 479}, "last tie");
  const std::vector<Primitive> tube = structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP);
  ASSERT_FALSE(tube.empty());
  EXPECT_NEAR(at(tube[0].vertices[0]).y, -2.5, 1e-3);  // ring point 0: 1 above the centre
}

TEST_F(Rs3Pieces, ColumnSupportsHangFromTheSpine) {
  segment(1, 100);
  engine::TrackPoint frame{};
  engine::SupportRecord support{};
  support.segment = 1;
  support.point = 10;
  support.connectorType = 1;
  support.frame = &frame;
  // Type 0 on level track: stub end 3.5 + 2 below, then 1.2 down.
  support.supportType = 0;
  rs3::places().placeSupport(scene.track, support);
  expectNear(frame.position, {0, -6.7f, 10}, "type 0");
  // Type 5 is placed as type 4; type 6 places nothing.
  engine::TrackPoint asFour{};
  support.supportType = 4;
  support.frame = &asFour;
  rs3::places().placeSupport(scene.track, support);
  engine::TrackPoint asFive{};
  support.supportType = 5;
  support.frame = &asFive;
  rs3::places().placeSupport(scene.track, support);
  expectNear(asFive.position, asFour.position, "type 5");
  engine::TrackPoint untouched{};
  untouched.position = {7, 7, 7};
  support.supportType = 6;
  support.frame = &untouched;
  rs3::places().placeSupport(scene.track, support);
  expectNear(untouched.position, {7, 7, 7}, "type 6");
}

// ---- walkway set ----------------------------------------------------------------

TEST_F(Rs3Pieces, WalkwayOnOneSideMeansBoth) {
  const struct {
    int type, sides;
    bool walkways;
  } cases[] = {{3, 0, true}, {3, 1, true}, {3, 2, true}, {3, 3, false}, {2, 0, false}, {7, 2, true}};
  for (const auto& c : cases) {
    engine::SegmentRecord& record = segment(1, 200);
    record.type = static_cast<std::uint8_t>(c.type);
    record.walkwaySides = static_cast<std::uint8_t>(c.sides);
    begin(1);
    EXPECT_EQ(scene.track.segmentFlags[engine::walkwayPlusX], c.walkways ? 1 : 0) << c.type << " " << c.sides;
    EXPECT_EQ(scene.track.segmentFlags[engine::walkwayMinusX], c.walkways ? 1 : 0) << c.type << " " << c.sides;
  }
}

TEST_F(Rs3Pieces, FlatDeckFromInnerToOuterEdgeBelowTheTrack) {
  segment(1, 320).type = 3;
  begin(1);
  rs3::drawFlatWalkway(rs3::kRs3Walkway, scene.track, scene.points(1), 320);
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
  segment(1, 80).type = 3;
  begin(1);
  rs3::drawFlatWalkway(rs3::kRs3Walkway, scene.track, scene.points(1), 80);
  rs3::drawWalkwayEdges(rs3::kRs3Walkway, scene.track, scene.points(1), 80);
  for (const Primitive& p : drawn()) EXPECT_TRUE(p.vertices.empty());
}

TEST_F(Rs3Pieces, EdgesAndStairsAtTheProfilesMeasures) {
  segment(1, 320).type = 3;
  begin(1);
  rs3::drawWalkwayEdges(rs3::kRs3Walkway, scene.track, scene.points(1), 320);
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
  engine::SegmentRecord& steep = scene.setSegment(1, points);
  steep.type = 3;
  begin(1);
  rs3::drawSteppedWalkway(rs3::kRs3Walkway, scene.track, scene.points(1), 320);
  const std::vector<Primitive> stairs = structuretest::ofMode(drawn(), GL_TRIANGLES);
  ASSERT_EQ(stairs.size(), 2u);
  ASSERT_EQ(stairs[0].vertices.size(), 2u * 8 * 12);
  // The first riser: its bottom outer corner at x -15, 2.25 below the panel's start.
  expectNear(at(stairs[0].vertices[0]), {-15, -2.25f, 0}, "riser bottom");
  expectNear(at(stairs[0].vertices[1]), {-15, -2, 0}, "riser top");
  expectNear(at(stairs[0].vertices[2]), {-4, -2.25f, 0}, "riser inner");
}

TEST_F(Rs3Pieces, DeckShadowStairsStartAtTheStairEdge) {
  // rs12's profile: the flat deck's shadow from 2.8 out, the stairs' from 4.
  for (const bool steepPanel : {false, true}) {
    std::vector<TrackPoint> points = railtest::straightPoints(320);
    if (steepPanel)
      for (TrackPoint& p : points) p.forward = {0, 0.6f, 0.8f};
    engine::SegmentRecord& record = scene.setSegment(1, points);
    record.type = 3;
    begin(1);
    rs3::drawWalkwayDeckShadows(rs3::kRs12Walkway, scene.track, scene.points(1), 320);
    float innermost = 100;
    for (const Primitive& p : structuretest::ofMode(drawn(), GL_POLYGON))
      for (const glrec::Vertex& v : p.vertices) innermost = std::min(innermost, std::fabs(at(v).x));
    EXPECT_NEAR(innermost, steepPanel ? 4.0f : 2.8f, 1e-3) << steepPanel;
  }
}

TEST(Rs3WalkwayProfiles, TheTableOfEveryStyle) {
  struct Row {
    const rs3::WalkwayProfile* profile;
    float xi, xo, h, xs, tread, riser;
    int pieces;
  };
  const int all = rs3::kAllWalkwayPieces;
  const Row rows[] = {
      {&rs3::kRs3Walkway, 4, 15, -2, 4, -2, -2.25f, all},
      {&rs3::kStandardWalkway, 4, 7, -2, 4, -2, -2.25f, all},
      {&rs3::kRs8Walkway, 4, 7, -9, 4, -9, -9.25f, all},
      {&rs3::kRs16Walkway, 4, 7, -13, 4, -13, -13.25f, rs3::kDeckEdges | rs3::kDeckShadows},
      {&rs3::kRs12Walkway, 2.8f, 4.8f, -0.5f, 4, -0.5f, -0.75f, rs3::kDeckShadows},
      {&rs3::kRs9Walkway, 4, 7, -1.4f, 4, -1.4f, -1.65f, rs3::kDeckShadows},
  };
  for (const Row& r : rows) {
    const rs3::WalkwayProfile& p = *r.profile;
    EXPECT_EQ(p.innerX, r.xi);
    EXPECT_EQ(p.outerX, r.xo);
    EXPECT_EQ(p.height, r.h);
    EXPECT_EQ(p.stairInnerX, r.xs);
    EXPECT_EQ(p.tread, r.tread);
    EXPECT_EQ(p.riserBottom, r.riser);
    EXPECT_EQ(p.pieces, r.pieces);
    // A style binds only the pieces it carries.
    engine::StylePlaces places{};
    rs3::bindWalkwaySet(places, p);
    EXPECT_EQ(static_cast<bool>(places.drawFlatWalkway), (r.pieces & rs3::kFlatDeck) != 0);
    EXPECT_EQ(static_cast<bool>(places.drawSteppedWalkway), (r.pieces & rs3::kSteppedDeck) != 0);
    EXPECT_EQ(places.drawWalkwayDeckShadows, engine::bind<rs3::drawWalkwayDeckShadows>(p));
  }
}

// ---- trackside set --------------------------------------------------------------

TEST_F(Rs3Pieces, DriveTyresOneMatrixPerWheelBase) {
  segment(1, 400);
  begin(1);
  scene.track.modelPhase = 0;
  scene.track.tyrePairCounts[1] = 9;
  rs3::drawTyreRun(rs3::kRs3TracksideSet.driveWheelsHigh, scene.track, scene.points(1), 400);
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
  segment(1, 100);
  begin(1);
  scene.track.modelPhase = 1;
  rs3::drawTyreRun(rs3::kRs3TracksideSet.driveWheelsHigh, scene.track, scene.points(1), 100);
  EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 0);
  EXPECT_EQ(scene.track.modelPhase, 1);  // set back, as before the pass
}

TEST_F(Rs3Pieces, BrakeRunsAndGrades) {
  // A run that starts on a 200-point segment: samples at 0 and 100; the first
  // gets no brake (phase -1), the second one; the next segment starts at phase 1.
  segment(1, 200);
  begin(1);
  scene.track.modelPhase = -1;
  engine::drawTrackside(rs3::kRs3TracksideSet.brakes, scene.track, scene.points(1), 200, 2);
  ASSERT_EQ(placed(kBrakeHigh).size(), 1u);
  expectNear(placed(kBrakeHigh)[0].origin, {0, 0, 100}, "brake");
  EXPECT_EQ(scene.track.modelPhase, 1);

  // Two brakes in three samples: 400 points, phases 0, 1, 2, 0, 1.
  segment(1, 400);
  begin(1);
  scene.track.modelPhase = 0;
  engine::drawTrackside(rs3::kRs3TracksideSet.brakes, scene.track, scene.points(1), 400, 1);
  EXPECT_EQ(placed(kBrakeMedium).size(), 4u);

  // A grade outside 0..2 draws no brake, the wheel bases still stand.
  for (const int grade : {3, -1}) {
    begin(1);
    scene.track.modelPhase = 0;
    rs3::drawGradedTyreRun(rs3::kRs3TracksideSet.brakesAndWheelsHigh, scene.track, scene.points(1), 400, grade);
    const std::vector<PlacedModel> models = placed();
    ASSERT_EQ(models.size(), 1u) << grade;
    EXPECT_EQ(models[0].marker, kBase);
    expectNear(models[0].origin, {0, 0, 160}, "base at phase 2");
    EXPECT_EQ(scene.track.tyrePairCounts[1], 1);
  }
  // The combined medium piece: brake at phase 0, medium base at phase 2.
  begin(1);
  scene.track.modelPhase = 0;
  engine::drawTrackside(rs3::kRs3TracksideSet.brakesAndWheelsMedium, scene.track, scene.points(1), 400, 0);
  EXPECT_EQ(placed(kBrakeLow).size(), 2u);
  EXPECT_EQ(placed(kBaseMedium).size(), 1u);
}

TEST(Rs3TracksideFiles, OffsetsAndModelsPerStyle) {
  EXPECT_EQ(rs3::kRs3Trackside.tyreOffset.y, -1.425f);
  EXPECT_EQ(rs3::kRs8Trackside.tyreOffset.y, 1.425f);
  EXPECT_EQ(rs3::kRs17Trackside.tyreOffset.y, -0.925f);
  EXPECT_EQ(rs3::kRs19Trackside.tyreOffset.y, 0.075f);
  EXPECT_EQ(rs3::kRs16Trackside.tyreOffset.y, 0.425f);
  EXPECT_STREQ(rs3::kRs16Trackside.wheelBaseHigh, "rs15awhb");
  EXPECT_EQ(rs3::kRs18Trackside.tyreOffset.y, -2.425f);
  EXPECT_EQ(rs3::kRs12Trackside.tyreOffset.x, 0.75f);
  EXPECT_EQ(rs3::kRs12Trackside.tyreOffset.z, 1.5f);
  EXPECT_STREQ(rs3::kRs12Trackside.brakes[0], "rs12brkl");
  const rs3::TracksideSet set = rs3::tracksideSet(rs3::kRs8Trackside.tyreOffset);
  EXPECT_EQ(set.driveWheelsHigh.tyres.offsets[0].y, 1.425f);
  EXPECT_EQ(set.brakesAndWheelsHigh.tyres.phase, 2);
  EXPECT_EQ(set.brakes.lastPhase, 2);
  EXPECT_EQ(set.brakesAndWheelsLow.spacing, 80);
}

// ---- bogie trains ---------------------------------------------------------------

class Rs3Bogies : public Rs3Pieces {
 protected:
  Rs3Bogies() {
    const std::string models = std::string(scene.host.dataFolder) + "Styles/Models/";
    // Back bogie: a triangle 1 high; front bogie: 2 high.
    for (const auto& [name, height] : {std::pair{"rs3wab1", 1.0f}, std::pair{"rs3waf1", 2.0f}}) {
      const auto group = fixtures::triangleGroup(
          {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
      fixtures::writeFile(models + name + ".kzm", fixtures::kzmBytes(32, {group}));
    }
    scene.trackRecord->trainCount = 1;
    scene.trackRecord->carsPerTrain = 2;
    segment(1, 100, 0);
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
    rs3::renderWheels(rs3::kBogieSlots, scene.track, record);
  }
};

TEST_F(Rs3Bogies, FrontBogieDropsWithTheSecondAngle) {
  drawCar(0);
  EXPECT_TRUE(bogies().empty());  // no models before changeColors
  rs3::changeColors(rs3::kBogieFiles, scene.track);
  for (const auto& [angle, bank, front] :
       {std::tuple{0.0f, 0.0f, Vector3{0, 0, 10}}, std::tuple{180.0f, 0.0f, Vector3{0, -2, 10}},
        std::tuple{180.0f, 90.0f, Vector3{2, 0, 10}}}) {
    segment(1, 100, angle, bank);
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
  scene.trackRecord->carsPerTrain = 2;
  // Level 2: nothing, and the path flag is not taken.
  scene.track.pathFlag = 5;
  drawCar(0, 1e6f);
  EXPECT_TRUE(bogies().empty());
  EXPECT_EQ(scene.track.pathFlag, 5);
}

TEST_F(Rs3Bogies, ChangeColorsFillsFourSlotsPerCarWithinTheTable) {
  for (const auto& [trains, cars] : {std::pair{11, 1}, std::pair{1, 21}, std::pair{-1, 1}, std::pair{1, -2}}) {
    scene.trackRecord->trainCount = trains;
    scene.trackRecord->carsPerTrain = cars;
    rs3::changeColors(rs3::kBogieFiles, scene.track);
    for (engine::Model* model : scene.track.wheelAssemblies[0]) EXPECT_EQ(model, nullptr);
  }
  scene.trackRecord->trainCount = 1;
  scene.trackRecord->carsPerTrain = 2;
  scene.trackRecord->trains[0][1].color[0] = 0.5f;
  rs3::changeColors(rs3::kBogieFiles, scene.track);
  engine::Model** slots = scene.track.wheelAssemblies[0];
  for (const int c : {0, 1})
    for (const int offset : {0, 20, 40, 60}) EXPECT_NE(slots[c + offset], nullptr) << c + offset;
  EXPECT_EQ(slots[2], nullptr);
  EXPECT_EQ(scene.track.wheelAssemblies[1][0], nullptr);
  // A second call only recolours.
  engine::Model* first = slots[0];
  rs3::changeColors(rs3::kBogieFiles, scene.track);
  EXPECT_EQ(slots[0], first);
}

TEST(Rs3TrackObject, CleanUpReleasesEveryBogie) {
  glrec::Recorder::instance().reset();
  rs3::BogieTrack* track = static_cast<rs3::BogieTrack*>(rs3::newBogieTrack());
  ASSERT_NE(track, nullptr);
  for (const int offset : {0, 20, 40, 60}) track->wheelAssemblies[9][19 + offset] = new engine::Model();
  track->cleanUpBogieTrack();
  for (const int offset : {0, 20, 40, 60}) EXPECT_EQ(track->wheelAssemblies[9][19 + offset], nullptr);
  delete track;
}

}  // namespace
