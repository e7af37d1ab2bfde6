#pragma once
// Geometry math: vectors, track frames, 4x4 matrices, planes and polygon
// clipping. Every builder and drawer places its geometry with these functions,
// so their argument order, sign conventions and degenerate cases are fixed.
//
// All functions work on caller-owned storage, allocate nothing and never fail.
// Angles are degrees; conversions multiply by kDegreesToRadians.

#include <cstdint>

namespace engine {

struct TrackPoint;  // the track frame (host_records.h)
struct Plane;       // n . p = d (host_records.h)

// Three floats. Default construction leaves the components unset, so arrays of
// vectors cost nothing to create; Vector3{} is zero.
struct Vector3 {
  float x, y, z;
};

// Sixteen floats in OpenGL's column order: row r, column c is element 4c + r;
// the translation is elements 12, 13, 14.
struct Matrix4 {
  float m[16];

  float& operator[](int i) { return m[i]; }
  float operator[](int i) const { return m[i]; }
  const float* data() const { return m; }
};

// One polygon corner for clipPolygon: position and texture coordinates.
struct ClipVertex {
  float x, y, z, u, v;
};

static_assert(sizeof(Vector3) == 12, "Vector3 is three packed floats");
static_assert(sizeof(Matrix4) == 64, "Matrix4 is sixteen packed floats");
static_assert(sizeof(ClipVertex) == 20, "ClipVertex is five packed floats");

// Degrees to radians, as the single-precision constant every conversion uses.
constexpr float kDegreesToRadians = 0.017453292f;

// Most vertices clipPolygon takes or returns.
constexpr int kMaxClipVertices = 25;

// Component-wise helpers for the formulas below and for the builders.
inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }
inline float dotProduct(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// out = a x b; out may be a or b.
void crossProduct(Vector3& out, const Vector3& a, const Vector3& b);
// Scales v to unit length; a zero vector stays zero.
void normalizeVector(Vector3& v);
float vectorLength(const Vector3& v);
// a -= b; returns a.
Vector3& subtractVector(Vector3& a, const Vector3& b);

// Places the local point (x across toward frame.right, y up, z forward) at
// the frame: point = origin + z*forward + t*up + s*right, where (s, t) is
// (x, y) turned by `bank` degrees. Callers pass the frame's position and bank.
void toWorldPoint(const TrackPoint& frame, Vector3& point, const Vector3& origin, float bank);
// toWorldPoint without the origin: turns a local direction into the world.
void toWorldDirection(const TrackPoint& frame, Vector3& vector, float bank);

// The sine and cosine of a bank angle as toWorldPoint turns by it. A ring or
// a model placed at one frame computes them once and turns all its points by
// them: the results are those of the forms that take the bank in degrees.
struct BankTurn {
  float sine;
  float cosine;
};
BankTurn bankTurn(float bank);
void toWorldPoint(const TrackPoint& frame, Vector3& point, const Vector3& origin, const BankTurn& turn);
void toWorldDirection(const TrackPoint& frame, Vector3& vector, const BankTurn& turn);

void identityMatrix(Matrix4& m);
void translationMatrix(Matrix4& m, float x, float y, float z);
// Right-handed turns about +x and +y, as glRotatef about (1,0,0) and (0,1,0).
void rotationMatrixX(Matrix4& m, float angle);
void rotationMatrixY(Matrix4& m, float angle);
// out = a * b (b applies first). out must be distinct from a and b.
void multiplyMatrix(Matrix4& out, const Matrix4& a, const Matrix4& b);
// out = m * p with the perspective divide; a w of exactly 0 counts as 1.
// out must be distinct from p.
void transformPoint(Vector3& out, const Vector3& p, const Matrix4& m);

// The plane through a, b and c with normal normalize((a - b) x (c - b)).
// Collinear points give a zero normal and distance 0.
void planeFromPoints(const Vector3& a, const Vector3& b, const Vector3& c, Plane& out);
// Where the whole line through p0 and p1 (not only the segment) meets the
// plane. Returns false and leaves out untouched when the line is parallel.
bool intersectSegmentPlane(Vector3& out, const Vector3& p0, const Vector3& p1, const Plane& plane);

// Rounds halves away from zero. Values beyond the int32 range saturate and
// NaN gives 0.
std::int32_t roundToInt(float x);

// Keeps the part of the polygon whose signed distance to the plane is zero or
// more, in place; returns the new vertex count (0 when fewer than three
// vertices survive, the array then left as it was). u and v are interpolated
// like the coordinates. The array needs room for the grown polygon (one more
// vertex for a convex one). A count outside 0..kMaxClipVertices returns 0 and
// touches nothing.
int clipPolygon(const Plane& plane, ClipVertex* polygon, int count);

// out = normalize((a - b) x (a - c)); the opposite orientation of
// planeFromPoints for the same points.
void triangleNormal(Vector3& out, const Vector3& a, const Vector3& b, const Vector3& c);
// The normal shared by triangles (p1, p2, p3) and (p3, p4, p5).
void twoTriangleNormal(Vector3& out, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                       const Vector3& p4, const Vector3& p5);

// Frame reference of frameFromDirection.
enum FrameMode : int {
  kFrameWorldUp = 0,  // up starts as world +y
  kFrameWorldX = 1,   // right starts as world +x
};
// Writes the frame's axes for a forward direction: forward = normalize(d);
// right and up from the reference of `mode`, then banked by `bank` degrees.
// Any other mode sets forward only. A direction along the reference axis
// gives zero right and up. Bank, second angle and position are not touched.
void frameFromDirection(const Vector3& direction, TrackPoint& frame, float bank, int mode);
// As frameFromDirection with the given up vector as the reference.
void frameFromDirectionUp(const Vector3& direction, TrackPoint& frame, const Vector3& up, float bank);

// A point given in `frame`'s local axes, in the world: turned by `bank` (the
// frame's own when not given) and moved to the frame's position.
Vector3 placedPoint(const TrackPoint& frame, const Vector3& local);
Vector3 placedPoint(const TrackPoint& frame, const Vector3& local, float bank);
inline Vector3 placedPoint(const TrackPoint& frame, float x, float y, float z) {
  return placedPoint(frame, Vector3{x, y, z});
}
inline Vector3 placedPoint(const TrackPoint& frame, float x, float y, float z, float bank) {
  return placedPoint(frame, Vector3{x, y, z}, bank);
}
// A direction given in `frame`'s local axes, in the world (turned by its bank).
Vector3 worldDirection(const TrackPoint& frame, Vector3 local);
// The level frame of a direction at `origin`: its horizontal part normalised
// (a direction with none gives zero axes), world up, bank and second angle 0.
TrackPoint levelFrame(Vector3 direction, const Vector3& origin);

// The placement matrix of a model at the frame: local x along right, y along
// up, z along forward, banked as toWorldPoint banks, tilted about its own x by
// the frame's second angle, translated to the frame's position.
void matrixFromFrame(const TrackPoint& frame, Matrix4& out);

// Returns 1 when the line through p0 and p1 meets the triangle (a, b, c),
// edges and corners included, else 0. Writes the hit point on the triangle's
// plane whether or not it lies inside; a line parallel to the plane (or a
// degenerate triangle) returns 0 and leaves hit untouched.
int lineHitsTriangle(Vector3& hit, const Vector3& p0, const Vector3& p1, const Vector3& a, const Vector3& b,
                     const Vector3& c);

}  // namespace engine
