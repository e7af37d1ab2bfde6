// The rolling section of a rolling station.

#include "engine/track/rolling_section.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"

namespace engine {
namespace {

constexpr int kTubeSides = 6;
constexpr int kTubeCount = 4;
constexpr int kBeamCorners = 4;

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }
void normal(const Vector3& n) { glNormal3f(n.x, n.y, n.z); }

// An index outside the segment's colour table falls back to colour 0 rather than reading past it.
const float* segmentColour(const SegmentRecord& segment, int index) {
  return segment.colors[index >= 0 && index < kSegmentColorCount ? index : 0];
}

struct TubeRing {
  Vector3 points[kTubeSides];
  Vector3 normals[kTubeSides];
};

// Ring point j at the angle 360 - 60 j: point 0 on top of the tube.
TubeRing tubeRing(const RollingSectionBlock& block, int tube, const TrackPoint& frame) {
  TubeRing ring;
  const BankTurn turn = bankTurn(frame.bank);
  for (int j = 0; j < kTubeSides; ++j) {
    // j = 1 gives 300°: sin -0.87, cos 0.5, so after the top point the ring runs toward local -x.
    const float angle = (360.0f - 60.0f * static_cast<float>(j)) * kDegreesToRadians;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    ring.points[j] = Vector3{block.tubeCentres[tube][0] + block.tubeRadius * s,
                             block.tubeCentres[tube][1] + block.tubeRadius * c, 0.0f};
    toWorldPoint(frame, ring.points[j], frame.position, turn);
    // The normal is the unit radial direction, turned by the same bank as the point but not moved
    // to the frame's position.
    ring.normals[j] = Vector3{s, c, 0.0f};
    toWorldDirection(frame, ring.normals[j], turn);
  }
  return ring;
}

void tubeStrip(const TubeRing& previous, const TubeRing& current) {
  // Indices run downward and end back at 0 to close the tube; each vertex pair shares the current
  // ring's normal.
  constexpr int kOrder[] = {0, 5, 4, 3, 2, 1, 0};
  glBegin(GL_TRIANGLE_STRIP);
  for (int j : kOrder) {
    normal(current.normals[j]);
    vertex(previous.points[j]);
    vertex(current.points[j]);
  }
  glEnd();
}

struct BeamSection {
  Vector3 corners[kBeamCorners];
};

BeamSection beamSection(const RollingSectionBlock& block, const TrackPoint& frame) {
  BeamSection section;
  for (int c = 0; c < kBeamCorners; ++c) {
    section.corners[c] = Vector3{block.beamCorners[c][0], block.beamCorners[c][1], 0.0f};
    toWorldPoint(frame, section.corners[c], frame.position, frame.bank);
  }
  return section;
}

// Sets one normal from triangle a, b, c; boxStrip calls it just before the vertex that completes
// each triangle.
void faceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 n;
  triangleNormal(n, a, b, c);
  normal(n);
}

// P1, C1, P0, C0, P3, C3, P2, C2, P1, C1, each triangle lit flat by the normal
// set before its last vertex.
void boxStrip(const BeamSection& previous, const BeamSection& current) {
  const Vector3* p = previous.corners;
  const Vector3* c = current.corners;
  glBegin(GL_TRIANGLE_STRIP);
  faceNormal(p[1], c[1], p[0]);
  vertex(p[1]);
  vertex(c[1]);
  vertex(p[0]);
  faceNormal(c[0], p[0], c[1]);
  vertex(c[0]);
  faceNormal(p[0], c[0], p[3]);
  vertex(p[3]);
  faceNormal(c[3], p[3], c[0]);
  vertex(c[3]);
  faceNormal(p[3], c[3], p[2]);
  vertex(p[2]);
  faceNormal(c[2], p[2], c[3]);
  vertex(c[2]);
  faceNormal(p[2], c[2], p[1]);
  vertex(p[1]);
  faceNormal(c[1], p[1], c[2]);
  vertex(c[1]);
  glEnd();
}

// The samples s, s + spacing, ... below count from the carried offset.
template <typename Visit>
void walkFrom(int offset, int count, int spacing, Visit&& visit) {
  // A non-positive spacing would never advance and a negative offset would index before point 0,
  // so both visit nothing.
  if (spacing <= 0 || offset < 0) return;
  // Offset 5, count 50, spacing 20 visits 5, 25 and 45.
  for (int s = offset; s < count; s += spacing) visit(s);
}

}  // namespace

void drawRollingSection(const RollingSectionBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  // The last point is read next, so an empty or missing array returns before touching the colour,
  // the shading or the carries.
  if (segment == nullptr || points == nullptr || count <= 0) return;
  const TrackPoint& last = points[count - 1];

  // Tubes: rings every ringSpacing points from the carried point, then the last point.
  const float* tubeColour = segmentColour(*segment, block.tubeColor);
  glColor3f(tubeColour[0], tubeColour[1], tubeColour[2]);
  // The first ring sits on the point the previous pass carried, or on point 0 when there is none,
  // so tubes join across sub-track arrays.
  const TrackPoint& ringStart = track.ringCarryPoint ? *track.ringCarryPoint : points[0];
  for (int tube = 0; tube < kTubeCount; ++tube) {
    TubeRing previous = tubeRing(block, tube, ringStart);
    walkFrom(track.ringCarry, count, block.ringSpacing, [&](int s) {
      const TubeRing current = tubeRing(block, tube, points[s]);
      tubeStrip(previous, current);
      previous = current;
    });
    // The closing strip always ends at the last point, whether or not a ring sample landed there.
    tubeStrip(previous, tubeRing(block, tube, last));
  }
  track.ringCarry = 0;
  // The next pass dereferences this pointer, so it holds an address inside the caller's array.
  track.ringCarryPoint = const_cast<TrackPoint*>(&last);

  // Beam, flat shaded.
  const float* beamColour = segmentColour(*segment, block.beamColor);
  glColor3f(beamColour[0], beamColour[1], beamColour[2]);
  // Flat shading lets boxStrip light each beam triangle with its own normal; smooth shading is
  // restored at the end.
  glShadeModel(GL_FLAT);
  BeamSection previous = beamSection(block, track.frameCarryPoint ? *track.frameCarryPoint : points[0]);
  walkFrom(track.frameCarry, count, block.beamSpacing, [&](int s) {
    const BeamSection current = beamSection(block, points[s]);
    boxStrip(previous, current);
    previous = current;
  });
  boxStrip(previous, beamSection(block, last));

  // Cross frames at the beam's samples (none at the closing point).
  const Model& frame = styleModel(block.frame);
  const float* frameColour = segmentColour(*segment, block.frameColor);
  // The frames walk the same samples with the same frame carry, which is why that carry is reset
  // only after both walks.
  walkFrom(track.frameCarry, count, block.beamSpacing,
           [&](int s) { frame.drawModelInColor(points[s], frameColour); });

  track.frameCarry = 0;
  track.frameCarryPoint = const_cast<TrackPoint*>(&last);
  glShadeModel(GL_SMOOTH);
}

}  // namespace engine
