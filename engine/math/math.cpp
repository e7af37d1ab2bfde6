/*
 * Vector, matrix and track-frame math for the builders. A Matrix4 is 16 floats in column-major
 * order, with the translation in m[12..14]. A TrackPoint frame holds a position, right, up and
 * forward axes and a bank. Frames are built from a direction and then turned by the bank, and
 * local points reach world space through placeLocal. Polygons are clipped against planes, lines
 * are tested against triangles, and angles are given in degrees.
 */
#include "engine/math/math.h"

#include <cmath>
#include <limits>

#include "engine/abi/host_records.h"

namespace engine {
namespace {

struct SinCos {
  float sin;
  float cos;
};

SinCos sinCosDegrees(float degrees) {
  // The product is taken in double, so 90 degrees gives sin 1 and a cosine within float rounding
  // of 0.
  const double radians = degrees * kDegreesToRadians;
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

float planeDistance(const Plane& plane, const Vector3& p) {
  // Signed distance: positive on the side the normal points to, zero on the plane.
  return dotProduct(plane.normal, p) - plane.distance;
}

// origin + z*forward + t*up + s*right, summed in that order, where (s, t) is
// the local (x, y) turned by the bank.
Vector3 placeLocal(const TrackPoint& frame, const Vector3& local, const Vector3& origin, const BankTurn& turn) {
  // Example: with a bank of 90 (sine 1, cosine about 0), local (1, 0, 0) gives alongRight about 0
  // and alongUp 1, so an offset to the right ends up along up.
  const float alongRight = local.x * turn.cosine - local.y * turn.sine;
  const float alongUp = local.x * turn.sine + local.y * turn.cosine;
  return origin + local.z * frame.forward + alongUp * frame.up + alongRight * frame.right;
}

// Turns the frame's right and up axes by the bank (frameFromDirection step 5):
// the three unit axes go through toWorldDirection and are written back together.
void bankFrameAxes(TrackPoint& frame, float bank) {
  const BankTurn turn = bankTurn(bank);
  Vector3 right{1.0f, 0.0f, 0.0f};
  Vector3 up{0.0f, 1.0f, 0.0f};
  Vector3 forward{0.0f, 0.0f, 1.0f};
  // All three results are kept in locals until the end because toWorldDirection reads frame.right,
  // up and forward; writing one back early would turn the others with an already-turned axis.
  toWorldDirection(frame, right, turn);
  toWorldDirection(frame, up, turn);
  toWorldDirection(frame, forward, turn);
  frame.right = right;
  frame.up = up;
  frame.forward = forward;
}

// right = normalize(up x forward), then up = normalize(forward x right).
void completeFrameFromUp(TrackPoint& frame) {
  // Forward is kept as it is; right is taken from up and forward, and then up is rebuilt so it is
  // exactly perpendicular to both.
  crossProduct(frame.right, frame.up, frame.forward);
  normalizeVector(frame.right);
  crossProduct(frame.up, frame.forward, frame.right);
  normalizeVector(frame.up);
}

// The turn about +y with the given sine and cosine, laid out as
// rotationMatrixY lays it out.
void turnMatrixY(Matrix4& m, const SinCos& turn) {
  identityMatrix(m);
  m[0] = turn.cos;
  m[2] = -turn.sin;
  m[8] = turn.sin;
  m[10] = turn.cos;
}

ClipVertex interpolateClipVertex(const ClipVertex& from, const ClipVertex& to, double f) {
  // f = 0 gives `from` and f = 1 gives `to`.
  auto lerp = [f](float a, float b) { return static_cast<float>(a + f * (b - a)); };
  return {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.z, to.z), lerp(from.u, to.u), lerp(from.v, to.v)};
}

}  // namespace

void crossProduct(Vector3& out, const Vector3& a, const Vector3& b) {
  // The components go through temporaries, so `out` may be the same object as a or b.
  const float x = a.y * b.z - a.z * b.y;
  const float y = a.z * b.x - a.x * b.z;
  const float z = a.x * b.y - a.y * b.x;
  out = {x, y, z};
}

void normalizeVector(Vector3& v) {
  const float length = vectorLength(v);
  // A zero vector is left unchanged rather than divided by zero.
  if (length > 0.0f) {
    const float scale = 1.0f / length;
    v = v * scale;
  }
}

float vectorLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector3& subtractVector(Vector3& a, const Vector3& b) {
  a = a - b;
  return a;
}

BankTurn bankTurn(float bank) {
  const SinCos turn = sinCosDegrees(bank);
  return {turn.sin, turn.cos};
}

void toWorldPoint(const TrackPoint& frame, Vector3& point, const Vector3& origin, float bank) {
  toWorldPoint(frame, point, origin, bankTurn(bank));
}

void toWorldDirection(const TrackPoint& frame, Vector3& vector, float bank) {
  toWorldDirection(frame, vector, bankTurn(bank));
}

void toWorldPoint(const TrackPoint& frame, Vector3& point, const Vector3& origin, const BankTurn& turn) {
  point = placeLocal(frame, point, origin, turn);
}

void toWorldDirection(const TrackPoint& frame, Vector3& vector, const BankTurn& turn) {
  // A direction is placed with a zero origin, so it is turned by the frame but not moved.
  vector = placeLocal(frame, vector, Vector3{0.0f, 0.0f, 0.0f}, turn);
}

void identityMatrix(Matrix4& m) {
  // Indices 0, 5, 10 and 15 are the diagonal of the 4x4 matrix.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void translationMatrix(Matrix4& m, float x, float y, float z) {
  identityMatrix(m);
  m[12] = x;
  m[13] = y;
  m[14] = z;
}

void rotationMatrixX(Matrix4& m, float angle) {
  const SinCos turn = sinCosDegrees(angle);
  identityMatrix(m);
  // The angle goes through sinCosDegrees, so it is in degrees; the turn is about x, and column 1
  // gets (0, cos, sin).
  m[5] = turn.cos;
  m[6] = turn.sin;
  m[9] = -turn.sin;
  m[10] = turn.cos;
}

void rotationMatrixY(Matrix4& m, float angle) { turnMatrixY(m, sinCosDegrees(angle)); }

void multiplyMatrix(Matrix4& out, const Matrix4& a, const Matrix4& b) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.0f;
      // This is the column-major product a*b. `out` is written while a and b are still being read,
      // so it must be a separate matrix.
      for (int k = 0; k < 4; ++k) sum += a[4 * k + r] * b[4 * c + k];
      out[4 * c + r] = sum;
    }
  }
}

void transformPoint(Vector3& out, const Vector3& p, const Matrix4& m) {
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // An affine matrix has m[3] = m[7] = m[11] = 0 and m[15] = 1, so w is 1 and the scaling step
  // below is skipped; w = 0 is treated as 1 to avoid dividing by zero.
  if (w == 0.0f) w = 1.0f;
  out.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  out.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  out.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  const float inverseW = 1.0f / w;
  if (inverseW != 1.0f) out = out * inverseW;
}

void planeFromPoints(const Vector3& a, const Vector3& b, const Vector3& c, Plane& out) {
  Vector3 normal;
  crossProduct(normal, a - b, c - b);
  normalizeVector(normal);
  out.normal = normal;
  // Taking the distance from a makes planeDistance zero at a, b and c.
  out.distance = dotProduct(normal, a);
}

bool intersectSegmentPlane(Vector3& out, const Vector3& p0, const Vector3& p1, const Plane& plane) {
  // q = 0 means the line runs parallel to the plane. Otherwise t puts the point exactly on the
  // plane, since d(p0) - t*q = 0; t is not limited to 0..1, so the hit may lie beyond p0 or p1.
  const float q = dotProduct(plane.normal, p0 - p1);
  if (q == 0.0f) return false;
  const float t = planeDistance(plane, p0) / q;
  out = p0 + t * (p1 - p0);
  return true;
}

std::int32_t roundToInt(float x) {
  if (std::isnan(x)) return 0;
  // In double the half is added exactly: a float sum would round to even
  // first and turn 0.49999997 into 1 and odd integers from 2^23 up into the
  // next even one.
  const double value = x;
  // Halves round away from zero: 2.5 gives 3.0 and -2.5 gives -3.0, and the cast then truncates
  // toward zero.
  const double rounded = value >= 0.0 ? value + 0.5 : value - 0.5;
  // Values beyond the int32 range clamp to its ends.
  if (rounded >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

int clipPolygon(const Plane& plane, ClipVertex* polygon, int count) {
  // A count outside 0..kMaxClipVertices, or a null polygon with vertices, clips to nothing.
  if (count < 0 || count > kMaxClipVertices || (count > 0 && polygon == nullptr)) return 0;

  double distances[kMaxClipVertices];
  int insideCount = 0;
  for (int i = 0; i < count; ++i) {
    const ClipVertex& v = polygon[i];
    distances[i] = static_cast<double>(plane.normal.x) * v.x + static_cast<double>(plane.normal.y) * v.y +
                   static_cast<double>(plane.normal.z) * v.z - plane.distance;
    if (distances[i] >= 0.0) ++insideCount;
  }
  // Vertices on the plane count as inside, so a polygon lying flat on the plane is kept whole.
  if (insideCount == count) return count;
  if (insideCount == 0) return 0;

  // Each edge adds at most two vertices, so twice the input always fits, even
  // for a polygon that is not convex.
  ClipVertex output[2 * kMaxClipVertices];
  int outputCount = 0;
  // Here current = i % count wraps to vertex 0 for the closing edge. Example: a triangle with
  // distances 1, -1, 1 gives the midpoint of edge 0-1 (f = 1/2), the midpoint of edge 1-2 (f =
  // -1/-2 = 1/2), then vertices 2 and 0, so 4 vertices in all.
  for (int i = 1; i <= count; ++i) {
    const int previous = i - 1;
    const int current = i % count;
    const double dp = distances[previous];
    const double dc = distances[current];
    const bool previousInside = dp >= 0.0;
    const bool currentInside = dc >= 0.0;
    if (previousInside != currentInside) {
      output[outputCount++] = interpolateClipVertex(polygon[previous], polygon[current], dp / (dp - dc));
    }
    if (currentInside) output[outputCount++] = polygon[current];
  }
  // With fewer than 3 vertices the input polygon is left untouched.
  if (outputCount < 3) return 0;
  // The caller's array must have room for outputCount vertices, which can be more than count.
  for (int i = 0; i < outputCount; ++i) polygon[i] = output[i];
  return outputCount;
}

void triangleNormal(Vector3& out, const Vector3& a, const Vector3& b, const Vector3& c) {
  crossProduct(out, a - b, a - c);
  normalizeVector(out);
}

void twoTriangleNormal(Vector3& out, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                       const Vector3& p5) {
  Vector3 first;
  Vector3 second;
  crossProduct(first, p1 - p2, p1 - p3);
  crossProduct(second, p3 - p4, p3 - p5);
  // The two cross products are averaged before they are normalised, so the larger triangle weighs
  // more in the result.
  out = (first + second) * 0.5f;
  normalizeVector(out);
}

void frameFromDirection(const Vector3& direction, TrackPoint& frame, float bank, int mode) {
  frame.forward = direction;
  normalizeVector(frame.forward);
  // Any mode other than world up or world x returns with only forward set, leaving the other axes
  // as they were, and the bank is not applied.
  if (mode == kFrameWorldUp) {
    frame.up = {0.0f, 1.0f, 0.0f};
    completeFrameFromUp(frame);
  } else if (mode == kFrameWorldX) {
    frame.right = {1.0f, 0.0f, 0.0f};
    // In world-x mode, up is forward x (+x), and then right is rebuilt from up and forward.
    crossProduct(frame.up, frame.forward, frame.right);
    normalizeVector(frame.up);
    crossProduct(frame.right, frame.up, frame.forward);
    normalizeVector(frame.right);
  } else {
    return;
  }
  bankFrameAxes(frame, bank);
}

void frameFromDirectionUp(const Vector3& direction, TrackPoint& frame, const Vector3& up, float bank) {
  frame.forward = direction;
  normalizeVector(frame.forward);
  frame.up = up;
  normalizeVector(frame.up);
  completeFrameFromUp(frame);
  bankFrameAxes(frame, bank);
}

void matrixFromFrame(const TrackPoint& frame, Matrix4& out) {
  // A: columns -right, up, -forward.
  Matrix4 axes;
  identityMatrix(axes);
  const Vector3 columns[3] = {frame.right * -1.0f, frame.up, frame.forward * -1.0f};
  for (int c = 0; c < 3; ++c) {
    axes[4 * c + 0] = columns[c].x;
    axes[4 * c + 1] = columns[c].y;
    axes[4 * c + 2] = columns[c].z;
  }

  // Z: turn about z by the negated bank.
  const SinCos bankTurn = sinCosDegrees(-frame.bank);
  Matrix4 bankMatrix;
  identityMatrix(bankMatrix);
  bankMatrix[0] = bankTurn.cos;
  bankMatrix[1] = bankTurn.sin;
  bankMatrix[4] = -bankTurn.sin;
  bankMatrix[5] = bankTurn.cos;

  Matrix4 tilt;
  rotationMatrixX(tilt, -frame.secondAngle);

  // H: a half turn about y from a constant just below pi. With the negated
  // right and forward columns of A it cancels to the frame's own axes.
  const double halfTurn = 3.1415926292538643;
  Matrix4 halfTurnY;
  turnMatrixY(halfTurnY, {static_cast<float>(std::sin(halfTurn)), static_cast<float>(std::cos(halfTurn))});

  Matrix4 translation;
  translationMatrix(translation, frame.position.x, frame.position.y, frame.position.z);

  // The result is out = T*A*Z*X*H. A column vector is turned by H first, then tilted about x by
  // -secondAngle, banked about z, set to the frame's axes and finally moved to the frame's
  // position.
  Matrix4 p1, p2, p3;
  multiplyMatrix(p1, tilt, halfTurnY);
  multiplyMatrix(p2, bankMatrix, p1);
  multiplyMatrix(p3, axes, p2);
  multiplyMatrix(out, translation, p3);
}

int lineHitsTriangle(Vector3& hit, const Vector3& p0, const Vector3& p1, const Vector3& a, const Vector3& b,
                     const Vector3& c) {
  Plane plane;
  planeFromPoints(a, b, c, plane);
  // A degenerate triangle has a zero normal, so q is 0 and the test reports no hit.
  if (!intersectSegmentPlane(hit, p0, p1, plane)) return 0;

  Vector3 n1, n2, n3;
  crossProduct(n1, hit - a, b - a);
  crossProduct(n2, hit - b, c - b);
  // The hit point is inside when all three edge cross products point the same way; a product of 0,
  // on an edge, counts as a hit.
  if (dotProduct(n1, n2) < 0.0f) return 0;
  crossProduct(n3, hit - c, a - c);
  return dotProduct(n1, n3) >= 0.0f ? 1 : 0;
}

// Uses the frame's own bank and its position as the origin.
Vector3 placedPoint(const TrackPoint& frame, const Vector3& local) { return placedPoint(frame, local, frame.bank); }

Vector3 placedPoint(const TrackPoint& frame, const Vector3& local, float bank) {
  Vector3 point = local;
  toWorldPoint(frame, point, frame.position, bank);
  return point;
}

Vector3 worldDirection(const TrackPoint& frame, Vector3 local) {
  toWorldDirection(frame, local, frame.bank);
  return local;
}

TrackPoint levelFrame(Vector3 direction, const Vector3& origin) {
  TrackPoint frame{};
  // Dropping y makes the frame level: forward lies in the horizontal plane and up is world up.
  direction.y = 0.0f;
  normalizeVector(direction);
  frameFromDirection(direction, frame, 0.0f, kFrameWorldUp);
  // frameFromDirection does not write bank, secondAngle or position, so they are set here.
  frame.bank = 0.0f;
  frame.secondAngle = 0.0f;
  frame.position = origin;
  return frame;
}

}  // namespace engine
