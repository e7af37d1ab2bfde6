// rs12's and rs9's pieces drawn on a test ride: the wooden rails' faces,
// rings and grain across segments, the tie rows, the plank walkways with
// their bank rules, the fittings' walkway types, the frame supports and
// rs12's brakes and road wheels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources/model.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include "engine/track/support_dispatch.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs12/places.h"
#include "styles/rs9/places.h"

namespace {

using engine::ModelRole;
using engine::TrackPoint;
using engine::Vector3;
using glrec::Primitive;
using structuretest::PlacedModel;

enum Marker : int { kTie12, kTie12Low, kTie9, kBrakeLow, kBrakeMedium, kBrakeHigh, kBase, kRoad };

std::vector<ModelRole> markedRoles() {
  return {rs12::kTieHigh,       rs12::kTieLow,         rs9::kTieHigh,
          ModelRole::BrakeLow,  ModelRole::BrakeMedium, ModelRole::BrakeHigh,
          ModelRole::DriveWheelBase, ModelRole::RoadWheel};
}

Vector3 at(const glrec::Vertex& v) { return structuretest::at(v); }

void expectNear(const Vector3& got, const Vector3& want, const std::string& what, double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

class WoodenPieces : public ::testing::Test {
 protected:
  WoodenPieces() : models_(scene, markedRoles()) {
    railtest::testStyle().places = rs12::places();
    scene.trackRecord->stationIndex = 400;
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
    scene.setSegmentCount(10);
  }

  engine::SegmentRecord& segment(int index, int count, float bank = 0, int type = 3) {
    engine::SegmentRecord& record = scene.setSegment(index, railtest::straightPoints(count, bank != 0 ? 0 : -1, bank));
    record.type = static_cast<std::uint8_t>(type);
    for (int c = 0; c < 6; ++c) {
      record.colors[c][0] = 0.1f * static_cast<float>(c + 1);
      record.colors[c][1] = 0.5f;
      record.colors[c][2] = 0.25f;
    }
    return record;
  }

  void begin(int s) {
    scene.track.currentSegment = s;
    rs12::beginSegment(scene.track, s);
    glrec::Recorder::instance().clearCalls();
  }

  std::vector<Primitive> drawn() const { return railtest::drawnPrimitives(); }
  std::vector<Primitive> strips() const { return structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP); }
  std::vector<PlacedModel> placed(int marker) const {
    std::vector<PlacedModel> out;
    for (const PlacedModel& m : models_.models(drawn()))
      if (m.marker == marker) out.push_back(m);
    return out;
  }
  std::vector<float> placedZ(int marker) const {
    std::vector<float> zs;
    for (const PlacedModel& m : placed(marker)) zs.push_back(m.origin.z);
    return zs;
  }

  railtest::RailsScene scene;
  structuretest::MarkedModels models_;
};

// ---- wooden rails ------------------------------------------------------------

TEST_F(WoodenPieces, WoodRailFacesOfBothRails) {
  segment(1, 100);
  scene.track.woodRails = rs12::kWoodRailStart;
  begin(1);
  rs12::drawWoodRails(rs12::kWoodRailsHigh, scene.track, scene.points(1), 100);
  const std::vector<Primitive> faces = strips();
  // Five pieces a rail (rings at 0, 20, 40, 60, 80, 99), six faces each.
  ASSERT_EQ(faces.size(), 60u);
  for (const Primitive& f : faces) ASSERT_EQ(f.vertices.size(), 4u);
  const float px[6] = {-2.333f, -2.333f, -1.333f, -1.333f, -1.5f, -1.5f};
  const float py[6] = {-0.5f, 0.667f, 0.667f, 0.333f, 0.333f, -0.5f};
  const int from[6] = {0, 1, 2, 3, 4, 5};
  const int to[6] = {1, 2, 3, 4, 5, 0};
  const float nx[6] = {-1, 0, 1, 0, 1, 0};
  const float ny[6] = {0, 1, 0, -1, 0, -1};
  const float u[6][2] = {{1, 0.76f}, {0.225f, 0.025f}, {0.335f, 0.41f}, {0.575f, 0.65f}, {1, 0.85f}, {0, 0}};
  for (int face = 0; face < 6; ++face) {
    const std::string what = "face " + std::to_string(face);
    // The -x rail's first piece: previous ring (z 0), current ring (z 20).
    const Primitive& minus = faces[face];
    expectNear(at(minus.vertices[0]), {px[from[face]], py[from[face]], 0}, what + " -x previous");
    expectNear(at(minus.vertices[1]), {px[from[face]], py[from[face]], 20}, what + " -x current");
    expectNear(at(minus.vertices[2]), {px[to[face]], py[to[face]], 0}, what);
    expectNear(at(minus.vertices[3]), {px[to[face]], py[to[face]], 20}, what);
    EXPECT_NEAR(minus.vertices[0].normal[0], nx[face], 1e-5) << what;
    EXPECT_NEAR(minus.vertices[0].normal[1], ny[face], 1e-5) << what;
    EXPECT_NEAR(minus.vertices[0].texCoord[0], u[face][0], 1e-6) << what;
    EXPECT_NEAR(minus.vertices[2].texCoord[0], u[face][1], 1e-6) << what;
    EXPECT_NEAR(minus.vertices[0].texCoord[1], 0.25, 1e-6) << what;
    EXPECT_NEAR(minus.vertices[1].texCoord[1], 0.0, 1e-6) << what;
    EXPECT_TRUE(minus.textured);
    // The +x rail mirrored, current ring first.
    const Primitive& plus = faces[30 + face];
    expectNear(at(plus.vertices[0]), {-px[from[face]], py[from[face]], 20}, what + " +x current");
    expectNear(at(plus.vertices[1]), {-px[from[face]], py[from[face]], 0}, what + " +x previous");
    expectNear(at(plus.vertices[3]), {-px[to[face]], py[to[face]], 0}, what);
    EXPECT_NEAR(plus.vertices[0].normal[0], -nx[face], 1e-5) << what;
    EXPECT_NEAR(plus.vertices[0].normal[1], ny[face], 1e-5) << what;
  }
  const float ends[5] = {20, 40, 60, 80, 99};
  for (int piece = 0; piece < 5; ++piece) EXPECT_NEAR(at(faces[piece * 6].vertices[1]).z, ends[piece], 1e-3);
}

TEST_F(WoodenPieces, WoodRailRingsBySpacing) {
  struct Case {
    const rs12::WoodRails* block;
    int count;
    std::vector<float> ends;
  };
  const Case cases[] = {
      {&rs12::kWoodRailsMedium, 100, {50, 99}},
      {&rs12::kWoodRailsLow, 100, {99}},
      {&rs12::kWoodRailsHigh, 95, {19, 38, 57, 94, 94, 94}},  // step 19: the last three clamp to 94
      {&rs12::kWoodRailsHigh, 10, {}},
      {&rs12::kWoodRailsMedium, 20, {}},
      {&rs12::kWoodRailsLow, 40, {}},
  };
  for (const Case& c : cases) {
    segment(1, c.count);
    begin(1);
    rs12::drawWoodRails(*c.block, scene.track, scene.points(1), c.count);
    const std::vector<Primitive> faces = strips();
    ASSERT_EQ(faces.size(), c.ends.size() * 12) << c.count;
    for (std::size_t piece = 0; piece < c.ends.size(); ++piece) {
      EXPECT_NEAR(at(faces[piece * 6].vertices[1]).z, c.ends[piece], 1e-3) << c.count;
    }
    if (c.block != &rs12::kWoodRailsHigh && !faces.empty()) {
      EXPECT_EQ(faces[0].vertices[0].texCoord[1], 1.0);  // the whole texture height per piece
      EXPECT_EQ(faces[0].vertices[1].texCoord[1], 0.0);
    }
    // Texturing stays on with the wood texture bound, pieces or not.
    EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glEnable), 2u) << c.count;
  }
}

TEST_F(WoodenPieces, WoodRailShadesInATunnel) {
  segment(1, 100).tunnelId = 2;
  begin(1);
  rs12::drawWoodRails(rs12::kWoodRailsHigh, scene.track, scene.points(1), 100);
  // White in a tunnel: shades 1, 1/2, 1/4, 1/2, 1 as bytes.
  const int shade[5] = {engine::rampByte(1), engine::rampByte(0.5f), engine::rampByte(0.25f), engine::rampByte(0.5f),
                        engine::rampByte(1)};
  const std::vector<std::vector<int>> colours = railtest::byteColours();
  ASSERT_EQ(colours.size(), 240u);
  // The -x rail's first face of each piece: previous ring, current ring.
  const int previous[5] = {0, 1, 2, 2, 3};
  const int current[5] = {1, 2, 2, 3, 4};
  for (int piece = 0; piece < 5; ++piece) {
    EXPECT_EQ(colours[piece * 24][0], shade[previous[piece]]) << piece;
    EXPECT_EQ(colours[piece * 24 + 1][0], shade[current[piece]]) << piece;
  }
}

TEST_F(WoodenPieces, WoodGrainRunsOnAcrossSegments) {
  scene.track.woodRails = rs12::kWoodRailStart;
  std::vector<double> minus, plus;
  for (int s = 1; s <= 13; ++s) {
    const int index = s % 8 + 1;
    segment(index, 30);  // one piece per list
    begin(index);
    rs12::drawWoodRails(rs12::kWoodRailsHigh, scene.track, scene.points(index), 30);
    const std::vector<Primitive> faces = strips();
    ASSERT_EQ(faces.size(), 12u);
    minus.push_back(faces[0].vertices[1].texCoord[1]);  // the current ring's v
    plus.push_back(faces[6].vertices[0].texCoord[1]);
    EXPECT_NEAR(faces[0].vertices[0].texCoord[1], minus.back() + 0.25, 1e-6);
  }
  const std::vector<double> minusExpected = {0, 0.25, 0.5, 0, 0.25, 0.5, 0, 0.25, 0.5, 0, 0.25, 0.5, 0.75};
  const std::vector<double> plusExpected = {0, 0.25, 0.5, 0, 0.25, 0.5, 0.75, 0, 0.25, 0.5, 0, 0.25, 0.5};
  EXPECT_EQ(minus, minusExpected);
  EXPECT_EQ(plus, plusExpected);
  EXPECT_EQ(scene.track.woodRails.minusXRepeat, 0);
  EXPECT_EQ(scene.track.woodRails.minusXOffset, 0.0f);
}

// ---- tie rows ------------------------------------------------------------------

TEST_F(WoodenPieces, TieRowsBySpacingAndTrackDetail) {
  struct Case {
    const rs12::TieRow* block;
    int marker;
    int count;
    int trackDetail;
    std::vector<float> zs;
  };
  const Case cases[] = {
      {&rs12::kTieRowHigh, kTie12, 100, 2, {20, 40, 60, 80, 99}},
      {&rs12::kTieRowHigh, kTie12, 100, 0, {50, 99}},
      {&rs12::kTieRowMedium, kTie12Low, 100, 2, {20, 40, 60, 80, 99}},
      {&rs12::kTieRowLow, kTie12Low, 100, 2, {99}},
      {&rs9::kTieRowHigh, kTie9, 100, 2, {99}},
      {&rs9::kTieRowHigh, kTie9, 200, 0, {100, 199}},
      {&rs9::kTieRowHigh, kTie9, 40, 0, {}},      // n = 0
      {&rs12::kTieRowHigh, kTie12, 95, 2, {19, 38, 57, 94, 94, 94}},
  };
  for (const Case& c : cases) {
    segment(1, c.count);
    scene.options.trackDetail = c.trackDetail;
    begin(1);
    rs12::drawTieRowStructure(*c.block, scene.track, scene.points(1), c.count);
    EXPECT_EQ(placedZ(c.marker), c.zs) << c.count << " detail " << c.trackDetail;
  }
}

TEST_F(WoodenPieces, TiesInTheTieColourShadedAlongATunnel) {
  segment(1, 100).tunnelId = 2;
  scene.options.trackDetail = 2;
  begin(1);
  rs12::drawTieRowStructure(rs12::kTieRowHigh, scene.track, scene.points(1), 100);
  const std::vector<PlacedModel> ties = placed(kTie12);
  ASSERT_EQ(ties.size(), 5u);
  // Colour entry 3's red 0.4: half at 20 (t < 30) and 80, a quarter in the middle, full at 99.
  const double red[5] = {0.2, 0.1, 0.1, 0.2, 0.4};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(ties[i].colour[0], red[i], 1e-5) << i;
}

// ---- plank walkways ------------------------------------------------------------

struct Pair {
  Vector3 a, b;
};

std::vector<Pair> pairs(const Primitive& strip) {
  std::vector<Pair> out;
  for (std::size_t i = 0; i + 1 < strip.vertices.size(); i += 2) out.push_back({at(strip.vertices[i]), at(strip.vertices[i + 1])});
  return out;
}

TEST_F(WoodenPieces, PlanksOnBothSidesOfATypeZeroSegment) {
  segment(1, 320, 0, 0).walkwaySides = 0;
  begin(1);
  EXPECT_EQ(scene.track.segmentFlags[engine::walkwayPlusX], 1);
  EXPECT_EQ(scene.track.segmentFlags[engine::walkwayMinusX], 1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
  const std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 2u);
  const float zs[3] = {0, 160, 319};
  const float xs[2][2] = {{-2.8f, -4.8f}, {4.8f, 2.8f}};
  for (int side = 0; side < 2; ++side) {
    const std::vector<Pair> p = pairs(sides[side]);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      expectNear(p[i].a, {xs[side][0], -0.5f, zs[i]}, "A");
      expectNear(p[i].b, {xs[side][1], -0.5f, zs[i]}, "B");
      EXPECT_EQ(sides[side].vertices[2 * i].texCoord[0], i);
      EXPECT_EQ(sides[side].vertices[2 * i].texCoord[1], 1.0);
      EXPECT_EQ(sides[side].vertices[2 * i + 1].texCoord[1], 0.0);
    }
    EXPECT_TRUE(sides[side].textured);
  }
  // Colour entry 5: shade 0 at the start, then the samples' shades (open air: all the same).
  EXPECT_NEAR(sides[0].vertices[0].color[0], 0.6, 1e-6);
}

TEST_F(WoodenPieces, NoPlanksAndNoStateWithoutWalkwaySides) {
  for (const auto& c : {std::pair<int, int>{3, 3}, {0, 3}, {1, 0}, {2, 0}}) {
    segment(1, 320, 0, c.first).walkwaySides = static_cast<std::uint8_t>(c.second);
    begin(1);
    rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
    EXPECT_TRUE(glrec::Recorder::instance().calls().empty()) << c.first << " " << c.second;
  }
  // Type 0 with one side.
  segment(1, 320, 0, 0).walkwaySides = 2;
  begin(1);
  EXPECT_EQ(scene.track.segmentFlags[engine::walkwayPlusX], 0);
  EXPECT_EQ(scene.track.segmentFlags[engine::walkwayMinusX], 1);
}

// The level pair computed the way the board's rule states it.
Pair expectedLevelPair(const TrackPoint& at, int side) {
  Vector3 right{1, 0, 0};
  engine::toWorldDirection(at, right, at.bank);
  const bool up = right.y > 0;
  auto probe = [&](float x) {
    Vector3 p{x, 0, 0};
    engine::toWorldPoint(at, p, at.position, at.bank);
    return p;
  };
  const Vector3 p = probe(up ? 6.5f : 4.5f);
  const Vector3 q = probe(up ? -4.5f : -8.5f);
  const Vector3 from = up ? p : q;
  const Vector3 to = up ? q : p;
  Vector3 d{to.x - from.x, 0, to.z - from.z};
  engine::normalizeVector(d);
  const float distances[2][2][2] = {{{10, 12}, {0, 15}}, {{12, 10}, {12, 10}}};
  const float da = distances[side][up ? 0 : 1][0];
  const float db = distances[side][up ? 0 : 1][1];
  return {{from.x + d.x * da, to.y, from.z + d.z * da}, {from.x + d.x * db, to.y, from.z + d.z * db}};
}

TEST_F(WoodenPieces, BankedPlanksLevelTheLowSideAndDropTheHighSide) {
  segment(1, 320, 30, 0).walkwaySides = 0;
  begin(1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
  const std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 2u);
  const std::vector<Pair> minus = pairs(sides[0]);
  ASSERT_EQ(minus.size(), 3u);
  const int points[3] = {0, 160, 319};
  for (int i = 0; i < 3; ++i) {
    const Pair want = expectedLevelPair(scene.points(1)[points[i]], 0);
    expectNear(minus[i].a, want.a, "level A " + std::to_string(i));
    expectNear(minus[i].b, want.b, "level B " + std::to_string(i));
    EXPECT_NEAR(minus[i].a.y, minus[i].b.y, 1e-5);  // a level board
  }
  // 2 units wide horizontally.
  EXPECT_NEAR(std::hypot(minus[1].a.x - minus[1].b.x, minus[1].a.z - minus[1].b.z), 2.0, 1e-4);
  EXPECT_TRUE(sides[1].vertices.empty());  // the raised side: a strip with no vertex
}

TEST_F(WoodenPieces, BankBoundaries) {
  // Bank exactly 20: point 0 stays plain (> 20 levels it), the samples level (>= 20).
  segment(1, 320, 20, 0).walkwaySides = 2;
  begin(1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
  std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 1u);
  std::vector<Pair> p = pairs(sides[0]);
  ASSERT_EQ(p.size(), 3u);
  Vector3 plainA{-2.8f, -0.5f, 0};
  engine::toWorldPoint(scene.points(1)[0], plainA, scene.points(1)[0].position, 20);
  expectNear(p[0].a, plainA, "point 0 plain at 20");
  expectNear(p[1].a, expectedLevelPair(scene.points(1)[160], 0).a, "sample levelled at 20");

  // Bank 20.5 at point 0: levelled there too.
  segment(1, 320, 20.5f, 0).walkwaySides = 2;
  begin(1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
  p = pairs(strips()[0]);
  expectNear(p[0].a, expectedLevelPair(scene.points(1)[0], 0).a, "point 0 levelled above 20");

  // Bank -20 on the -x side: every sample skipped.
  segment(1, 320, -20, 0).walkwaySides = 2;
  begin(1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 320);
  sides = strips();
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_TRUE(sides[0].vertices.empty());
}

TEST_F(WoodenPieces, ASkippedRunResumesTheStripWithThePreviousPlainPair) {
  std::vector<TrackPoint> points = railtest::straightPoints(480);
  for (int i = 100; i <= 200; ++i) points[i].bank = -25;
  engine::SegmentRecord& record = scene.setSegment(1, points);
  for (int c = 0; c < 6; ++c) record.colors[c][0] = 0.1f * static_cast<float>(c + 1);
  record.type = 0;
  record.walkwaySides = 2;
  record.tunnelId = 2;  // shades differ
  begin(1);
  rs12::drawPlankWalkway(rs12::kPlankWalkway, scene.track, scene.points(1), 480);
  const std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 1u);
  const std::vector<Pair> p = pairs(sides[0]);
  ASSERT_EQ(p.size(), 3u);  // 160 skipped; 160's plain pair re-emitted, then 320 and 479
  Vector3 skipped{-2.8f, -0.5f, 0};
  engine::toWorldPoint(scene.points(1)[160], skipped, scene.points(1)[160].position, -25);
  expectNear(p[0].a, skipped, "re-emitted pair");
  EXPECT_NEAR(p[1].a.z, 320, 1e-3);
  EXPECT_NEAR(p[2].a.z, 479, 1e-3);
  EXPECT_EQ(sides[0].vertices[0].texCoord[0], 1.0);  // u after one skipped sample
  EXPECT_EQ(sides[0].vertices[2].texCoord[0], 2.0);
  EXPECT_NEAR(sides[0].vertices[0].color[0], 0.6, 1e-6);   // shade 0 (full in a tunnel's start)
  EXPECT_NEAR(sides[0].vertices[2].color[0], 0.15, 1e-6);  // the middle, a quarter
}

TEST_F(WoodenPieces, Rs9PlankStripsIgnoreTheBank) {
  segment(1, 320, 30, 0).walkwaySides = 0;
  begin(1);
  rs12::drawPlankWalkway(rs9::kPlankStrips, scene.track, scene.points(1), 320);
  const std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 2u);
  for (int side = 0; side < 2; ++side) {
    const std::vector<Pair> p = pairs(sides[side]);
    ASSERT_EQ(p.size(), 3u);
    Vector3 a = side == 0 ? Vector3{-4, -1.4f, 0} : Vector3{7, -1.4f, 0};
    engine::toWorldPoint(scene.points(1)[160], a, scene.points(1)[160].position, 30);
    expectNear(p[1].a, a, "rs9 A");
  }
}

TEST_F(WoodenPieces, WalkwayTypesOfTheFittings) {
  for (const int type : {0, 3, 5, 8, 1}) {
    for (const bool nine : {false, true}) {
      segment(1, 320, 0, type).walkwaySides = 0;
      begin(1);
      const rs12::Fittings& fittings = nine ? rs9::kFittings : rs12::kFittings;
      railtest::testStyle().places = nine ? rs9::places() : rs12::places();
      rs12::drawFittingsHigh(fittings, scene.track, scene.points(1), 320);
      const bool walkway = type != 1 && !(nine && type == 5);
      EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glAlphaFunc), walkway ? 1u : 0u)
          << type << (nine ? " rs9" : " rs12");
    }
  }
}

// ---- frame supports ------------------------------------------------------------

TEST_F(WoodenPieces, FrameSupportsSnapWriteBackAndStayLevel) {
  segment(1, 160, 30);
  segment(2, 160, 30);
  scene.setSegmentCount(3);
  struct Case {
    int point;
    int segment, snapped;
  };
  const Case cases[] = {{35, 1, 80}, {150, 1, 159}, {0, 1, 80}, {80, 1, 80}, {170, 2, 10}};
  for (const Case& c : cases) {
    TrackPoint frame{};
    engine::SupportRecord support{};
    support.segment = 1;
    support.point = c.point;
    support.supportType = 2;
    support.frame = &frame;
    EXPECT_EQ(engine::placeSupport(scene.track, support), 0);
    EXPECT_EQ(support.segment, c.segment) << c.point;
    EXPECT_EQ(support.point, c.snapped) << c.point;
    const TrackPoint& at = scene.points(c.segment)[c.snapped];
    Vector3 want{0, -0.5f, 0};
    engine::toWorldPoint(at, want, at.position, at.bank);
    expectNear(frame.position, want, "attachment " + std::to_string(c.point));
    expectNear(frame.up, {0, 1, 0}, "level up");
    expectNear(frame.forward, {0, 0, 1}, "level forward");
    EXPECT_EQ(frame.bank, 0.0f);
  }
  // Empty and unknown types: nothing written, still 0.
  for (const int type : {-1, 6}) {
    TrackPoint frame{};
    frame.bank = 7;
    engine::SupportRecord support{};
    support.segment = 1;
    support.point = 35;
    support.supportType = type;
    support.frame = &frame;
    EXPECT_EQ(engine::placeSupport(scene.track, support), 0);
    EXPECT_EQ(support.point, 35);
    EXPECT_EQ(frame.bank, 7.0f);
  }
  // A sloped track still gives a level frame facing along it.
  std::vector<TrackPoint> sloped = railtest::straightPoints(160);
  for (TrackPoint& p : sloped) {
    p.forward = {0, 0.6f, 0.8f};
    p.up = {0, 0.8f, -0.6f};
  }
  scene.setSegment(1, sloped);
  TrackPoint frame{};
  engine::SupportRecord support{};
  support.segment = 1;
  support.point = 35;
  support.supportType = 0;
  support.frame = &frame;
  engine::placeSupport(scene.track, support);
  expectNear(frame.up, {0, 1, 0}, "sloped up");
  expectNear(frame.forward, {0, 0, 1}, "sloped forward");
  expectNear(frame.position, {0, -0.4f, 80 + 0.3f}, "0.5 along the sloped up axis");
}

TEST_F(WoodenPieces, Rs9TypesFourAndFiveKeepTheirRecord) {
  railtest::testStyle().places = rs9::places();
  segment(1, 160);
  for (const int type : {0, 4, 5}) {
    TrackPoint frame{};
    engine::SupportRecord support{};
    support.segment = 1;
    support.point = 35;
    support.supportType = type;
    support.frame = &frame;
    engine::placeSupport(scene.track, support);
    EXPECT_EQ(support.point, type == 0 ? 80 : 35) << type;
    expectNear(frame.position, {0, -1.45f, 80}, "1.45 below the snapped point");
  }
}

TEST_F(WoodenPieces, SupportsDrawNothing) {
  segment(1, 160);
  glrec::Recorder::instance().clearCalls();
  for (int type = -1; type <= 6; ++type) {
    engine::SupportRecord support{};
    support.segment = 1;
    support.point = 35;
    support.supportType = type;
    engine::drawSupport(scene.track, support);
  }
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

// ---- trackside pieces ------------------------------------------------------------

TEST_F(WoodenPieces, BrakesAtTwoStepsOfThreeInTheirOwnColours) {
  segment(1, 480, 0, 3);
  begin(1);
  scene.track.modelPhase = 0;
  engine::drawTrackside(rs12::kBrakes, scene.track, scene.points(1), 480, 2);
  const std::vector<PlacedModel> brakes = placed(kBrakeHigh);
  ASSERT_EQ(brakes.size(), 2u);
  EXPECT_NEAR(brakes[0].origin.z, 0, 1e-3);
  EXPECT_NEAR(brakes[1].origin.z, 160, 1e-3);
  EXPECT_EQ(scene.track.modelPhase, 0);  // three steps: 0, 1, 2 and round
  // The model's own colour, not the trackside colour (0.3, 0.5, 0.25).
  EXPECT_NE(brakes[0].colour[0], 0.3);

  scene.track.modelPhase = 0;
  glrec::Recorder::instance().clearCalls();
  engine::drawTrackside(rs12::kBrakes, scene.track, scene.points(1), 480, 0);
  EXPECT_EQ(placed(kBrakeLow).size(), 2u);

  // 24 points or fewer: nothing, phase kept.
  segment(1, 24);
  begin(1);
  scene.track.modelPhase = 1;
  engine::drawTrackside(rs12::kBrakes, scene.track, scene.points(1), 24, 2);
  EXPECT_TRUE(placed(kBrakeHigh).empty());
  EXPECT_EQ(scene.track.modelPhase, 1);
}

TEST_F(WoodenPieces, BrakesAndTyresHighWithoutAWheelBaseLeaveNoMatrices) {
  segment(1, 200, 0, 3);
  begin(1);
  scene.track.tyreMatrices[1] = static_cast<engine::Matrix4*>(std::malloc(sizeof(engine::Matrix4)));
  scene.track.tyrePairCounts[1] = 1;
  scene.track.modelPhase = 0;
  engine::drawTrackside(rs12::kBrakesAndWheelsHigh, scene.track, scene.points(1), 200, 2);
  EXPECT_EQ(placed(kBrakeHigh).size(), 1u);
  EXPECT_TRUE(placed(kBase).empty());
  EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);

  // 400 points: steps at 0, 80, 160, 240, 320 give a wheel base at phase 2
  // with a single tyre 0.75 across, 0.6 down and 1.5 ahead.
  segment(1, 400, 0, 3);
  begin(1);
  scene.track.modelPhase = 0;
  engine::drawTrackside(rs12::kBrakesAndWheelsHigh, scene.track, scene.points(1), 400, 2);
  ASSERT_EQ(placed(kBase).size(), 1u);
  EXPECT_NEAR(placed(kBase)[0].origin.z, 160, 1e-3);
  ASSERT_NE(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 1);
  EXPECT_EQ(scene.track.tyreModes[1], engine::kTyreModeDrive);
  const engine::Matrix4& m = scene.track.tyreMatrices[1][0];
  EXPECT_NEAR(m[12], 0.75, 1e-4);
  EXPECT_NEAR(m[13], -0.6, 1e-4);
  EXPECT_NEAR(m[14], 161.5, 1e-3);
}

// ---- road wheels ------------------------------------------------------------------

TEST_F(WoodenPieces, TwoRoadWheelsOnceTheCarIsSetUp) {
  segment(1, 100);
  scene.host.frameTime = 0.5;
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 50;
  car.car = 1;
  car.speed = 2;
  car.pathFlag = 1;
  glrec::Recorder::instance().clearCalls();
  rs12::renderWheels(rs12::kRoadWheels, scene.track, car);
  EXPECT_TRUE(drawn().empty());  // no models yet: nothing, but the path flag is kept
  EXPECT_EQ(scene.track.pathFlag, 1);

  scene.track.wheelAssemblies[0][1] = new engine::Model();  // released by the track object
  rs12::renderWheels(rs12::kRoadWheels, scene.track, car);
  std::vector<Vector3> wheels;
  for (const Primitive& p : structuretest::ofMode(drawn(), GL_TRIANGLES)) {
    wheels.push_back({static_cast<float>(p.vertices[0].eye[0]), static_cast<float>(p.vertices[0].eye[1]),
                      static_cast<float>(p.vertices[0].eye[2])});
  }
  ASSERT_EQ(wheels.size(), 2u);
  expectNear(wheels[0], {1.85f, 1.075f, 50}, "first road wheel");
  expectNear(wheels[1], {-1.85f, 1.075f, 50}, "second road wheel");
  EXPECT_NEAR(scene.track.wheelAngles[0][1][0], 0.5 * 2 * 180 * 0.7957982, 1e-3);
  EXPECT_EQ(scene.track.wheelAngles[0][1][1], 0.0f);

  // Detail level 2: nothing drawn, the angle kept.
  scene.options.detailDistance = 1;
  car.distance = 1000;
  glrec::Recorder::instance().clearCalls();
  const float angle = scene.track.wheelAngles[0][1][0];
  rs12::renderWheels(rs12::kRoadWheels, scene.track, car);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.track.wheelAngles[0][1][0], angle);
}

}  // namespace
