// rs12's and rs9's own pieces drawn through each style's places on a test
// ride: the wooden rails' faces, rings and grain across segments, the tie
// rows of each list, the plank walkways with their bank rules, the fittings'
// walkway types, the frame supports, the trackside models and the car wheels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources/model.h"
#include "engine/track/segment_setup.h"
#include "engine/track/support_dispatch.h"
#include "styles/rs12/places.h"
#include "styles/rs9/places.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::StylePlaces;
using engine::TrackPoint;
using engine::Vector3;
using glrec::Primitive;
using structuretest::PlacedModel;
using styletest::at;
using styletest::expectNear;

enum Marker : int {
  kTie12High,
  kTie12Low,
  kTie9High,
  kTie9Medium,
  kTie9Low,
  kBrakeLow,
  kBrakeMedium,
  kBrakeHigh,
  kBase,
  kDriveMedium,
  kDriveLow,
  kRoad,
  kUpstop,
  kGuide,
  kDriveTyre
};

std::vector<ModelRole> markedRoles() {
  return {rs12::kTieHigh,           rs12::kTieLow,          rs9::kTieHigh,
          rs9::kTieMedium,          rs9::kTieLow,           ModelRole::BrakeLow,
          ModelRole::BrakeMedium,   ModelRole::BrakeHigh,   ModelRole::DriveWheelBase,
          ModelRole::DriveWheelMedium, ModelRole::DriveWheelLow, ModelRole::RoadWheel,
          ModelRole::UpstopWheel,   ModelRole::GuideWheel,  ModelRole::DriveTyre};
}

class WoodenPieces : public styletest::StyleScene {
 protected:
  WoodenPieces() : StyleScene(rs12::places(), markedRoles(), rs12::beginSegment) { scene.setSegmentCount(10); }

  static void use(StylePlaces (*places)()) { railtest::testStyle().places = places(); }
  static const StylePlaces& places() { return railtest::testStyle().places; }

  // Segment `index` of `count` straight points banked by `bank` throughout.
  engine::SegmentRecord& banked(int index, int count, float bank, int type = 0) {
    return segment(index, count, type, 0.0f, 0, bank);
  }

  // Runs a piece of the current places over segment s.
  std::vector<Primitive> run(const engine::SegmentPiece& piece, int s) {
    begin(s);
    piece(scene.track, scene.points(s), scene.count(s));
    return drawn();
  }

  std::vector<Primitive> strips() const { return structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP); }
  std::vector<PlacedModel> placed(int marker) const {
    std::vector<PlacedModel> out;
    for (const PlacedModel& m : placedModels())
      if (m.marker == marker) out.push_back(m);
    return out;
  }
  // Where the models of one marker stand along the track (points are whole).
  std::vector<int> placedZ(int marker) const {
    std::vector<int> zs;
    for (const PlacedModel& m : placed(marker)) zs.push_back(static_cast<int>(std::lround(m.origin.z)));
    return zs;
  }
};

// ---- wooden rails ------------------------------------------------------------

TEST_F(WoodenPieces, WoodRailFacesOfBothRails) {
  segment(1, 100);
  const std::vector<Primitive> all = run(places().drawRailsHigh, 1);
  const std::vector<Primitive> faces = structuretest::ofMode(all, GL_TRIANGLE_STRIP);
  // Five pieces a rail (rings at 0, 20, 40, 60, 80, 99), six faces each.
  ASSERT_EQ(faces.size(), 60u);
  ASSERT_EQ(faces.size(), all.size());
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

TEST_F(WoodenPieces, WoodRailRingsBySpacingOfEachList) {
  struct Case {
    const char* list;
    const engine::SegmentPiece StylePlaces::*piece;
    int count;
    std::vector<float> ends;
  };
  const Case cases[] = {
      {"medium", &StylePlaces::drawRailsMedium, 100, {50, 99}},
      {"low", &StylePlaces::drawRailsLow, 100, {99}},
      {"high", &StylePlaces::drawRailsHigh, 95, {19, 38, 57, 94, 94, 94}},  // step 19: the last three clamp to 94
      {"high", &StylePlaces::drawRailsHigh, 10, {}},
      {"medium", &StylePlaces::drawRailsMedium, 20, {}},
      {"low", &StylePlaces::drawRailsLow, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.count));
    segment(1, c.count);
    run(places().*c.piece, 1);
    const std::vector<Primitive> faces = strips();
    ASSERT_EQ(faces.size(), c.ends.size() * 12);
    for (std::size_t piece = 0; piece < c.ends.size(); ++piece) {
      EXPECT_NEAR(at(faces[piece * 6].vertices[1]).z, c.ends[piece], 1e-3);
    }
    if (c.piece != &StylePlaces::drawRailsHigh && !faces.empty()) {
      EXPECT_EQ(faces[0].vertices[0].texCoord[1], 1.0);  // the whole texture height per piece
      EXPECT_EQ(faces[0].vertices[1].texCoord[1], 0.0);
    }
    // Texturing stays on with the wood texture bound, pieces or not.
    EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glEnable), 2u);
  }
}

TEST_F(WoodenPieces, WoodRailShadesInATunnel) {
  segment(1, 100).tunnelId = 2;
  run(places().drawRailsHigh, 1);
  // White in a tunnel: shades 1, 1/2, 1/4, 1/2, 1 as signed bytes.
  const int shade[5] = {127, 63, 31, 63, 127};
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

// The rebuild starts the grain afresh, whatever it was: the -x rail runs
// three short runs of three pieces, then a long one of four; the +x rail
// starts with its last short run.
TEST_F(WoodenPieces, WoodGrainStartsAtTheRebuildAndRunsOnAcrossSegments) {
  scene.setSegmentCount(1);  // a rebuild that compiles no high list
  scene.track.woodRails = engine::WoodRailState{0.5f, 0.5f, 3, 3};
  places().rebuild(scene.track);
  scene.setSegmentCount(10);
  std::vector<double> minus, plus;
  for (int s = 1; s <= 13; ++s) {
    const int index = s % 8 + 1;
    segment(index, 30);  // one piece per list
    run(places().drawRailsHigh, index);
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
}

// ---- tie rows ------------------------------------------------------------------

TEST_F(WoodenPieces, TieRowsOfEachListBySpacingAndTrackDetail) {
  struct Case {
    const char* style;
    StylePlaces (*places)();
    const engine::SegmentPiece engine::StructurePieces::*list;
    int marker;
    int count;
    int trackDetail;
    std::vector<int> zs;
  };
  using engine::StructurePieces;
  const Case cases[] = {
      {"rs12 high", rs12::places, &StructurePieces::high, kTie12High, 100, 2, {20, 40, 60, 80, 99}},
      {"rs12 high", rs12::places, &StructurePieces::high, kTie12High, 100, 0, {50, 99}},
      {"rs12 high", rs12::places, &StructurePieces::high, kTie12High, 95, 2, {19, 38, 57, 94, 94, 94}},
      {"rs12 medium", rs12::places, &StructurePieces::medium, kTie12Low, 100, 2, {20, 40, 60, 80, 99}},
      {"rs12 medium", rs12::places, &StructurePieces::medium, kTie12Low, 100, 1, {50, 99}},
      {"rs12 low", rs12::places, &StructurePieces::low, kTie12Low, 100, 2, {99}},
      {"rs12 low", rs12::places, &StructurePieces::low, kTie12Low, 80, 2, {}},
      {"rs9 high", rs9::places, &StructurePieces::high, kTie9High, 100, 2, {99}},
      {"rs9 high", rs9::places, &StructurePieces::high, kTie9High, 200, 0, {100, 199}},
      {"rs9 high", rs9::places, &StructurePieces::high, kTie9High, 40, 0, {}},  // n = 0
      {"rs9 medium", rs9::places, &StructurePieces::medium, kTie9Medium, 100, 2, {99}},
      {"rs9 medium", rs9::places, &StructurePieces::medium, kTie9Medium, 200, 2, {100, 199}},
      {"rs9 low", rs9::places, &StructurePieces::low, kTie9Low, 200, 2, {199}},
      {"rs9 low", rs9::places, &StructurePieces::low, kTie9Low, 400, 2, {200, 399}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + ", " + std::to_string(c.count) + " points, detail " +
                 std::to_string(c.trackDetail));
    use(c.places);
    segment(1, c.count);
    scene.options.trackDetail = c.trackDetail;
    // Every structure style of the segment gets the same row.
    for (int structureStyle = 0; structureStyle < 3; ++structureStyle) {
      run(places().structure[structureStyle].*c.list, 1);
      EXPECT_EQ(markers(), std::vector<int>(c.zs.size(), c.marker));
      EXPECT_EQ(placedZ(c.marker), c.zs);
    }
  }
}

TEST_F(WoodenPieces, TiesInTheTieColourShadedAlongATunnel) {
  segment(1, 100).tunnelId = 2;
  scene.options.trackDetail = 2;
  run(places().structure[0].high, 1);
  const std::vector<PlacedModel> ties = placed(kTie12High);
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

// Unbanked, 320 points: per side one strip of two panels, pairs at 0, 160
// and 319, u running 0, 1, 2, A at v 1 and B at v 0.
TEST_F(WoodenPieces, PlanksOnBothSidesOfATypeZeroSegment) {
  const struct {
    const char* style;
    StylePlaces (*places)();
    float minusA, minusB, plusA, plusB, y;
  } cases[] = {{"rs12", rs12::places, -2.8f, -4.8f, 4.8f, 2.8f, -0.5f},
               {"rs9", rs9::places, -4, -7, 7, 4, -1.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    use(c.places);
    segment(1, 320).walkwaySides = 0;
    run(places().drawFlatWalkway, 1);
    const std::vector<Primitive> sides = strips();
    ASSERT_EQ(sides.size(), 2u);
    const float zs[3] = {0, 160, 319};
    const float xs[2][2] = {{c.minusA, c.minusB}, {c.plusA, c.plusB}};
    for (int side = 0; side < 2; ++side) {
      const std::vector<Pair> p = pairs(sides[side]);
      ASSERT_EQ(p.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        expectNear(p[i].a, {xs[side][0], c.y, zs[i]}, "A");
        expectNear(p[i].b, {xs[side][1], c.y, zs[i]}, "B");
        EXPECT_EQ(sides[side].vertices[2 * i].texCoord[0], i);
        EXPECT_EQ(sides[side].vertices[2 * i].texCoord[1], 1.0);
        EXPECT_EQ(sides[side].vertices[2 * i + 1].texCoord[1], 0.0);
      }
      EXPECT_TRUE(sides[side].textured);
    }
    // Colour entry 5: shade 0 at the start, then the samples' shades (open air: all the same).
    EXPECT_NEAR(sides[0].vertices[0].color[0], 0.6, 1e-6);
  }
}

TEST_F(WoodenPieces, NoPlanksAndNoStateWithoutWalkwaySides) {
  for (const auto& c : {std::pair<int, int>{3, 3}, {0, 3}, {1, 0}, {2, 0}}) {
    segment(1, 320, c.first).walkwaySides = static_cast<std::uint8_t>(c.second);
    run(places().drawFlatWalkway, 1);
    EXPECT_TRUE(glrec::Recorder::instance().calls().empty()) << c.first << " " << c.second;
  }
  // Type 0 with one side.
  segment(1, 320, 0).walkwaySides = 2;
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
  banked(1, 320, 30).walkwaySides = 0;
  run(places().drawFlatWalkway, 1);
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
  banked(1, 320, 20).walkwaySides = 2;
  run(places().drawFlatWalkway, 1);
  std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 1u);
  std::vector<Pair> p = pairs(sides[0]);
  ASSERT_EQ(p.size(), 3u);
  Vector3 plainA{-2.8f, -0.5f, 0};
  engine::toWorldPoint(scene.points(1)[0], plainA, scene.points(1)[0].position, 20);
  expectNear(p[0].a, plainA, "point 0 plain at 20");
  expectNear(p[1].a, expectedLevelPair(scene.points(1)[160], 0).a, "sample levelled at 20");

  // Bank 20.5 at point 0: levelled there too.
  banked(1, 320, 20.5f).walkwaySides = 2;
  run(places().drawFlatWalkway, 1);
  p = pairs(strips()[0]);
  expectNear(p[0].a, expectedLevelPair(scene.points(1)[0], 0).a, "point 0 levelled above 20");

  // Bank -20 on the -x side: every sample skipped.
  banked(1, 320, -20).walkwaySides = 2;
  run(places().drawFlatWalkway, 1);
  sides = strips();
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_TRUE(sides[0].vertices.empty());
}

TEST_F(WoodenPieces, ASkippedRunResumesTheStripWithThePreviousPlainPair) {
  std::vector<TrackPoint> points = railtest::straightPoints(480);
  for (int i = 100; i <= 200; ++i) points[i].bank = -25;
  engine::SegmentRecord& record = withPoints(1, points, 0);
  record.walkwaySides = 2;
  record.tunnelId = 2;  // shades differ
  run(places().drawFlatWalkway, 1);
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
  use(rs9::places);
  banked(1, 320, 30).walkwaySides = 0;
  run(places().drawFlatWalkway, 1);
  const std::vector<Primitive> sides = strips();
  ASSERT_EQ(sides.size(), 2u);
  for (int side = 0; side < 2; ++side) {
    const std::vector<Pair> p = pairs(sides[side]);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const int point = i == 2 ? 319 : 160 * i;
      Vector3 a = side == 0 ? Vector3{-4, -1.4f, 0} : Vector3{7, -1.4f, 0};
      engine::toWorldPoint(scene.points(1)[point], a, scene.points(1)[point].position, 30);
      expectNear(p[i].a, a, "rs9 A " + std::to_string(i));
    }
  }
}

// The walkway (and its alpha test) on the fittings' walkway types: rs12's
// include type 5, rs9's do not; no type gets it in the medium and low lists
// that does not in the high one.
TEST_F(WoodenPieces, WalkwayTypesOfTheFittings) {
  for (const int type : {0, 3, 4, 5, 6, 7, 8, 1, 2}) {
    for (const bool nine : {false, true}) {
      use(nine ? rs9::places : rs12::places);
      const bool walkway = type != 1 && type != 2 && !(nine && type == 5);
      for (const auto list : {&StylePlaces::drawFittingsHigh, &StylePlaces::drawFittingsMedium,
                              &StylePlaces::drawFittingsLow}) {
        segment(1, 320, type).walkwaySides = 0;
        run(places().*list, 1);
        EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glAlphaFunc), walkway ? 1u : 0u)
            << type << (nine ? " rs9" : " rs12");
      }
    }
  }
}

// ---- frame supports ------------------------------------------------------------

// Types 0 to 3 snap to the 80-point sampling, write the snapped point back
// and get a level frame the style's depth below the banked track point.
TEST_F(WoodenPieces, FrameSupportsSnapWriteBackAndStayLevel) {
  banked(1, 160, 30);
  banked(2, 160, 30);
  scene.setSegmentCount(3);
  struct Case {
    int point;
    int segment, snapped;
  };
  const Case cases[] = {{35, 1, 80}, {150, 1, 159}, {0, 1, 80}, {80, 1, 80}, {170, 2, 10}};
  for (const auto& style : {std::pair<StylePlaces (*)(), float>{rs12::places, 0.5f}, {rs9::places, 1.45f}}) {
    use(style.first);
    for (int type = 0; type < 4; ++type) {
      for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(style.second) + ", type " + std::to_string(type) + ", point " +
                     std::to_string(c.point));
        const engine::SupportRecord support = placeSupport(1, c.point, type, 0);
        EXPECT_EQ(support.segment, c.segment);
        EXPECT_EQ(support.point, c.snapped);
        const TrackPoint& at = scene.points(c.segment)[c.snapped];
        Vector3 want{0, -style.second, 0};
        engine::toWorldPoint(at, want, at.position, at.bank);
        expectNear(frame.position, want, "attachment");
        expectNear(frame.up, {0, 1, 0}, "level up");
        expectNear(frame.forward, {0, 0, 1}, "level forward");
        EXPECT_EQ(frame.bank, 0.0f);
      }
    }
    // Empty and unknown types: nothing written, still 0.
    for (const int type : {-1, 6}) {
      const engine::SupportRecord support = placeSupport(1, 35, type, 0);
      EXPECT_EQ(support.point, 35);
      EXPECT_EQ(frame.bank, kUnwritten);
    }
  }
  // A sloped track still gives a level frame facing along it.
  std::vector<TrackPoint> sloped = railtest::straightPoints(160);
  for (TrackPoint& p : sloped) {
    p.forward = {0, 0.6f, 0.8f};
    p.up = {0, 0.8f, -0.6f};
  }
  use(rs12::places);
  scene.setSegment(1, sloped);
  placeSupport(1, 35, 0, 0);
  expectNear(frame.up, {0, 1, 0}, "sloped up");
  expectNear(frame.forward, {0, 0, 1}, "sloped forward");
  expectNear(frame.position, {0, -0.4f, 80 + 0.3f}, "0.5 along the sloped up axis");
}

// Types 4 and 5 keep the core's point: rs9 frames them 1.45 below the
// snapped point, rs12 places them as rs17's type 4 (4.5 below the point the
// core gave; a connector type past 7 adds no offset).
TEST_F(WoodenPieces, TypesFourAndFiveKeepTheirRecord) {
  segment(1, 160);
  const struct {
    StylePlaces (*places)();
    Vector3 position;
  } cases[] = {{rs9::places, {0, -1.45f, 80}}, {rs12::places, {0, -4.5f, 35}}};
  for (const auto& c : cases) {
    use(c.places);
    for (const int type : {4, 5}) {
      const engine::SupportRecord support = placeSupport(1, 35, type, 8);
      EXPECT_EQ(support.segment, 1) << type;
      EXPECT_EQ(support.point, 35) << type;
      expectNear(frame.position, c.position, "type " + std::to_string(type));
    }
  }
}

TEST_F(WoodenPieces, SupportsDrawNothing) {
  segment(1, 160);
  for (StylePlaces (*style)() : {rs12::places, rs9::places}) {
    use(style);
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
}

// ---- trackside pieces ------------------------------------------------------------

TEST_F(WoodenPieces, Rs12BrakesAtTwoStepsOfThreeInTheirOwnColours) {
  segment(1, 480, 3);
  const struct {
    int detail, marker;
  } details[] = {{0, kBrakeLow}, {1, kBrakeMedium}, {2, kBrakeHigh}};
  for (const auto& d : details) {
    begin(1);
    scene.track.modelPhase = 0;
    places().drawBrakes(scene.track, scene.points(1), 480, d.detail);
    EXPECT_EQ(markers(), (std::vector<int>{d.marker, d.marker})) << d.detail;
    EXPECT_EQ(placedZ(d.marker), (std::vector<int>{0, 160})) << d.detail;
    EXPECT_EQ(scene.track.modelPhase, 0);  // three steps: 0, 1, 2 and round
    // The model's own white, not the trackside colour (0.3, 0.01, 0.5).
    for (const PlacedModel& brake : placed(d.marker))
      EXPECT_EQ(std::vector<double>(brake.colour, brake.colour + 3), (std::vector<double>{1, 1, 1}));
  }
  // Any other detail: no model, the phase still runs.
  begin(1);
  scene.track.modelPhase = 0;
  places().drawBrakes(scene.track, scene.points(1), 480, 3);
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(scene.track.modelPhase, 0);

  // 24 points or fewer: nothing, phase kept.
  segment(1, 24);
  begin(1);
  scene.track.modelPhase = 1;
  places().drawBrakes(scene.track, scene.points(1), 24, 2);
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(scene.track.modelPhase, 1);
}

TEST_F(WoodenPieces, Rs12BrakesAndTyresHighWithoutAWheelBaseLeaveNoMatrices) {
  segment(1, 200, 3);
  begin(1);
  scene.track.tyreMatrices[1] = static_cast<engine::Matrix4*>(std::malloc(sizeof(engine::Matrix4)));
  scene.track.tyrePairCounts[1] = 1;
  scene.track.modelPhase = 0;
  places().drawBrakesAndWheelsHigh(scene.track, scene.points(1), 200, 2);
  EXPECT_EQ(markers(), std::vector<int>{kBrakeHigh});
  EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);

  // 400 points: steps at 0, 80, 160, 240, 320 give a wheel base at phase 2
  // with a single tyre 0.75 across, 0.6 down and 1.5 ahead.
  segment(1, 400, 3);
  begin(1);
  scene.track.modelPhase = 0;
  places().drawBrakesAndWheelsHigh(scene.track, scene.points(1), 400, 2);
  EXPECT_EQ(markers(), (std::vector<int>{kBrakeHigh, kBase, kBrakeHigh}));
  EXPECT_EQ(placedZ(kBase), std::vector<int>{160});
  ASSERT_NE(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 1);
  EXPECT_EQ(scene.track.tyreModes[1], 0);
  const engine::Matrix4& m = scene.track.tyreMatrices[1][0];
  expectNear({m[12], m[13], m[14]}, {0.75f, -0.6f, 161.5f}, "tyre", 1e-4);
}

// The medium and low lists' blocks, and the drive tyres of the high list,
// of each style: rs12's at its own offset, rs9's at rs3's.
TEST_F(WoodenPieces, DriveWheelsAndTheirTyresOfEachStyle) {
  const struct {
    const char* style;
    StylePlaces (*places)();
    Vector3 tyre;
  } cases[] = {{"rs12", rs12::places, {0.75f, -0.6f, 1.5f}}, {"rs9", rs9::places, {0, -1.425f, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    use(c.places);
    // Every 80 points, a block at every second sample.
    segment(1, 400, 3, 0.0f, -1, 0.0f, 1);
    const struct {
      const engine::SegmentPiece StylePlaces::*piece;
      int marker;
    } lists[] = {{&StylePlaces::drawDriveWheelsMedium, kDriveMedium}, {&StylePlaces::drawDriveWheelsLow, kDriveLow}};
    for (const auto& l : lists) {
      begin(1);
      scene.track.modelPhase = 0;
      (places().*l.piece)(scene.track, scene.points(1), 400);
      EXPECT_EQ(markers(), std::vector<int>(3, l.marker));
      EXPECT_EQ(placedZ(l.marker), (std::vector<int>{0, 160, 320}));
    }
    // Steps every 80 points: a wheel base at every second one, each with its tyre.
    begin(1);
    scene.track.modelPhase = 0;
    places().drawDriveWheelsHigh(scene.track, scene.points(1), 400);
    EXPECT_EQ(markers(), std::vector<int>(3, kBase));
    EXPECT_EQ(placedZ(kBase), (std::vector<int>{0, 160, 320}));
    ASSERT_EQ(scene.track.tyrePairCounts[1], 3);
    EXPECT_EQ(scene.track.tyreModes[1], 0);
    for (int i = 0; i < 3; ++i) {
      const engine::Matrix4& m = scene.track.tyreMatrices[1][i];
      expectNear({m[12], m[13], m[14]}, c.tyre + Vector3{0, 0, 160.0f * i}, "tyre " + std::to_string(i), 1e-4);
    }
  }
}

// rs9 carries rs3's brakes: every 80 points, two in three.
TEST_F(WoodenPieces, Rs9BrakesEveryEightyPointsTwoInThree) {
  use(rs9::places);
  segment(1, 400, 3);
  begin(1);
  scene.track.modelPhase = 0;
  places().drawBrakes(scene.track, scene.points(1), 400, 2);
  EXPECT_EQ(markers(), std::vector<int>(4, kBrakeHigh));
  EXPECT_EQ(placedZ(kBrakeHigh), (std::vector<int>{0, 80, 240, 320}));
}

// ---- per-frame bodies ----------------------------------------------------------------

// Both styles' track bodies turn each single drive tyre ("rs1awhw") about x
// at its own matrix; rs12's first sets a material with no highlight.
TEST_F(WoodenPieces, TrackBodiesTurnSingleDriveTyres) {
  const struct {
    const char* style;
    StylePlaces (*places)();
    bool noHighlight;
  } cases[] = {{"rs12", rs12::places, true}, {"rs9", rs9::places, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    use(c.places);
    segment(1, 100);
    scene.options.tyreDetail = 1;
    scene.host.frameTime = 0.01;
    auto* tyres = static_cast<engine::Matrix4*>(std::malloc(3 * sizeof(engine::Matrix4)));
    for (int i = 0; i < 3; ++i) {
      engine::identityMatrix(tyres[i]);
      tyres[i][14] = 10.0f * static_cast<float>(i);
    }
    std::free(scene.track.tyreMatrices[1]);
    scene.track.tyreMatrices[1] = tyres;  // released by the track object
    scene.track.tyrePairCounts[1] = 3;
    scene.track.tyreItemSizes[1] = 1;
    scene.track.tyreModes[1] = 0;
    glrec::Recorder::instance().clearCalls();
    places().renderTrack(scene.track, 1, 10.0f);
    const glrec::Calls& calls = glrec::Recorder::instance().calls();
    const auto turns = glrec::callsOf(calls, glrec::Fn::glRotatef);
    ASSERT_EQ(turns.size(), 3u);
    for (const glrec::Call* turn : turns) EXPECT_EQ(turn->floatArg(1), 1.0f) << "about x";
    EXPECT_EQ(markers(), std::vector<int>(3, kDriveTyre));
    const std::vector<Primitive> placedTyres = drawn();
    ASSERT_EQ(placedTyres.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(placedTyres[i].vertices[0].eye[2], 10.0 * i, 1e-4) << "tyre " << i;

    const auto specular = glrec::callsOf(calls, glrec::Fn::glMaterialfv);
    const auto shininess = glrec::callsOf(calls, glrec::Fn::glMaterialf);
    ASSERT_EQ(specular.size(), c.noHighlight ? 1u : 0u);
    ASSERT_EQ(shininess.size(), c.noHighlight ? 1u : 0u);
    if (c.noHighlight) {
      EXPECT_EQ(specular[0]->args, (std::vector<double>{GL_FRONT_AND_BACK, GL_SPECULAR, 0, 0, 0, 0}));
      EXPECT_EQ(shininess[0]->args, (std::vector<double>{GL_FRONT_AND_BACK, GL_SHININESS, 0}));
    }
  }
}

// A rolling station (segment 2) rolled by 30 degrees: both rolling sections
// turn about a pivot 2 above the track with the pivot flag set, 2 below without.
TEST_F(WoodenPieces, RollingStationTurnsAboutAPivotTwoFromTheTrack) {
  for (StylePlaces (*style)() : {rs12::places, rs9::places}) {
    use(style);
    expectRollingPivot(2.0f);
  }
}

// ---- car wheels ------------------------------------------------------------------

engine::CarRecord carAt(int point, double speed) {
  engine::CarRecord car{};
  car.segment = 1;
  car.point = point;
  car.car = 1;
  car.speed = speed;
  car.pathFlag = 1;
  return car;
}

TEST_F(WoodenPieces, Rs12TwoRoadWheelsOnceTheCarIsSetUp) {
  segment(1, 100);
  scene.host.frameTime = 0.5;
  const engine::CarRecord car = carAt(50, 2);
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  EXPECT_TRUE(drawn().empty());  // no models yet: nothing, but the path flag is kept
  EXPECT_EQ(scene.track.pathFlag, 1);

  scene.track.wheelAssemblies[0][1] = new engine::Model();  // released by the track object
  places().renderWheels(scene.track, car);
  std::vector<Vector3> wheels;
  for (const Primitive& p : drawn()) {
    wheels.push_back({static_cast<float>(p.vertices[0].eye[0]), static_cast<float>(p.vertices[0].eye[1]),
                      static_cast<float>(p.vertices[0].eye[2])});
  }
  EXPECT_EQ(markers(), (std::vector<int>{kRoad, kRoad}));
  ASSERT_EQ(wheels.size(), 2u);
  expectNear(wheels[0], {1.85f, 1.075f, 50}, "first road wheel");
  expectNear(wheels[1], {-1.85f, 1.075f, 50}, "second road wheel");
  EXPECT_NEAR(scene.track.wheelAngles[0][1][0], 0.5 * 2 * 180 * 0.7957982, 1e-3);
  EXPECT_EQ(scene.track.wheelAngles[0][1][1], 0.0f);

  // Detail level 2: nothing drawn, the angle kept.
  scene.options.detailDistance = 1;
  engine::CarRecord far = car;
  far.distance = 1000;
  glrec::Recorder::instance().clearCalls();
  const float angle = scene.track.wheelAngles[0][1][0];
  places().renderWheels(scene.track, far);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.track.wheelAngles[0][1][0], angle);
}

// rs9: the car's assembly of its detail level, then one axle of each kind of
// wheel at the car's point, each turned by its own factor about its own axis:
// road and upstop wheels about x, guide wheels about y.
TEST_F(WoodenPieces, Rs9OneAxleOfEachWheelAtItsPlace) {
  use(rs9::places);
  segment(1, 100);
  scene.host.frameTime = 0.5;
  const engine::CarRecord car = carAt(40, 1);
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  EXPECT_TRUE(drawn().empty());  // before the car's models exist

  scene.track.wheelAssemblies[0][1] = new engine::Model();  // the high assembly, released by the track object
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  const struct {
    int marker;
    Vector3 at;
    double degrees;
    bool aboutY;
  } wheels[] = {{kRoad, {2, 0.66f, 40}, 0.5 * 180 * 0.7957982, false},
                {kRoad, {-2, 0.66f, 40}, 0.5 * 180 * 0.7957982, false},
                {kUpstop, {2, -0.48f, 40}, 0.5 * 180 * 1.273277, false},
                {kUpstop, {-2, -0.48f, 40}, 0.5 * 180 * 1.273277, false},
                {kGuide, {1.374f, 0, 40}, 0.5 * 180 * 0.9094837, true},
                {kGuide, {-1.374f, 0, 40}, 0.5 * 180 * 0.9094837, true}};
  const auto matrices = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
  ASSERT_EQ(matrices.size(), 7u) << "the assembly, then six wheels";
  std::vector<int> kinds;
  for (int i = 0; i < 6; ++i) {
    const auto& w = wheels[i];
    const glrec::Call& m = *matrices[i + 1];
    const std::string what = "wheel " + std::to_string(i);
    expectNear({m.floatArg(12), m.floatArg(13), m.floatArg(14)}, w.at, what, 1e-4);
    // Turned about x: the x axis stays; about y: the y axis stays.
    const double turned = std::cos(w.degrees * M_PI / 180);
    if (w.aboutY) {
      expectNear({m.floatArg(4), m.floatArg(5), m.floatArg(6)}, {0, 1, 0}, what + " y axis", 1e-5);
      EXPECT_NEAR(m.floatArg(0), turned, 1e-4) << what;
    } else {
      expectNear({m.floatArg(0), m.floatArg(1), m.floatArg(2)}, {1, 0, 0}, what + " x axis", 1e-5);
      EXPECT_NEAR(m.floatArg(5), turned, 1e-4) << what;
    }
    kinds.push_back(w.marker);
  }
  EXPECT_EQ(markers(), kinds);

  // Detail level 1 shows the low assembly: none here, so the wheels alone.
  scene.options.detailDistance = 1;
  engine::CarRecord medium = car;
  medium.distance = 60;
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, medium);
  EXPECT_EQ(glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf).size(), 6u);
  EXPECT_EQ(markers(), kinds);
  // Detail level 2: nothing.
  engine::CarRecord far = car;
  far.distance = 1000;
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, far);
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
