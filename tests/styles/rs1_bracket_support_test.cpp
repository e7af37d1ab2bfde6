// Bracket supports drawn and placed through rs1's six-way dispatch, on
// straight tracks along +z (point i of a segment at z = zFrom + i).

#include <GL/gl.h>

#include <cstring>

#include "engine/track/support_dispatch.h"
#include "rs1_scene.h"

namespace {

using namespace rs1test;
using engine::SupportRecord;
using engine::TrackPoint;

class BracketSupports : public Rs1Scene {
 protected:
  BracketSupports() {
    scene.setSegmentCount(3);
    segment(1, 240);
    segment(2, 240, 0, 239.0f);
  }
  // The bracket faces: the triangle batches besides the marked connector models.
  std::vector<Primitive> brackets() const { return styletest::braces(drawn()); }

};

TEST_F(BracketSupports, WorkedExampleOnLevelTrack) {
  drawSupport(1, 200, 0, 0);
  const std::vector<Primitive> faces = brackets();
  ASSERT_EQ(faces.size(), 1u);
  ASSERT_EQ(faces[0].vertices.size(), 18u);
  // Face 1 runs from the spine's bottom mid line to the column top's middle edge.
  expectNear(at(faces[0].vertices[0]), {-0.85f, -2.2f, 220}, "M-");
  expectNear(at(faces[0].vertices[2]), {-0.85f, -3.7f, 201.5f}, "K5");
  expectNear(at(faces[0].vertices[5]), {0.85f, -3.7f, 201.5f}, "K6");
  // Face 2 from A+ and B+ to K2 and K4, face 3 from B- and A- to K3 and K1.
  expectNear(at(faces[0].vertices[6]), {0.85f, -2.2f, 200}, "A+");
  expectNear(at(faces[0].vertices[8]), {0.85f, -3.7f, 201}, "K2");
  expectNear(at(faces[0].vertices[11]), {0.85f, -3.7f, 202}, "K4");
  expectNear(at(faces[0].vertices[14]), {-0.85f, -3.7f, 202}, "K3");
  expectNear(at(faces[0].vertices[17]), {-0.85f, -3.7f, 201}, "K1");
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].marker, connectorMarker(0, 0));
  expectNear(models[0].origin, {0, -3.7f, 201.5f});
  // Culling off for the faces, on again afterwards.
  const glrec::Calls& calls = glrec::Recorder::instance().calls();
  std::size_t begin = 0;
  while (begin < calls.size() && calls[begin].fn != glrec::Fn::glBegin) ++begin;
  ASSERT_GT(begin, 0u);
  EXPECT_EQ(calls[begin - 1].fn, glrec::Fn::glDisable);
  EXPECT_EQ(calls[begin - 1].intArg(0), GL_CULL_FACE);
  std::size_t end = begin;
  while (end < calls.size() && calls[end].fn != glrec::Fn::glEnd) ++end;
  ASSERT_LT(end + 1, calls.size());
  EXPECT_EQ(calls[end + 1].fn, glrec::Fn::glEnable);
  EXPECT_EQ(calls[end + 1].intArg(0), GL_CULL_FACE);

  expectNear(placeAt(1, 200, 0, 2), {0, -5.75f, 201.5f});
  expectNear(placeAt(1, 200, 0, 4), {1.1f, -5.75f, 201.5f});
  expectNear(placeAt(1, 200, 0, 5), {0, -5.75f, 202.6f});
}

TEST_F(BracketSupports, AttachmentFrameBytes) {
  SupportRecord r = support(1, 200, 0, 2);
  std::memset(&frame, 0xAB, sizeof frame);
  engine::placeSupport(scene.track, r);
  const float right[3] = {1, 0, 0}, up[3] = {0, 1, 0}, forward[3] = {0, 0, 1};
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ((&frame.right.x)[k], right[k]);
    EXPECT_FLOAT_EQ((&frame.up.x)[k], up[k]);
    EXPECT_FLOAT_EQ((&frame.forward.x)[k], forward[k]);
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(&frame);
  for (int i = 36; i < 48; ++i) EXPECT_EQ(bytes[i], 0) << "bank, second angle and word at " << i;
  expectNear(frame.position, {0, -5.75f, 201.5f}, "", 1e-5);
  // The record keeps its own segment and point; placing again writes the same frame.
  EXPECT_EQ(r.segment, 1);
  EXPECT_EQ(r.point, 200);
  const TrackPoint first = frame;
  engine::placeSupport(scene.track, r);
  EXPECT_EQ(std::memcmp(&first, &frame, sizeof frame), 0);
}

TEST_F(BracketSupports, AttachmentIsTheModelPositionMovedByTheConnectorOffset) {
  struct Case {
    int type;
    int connector;
    Vector3 offset;  // in world axes on this level track
  };
  const Case cases[] = {{0, 0, {0, -0.1f, 0}},  {0, 7, {0, -2.05f, -0.85f}}, {1, 1, {1.2f, 0, 0}},
                        {1, 6, {2.05f, -0.85f, 0}}, {2, 4, {-2.05f, -1.1f, 0}}, {3, 3, {0, 2.05f, 0}},
                        {3, 6, {-0.85f, 2.05f, 0}}, {0, 8, {0, 0, 0}},           {3, -1, {0, 0, 0}}};
  for (const Case& c : cases) {
    drawSupport(1, 160, c.type, c.connector);
    const auto models = placedModels();
    const Vector3 position = placeAt(1, 160, c.type, c.connector);
    if (c.connector < 0 || c.connector > 7) {
      EXPECT_TRUE(models.empty()) << c.type << " " << c.connector;
      EXPECT_EQ(brackets().size(), 1u) << "the bracket is still drawn";
      continue;
    }
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].marker, connectorMarker(c.type, (c.connector % 4 < 2 && c.connector < 4) ? c.connector
                                                                                                 : 2 + c.connector % 2));
    expectNear(position, models[0].origin + c.offset, "offset");
  }
}

TEST_F(BracketSupports, BankedTrackPicksTheCornerByItsLean) {
  segment(1, 240, 0, 0.0f, 0, 30.0f);  // +x side up
  drawSupport(1, 200, 0, 0);
  auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  expectNear(models[0].origin, {0.3639f + 0.85f, -2.3303f - 1.5f, 201.5f}, "R at A-, lowest corner");

  segment(1, 240, 0, 0.0f, 0, -30.0f);
  drawSupport(1, 200, 0, 0);
  models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  expectNear(models[0].origin, {-0.3639f - 0.85f, -2.3303f - 1.5f, 201.5f}, "R at A+");

  // Nearly upside down: still 1.5 below the lowest corner, which now lies
  // above the track.
  segment(1, 240, 0, 0.0f, 0, 170.0f);
  segment(2, 240, 0, 239.0f, 0, 170.0f);
  drawSupport(1, 200, 0, 0);
  models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  expectNear(models[0].origin, {1.219113f + 0.85f, 2.018977f - 1.5f, 201.5f}, "inverted");
}

TEST_F(BracketSupports, SideColumnTakesTheHeightOfTheCornerWhereTheTrackRightsItself) {
  segment(1, 240, 0, 0.0f, 220, 30.0f);  // bank growing from A to B
  segment(2, 240, 0, 239.0f, 0, 30.0f);
  drawSupport(1, 200, 1, 0);
  auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  expectNear(models[0].origin, {-0.85f + 1.5f, -2.3303f + 0.85f, 201.5f}, "B-'s height");

  // Shrinking: A banked, B level.
  std::vector<TrackPoint> points = railtest::straightPoints(240);
  for (int i = 0; i < 220; ++i) points[i].bank = 30.0f;
  scene.setSegment(1, points);
  segment(2, 240, 0, 239.0f);
  drawSupport(1, 200, 1, 0);
  models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  expectNear(models[0].origin, {0.3639f + 1.5f, -2.3303f + 0.85f, 201.5f}, "A-'s height");
}

TEST_F(BracketSupports, UndersideAndWedgeOnTrackBankedOnItsSide) {
  segment(1, 240, 0, 0.0f, 0, 90.0f);
  segment(2, 240, 0, 239.0f, 0, 90.0f);
  // U points to -x: R at the greatest x; the column stands out along +x.
  drawSupport(1, 200, 4, 1);
  auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].marker, connectorMarker(4, 1));
  expectNear(models[0].origin, {3.7f, -0.65f, 199.15f});
  expectNear(placeAt(1, 200, 4, 1), {3.7f + 1.2f, -0.65f, 199.15f});

  // The wedge: four faces (six triangles), no model, culling left on; its
  // attachment ignores the connector type.
  drawSupport(1, 200, 5, 0);
  EXPECT_TRUE(placedModels().empty());
  ASSERT_EQ(brackets().size(), 1u);
  EXPECT_EQ(brackets()[0].vertices.size(), 18u);
  for (const glrec::Call& call : glrec::Recorder::instance().calls()) {
    if (call.fn == glrec::Fn::glDisable) {
      EXPECT_NE(call.intArg(0), GL_CULL_FACE);
    }
  }
  for (int connector : {0, 4, 9}) expectNear(placeAt(1, 200, 5, connector), {3.325f, 1.225f, 239.15f});
}

TEST_F(BracketSupports, SnapsToTheSlotsOfItsSegment) {
  // Attachment at K7 (1.5 ahead of the snapped point) for a connector type without offset.
  struct Case {
    int count, point, snapped;
  };
  for (const Case& c : {Case{120, 0, 40}, Case{120, 40, 40}, Case{120, 41, 80}, Case{120, 81, 120},
                        Case{120, 120, 120}, Case{100, 41, 50}, Case{101, 40, 67}, Case{20, 7, 7}}) {
    segment(1, c.count);
    segment(2, 240, 0, static_cast<float>(c.count - 1));
    EXPECT_FLOAT_EQ(placeAt(1, c.point, 0, 9).z, static_cast<float>(c.snapped) + 1.5f) << c.count << " " << c.point;
  }
  // Past the end: into the next segment, unsnapped.
  segment(1, 120);
  segment(2, 240, 0, 119.0f);
  EXPECT_FLOAT_EQ(placeAt(1, 121, 0, 9).z, 120.0f + 1.5f);
}

TEST_F(BracketSupports, CrossingSupportTakesTheNextSegmentsBracketColour) {
  segment(1, 120);
  segment(2, 240, 0, 119.0f);
  drawSupport(1, 121, 0, 0);
  const auto faces = brackets();
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_NEAR(faces[0].vertices[0].color[1], 0.02, 1e-6) << "segment 2's colour 2";
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_NEAR(models[0].colour[1], 0.01, 1e-6) << "the record's segment's colour 2";
  EXPECT_EQ(scene.track.currentSegment, 2);
}

TEST_F(BracketSupports, BadRecordsDrawAndWriteNothing) {
  const TrackPoint untouched = [] {
    TrackPoint t;
    std::memset(&t, 0x5A, sizeof t);
    return t;
  }();
  auto nothing = [&](SupportRecord r, const char* what) {
    frame = untouched;
    glrec::Recorder::instance().clearCalls();
    EXPECT_EQ(engine::placeSupport(scene.track, r), 0) << what;
    engine::drawSupport(scene.track, r);
    EXPECT_TRUE(drawn().empty()) << what;
    EXPECT_EQ(std::memcmp(&frame, &untouched, sizeof frame), 0) << what;
  };
  nothing(support(2, 300, 0, 0), "past the last segment's end");
  nothing(support(0, 10, 0, 0), "segment 0");
  nothing(support(3, 10, 0, 0), "segment past the count");
  nothing(support(-7, 10, 1, 0), "negative segment");
  nothing(support(100000, 10, 1, 0), "segment past the table");
  nothing(support(1, 10, -1, 0), "empty record");
  nothing(support(1, 10, 6, 0), "type 6");
  nothing(support(2, 2147483647, 2, 0), "huge point on the last segment");

  // A crossing into a segment of one point, or none, finds no frame.
  segment(1, 120);
  segment(2, 1, 0, 119.0f);
  nothing(support(1, 121, 0, 0), "into a one-point segment");
  nothing(support(1, 100, 0, 0), "B in a one-point segment");
  scene.segment(2).pointCount = 0;
  nothing(support(1, 121, 3, 0), "into an empty segment");

  // A null frame pointer is skipped.
  SupportRecord r = support(1, 40, 0, 0);
  r.frame = nullptr;
  EXPECT_EQ(engine::placeSupport(scene.track, r), 0);
}

}  // namespace
