// Geometry math: the degenerate cases and sign conventions every builder relies
// on, and the model placement matrix checked against point placement.

#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "engine/abi/host_records.h"

namespace engine {
namespace {

// Default per-component bound for results that go through sine or cosine and so are not exact.
constexpr float kTolerance = 1e-5f;

// Compares each component within the tolerance, so one failure names the axis that differs.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Exact comparison, for results that involve only additions, multiplications and exact divisions.
void expectEqual(const Vector3& actual, const Vector3& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

// Fields not listed here stay zero from the value-initialised TrackPoint.
TrackPoint makeFrame(const Vector3& right, const Vector3& up, const Vector3& forward, const Vector3& position,
                     float bank = 0.0f, float secondAngle = 0.0f) {
  TrackPoint frame{};
  frame.right = right;
  frame.up = up;
  frame.forward = forward;
  frame.position = position;
  frame.bank = bank;
  frame.secondAngle = secondAngle;
  return frame;
}

// A frame whose axes are not the world axes, so mix-ups between them show.
TrackPoint tiltedFrame() {
  // right × up = (0, 0, -1) × (1, 0, 0) = (0, -1, 0), which is forward, so the frame is
  // right-handed.
  return makeFrame({0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {10.0f, 20.0f, 30.0f});
}

TEST(VectorMath, NormalizeScalesToUnitAndKeepsZero) {
  Vector3 zero{0.0f, 0.0f, 0.0f};
  // A zero vector has no length to divide by, and it must stay all zeros rather than become NaN.
  normalizeVector(zero);
  expectEqual(zero, {0.0f, 0.0f, 0.0f});

  Vector3 v{3.0f, 0.0f, 4.0f};
  normalizeVector(v);
  // (3, 0, 4) has length 5, so dividing gives (0.6, 0, 0.8).
  expectNear(v, {0.6f, 0.0f, 0.8f}, 1e-7f);
  EXPECT_FLOAT_EQ(vectorLength({3.0f, 0.0f, 4.0f}), 5.0f);
}

TEST(VectorMath, CrossProductIsRightHandedAndMayOverwriteItsInput) {
  Vector3 x{1.0f, 0.0f, 0.0f};
  const Vector3 y{0.0f, 1.0f, 0.0f};
  // The output aliases the first input, yet the result is still x × y = z. Every component must be
  // computed before any is written.
  crossProduct(x, x, y);
  expectEqual(x, {0.0f, 0.0f, 1.0f});

  Vector3 a{1.0f, 2.0f, 3.0f};
  Vector3 b{4.0f, 5.0f, 6.0f};
  // The output aliases the second input: (1,2,3) × (4,5,6) = (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) =
  // (−3, 6, −3).
  crossProduct(b, a, b);
  expectEqual(b, {-3.0f, 6.0f, -3.0f});
}

TEST(VectorMath, SubtractReturnsItsFirstArgument) {
  Vector3 a{5.0f, 7.0f, 9.0f};
  // The subtraction happens in place, and the returned reference must be the first argument
  // itself.
  Vector3& result = subtractVector(a, {1.0f, 2.0f, 3.0f});
  EXPECT_EQ(&result, &a);
  expectEqual(a, {4.0f, 5.0f, 6.0f});
}

TEST(RoundToInt, RoundsHalvesAwayFromZero) {
  struct Case {
    float x;
    std::int32_t expected;
  };
  const Case cases[] = {
      {2.5f, 3},   {-2.5f, -3}, {2.49f, 2},  {-0.4f, 0},  {0.0f, 0},
      {0.5f, 1},   {-0.5f, -1}, {7.0f, 7},   {-7.0f, -7},
      // The half is added exactly, not rounded into the sum first.
      {0.49999997f, 0}, {-0.49999997f, 0}, {8388609.0f, 8388609}, {-8388609.0f, -8388609},
      {16777215.0f, 16777215},
      {1e20f, std::numeric_limits<std::int32_t>::max()},
      {-1e20f, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(roundToInt(c.x), c.expected) << "x = " << c.x;
}

TEST(FramePlacement, BankOfNinetyTurnsRightIntoUp) {
  const TrackPoint frame = tiltedFrame();
  Vector3 alongX{1.0f, 0.0f, 0.0f};
  // The point is offset from the frame position, and a bank of 90 turns local x (the right axis)
  // onto the frame's up.
  toWorldPoint(frame, alongX, frame.position, 90.0f);
  expectNear(alongX, frame.position + frame.up);

  Vector3 alongY{0.0f, 1.0f, 0.0f};
  toWorldPoint(frame, alongY, frame.position, 90.0f);
  expectNear(alongY, frame.position - frame.right);
}

TEST(FramePlacement, UnbankedPointLiesAlongTheFrameAxes) {
  const TrackPoint frame = tiltedFrame();
  Vector3 p{1.0f, 2.0f, 3.0f};
  toWorldPoint(frame, p, frame.position, 0.0f);
  // With no bank, local (x, y, z) is taken x along right, y along up and z along forward, added to
  // the given position.
  expectNear(p, frame.position + 1.0f * frame.right + 2.0f * frame.up + 3.0f * frame.forward);

  Vector3 d{1.0f, 2.0f, 3.0f};
  toWorldDirection(frame, d, 0.0f);
  // A direction gets the same axis mapping but no position.
  expectNear(d, 1.0f * frame.right + 2.0f * frame.up + 3.0f * frame.forward);
}

// A ring or model computes the bank's sine and cosine once: they are the
// single-precision conversion's sine and cosine, and placing by them gives
// exactly the floats of placing by the bank in degrees.
TEST(FramePlacement, BankTurnPlacesExactlyAsTheBankInDegrees) {
  const TrackPoint frame = tiltedFrame();
  for (float bank : {0.0f, 90.0f, -37.3f, 0.001f, 359.99f, 1234.5f}) {
    SCOPED_TRACE(bank);
    const BankTurn turn = bankTurn(bank);
    // The degrees are converted in double, and each result is rounded to float only once, after
    // sin or cos.
    const double radians = bank * kDegreesToRadians;
    EXPECT_EQ(turn.sine, static_cast<float>(std::sin(radians)));
    EXPECT_EQ(turn.cosine, static_cast<float>(std::cos(radians)));
    for (const Vector3& local : {Vector3{0.25f, -1.5f, 3.0f}, Vector3{-7.0f, 0.125f, -0.5f}}) {
      Vector3 byDegrees = local;
      Vector3 byTurn = local;
      toWorldPoint(frame, byDegrees, frame.position, bank);
      toWorldPoint(frame, byTurn, frame.position, turn);
      // memcmp compares the bits. Unlike a float ==, it also tells 0 from −0.
      EXPECT_EQ(std::memcmp(&byDegrees, &byTurn, sizeof byTurn), 0);
      byDegrees = local;
      byTurn = local;
      toWorldDirection(frame, byDegrees, bank);
      toWorldDirection(frame, byTurn, turn);
      EXPECT_EQ(std::memcmp(&byDegrees, &byTurn, sizeof byTurn), 0);
    }
  }
}

TEST(Matrices, ElementLayoutIsOpenGLColumnOrder) {
  Matrix4 t;
  translationMatrix(t, 1.0f, 2.0f, 3.0f);
  // Elements 12 to 14 hold the translation, with column-major storage as OpenGL uses.
  EXPECT_EQ(t[12], 1.0f);
  EXPECT_EQ(t[13], 2.0f);
  EXPECT_EQ(t[14], 3.0f);
  EXPECT_EQ(t[15], 1.0f);

  Vector3 out;
  Matrix4 rx;
  rotationMatrixX(rx, 90.0f);
  // A rotation of 90 about x takes +y to +z. About y, the next step takes +z to +x.
  transformPoint(out, {0.0f, 1.0f, 0.0f}, rx);
  expectNear(out, {0.0f, 0.0f, 1.0f});

  Matrix4 ry;
  rotationMatrixY(ry, 90.0f);
  transformPoint(out, {0.0f, 0.0f, 1.0f}, ry);
  expectNear(out, {1.0f, 0.0f, 0.0f});
}

TEST(Matrices, ProductAppliesTheRightFactorFirst) {
  Matrix4 t, r, tr;
  translationMatrix(t, 10.0f, 0.0f, 0.0f);
  rotationMatrixY(r, 90.0f);
  multiplyMatrix(tr, t, r);
  Vector3 out;
  transformPoint(out, {0.0f, 0.0f, 1.0f}, tr);
  // r is applied first: (0, 0, 1) turns to (1, 0, 0) and then moves to (11, 0, 0). Applying t
  // first would give (1, 0, −10).
  expectNear(out, {11.0f, 0.0f, 0.0f});
}

TEST(Matrices, TransformPointDividesByWExceptZero) {
  Matrix4 identity;
  identityMatrix(identity);
  Vector3 out;
  transformPoint(out, {1.5f, -2.0f, 3.25f}, identity);
  expectEqual(out, {1.5f, -2.0f, 3.25f});

  Matrix4 zeroW;
  identityMatrix(zeroW);
  zeroW[15] = 0.0f;  // bottom row (0, 0, 0, 0): w = 0 is taken as 1
  zeroW[12] = 1.0f;
  transformPoint(out, {1.0f, 2.0f, 3.0f}, zeroW);
  // Element 12 adds w's x-term of 1 to x, and because w = 0 counts as 1 there is no division by
  // zero.
  expectEqual(out, {2.0f, 2.0f, 3.0f});

  Matrix4 halving;
  identityMatrix(halving);
  halving[15] = 2.0f;
  transformPoint(out, {2.0f, 4.0f, 6.0f}, halving);
  // w = 2 halves each component.
  expectEqual(out, {1.0f, 2.0f, 3.0f});
}

TEST(Planes, FromPointsAndItsOrientation) {
  const Vector3 a{1.0f, 0.0f, 0.0f}, b{0.0f, 0.0f, 0.0f}, c{0.0f, 1.0f, 0.0f};
  Plane plane;
  planeFromPoints(a, b, c, plane);
  // The points a, b, c wind so that the plane normal is +z. With normal·point = distance, a plane
  // through the origin gives 0.
  expectEqual(plane.normal, {0.0f, 0.0f, 1.0f});
  EXPECT_EQ(plane.distance, 0.0f);

  // The triangle normal of the same points faces the other way.
  Vector3 normal;
  triangleNormal(normal, a, b, c);
  expectEqual(normal, {0.0f, 0.0f, -1.0f});

  planeFromPoints({1.0f, 1.0f, 5.0f}, {0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 5.0f}, plane);
  // All three points have z = 5, so with the normal +z the distance is 5.
  EXPECT_FLOAT_EQ(plane.distance, 5.0f);

  planeFromPoints({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, plane);
  // Collinear points give no plane: the normal and the distance are both zeros rather than NaN.
  expectEqual(plane.normal, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(plane.distance, 0.0f);
}

TEST(Planes, LineIntersectionUsesTheWholeLine) {
  Plane floor{};
  floor.normal = {0.0f, 1.0f, 0.0f};
  floor.distance = 2.0f;

  Vector3 out{};
  // The segment from y = 5 to y = 4 never reaches y = 2, yet a hit is reported at y = 2, so the
  // full line is used.
  ASSERT_TRUE(intersectSegmentPlane(out, {1.0f, 5.0f, 0.0f}, {1.0f, 4.0f, 0.0f}, floor));
  expectNear(out, {1.0f, 2.0f, 0.0f});

  Vector3 untouched{7.0f, 8.0f, 9.0f};
  // This line stays at y = 5, parallel to the floor, so the call returns false and leaves the
  // output unwritten.
  EXPECT_FALSE(intersectSegmentPlane(untouched, {0.0f, 5.0f, 0.0f}, {3.0f, 5.0f, 1.0f}, floor));
  expectEqual(untouched, {7.0f, 8.0f, 9.0f});
}

TEST(Normals, TwoTriangleNormalOfACoplanarPair) {
  Vector3 normal;
  twoTriangleNormal(normal, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f},
                    {1.0f, 0.0f, 2.0f});
  // All five points lie in the plane y = 0, and the unit normal must point to −y.
  expectNear(normal, {0.0f, -1.0f, 0.0f});
}

// Clipping against the plane x >= 0.
class ClipPolygonTest : public ::testing::Test {
 protected:
  // Normal +x with distance 0 keeps points where x >= 0. ClipVertex holds x, y, z and then u, v.
  Plane plane_{{1.0f, 0.0f, 0.0f}, 0.0f};
};

TEST_F(ClipPolygonTest, WhollyInsideOrOutside) {
  ClipVertex inside[3] = {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f, 1.0f}};
  const ClipVertex before[3] = {inside[0], inside[1], inside[2]};
  // Nothing crosses the plane, so the count and all the vertices come back unchanged.
  EXPECT_EQ(clipPolygon(plane_, inside, 3), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(inside[i].x, before[i].x);

  ClipVertex outside[3] = {{-1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 0.0f, 0.0f, 0.0f}};
  // Every vertex is outside, so the count is 0 and the array is not rewritten.
  EXPECT_EQ(clipPolygon(plane_, outside, 3), 0);
  EXPECT_EQ(outside[0].x, -1.0f);
}

TEST_F(ClipPolygonTest, OneVertexOutsideGivesAQuadWithInterpolatedTexture) {
  // The array has room for one more vertex than the input, since clipping one corner adds a
  // vertex.
  ClipVertex polygon[4] = {
      {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {1.0f, 0.0f, 0.0f, 1.0f, 0.0f},
      {1.0f, 2.0f, 0.0f, 1.0f, 1.0f},
  };
  // V0 at x = −1 and V1 at x = 1 cross at t = 0.5, giving u = 0.5. The edge (1, 2)–(−1, 0) crosses
  // at its midpoint (0, 1), giving u = 0.5 and v = 0.5.
  ASSERT_EQ(clipPolygon(plane_, polygon, 3), 4);
  // Edge (V0, V1) crosses first; V1 and V2 stay; edge (V2, V0) crosses last.
  const ClipVertex expected[4] = {
      {0.0f, 0.0f, 0.0f, 0.5f, 0.0f},
      {1.0f, 0.0f, 0.0f, 1.0f, 0.0f},
      {1.0f, 2.0f, 0.0f, 1.0f, 1.0f},
      {0.0f, 1.0f, 0.0f, 0.5f, 0.5f},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(polygon[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(polygon[i].y, expected[i].y);
    EXPECT_FLOAT_EQ(polygon[i].z, expected[i].z);
    EXPECT_FLOAT_EQ(polygon[i].u, expected[i].u);
    EXPECT_FLOAT_EQ(polygon[i].v, expected[i].v);
  }
}

TEST_F(ClipPolygonTest, TouchingAtOneVertexKeepsThreeCopiesOfIt) {
  ClipVertex polygon[4] = {
      {0.0f, 3.0f, 0.0f, 0.25f, 0.75f},
      {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {-1.0f, 5.0f, 0.0f, 1.0f, 1.0f},
  };
  // V0 lies on the plane and counts as inside, and both of its edges cross exactly at V0, so the
  // polygon shrinks to one point repeated.
  ASSERT_EQ(clipPolygon(plane_, polygon, 3), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(polygon[i].x, 0.0f);
    EXPECT_EQ(polygon[i].y, 3.0f);
    EXPECT_EQ(polygon[i].u, 0.25f);
    EXPECT_EQ(polygon[i].v, 0.75f);
  }
}

TEST_F(ClipPolygonTest, CountsBeyondTheWorkingListsAreRefused) {
  ClipVertex polygon[kMaxClipVertices + 1] = {};
  polygon[0].x = -1.0f;
  // Counts above kMaxClipVertices, and negative counts, return 0 without touching the array.
  EXPECT_EQ(clipPolygon(plane_, polygon, kMaxClipVertices + 1), 0);
  EXPECT_EQ(clipPolygon(plane_, polygon, -1), 0);
  EXPECT_EQ(polygon[0].x, -1.0f);
}

TEST(FrameFromDirection, WorldUpReference) {
  TrackPoint frame = makeFrame({}, {}, {}, {4.0f, 5.0f, 6.0f}, 12.0f, 34.0f);
  // Forward (0, 0, 5) is normalised to (0, 0, 1), and world up yields right +x and up +y.
  frameFromDirection({0.0f, 0.0f, 5.0f}, frame, 0.0f, kFrameWorldUp);
  expectEqual(frame.right, {1.0f, 0.0f, 0.0f});
  expectEqual(frame.up, {0.0f, 1.0f, 0.0f});
  expectEqual(frame.forward, {0.0f, 0.0f, 1.0f});
  // Only the axes are written.
  EXPECT_EQ(frame.bank, 12.0f);
  EXPECT_EQ(frame.secondAngle, 34.0f);
  expectEqual(frame.position, {4.0f, 5.0f, 6.0f});
}

TEST(FrameFromDirection, StraightUpHasNoRightOrUp) {
  TrackPoint frame{};
  // A forward parallel to world up has no unique right, so right and up come out as zero vectors
  // rather than NaN.
  frameFromDirection({0.0f, 1.0f, 0.0f}, frame, 0.0f, kFrameWorldUp);
  expectEqual(frame.right, {0.0f, 0.0f, 0.0f});
  expectEqual(frame.up, {0.0f, 0.0f, 0.0f});
  expectEqual(frame.forward, {0.0f, 1.0f, 0.0f});
}

TEST(FrameFromDirection, WorldXReferenceBankAndUnknownMode) {
  TrackPoint frame{};
  // Using world x as the reference gives the same axes here as world up does.
  frameFromDirection({0.0f, 0.0f, 2.0f}, frame, 0.0f, kFrameWorldX);
  expectNear(frame.right, {1.0f, 0.0f, 0.0f});
  expectNear(frame.up, {0.0f, 1.0f, 0.0f});

  // A bank of 90 turns right into up and up into -right.
  frameFromDirection({0.0f, 0.0f, 1.0f}, frame, 90.0f, kFrameWorldUp);
  expectNear(frame.right, {0.0f, 1.0f, 0.0f});
  expectNear(frame.up, {-1.0f, 0.0f, 0.0f});
  expectNear(frame.forward, {0.0f, 0.0f, 1.0f});

  TrackPoint other = makeFrame({9.0f, 9.0f, 9.0f}, {8.0f, 8.0f, 8.0f}, {}, {});
  // Mode 2 is neither kFrameWorldUp nor kFrameWorldX: only forward is written (normalised from 3
  // to 1), and the old right and up stay.
  frameFromDirection({3.0f, 0.0f, 0.0f}, other, 0.0f, 2);
  expectEqual(other.forward, {1.0f, 0.0f, 0.0f});
  expectEqual(other.right, {9.0f, 9.0f, 9.0f});
  expectEqual(other.up, {8.0f, 8.0f, 8.0f});
}

TEST(FrameFromDirection, GivenUpIsMadeOrthogonal) {
  TrackPoint frame{};
  // The given up (0, 2, 2) loses its part along forward and is normalised to (0, 1, 0). Right = up
  // × forward = (1, 0, 0).
  frameFromDirectionUp({0.0f, 0.0f, 1.0f}, frame, {0.0f, 2.0f, 2.0f}, 0.0f);
  expectNear(frame.right, {1.0f, 0.0f, 0.0f});
  expectNear(frame.up, {0.0f, 1.0f, 0.0f});
  expectNear(frame.forward, {0.0f, 0.0f, 1.0f});
}

TEST(MatrixFromFrame, WorldFramePlacesLocalPointsAtThePosition) {
  const TrackPoint frame = makeFrame({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {7.0f, -3.0f, 11.0f});
  Matrix4 m;
  matrixFromFrame(frame, m);
  Vector3 out;
  transformPoint(out, {1.0f, 2.0f, 3.0f}, m);
  // World axes add the local point to the position: (1, 2, 3) + (7, −3, 11) = (8, −1, 14).
  expectNear(out, {8.0f, -1.0f, 14.0f});
}

// A random orthonormal frame: forward from a random direction, up from a
// random reference, with a random bank and position.
TrackPoint randomFrame(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
  std::uniform_real_distribution<float> place(-500.0f, 500.0f);
  TrackPoint frame{};
  Vector3 direction{unit(random), unit(random), unit(random)};
  Vector3 up{unit(random), unit(random), unit(random)};
  // The frame is built with no bank, so its axes stay orthonormal. The bank is stored afterwards
  // for the matrix and toWorldPoint to apply.
  frameFromDirectionUp(direction, frame, up, 0.0f);
  frame.bank = angle(random);
  frame.position = {place(random), place(random), place(random)};
  return frame;
}

TEST(MatrixFromFrame, PlacesModelsAsToWorldPointPlacesPoints) {
  // A fixed seed makes each trial the same on every run, so a failing trial number can be rerun.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<float> local(-10.0f, 10.0f);
  std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    TrackPoint frame = randomFrame(random);
    const Vector3 point{local(random), local(random), local(random)};

    // Without a second angle the matrix places a point exactly where
    // toWorldPoint does with the frame's own position and bank.
    Matrix4 m;
    matrixFromFrame(frame, m);
    Vector3 byMatrix;
    transformPoint(byMatrix, point, m);
    Vector3 byFrame = point;
    toWorldPoint(frame, byFrame, frame.position, frame.bank);
    // Positions reach ±500, so float error in the matrix product needs a looser bound than
    // kTolerance.
    expectNear(byMatrix, byFrame, 1e-3f);

    // The second angle tilts the model about its own x axis before the bank.
    frame.secondAngle = angle(random);
    matrixFromFrame(frame, m);
    transformPoint(byMatrix, point, m);
    Matrix4 tilt;
    rotationMatrixX(tilt, frame.secondAngle);
    // The tilt about local x is applied before toWorldPoint, which matches the order the matrix
    // must reproduce.
    transformPoint(byFrame, point, tilt);
    toWorldPoint(frame, byFrame, frame.position, frame.bank);
    expectNear(byMatrix, byFrame, 1e-3f);
  }
}

TEST(LineHitsTriangle, CornersEdgesAndMisses) {
  const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 0.0f}, c{0.0f, 0.0f, 10.0f};
  struct Case {
    float x, z;
    int expected;
  };
  // The triangle lies in y = 0 with legs of 10 along x and z, so edge bc is x + z = 10. Corners
  // and edges count as hits.
  const Case cases[] = {
      {0.0f, 0.0f, 1},   // corner a
      {10.0f, 0.0f, 1},  // corner b
      {5.0f, 0.0f, 1},   // edge ab
      {5.0f, 5.0f, 1},   // edge bc
      {2.0f, 3.0f, 1},   // inside
      {6.0f, 6.0f, 0},   // beyond bc
      {-1.0f, 2.0f, 0},  // beside ca
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.x << ", " << test.z);
    Vector3 hit{};
    // The line runs from y = 50 to y = 40 and never reaches y = 0, so the infinite line is tested,
    // not the segment.
    EXPECT_EQ(lineHitsTriangle(hit, {test.x, 50.0f, test.z}, {test.x, 40.0f, test.z}, a, b, c), test.expected);
    // The hit point is written whether or not it lies inside.
    expectNear(hit, {test.x, 0.0f, test.z});
  }

  Vector3 untouched{1.0f, 2.0f, 3.0f};
  // This line stays at y = 1, parallel to the triangle, so it returns 0 and leaves the hit point
  // as it was.
  EXPECT_EQ(lineHitsTriangle(untouched, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, a, b, c), 0);
  expectEqual(untouched, {1.0f, 2.0f, 3.0f});
}

}  // namespace
}  // namespace engine
