// rs6's walkway set below the track.

#include "styles/rs6/walkways.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/math/math.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/shadow_triangle.h"
#include "engine/track/stepped_walkway.h"

namespace rs6 {
namespace {

using engine::TrackObject;
using engine::TrackPoint;
using engine::Vector3;
using engine::WalkwayPanels;

// The floor and stairs span both sides whenever either side has a walkway,
// also on a segment with a walkway on one side only: rs6's floor is one piece
// across the track, and it is drawn so on purpose.
bool hasWalkway(const TrackObject& track) {
  return engine::hasWalkwayPlusX(track) || engine::hasWalkwayMinusX(track);
}

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

void normal(const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 n;
  engine::triangleNormal(n, a, b, c);
  glNormal3f(n.x, n.y, n.z);
}

// One strip's pair at a point: its first vertex at (x1, h1), its second at
// (x2, h2); textured pairs carry s1 and s2 across and t along the strip.
struct PairSpec {
  float x1, h1, x2, h2;
  bool textured;
  float s1, s2;
};

struct Pair {
  Vector3 first, second;
};

Pair pairAt(const TrackPoint& at, const PairSpec& spec) {
  return {engine::walkwayPoint(at, spec.x1, spec.h1), engine::walkwayPoint(at, spec.x2, spec.h2)};
}

void emitPair(const Pair& pair, const PairSpec& spec, float t) {
  if (spec.textured) glTexCoord2f(spec.s1, t);
  vertex(pair.first);
  if (spec.textured) glTexCoord2f(spec.s2, t);
  vertex(pair.second);
}

// One panel of a strip from the pair at q to the pair at p: the normal, the
// owed first pair in shade 0, then the new pair in the position's shade. The
// pair at q carries t, the pair at p t + 1.
void emitPanel(const TrackObject& track, const WalkwayPanels& walk, float f, int index, const TrackPoint& q,
               const TrackPoint& p, const PairSpec& spec, bool owesFirstPair, float t) {
  const Pair previous = pairAt(q, spec);
  const Pair next = pairAt(p, spec);
  normal(previous.second, next.second, previous.first);
  if (owesFirstPair) {
    engine::setWalkwayShade(track, engine::kShadeStart);
    emitPair(previous, spec, t);
  }
  engine::setWalkwayShade(track, walk.shadeAt(f, index));
  emitPair(next, spec, t + 1.0f);
}

// A whole-segment strip, begun and ended even when the segment has no panel.
void drawStrip(const TrackObject& track, const TrackPoint* points, const WalkwayPanels& walk, const PairSpec& spec) {
  glBegin(GL_TRIANGLE_STRIP);
  if (points != nullptr) {
    const TrackPoint* q = &points[0];
    float t = 0.0f;
    bool first = true;
    walk.forEachPanelEnd([&](float f) {
      const int index = walk.indexAt(f);
      emitPanel(track, walk, f, index, *q, points[index], spec, first, t);
      first = false;
      q = &points[index];
      t += 1.0f;
    });
  }
  glEnd();
}

// One pass of the stepped floor over the panels of one kind (steep or flat):
// each run of them opens its primitive with `begin`, the first panel of the
// other kind ends it, and a run still open after the last panel is ended
// then. `panel(position, f, index, q, p, opensRun)` draws a panel, position
// counting every walk position from 0. Returns the number of walk positions.
template <typename Begin, typename Panel>
int drawRuns(const SteppedUnderFloor& block, const TrackPoint* points, const WalkwayPanels& walk, bool steepRuns,
             Begin&& begin, Panel&& panel) {
  bool open = false;
  int position = 0;
  const TrackPoint* q = &points[0];
  walk.forEachPanelEnd([&](float f) {
    const int index = walk.indexAt(f);
    const TrackPoint& p = points[index];
    const bool steep = std::fabs(q->forward.y) > block.steepSlope || std::fabs(p.forward.y) > block.steepSlope;
    if (steep == steepRuns) {
      const bool opensRun = !open;
      if (opensRun) begin();
      open = true;
      panel(position, f, index, *q, p, opensRun);
    } else if (open) {
      glEnd();
      open = false;
    }
    q = &p;
    ++position;
  });
  if (open) glEnd();
  return position;
}

void cutOutState() {
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

}  // namespace

void drawFlatWalkway(const UnderFloor& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!hasWalkway(track) || !engine::setWalkwayRamp(track)) return;
  const WalkwayPanels walk(count);
  engine::beginCutOutTexture(block.texture);
  const float w = block.halfWidth;
  drawStrip(track, points, walk, {w, block.height, -w, block.height, true, block.acrossRepeats, 0.0f});
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  for (const float x : {-w, w}) {
    engine::drawWalkwayStrip(track, points, count, {x, block.fasciaBottom, x, block.height, false, 0, 0});
  }
  glEnable(GL_CULL_FACE);
}

void drawWalkwayEdges(const UnderFloorEdges& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!hasWalkway(track) || !engine::setWalkwayRamp(track)) return;
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  for (const float side : {-1.0f, 1.0f}) {
    engine::drawWalkwayStrip(track, points, count,
                             {side * block.from, block.height, side * block.to, block.height, false, 0, 0});
  }
  glEnable(GL_CULL_FACE);
}

void drawSteppedWalkway(const SteppedUnderFloor& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!hasWalkway(track) || !engine::setWalkwayRamp(track)) return;
  cutOutState();
  const WalkwayPanels walk(count);
  const float outer = block.outerX, inner = block.stairInnerX, middle = block.middleX;
  auto bind = [](engine::TextureRole role) { engine::styleTexture(role).bindTexture(); };
  // A strip pass: one strip per run, t counting on from `firstT` at points[0].
  auto stripPass = [&](bool steep, const PairSpec& spec, float firstT, engine::TextureRole texture) {
    auto begin = [&] {
      if (spec.textured) bind(texture);
      glBegin(GL_TRIANGLE_STRIP);
    };
    return drawRuns(block, points, walk, steep, begin,
                    [&](int position, float f, int index, const TrackPoint& q, const TrackPoint& p, bool opensRun) {
                      emitPanel(track, walk, f, index, q, p, spec, opensRun, firstT + static_cast<float>(position));
                    });
  };
  auto stairsPass = [&](float side) {
    drawRuns(
        block, points, walk, true,
        [&] {
          bind(block.stairTexture);
          glBegin(GL_TRIANGLES);
          engine::setWalkwayShade(track, engine::kShadeStart);
        },
        [&](int, float, int, const TrackPoint& q, const TrackPoint& p, bool) {
          engine::drawStairFlight(engine::StairFlight{block.height, block.stairBottom, block.stairsPerFlight}, q, p, side * inner, side * outer);
        });
  };

  if (points != nullptr) {
    // The full floor on flat panels.
    const int positions =
        stripPass(false, {outer, block.height, -outer, block.height, true, block.outerRepeats, 0.0f}, 0.0f,
                  block.floorTexture);
    // Flights on steep panels, -x side then +x side.
    stairsPass(-1.0f);
    stairsPass(1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    // Fascia under the middle floor's edges on steep panels.
    for (const float x : {-inner, inner}) {
      stripPass(true, {x, block.fasciaBottom, x, block.height, false, 0, 0}, 0.0f, block.floorTexture);
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    // The middle floor on steep panels, its t running on from the full floor's.
    stripPass(true, {middle, block.height, -middle, block.height, true, block.middleRepeats, 0.0f},
              static_cast<float>(positions), block.floorTexture);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  // Fascia along both outer edges over the whole segment.
  for (const float x : {-outer, outer}) {
    engine::drawWalkwayStrip(track, points, count, {x, block.fasciaBottom, x, block.height, false, 0, 0});
  }
  glEnable(GL_CULL_FACE);
}

void drawWalkwayDeckShadows(const UnderFloorShadow& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!hasWalkway(track) || points == nullptr) return;
  glDisable(GL_CULL_FACE);
  const WalkwayPanels walk(count);
  const float w = block.halfWidth;
  Vector3 a = engine::walkwayPoint(points[0], w, block.height);
  Vector3 b = engine::walkwayPoint(points[0], -w, block.height);
  walk.forEachPanelEnd([&](float f) {
    const int index = walk.indexAt(f);
    const Vector3 nextA = engine::walkwayPoint(points[index], w, block.height);
    const Vector3 nextB = engine::walkwayPoint(points[index], -w, block.height);
    engine::drawShadowTriangle(b, nextB, a);
    engine::drawShadowTriangle(a, nextB, nextA);
    a = nextA;
    b = nextB;
  });
  glEnable(GL_CULL_FACE);
}

}  // namespace rs6
