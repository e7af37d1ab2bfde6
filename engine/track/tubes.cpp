// Tube sweeps along track points (segment tubes) and along world polylines.

#include "engine/track/tubes.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/track/color_ramp.h"
#include "engine/abi/host_records.h"
#include "engine/math/sampling.h"
#include "engine/track/shadow_triangle.h"

namespace engine {
namespace {

// A sample's ring is left out when the track's direction has moved by no more
// than this since the last sample (and bank and shade are unchanged).
constexpr float kStraightTolerance = 0.0005f;

// A segment tube's ring within this many points of the segment's end snaps to
// its last point.
constexpr int kTubeEndMargin = 10;

// Shadow grey of the polyline tubes' faces in the shadow pass.
constexpr float kShadowGrey = 0.7f;

// The sines and cosines of a ring's angles: 360 degrees, then down by
// 360 / sides per point, so point 0 is on top and the last one toward +x.
struct RingAngles {
  float sine[kMaxRingPoints];
  float cosine[kMaxRingPoints];

  RingAngles() = default;
  explicit RingAngles(int sides) {
    const float delta = 360.0f / static_cast<float>(sides);
    float theta = 360.0f;
    for (int k = 0; k < sides; ++k) {
      const double radians = theta * kDegreesToRadians;
      sine[k] = static_cast<float>(std::sin(radians));
      cosine[k] = static_cast<float>(std::cos(radians));
      theta -= delta;
    }
  }
};

// The ring angles of every side count 1..kMaxRingPoints, worked out once.
const RingAngles& ringAngles(int sides) {
  static const struct Table {
    RingAngles bySides[kMaxRingPoints + 1];
    Table() {
      for (int n = 1; n <= kMaxRingPoints; ++n) bySides[n] = RingAngles(n);
    }
  } table;
  return table.bySides[sides];
}

struct Ring {
  Vector3 points[kMaxRingPoints];
  Vector3 normals[kMaxRingPoints];
};

bool isZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

Vector3 normalized(Vector3 v) {
  normalizeVector(v);
  return v;
}

Vector3 cross(const Vector3& a, const Vector3& b) {
  Vector3 out;
  crossProduct(out, a, b);
  return out;
}

// --- Segment tube ---------------------------------------------------------

// The ring of a segment tube at one track point, in world space; the bank's
// sine and cosine are taken once for the whole ring.
void placeTrackRing(Ring& ring, const RingAngles& angles, int sides, const TrackPoint& carrier,
                    const Vector3& offset, float radius) {
  const BankTurn turn = bankTurn(carrier.bank);
  for (int k = 0; k < sides; ++k) {
    Vector3 point{offset.x + radius * angles.sine[k], offset.y + radius * angles.cosine[k], offset.z};
    Vector3 normal{angles.sine[k], angles.cosine[k], 0.0f};
    toWorldPoint(carrier, point, carrier.position, turn);
    toWorldDirection(carrier, normal, turn);
    ring.points[k] = point;
    ring.normals[k] = normal;
  }
}

// True when the track at `sample` runs on as at `reference`: same direction
// within the tolerance and exactly the same bank (a NaN bank is a change).
bool runsStraightOn(const TrackPoint& sample, const TrackPoint& reference) {
  return vectorLength(sample.forward - reference.forward) <= kStraightTolerance && sample.bank == reference.bank;
}

void emitTubeVertex(const Ring& ring, int k, const std::int8_t* colour) {
  glColor3b(colour[0], colour[1], colour[2]);
  glNormal3f(ring.normals[k].x, ring.normals[k].y, ring.normals[k].z);
  glVertex3f(ring.points[k].x, ring.points[k].y, ring.points[k].z);
}

// One step of the tube: around both rings from the top, through +x, the bottom
// and -x back to the top, previous ring first at every point.
void emitTubeStrip(const Ring& previous, const std::int8_t* previousColour, const Ring& current,
                   const std::int8_t* currentColour, int sides) {
  glBegin(GL_TRIANGLE_STRIP);
  for (int n = 0; n <= sides; ++n) {
    const int k = (sides - n) % sides;
    emitTubeVertex(previous, k, previousColour);
    emitTubeVertex(current, k, currentColour);
  }
  glEnd();
}

// --- Polyline tube --------------------------------------------------------

// The cutting plane of a joint: normal and constant e, the plane n . p + e = 0.
struct CutPlane {
  Vector3 normal;
  float constant;
};

// Moves every ring point along `carry` onto the cutting plane. A carry
// direction lying in the plane has no such point: the ring then stays put.
void carryRing(const Vector3* back, Vector3* front, int sides, const Vector3& carry, const CutPlane& plane) {
  const float along = dotProduct(plane.normal, carry);
  for (int k = 0; k < sides; ++k) {
    const float t = along == 0.0f ? 0.0f : (-dotProduct(plane.normal, back[k]) - plane.constant) / along;
    front[k] = back[k] + t * carry;
  }
}

// The normal shared by the two faces that meet at ring edge j.
Vector3 edgeNormal(const Vector3* back, const Vector3* front, int j, int sides) {
  const int before = (j + sides - 1) % sides;
  const int after = (j + 1) % sides;
  Vector3 normal;
  twoTriangleNormal(normal, back[before], front[before], front[j % sides], front[after], back[after]);
  return normal;
}

void emitNormalVertex(const Vector3& point, const Vector3& normal) {
  glNormal3f(normal.x, normal.y, normal.z);
  glVertex3f(point.x, point.y, point.z);
}

// The first `faces` faces of the band between the back and front rings, two
// triangles each with per-edge normals.
void emitLitBand(const Vector3* back, const Vector3* front, int sides, int faces) {
  Vector3 normal = edgeNormal(back, front, 0, sides);
  for (int k = 0; k < faces; ++k) {
    const int next = (k + 1) % sides;
    const Vector3 nextNormal = edgeNormal(back, front, k + 1, sides);
    emitNormalVertex(back[k], normal);
    emitNormalVertex(front[k], normal);
    emitNormalVertex(back[next], nextNormal);
    emitNormalVertex(back[next], nextNormal);
    emitNormalVertex(front[k], normal);
    emitNormalVertex(front[next], nextNormal);
    normal = nextNormal;
  }
}

// The same faces as grey shadow triangles on the ground.
void emitShadowBand(const Vector3* back, const Vector3* front, int sides, int faces) {
  for (int k = 0; k < faces; ++k) {
    const int next = (k + 1) % sides;
    glColor3f(kShadowGrey, kShadowGrey, kShadowGrey);
    drawShadowTriangle(back[k], front[k], back[next]);
    drawShadowTriangle(back[next], front[k], front[next]);
  }
}

// The ring at the polyline's first point: a horizontal circle turned by the
// spin about the vertical axis.
void placeLeadRing(Vector3* ring, int sides, const Vector3& origin, float radius, float spin) {
  const RingAngles& angles = ringAngles(sides);
  Matrix4 turn;
  rotationMatrixY(turn, spin);
  for (int k = 0; k < sides; ++k) {
    const Vector3 local{radius * angles.sine[k], 0.0f, radius * angles.cosine[k]};
    Vector3 turned;
    transformPoint(turned, local, turn);
    ring[k] = turned + origin;
  }
}

// Shared sweep of drawPolylineTube (faces = sides) and drawPolylineRibbon
// (faces = 1).
void sweepPolyline(bool shadowPass, int count, int sides, const Vector3* points, float radius, float spin,
                   int facesPerBand) {
  if (sides < 1 || sides > kMaxRingPoints) {
    return;
  }
  if (!shadowPass) {
    glBegin(GL_TRIANGLES);
  }
  // Bands run from the third point to the last but one: five points at least.
  if (points != nullptr && count >= 5) {
    Vector3 rings[2][kMaxRingPoints];
    Vector3* back = rings[0];
    Vector3* front = rings[1];
    placeLeadRing(back, sides, points[0], radius, spin);
    CutPlane plane{{0.0f, 1.0f, 0.0f}, 0.0f};
    Vector3 carry{0.0f, 1.0f, 0.0f};
    for (int i = 1; i <= count - 2; ++i) {
      const Vector3& corner = points[i];
      const Vector3 toPrevious = normalized(points[i - 1] - corner);
      const Vector3 toNext = normalized(points[i + 1] - corner);
      const Vector3 binormal = normalized(cross(toPrevious, toNext));
      const Vector3 bisector = corner + toPrevious + toNext;
      if (!isZero(toPrevious) && !isZero(toNext)) {
        // The mitre plane holds the bisector and the bend's binormal; a
        // straight run (zero binormal) keeps the previous plane.
        const Vector3 mitre = normalized(cross(corner - bisector, corner - (corner + binormal)));
        if (!isZero(mitre)) {
          plane.normal = mitre;
        }
      }
      plane.constant = -dotProduct(bisector, plane.normal);
      const Vector3 heading = normalized(corner - points[i - 1]);
      if (!isZero(heading)) {
        carry = heading;
      }
      carryRing(back, front, sides, carry, plane);
      if (i >= 3) {
        if (shadowPass) {
          emitShadowBand(back, front, sides, facesPerBand);
        } else {
          emitLitBand(back, front, sides, facesPerBand);
        }
      }
      Vector3* swap = back;
      back = front;
      front = swap;
    }
  }
  if (!shadowPass) {
    glEnd();
  }
}

}  // namespace

void drawSegmentTube(const ColorRamp& ramp, const Vector3& offset, float radius, const TrackPoint* points,
                     int count, int sides, int divisor) {
  if (points == nullptr || sides < 3 || sides > kMaxRingPoints) {
    return;
  }
  // Too few points for one step: nothing is drawn (and nothing read).
  if (sampleCount(count, divisor) == 0) {
    return;
  }
  const float step = sampleStep(count, divisor);
  const RingAngles& angles = ringAngles(sides);
  Ring rings[2];
  Ring* previous = &rings[0];
  Ring* current = &rings[1];
  placeTrackRing(*previous, angles, sides, points[0], offset, radius);
  const TrackPoint* reference = &points[0];
  int previousShade = kShadeStart;
  for (float f = step; f < static_cast<float>(count + kTubeEndMargin); f += step) {
    const int index = snapToLastPoint(sampleIndex(f), count, kTubeEndMargin);
    const int shade = shadeIndex(f, index, count);
    const TrackPoint& sample = points[index];
    if (shade != previousShade || !runsStraightOn(sample, *reference)) {
      placeTrackRing(*current, angles, sides, sample, offset, radius);
      emitTubeStrip(*previous, ramp.byteShades[previousShade], *current, ramp.byteShades[shade], sides);
      Ring* swap = previous;
      previous = current;
      current = swap;
    }
    reference = &sample;
    previousShade = shade;
  }
}

void drawPolylineTube(bool shadowPass, int count, int sides, const Vector3* points, float radius, float spin) {
  sweepPolyline(shadowPass, count, sides, points, radius, spin, sides);
}

void drawPolylineRibbon(bool shadowPass, int count, int sides, const Vector3* points, float radius, float spin) {
  sweepPolyline(shadowPass, count, sides, points, radius, spin, 1);
}

}  // namespace engine
