// The stepped walkway: flat panels as a strip, steep panels as flights of stairs.

#include "engine/track/stepped_walkway.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/lifecycle/track_object.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/walkways.h"

namespace engine {
namespace {

// Which GL block is open while a side is drawn: None before the first panel, Strip for a
// GL_TRIANGLE_STRIP of flat deck, Stairs for a GL_TRIANGLES block of stair slabs.
enum class DeckMode { None, Strip, Stairs };

struct DeckPair {
  Vector3 inner;
  Vector3 outer;
};

void vertex(const Vector3& v, float s, float t) {
  glTexCoord2f(s, t);
  glVertex3f(v.x, v.y, v.z);
}

void normal(const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 n;
  triangleNormal(n, a, b, c);
  glNormal3f(n.x, n.y, n.z);
}

// Walks one side's panel ends, with side -1 or +1 mirroring the x extents. A block is reopened
// only when a panel switches between steep and flat, so a run of panels of one kind shares one
// glBegin/glEnd and one texture bind. q is the panel's first point and p its last; u gains one
// texture repeat per panel, stairs included.
void drawDeckSide(const SteppedWalkway& block, TrackObject& track, const TrackPoint* points, const WalkwayPanels& walk,
                  float side) {
  const float xi = side * block.innerX, xo = side * block.outerX;
  auto pairAt = [&](const TrackPoint& at) {
    return DeckPair{walkwayPoint(at, xi, block.deckHeight), walkwayPoint(at, xo, block.deckHeight)};
  };
  DeckMode mode = DeckMode::None;
  // A freshly opened strip must emit the panel's starting pair before its end pair; set whenever a
  // strip opens, cleared once that pair is sent.
  bool owesFirstPair = false;
  const TrackPoint* q = &points[0];
  DeckPair previous = pairAt(*q);
  float u = 0.0f;
  walk.forEachPanelEnd([&](float f) {
    const int index = walk.indexAt(f);
    const TrackPoint& p = points[index];
    // Steep if either end exceeds the limit: with kStepped's 0.35, forward.y of 0.2 at q and -0.4
    // at p makes the panel a flight of stairs.
    const bool steep = std::fabs(q->forward.y) > block.steepSlope || std::fabs(p.forward.y) > block.steepSlope;
    if (steep && mode != DeckMode::Stairs) {
      // Textures cannot be bound inside a glBegin/glEnd block, so the open block is closed first.
      if (mode != DeckMode::None) glEnd();
      styleTexture(block.stairTexture).bindTexture();
      glBegin(GL_TRIANGLES);
      // A stairs run gets one shade for all its slabs; flat strips are shaded per panel end below.
      setWalkwayShade(track, kShadeStart);
      mode = DeckMode::Stairs;
    } else if (!steep && mode != DeckMode::Strip) {
      if (mode != DeckMode::None) glEnd();
      styleTexture(block.deckTexture).bindTexture();
      glBegin(GL_TRIANGLE_STRIP);
      mode = DeckMode::Strip;
      owesFirstPair = true;
    }
    const DeckPair next = pairAt(p);
    if (mode == DeckMode::Strip) {
      // Emitted before the pair, so the panel's normal applies to its vertices.
      normal(previous.outer, next.outer, previous.inner);
      if (owesFirstPair) {
        setWalkwayShade(track, kShadeStart);
        vertex(previous.inner, u, 1);
        vertex(previous.outer, u, 0);
        owesFirstPair = false;
      }
      setWalkwayShade(track, walk.shadeAt(f, index));
      vertex(next.inner, u + 1, 1);
      vertex(next.outer, u + 1, 0);
    } else {
      drawStairFlight(StairFlight{block.deckHeight, block.stairBottom, block.stairsPerFlight}, *q, p, xi, xo);
    }
    // These advance after a stairs panel too, so a strip opened next starts at the last stair's
    // end point.
    previous = next;
    q = &p;
    u += 1.0f;
  });
  // Closes whatever the last panel left open; with no panel ends the mode stays None and nothing
  // is closed.
  if (mode != DeckMode::None) glEnd();
}

}  // namespace

void drawSteppedWalkway(const SteppedWalkway& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || !setWalkwayRamp(track)) {
    return;
  }
  // Alpha test at 0.2 with blending off lets the textures cut holes; culling is off so both faces
  // of deck and fascia show, and is restored at the end.
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  const WalkwayPanels walk(count);
  // With no points the decks are skipped.
  if (points != nullptr) {
    if (minusX) drawDeckSide(block, track, points, walk, -1.0f);
    if (plusX) drawDeckSide(block, track, points, walk, 1.0f);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  // Fascia under both deck edges over the whole segment, steep panels included.
  const bool innerFascia = !block.innerFasciaOnPlainTrackOnly || (track.pieceKind < 0 && track.limFlag == 0);
  // Entries 0 and 1 are the inner edges, 2 and 3 the outer; the sign picks the side, so -innerX is
  // drawn only with a minus-x walkway.
  const float xs[4] = {-block.innerX, block.innerX, -block.outerX, block.outerX};
  for (int i = 0; i < 4; ++i) {
    const float x = xs[i];
    if ((i >= 2 || innerFascia) && (x < 0 ? minusX : plusX)) {
      // Each fascia is vertical at one x, e.g. kStepped's 0.5 up to 1.5.
      drawWalkwayStrip(track, points, count, {x, block.fasciaBottom, x, block.deckHeight, false, 0, 0});
    }
  }
  glEnable(GL_CULL_FACE);
}

// Slabs are built in a level frame along the chord's horizontal direction. The origin advances by
// the sloped chord divided by the stair count: a chord of length 16 with 8 stairs moves it 2 per
// slab. Each slab emits a riser from bottom to top at z = h and a tread at the top from h to h +
// 1, two triangles each.
void drawStairFlight(const StairFlight& flight, const TrackPoint& q, const TrackPoint& p, float xi, float xo) {
  // Also keeps share from dividing by zero.
  if (flight.stairs <= 0) return;
  Vector3 chord = p.position - q.position;
  const float length = vectorLength(chord);
  normalizeVector(chord);
  // A descending chord puts each slab at z -1..0, behind its origin; an ascending one at 0..1.
  const float h = chord.y < 0.0f ? -1.0f : 0.0f;
  const float share = 1.0f / static_cast<float>(flight.stairs);
  const Vector3 stairStep = chord * (length * share);
  TrackPoint frame{};
  frameFromDirection({chord.x, 0.0f, chord.z}, frame, 0.0f, kFrameWorldUp);
  Vector3 origin = q.position;
  const float top = flight.top, bottom = flight.bottom;
  auto at = [&](float x, float y, float z) {
    Vector3 point{x, y, z};
    toWorldPoint(frame, point, origin, 0.0f);
    return point;
  };
  for (int i = 0; i < flight.stairs; ++i) {
    const Vector3 fti = at(xi, top, h), fto = at(xo, top, h);
    const Vector3 fbi = at(xi, bottom, h), fbo = at(xo, bottom, h);
    const Vector3 bti = at(xi, top, h + 1), bto = at(xo, top, h + 1);
    normal(fbo, fto, fbi);
    vertex(fbo, 1, 0.975f);
    vertex(fto, 1, 1);
    vertex(fbi, 0, 0.975f);
    vertex(fbi, 0, 0.975f);
    vertex(fto, 1, 1);
    vertex(fti, 0, 1);
    normal(fto, bto, fti);
    vertex(fto, 1, 0);
    vertex(bto, 1, 1);
    vertex(fti, 0, 0);
    vertex(fti, 0, 0);
    vertex(bto, 1, 1);
    vertex(bti, 0, 1);
    origin = origin + stairStep;
  }
}

}  // namespace engine
