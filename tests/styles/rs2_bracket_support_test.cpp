// rs2's bracket supports: rs1's set with the spine 2.2 above the rails and the
// column tops mirrored, behind the five-way dispatch (type 5 is type 4); on
// straight tracks along +z (point i of a segment at z = zFrom + i).

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "engine/track/support_dispatch.h"
#include "engine/track/track_frames.h"
#include "rs1_scene.h"
#include "styles/rs2/places.h"

namespace {

using namespace rs1test;
using engine::SupportRecord;
using engine::TrackPoint;

class Rs2Brackets : public Rs1Scene {
 protected:
  Rs2Brackets() {
    railtest::testStyle().places = rs2::places();
    scene.setSegmentCount(3);
    banked(0.0f);
  }

  // Both segments straight and level with this bank throughout.
  void banked(float bank) {
    segment(1, 240, 0, 0.0f, 0, bank);
    segment(2, 240, 0, 239.0f, 0, bank);
  }

  // The bracket faces: the triangle batches besides the marked connector models.
  std::vector<Primitive> faces() const { return styletest::braces(drawn()); }
  // The one connector model drawn.
  structuretest::PlacedModel model() const {
    const auto models = placedModels();
    EXPECT_EQ(models.size(), 1u);
    return models.empty() ? structuretest::PlacedModel{-1, {}, {}} : models[0];
  }
};

TEST_F(Rs2Brackets, WorkedExampleOnLevelTrack) {
  // Type 3: R = A- at the highest corner, the column top across the spine 1.5 above it.
  drawSupport(1, 200, 3, 0);
  const std::vector<Primitive> drawnFaces = faces();
  ASSERT_EQ(drawnFaces.size(), 1u);
  const std::vector<glrec::Vertex>& v = drawnFaces[0].vertices;
  ASSERT_EQ(v.size(), 18u);
  expectNear(at(v[0]), {-0.85f, 2.2f, 220}, "M-");
  expectNear(at(v[2]), {-0.85f, 3.7f, 201.5f}, "K5");
  expectNear(at(v[5]), {0.85f, 3.7f, 201.5f}, "K6");
  expectNear(at(v[6]), {0.85f, 2.2f, 200}, "A+");
  expectNear(at(v[8]), {0.85f, 3.7f, 201}, "K2");
  expectNear(at(v[17]), {-0.85f, 3.7f, 201}, "K1");
  structuretest::PlacedModel m = model();
  EXPECT_EQ(m.marker, connectorMarker(3, 0));
  expectNear(m.origin, {0, 3.7f, 201.5f});
  expectNear(placeAt(1, 200, 3, 0), {0, 3.8f, 201.5f});

  // Type 0: the column top reaches from A- away from the spine, 1.5 below it.
  drawSupport(1, 200, 0, 0);
  ASSERT_EQ(faces().size(), 1u);
  expectNear(at(faces()[0].vertices[2]), {-0.85f, 0.7f, 201.5f}, "K5");
  expectNear(at(faces()[0].vertices[5]), {-2.55f, 0.7f, 201.5f}, "K6");
  m = model();
  EXPECT_EQ(m.marker, connectorMarker(0, 0));
  expectNear(m.origin, {-1.7f, 0.7f, 201.5f});
  expectNear(placeAt(1, 200, 0, 0), {-1.7f, 0.6f, 201.5f});

  // Types 1 and 2: columns beside the spine reaching 1.7 down from the corner.
  drawSupport(1, 200, 1, 0);
  expectNear(model().origin, {-0.85f + 1.5f, 2.2f - 0.85f, 201.5f}, "type 1");
  expectNear(placeAt(1, 200, 1, 0), {-0.85f + 1.6f, 2.2f - 0.85f, 201.5f});
  drawSupport(1, 200, 2, 0);
  expectNear(model().origin, {0.85f - 1.5f, 2.2f - 0.85f, 201.5f}, "type 2");
  expectNear(placeAt(1, 200, 2, 0), {0.85f - 1.6f, 2.2f - 0.85f, 201.5f});
}

TEST_F(Rs2Brackets, BankedTrackPicksTheCornerOnTheHighSideForTheColumnAbove) {
  banked(30.0f);  // +x side up: the lean L is above 0
  // A+ = (-0.3639, 2.3303), A- = (-1.8361, 1.4803) across, at z 200 and 240.
  drawSupport(1, 200, 3, 0);
  const Vector3 model3 = model().origin;
  expectNear(model3, {-0.3639f - 0.85f, 2.3303f + 1.5f, 201.5f}, "type 3 at A+");
  expectNear(placeAt(1, 200, 3, 0), model3 + Vector3{0, 0.1f, 0}, "type 3 attachment");
  drawSupport(1, 200, 0, 0);
  expectNear(model().origin, {-1.8361f - 0.85f, 1.4803f - 1.5f, 201.5f}, "type 0 at A-");

  // Every attachment is the drawn model moved by its connector offset; here
  // the column frame is level along +z, so the offsets are in world axes.
  struct Case {
    int type, connector;
    Vector3 offset;
  };
  for (const Case& c : {Case{0, 2, {0, -2.05f, 0}}, Case{0, 4, {1.1f, -2.05f, 0}}, Case{1, 5, {2.05f, 0, 1.1f}},
                        Case{2, 6, {-2.05f, 0.85f, 0}}, Case{3, 7, {0, 2.05f, -0.85f}}, Case{3, 9, {0, 0, 0}}}) {
    drawSupport(1, 200, c.type, c.connector == 9 ? 0 : c.connector);
    const Vector3 drawnAt = model().origin;
    expectNear(placeAt(1, 200, c.type, c.connector), drawnAt + c.offset, "attachment");
  }
}

TEST_F(Rs2Brackets, InvertedTrackHangsTheColumnsBelow) {
  banked(180.0f);  // the spine's corners now 2.2 below the rails
  drawSupport(1, 200, 0, 0);
  expectNear(model().origin, {0, -3.7f, 201.5f}, "type 0, 1.5 under the corners");
  drawSupport(1, 200, 1, 0);
  expectNear(model().origin, {0.85f + 1.5f, -2.2f - 0.85f, 201.5f}, "type 1 beside A-");
  expectNear(placeAt(1, 200, 1, 1), {0.85f + 1.5f + 1.2f, -2.2f - 0.85f, 201.5f});
}

// The type-4 bracket on a level track banked 30 degrees: U = (-0.5, 0.866, 0).
// U.x is inside +-0.7071 and U.z is 0, which counts as positive: R moves from
// A+ to the greatest z (B's, 240). C runs along -U, that is +x; the level
// track takes the climbing row, K7 = (-0.85, 1.5, -1.5) in C (right = -z).
TEST_F(Rs2Brackets, OutwardColumnOnLevelTrackTakesTheClimbingRowAndTheGreatestZ) {
  banked(30.0f);
  drawSupport(1, 200, 4, 0);
  structuretest::PlacedModel m = model();
  EXPECT_EQ(m.marker, connectorMarker(4, 0));
  const Vector3 k7{-0.3639f - 1.5f, 2.3303f + 1.5f, 240.0f + 0.85f};
  expectNear(m.origin, k7, "K7");
  // The connector faces along +U: its forward is -x, the offset 0.1 along it.
  SupportRecord r = support(1, 200, 4, 0);
  engine::placeSupport(scene.track, r);
  expectNear(frame.position, k7 + Vector3{-0.1f, 0, 0}, "attachment");
  expectNear(frame.forward, {-1, 0, 0}, "forward");
  expectNear(frame.up, {0, 1, 0}, "up");
  expectNear(frame.right, {0, 0, 1}, "right");

  // Type 5 is drawn and placed exactly as type 4.
  const std::vector<Primitive> four = drawn();
  drawSupport(1, 200, 5, 0);
  const std::vector<Primitive> five = drawn();
  ASSERT_EQ(four.size(), five.size());
  for (std::size_t i = 0; i < four.size(); ++i) {
    ASSERT_EQ(four[i].vertices.size(), five[i].vertices.size());
    for (std::size_t k = 0; k < four[i].vertices.size(); ++k) expectNear(at(four[i].vertices[k]), at(five[i].vertices[k]));
  }
  for (int connector : {0, 4, 5}) expectNear(placeAt(1, 200, 5, connector), placeAt(1, 200, 4, connector), "type 5");
  EXPECT_EQ(engine::stylePlaces().drawSupportType[5], engine::stylePlaces().drawSupportType[4]);
}

// Sloped, banked points: forward (0, sin a, cos a), bank 30 throughout.
std::vector<TrackPoint> sloped(int count, float degrees, float zFrom) {
  const float a = degrees * 3.14159265f / 180.0f;
  std::vector<TrackPoint> points = railtest::straightPoints(count, 0, 30.0f);
  for (int i = 0; i < count; ++i) {
    TrackPoint& p = points[i];
    p.forward = {0, std::sin(a), std::cos(a)};
    p.up = {0, std::cos(a), -std::sin(a)};
    p.position = Vector3{0, std::sin(a), std::cos(a)} * static_cast<float>(i) + Vector3{0, 0, zFrom};
  }
  return points;
}

TEST_F(Rs2Brackets, OutwardColumnRowsBySlope) {
  for (float slope : {-10.0f, 10.0f}) {
    scene.setSegment(1, sloped(240, slope, 0.0f));
    scene.setSegment(2, sloped(240, slope, 240.0f));
    engine::trackFrameAt(scene.track, 1, 200);
    const TrackPoint a = scene.track.currentFrame;
    Vector3 aPlus{0.85f, 2.2f, 0};
    engine::toWorldPoint(a, aPlus, a.position, a.bank);
    drawSupport(1, 200, 4, 0);
    // Descending track: the column top 1.5 below the corner's height; climbing: above.
    EXPECT_NEAR(model().origin.y, aPlus.y + (slope < 0 ? -1.5f : 1.5f), 2e-3) << slope;
  }
}

TEST_F(Rs2Brackets, BadRecordsDrawAndWriteNothing) {
  TrackPoint untouched;
  std::memset(&untouched, 0x5A, sizeof untouched);
  auto nothing = [&](SupportRecord r, const char* what) {
    frame = untouched;
    glrec::Recorder::instance().clearCalls();
    EXPECT_EQ(engine::placeSupport(scene.track, r), 0) << what;
    engine::drawSupport(scene.track, r);
    EXPECT_TRUE(drawn().empty()) << what;
    EXPECT_EQ(std::memcmp(&frame, &untouched, sizeof frame), 0) << what;
  };
  nothing(support(2, 300, 4, 0), "past the last segment's end");
  nothing(support(0, 10, 3, 0), "segment 0");
  nothing(support(-7, 10, 5, 0), "negative segment");
  nothing(support(100000, 10, 1, 0), "segment past the table");
  nothing(support(1, 10, 6, 0), "type 6");
  nothing(support(2, 2147483647, 2, 0), "huge point on the last segment");
  SupportRecord r = support(1, 40, 4, 0);
  r.frame = nullptr;
  EXPECT_EQ(engine::placeSupport(scene.track, r), 0);
}

}  // namespace
