// rs4's column supports on straight segments along +z (point i at z = i):
// the stub, connector model and written attachment frame of every support
// type and connector type on level, banked and inverted track, the box
// support's wedge and pad frame, and supports that cannot be located.

#include <GL/gl.h>

#include <cmath>

#include "rs4_scene.h"

namespace {

using namespace rs4test;
using engine::SupportRecord;
using engine::TrackPoint;

// Connector offsets by support type and connector type, in the stub frame.
const Vector3 kOffsets[5][8] = {
    {{0, -0.1f, 0}, {0, -1.2f, 0}, {0, -2.05f, 0}, {0, -2.05f, 0}, {1.1f, -2.05f, 0}, {0, -2.05f, 1.1f},
     {-0.85f, -2.05f, 0}, {0, -2.05f, -0.85f}},
    {{0.1f, 0, 0}, {1.2f, 0, 0}, {2.05f, 0, 0}, {2.05f, 0, 0}, {2.05f, 1.1f, 0}, {2.05f, 0, 1.1f},
     {2.05f, -0.85f, 0}, {2.05f, 0, -0.85f}},
    {{-0.1f, 0, 0}, {-1.2f, 0, 0}, {-2.05f, 0, 0}, {-2.05f, 0, 0}, {-2.05f, -1.1f, 0}, {-2.05f, 0, -1.1f},
     {-2.05f, 0.85f, 0}, {-2.05f, 0, 0.85f}},
    {{0, 0.1f, 0}, {0, 1.2f, 0}, {0, 2.05f, 0}, {0, 2.05f, 0}, {1.1f, 2.05f, 0}, {0, 2.05f, 1.1f},
     {-0.85f, 2.05f, 0}, {0, 2.05f, -0.85f}},
    {{0, 0, 0.1f}, {0, 0, 1.2f}, {0, 0, 2.05f}, {0, 0, 2.05f}, {-1.1f, 0, 2.05f}, {0, -0.85f, 2.05f},
     {0.85f, 0, 2.05f}, {0, 0.85f, 2.05f}},
};
const int kModelOfConnector[8] = {0, 1, 2, 3, 2, 3, 2, 3};

class Rs4Supports : public Rs4Scene {
 protected:
  Rs4Supports() { scene.setSegmentCount(3); }

  SupportRecord support(int segment, int point, int type, int connector) {
    SupportRecord s{};
    s.segment = segment;
    s.point = point;
    s.supportType = type;
    s.connectorType = connector;
    s.frame = &frame;
    return s;
  }

  void draw(const SupportRecord& s) {
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.drawSupport(scene.track, s);
  }
  void place(SupportRecord& s) { EXPECT_EQ(railtest::testStyle().places.placeSupport(scene.track, s), 0); }

  // The stub tube's drawn ends (its GL_TRIANGLES batch of 4 faces).
  structuretest::TubeEnds stub() const {
    for (const Primitive& p : drawn())
      if (p.mode == GL_TRIANGLES) return structuretest::tubeEnds(p);
    ADD_FAILURE() << "no stub drawn";
    return {};
  }

  TrackPoint frame{};
};

// The stub frame's axes and far end of each support type at point 10 of a
// straight track of this bank.
struct StubCase {
  float bank;
  int type;
  Vector3 end;
  Vector3 right, up, forward;
  Vector3 tubeBack, tubeFront;  // the tube's two drawn ends
};

const Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

const StubCase kStubs[] = {
    // Level: the column head 0.5 below the track, no tilt, stubs of length 1.
    {0, 0, {0.001f, -1.5f, 9.999f}, kX, kY, kZ, {0.001f, -1.5f, 9.999f}, {0, -0.5f, 10}},
    {0, 1, {1, -0.5f, 10}, kX, kY, kZ, {0, -0.501f, 10.001f}, {1, -0.5f, 10}},
    {0, 2, {-1, -0.5f, 10}, kX, kY, kZ, {0, -0.501f, 10.001f}, {-1, -0.5f, 10}},
    {0, 3, {0.001f, 0.5f, 9.999f}, kX, kY, kZ, {0, -0.5f, 10}, {0.001f, 0.5f, 9.999f}},
    // Banked 90: up faces -x, the head 0.5 out along +x; the tilt square
    // stands on edge (h 0.5, stubs of length 2); type 4 leaves along +x.
    {90, 0, {0.501f, -2, 9.999f}, kX, kY, kZ, {0.501f, -2, 9.999f}, {0.5f, 0, 10}},
    {90, 1, {1.5f, 0, 10}, kX, kY, kZ, {0.5f, -0.001f, 10.001f}, {1.5f, 0, 10}},
    {90, 2, {-0.5f, 0, 10}, kX, kY, kZ, {0.5f, -0.001f, 10.001f}, {-0.5f, 0, 10}},
    {90, 3, {0.501f, 2, 9.999f}, kX, kY, kZ, {0.5f, 0, 10}, {0.501f, 2, 9.999f}},
    {90, 4, {1.5f, 0, 10}, {0, 0, -1}, kY, kX, {0.5f, -0.001f, 9.999f}, {1.5f, 0, 10}},
    // Upside down: the head 0.5 above the track, the up stub from 0.5 to 1.5.
    {180, 0, {0.001f, -0.5f, 9.999f}, kX, kY, kZ, {0.001f, -0.5f, 9.999f}, {0, 0.5f, 10}},
    {180, 1, {1, 0.5f, 10}, kX, kY, kZ, {0, 0.499f, 10.001f}, {1, 0.5f, 10}},
    {180, 3, {0.001f, 1.5f, 9.999f}, kX, kY, kZ, {0, 0.5f, 10}, {0.001f, 1.5f, 9.999f}},
};

TEST_F(Rs4Supports, StubsModelsAndFramesByTypeAndConnector) {
  for (const StubCase& c : kStubs) {
    segment(1, 200, 0, 0.0f, 0, c.bank);
    segment(2, 200, 0, 199.0f, 0, c.bank);
    for (int connector = -1; connector <= 8; ++connector) {
      const std::string what = "bank " + std::to_string(static_cast<int>(c.bank)) + " type " +
                               std::to_string(c.type) + " connector " + std::to_string(connector);
      SupportRecord s = support(1, 10, c.type, connector);
      draw(s);
      const auto ends = stub();
      // The up stub's head joint folds back on the guide point above it: its
      // ring centre lies within 0.01 of the head.
      expectNear(ends.back, c.tubeBack, what.c_str(), 0.01);
      expectNear(ends.front, c.tubeFront, what.c_str(), 0.01);
      // The stub and the model in colour entry 2 of the segment.
      const auto models = placedModels();
      const bool known = connector >= 0 && connector < 8;
      ASSERT_EQ(models.size(), known ? 1u : 0u) << what;
      if (known) {
        EXPECT_EQ(models[0].marker, connectorMarker(c.type, kModelOfConnector[connector])) << what;
        expectNear(models[0].origin, c.end, what.c_str());
        EXPECT_NEAR(models[0].colour[0], 0.3, 1e-5) << what;
      }

      frame = TrackPoint{};
      frame.bank = 77.0f;
      place(s);
      Vector3 want = c.end;
      if (known) {
        const Vector3& o = kOffsets[c.type][connector];
        want = want + c.right * o.x + c.up * o.y + c.forward * o.z;
      }
      expectNear(frame.position, want, what.c_str());
      expectNear(frame.right, c.right, what.c_str(), 1e-5);
      expectNear(frame.up, c.up, what.c_str(), 1e-5);
      expectNear(frame.forward, c.forward, what.c_str(), 1e-5);
      EXPECT_EQ(frame.bank, 0.0f) << what;
      EXPECT_EQ(frame.secondAngle, 0.0f) << what;
      EXPECT_EQ(s.segment, 1);
      EXPECT_EQ(s.point, 10);
      EXPECT_EQ(scene.track.currentSegment, 1);
    }
  }
}

TEST_F(Rs4Supports, TypeZeroOnLevelTrackAttachesTwoPointSevenBelow) {
  segment(1, 200);
  SupportRecord s = support(1, 50, 0, 1);
  place(s);
  expectNear(frame.position, {0.001f, -2.7f, 49.999f});
}

TEST_F(Rs4Supports, PastItsSegmentsEndTheSupportStandsOnTheNext) {
  segment(1, 100);
  segment(2, 100, 0, 99.0f);
  SupportRecord s = support(1, 105, 1, 0);
  draw(s);
  // Point 5 of segment 2, at z = 99 + 5.
  expectNear(stub().front, {1, -0.5f, 104});
  EXPECT_EQ(scene.track.currentSegment, 2);
  place(s);
  expectNear(frame.position, {1.1f, -0.5f, 104});
  EXPECT_EQ(s.segment, 1);
  EXPECT_EQ(s.point, 105);
}

TEST_F(Rs4Supports, UnlocatedSupportsDrawAndWriteNothing) {
  segment(1, 100);
  segment(2, 100, 0, 99.0f);
  const struct {
    int segment, point, type;
  } cases[] = {
      {2, 101, 0},  // past the end of the last segment
      {2, 150, 3},
      {0, 10, 1},   // not a track segment
      {3, 10, 2},
      {-4, 10, 4},
      {499, 10, 0},
      {2, 10, 5},   // the wedge's second frame past the last segment
      {1, 2147483600, 5},
      {7, 0, 5},
  };
  for (const auto& c : cases) {
    SupportRecord s = support(c.segment, c.point, c.type, 1);
    draw(s);
    EXPECT_TRUE(drawn().empty()) << c.segment << " " << c.point;
    frame = TrackPoint{};
    frame.bank = 33.0f;
    place(s);
    EXPECT_EQ(frame.bank, 33.0f) << c.segment << " " << c.point;
  }
}

// The wedge's six triangles: (B1, A1, K1), (B2, K2, A2), (B1, K1, K2),
// (K2, B2, B1), (K2, K1, A1), (A1, A2, K2).
struct Wedge {
  Vector3 a1, a2, b1, b2, k1, k2;
};

void expectWedge(const Primitive& p, const Wedge& w) {
  ASSERT_EQ(p.vertices.size(), 18u);
  const Vector3* order[18] = {&w.b1, &w.a1, &w.k1, &w.b2, &w.k2, &w.a2, &w.b1, &w.k1, &w.k2,
                              &w.k2, &w.b2, &w.b1, &w.k2, &w.k1, &w.a1, &w.a1, &w.a2, &w.k2};
  for (int v = 0; v < 18; ++v) expectNear(at(p.vertices[v]), *order[v], std::to_string(v).c_str());
  // Triangles 3 and 4, and 5 and 6, share their first one's normal.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.vertices[9].normal[k], p.vertices[6].normal[k]);
    EXPECT_EQ(p.vertices[15].normal[k], p.vertices[12].normal[k]);
  }
}

// Points along +z at height 0, every track frame tilted to this forward and up.
std::vector<TrackPoint> slopedPoints(int count, Vector3 forward, Vector3 up) {
  std::vector<TrackPoint> points = railtest::straightPoints(count);
  for (TrackPoint& p : points) {
    p.forward = forward;
    p.up = up;
  }
  return points;
}

TEST_F(Rs4Supports, BoxSupportClimbingUsesTheFirstFrame) {
  scene.setSegment(1, slopedPoints(400, {0, 0.6f, 0.8f}, {0, 0.8f, -0.6f}));
  SupportRecord s = support(1, 10, 5, 3);
  draw(s);
  ASSERT_EQ(drawn().size(), 1u);
  // A at point 10, B at point 170; the pad along +z from A's midpoint.
  const Wedge w{{-1.175f, -1.76f, 11.32f}, {1.175f, -1.76f, 11.32f}, {-1.175f, -1.76f, 171.32f},
                {1.175f, -1.76f, 171.32f}, {-1.175f, -1.76f, 13.82f}, {1.175f, -1.76f, 13.82f}};
  expectWedge(drawn()[0], w);
  const auto& calls = glrec::Recorder::instance().calls();
  EXPECT_EQ(calls.back().fn, glrec::Fn::glEnable);
  EXPECT_EQ(calls.back().intArg(0), GL_CULL_FACE);
  EXPECT_TRUE(placedModels().empty());

  place(s);
  expectNear(frame.position, {0, -1.76f, 12.57f});
  expectNear(frame.forward, kZ, "", 1e-5);
  expectNear(frame.right, kX, "", 1e-5);
  EXPECT_EQ(frame.bank, 0.0f);
}

TEST_F(Rs4Supports, BoxSupportDescendingUsesTheSecondFrame) {
  scene.setSegment(1, slopedPoints(400, {0, -0.6f, 0.8f}, {0, 0.8f, 0.6f}));
  SupportRecord s = support(1, 10, 5, 0);
  draw(s);
  ASSERT_EQ(drawn().size(), 1u);
  // The pad faces back along -z from B's midpoint; its corners swap sides.
  const Wedge w{{-1.175f, -1.76f, 8.68f}, {1.175f, -1.76f, 8.68f}, {-1.175f, -1.76f, 168.68f},
                {1.175f, -1.76f, 168.68f}, {-1.175f, -1.76f, 166.18f}, {1.175f, -1.76f, 166.18f}};
  expectWedge(drawn()[0], w);
  place(s);
  expectNear(frame.position, {0, -1.76f, 167.43f});
  expectNear(frame.forward, {0, 0, -1}, "", 1e-5);
  expectNear(frame.right, {-1, 0, 0}, "", 1e-5);
}

TEST_F(Rs4Supports, BoxSupportOnBankedTrackAcrossASegmentEnd) {
  segment(1, 100, 0, 0.0f, 0, 90.0f);
  segment(2, 200, 0, 99.0f, 0, 90.0f);
  // Point 50 + 160 lies at point 110 of segment 2 (z 209); up faces -x.
  SupportRecord s = support(1, 50, 5, 0);
  place(s);
  expectNear(frame.position, {3.45f, 0, 209});
  expectNear(frame.forward, kX, "", 1e-5);
  EXPECT_EQ(scene.track.currentSegment, 1);
}

}  // namespace
