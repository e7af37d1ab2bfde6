// Side-tube rails.

#include "styles/rs3/side_tube_rails.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"
#include "styles/rs3/walk.h"

namespace rs3 {

using engine::Vector3;

float foldedSecondAngle(float degrees) {
  // A remainder rather than repeated turns: a huge or broken angle from the
  // core cannot keep the loop going.
  if (!std::isfinite(degrees)) return 0.0f;
  // The remainder keeps the sign of the input, so a negative angle is lifted into 0..360 before
  // folding. For example, -90 gives fmod -90, then 270, and since 270 is over 180 it folds to 90.
  // An angle of 400 gives 40.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a > 180.0f ? 360.0f - a : a;
}

float hangerDrop(const TrackPoint& point) {
  // The drop is half a chord of a circle of radius 2. A folded angle of 90 gives 2 sin 45° ≈ 1.41,
  // and 60 gives exactly 1.
  return 2.0f * std::sin(foldedSecondAngle(point.secondAngle) * 0.5f * engine::kDegreesToRadians);
}

namespace {

// This bounds the fixed ring arrays; drawSideTubeRails draws no tubes with fewer than 3 or more
// than this many sides.
constexpr int kMaxSides = engine::kMaxRingPoints;

// One ring's world points and normals. The sweep keeps two of these and swaps their roles after
// each strip.
struct SideRing {
  Vector3 points[kMaxSides];
  Vector3 normals[kMaxSides];
};

// The ring of the side tube at x0 around point p, lowered by p's hanger drop.
void placeRing(SideRing& ring, const SideTubes& tubes, float x0, const TrackPoint& p) {
  const float drop = hangerDrop(p);
  const float turn = 360.0f / static_cast<float>(tubes.sides);
  for (int i = 0; i < tubes.sides; ++i) {
    // Ring point 0 has t = 360, so its normal is (0, 1), straight up. With 5 sides, point 1 is at
    // 288 degrees, with a normal of about (-0.95, 0.31).
    const float t = (360.0f - static_cast<float>(i) * turn) * engine::kDegreesToRadians;
    Vector3 normal{std::sin(t), std::cos(t), 0.0f};
    // The sideways offset and the drop are applied in the track frame before the transform, so
    // both turn with the point's bank.
    Vector3 point{tubes.radius * normal.x + x0, tubes.radius * normal.y - drop, 0.0f};
    engine::normalizeVector(normal);
    engine::toWorldPoint(p, point, p.position, p.bank);
    engine::toWorldDirection(p, normal, p.bank);
    ring.points[i] = point;
    ring.normals[i] = normal;
  }
}

void emitVertex(const SideRing& ring, int j, const std::int8_t* shade) {
  glNormal3f(ring.normals[j].x, ring.normals[j].y, ring.normals[j].z);
  glColor3b(shade[0], shade[1], shade[2]);
  glVertex3f(ring.points[j].x, ring.points[j].y, ring.points[j].z);
}

void sweepSideTube(const SideTubes& tubes, int divisor, float x0, const engine::ColorRamp& ramp,
                   const TrackPoint* points, int count) {
  const int n = tubes.sides;
  SideRing rings[2];
  SideRing* previous = &rings[0];
  SideRing* current = &rings[1];
  // The ring at point 0 is placed before the walk, so the first strip joins point 0 to the first
  // sample. This is also why the walk starts at one step, not at 0.
  placeRing(*previous, tubes, x0, points[0]);
  int previousShade = engine::kShadeStart;
  // If the segment is too short for a sample, the step is infinite, so no position is below the
  // bound and no strip is drawn.
  walkPositions(walkStep(count, divisor), walkStep(count, divisor), static_cast<float>(count) + 10.0f,
                [&](float pos) {
                  const int k = engine::snapToLastPoint(engine::sampleIndex(pos), count, tubes.snapMargin);
                  const int shade = engine::shadeIndex(pos, k, count);
                  placeRing(*current, tubes, x0, points[k]);
                  glBegin(GL_TRIANGLE_STRIP);
                  for (int step = 0; step <= n; ++step) {
                    // The strip's columns go 0, n-1, …, 1, 0. With 5 sides that is 0, 4, 3, 2, 1,
                    // 0, which closes the tube by repeating column 0.
                    const int j = step == 0 ? 0 : n - step;
                    emitVertex(*previous, j, ramp.byteShades[previousShade]);
                    emitVertex(*current, j, ramp.byteShades[shade]);
                  }
                  glEnd();
                  SideRing* swap = previous;
                  previous = current;
                  current = swap;
                  previousShade = shade;
                });
}

}  // namespace

void drawSideTubeRails(const SideTubeRails& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  // Without a segment record nothing is drawn, not even the running rails.
  if (segment == nullptr) return;
  engine::drawRails(block.rails, track, points, count);
  const SideTubes& tubes = block.tubes;
  if (points == nullptr || count <= 0 || tubes.sides < 3 || tubes.sides > kMaxSides) return;
  engine::setColorRamp(track, segment->colors[tubes.color]);
  int divisor = tubes.divisor;
  const engine::RenderOptions* options = engine::renderOptions();
  // With the track-detail option on, the low list's rings come every 80 points instead of every
  // 160.
  if (tubes.detailedDivisor != 0 && options != nullptr && options->trackDetail != 0) divisor = tubes.detailedDivisor;
  sweepSideTube(tubes, divisor, -tubes.x, track.colorRamp, points, count);
  sweepSideTube(tubes, divisor, tubes.x, track.colorRamp, points, count);
}

}  // namespace rs3
