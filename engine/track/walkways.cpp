// The walkway set: railing strip, flat deck, edges and brackets, and the
// rules the handrails and the stepped walkway share with them.

#include "engine/track/walkways.h"

#include <GL/gl.h>

#include "engine/lifecycle/track_object.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"

namespace engine {

// --- shared rules -------------------------------------------------------------

WalkwayPanels::WalkwayPanels(int pointCount)
    : count(pointCount), panels(sampleCount(pointCount, kSpacing)), step(sampleStep(pointCount, kSpacing)) {}

// Rounds a walk position to a point index. Positions past count - kEndMargin snap to the last
// point, so the last panel end can land on the segment's final point even when the step does not
// divide the count.
int WalkwayPanels::indexAt(float f) const { return snapToLastPoint(sampleIndex(f), count, kEndMargin); }

// Gives the colour ramp entry for a panel end from both the raw position and its snapped index.
// The strips use it through setWalkwayShade, and the brackets index colorRamp.shades with it
// directly.
int WalkwayPanels::shadeAt(float f, int index) const { return shadeIndex(f, index, count); }

// Any nonzero flag value counts as set.
bool hasWalkwayPlusX(const TrackObject& track) { return track.segmentFlags[SegmentFlag::walkwayPlusX] != 0; }
bool hasWalkwayMinusX(const TrackObject& track) { return track.segmentFlags[SegmentFlag::walkwayMinusX] != 0; }

// The bank is applied only to the local point (x, 0, 0); the height is added afterwards in world
// y. On a banked point, x = 7 therefore tilts with the track, while a height of 1.5 always rises
// straight up.
Vector3 walkwayPoint(const TrackPoint& at, float x, float height) {
  Vector3 point{x, 0.0f, 0.0f};
  toWorldPoint(at, point, at.position, at.bank);
  point.y += height;
  return point;
}

// Every piece calls this before changing GL state. A missing segment therefore makes the piece
// return with nothing drawn and no state touched.
bool setWalkwayRamp(TrackObject& track) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) {
    return false;
  }
  setColorRamp(track, segment->colors[kWalkwayColor]);
  return true;
}

// There is no range check: shade must be a valid index into colorRamp.shades, such as kShadeStart
// or a value from WalkwayPanels::shadeAt.
void setWalkwayShade(const TrackObject& track, int shade) {
  const Vector3& c = track.colorRamp.shades[shade];
  glColor3f(c.x, c.y, c.z);
}

// The alpha test drops texels at alpha 0.2 or below, so the texture's cut-outs show through;
// culling is off so both faces draw. The caller must undo this state, as drawRailingStrip and
// drawFlatWalkway do.
void beginCutOutTexture(TextureRole texture) {
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  styleTexture(texture).bindTexture();
}

namespace {

// The two vertices of one strip cross-section at a single track point.
struct StripPair {
  Vector3 first;
  Vector3 second;
};

StripPair stripPair(const TrackPoint& at, const WalkwayStrip& strip) {
  return {walkwayPoint(at, strip.x1, strip.h1), walkwayPoint(at, strip.x2, strip.h2)};
}

// Texture coordinates are emitted only for textured strips. Putting the first vertex before the
// second fixes the winding of the triangle strip.
void emitPair(const StripPair& pair, const WalkwayStrip& strip, float u) {
  if (strip.textured) glTexCoord2f(u, strip.t1);
  glVertex3f(pair.first.x, pair.first.y, pair.first.z);
  if (strip.textured) glTexCoord2f(u, strip.t2);
  glVertex3f(pair.second.x, pair.second.y, pair.second.z);
}

}  // namespace

// glBegin/glEnd always pair up, even when points is null or there are no panels, which gives an
// empty strip. The first pair, at points[0], is emitted inside the first visit so that the first
// panel's normal is set before any vertex. With a step of 160 and count 480, the panel ends are f
// = 160, 320 and 480, because 480 < 500.
void drawWalkwayStrip(const TrackObject& track, const TrackPoint* points, int count, const WalkwayStrip& strip) {
  const WalkwayPanels walk(count);
  glBegin(GL_TRIANGLE_STRIP);
  if (points != nullptr && walk.panels > 0) {
    StripPair previous = stripPair(points[0], strip);
    float u = 0.0f;
    bool first = true;
    walk.forEachPanelEnd([&](float f) {
      const int index = walk.indexAt(f);
      const StripPair next = stripPair(points[index], strip);
      Vector3 normal;
      // The normal of the panel that ends at this point, taken from its two second vertices and
      // the previous first vertex.
      triangleNormal(normal, previous.second, next.second, previous.first);
      glNormal3f(normal.x, normal.y, normal.z);
      if (first) {
        setWalkwayShade(track, kShadeStart);
        emitPair(previous, strip, u);
        first = false;
      }
      setWalkwayShade(track, walk.shadeAt(f, index));
      // u counts panels, so a textured strip repeats its texture once per panel.
      u += 1.0f;
      emitPair(next, strip, u);
      previous = next;
    });
  }
  glEnd();
}

// --- pieces -------------------------------------------------------------------

void drawRailingStrip(const RailingStrip& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || !setWalkwayRamp(track)) {
    return;
  }
  beginCutOutTexture(block.texture);
  for (const float side : {-1.0f, 1.0f}) {
    if (side < 0 ? minusX : plusX) {
      const float x = side * block.x;
      // The bottom vertex samples t = 0.975 and the top samples t = 0.025, so the texture runs top
      // to bottom and stays just inside its edges.
      drawWalkwayStrip(track, points, count, {x, block.bottom, x, block.top, true, 0.975f, 0.025f});
    }
  }
  // Undoes beginCutOutTexture, except that blending stays off.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_CULL_FACE);
}

namespace {

// Fascia strips under the deck edges: -inner, +inner, -outer, +outer, each on
// a flagged side.
void drawFascia(const TrackObject& track, const TrackPoint* points, int count, float innerX, float outerX,
                float bottom, float top) {
  // The ramp is not set here; this relies on drawFlatWalkway having already filled it.
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  const float xs[4] = {-innerX, innerX, -outerX, outerX};
  for (const float x : xs) {
    if (x < 0 ? minusX : plusX) {
      drawWalkwayStrip(track, points, count, {x, bottom, x, top, false, 0, 0});
    }
  }
}

}  // namespace

// With kFlatWalkway, the deck spans |x| 4 to 7 at height 1.5, and the fascia hangs from 0.5 up to
// 1.5.
void drawFlatWalkway(const FlatWalkway& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || !setWalkwayRamp(track)) {
    return;
  }
  beginCutOutTexture(block.texture);
  const float h = block.height;
  // On each side the first vertex has the larger x (-4 before -7, 7 before 4). Both decks
  // therefore wind the same way and put t = 1 on their +x edge.
  if (minusX) {
    drawWalkwayStrip(track, points, count, {-block.innerX, h, -block.outerX, h, true, 1.0f, 0.0f});
  }
  if (plusX) {
    drawWalkwayStrip(track, points, count, {block.outerX, h, block.innerX, h, true, 1.0f, 0.0f});
  }
  // Texturing goes off before the fascia so it draws in plain ramp colours; culling stays off
  // until the fascia is done.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  drawFascia(track, points, count, block.innerX, block.outerX, block.fasciaBottom, block.height);
  glEnable(GL_CULL_FACE);
}

void drawWalkwayEdges(const WalkwayEdges& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || !setWalkwayRamp(track)) {
    return;
  }
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  const float h = block.height;
  for (const float side : {-1.0f, 1.0f}) {
    if (side < 0 ? minusX : plusX) {
      // With kEdges these are thin strips at |x| 7 to 7.25 and 3.75 to 4, bordering the flat
      // deck's 4 to 7 span.
      drawWalkwayStrip(track, points, count, {side * block.outerFrom, h, side * block.outerTo, h, false, 0, 0});
      drawWalkwayStrip(track, points, count, {side * block.innerFrom, h, side * block.innerTo, h, false, 0, 0});
    }
  }
  glEnable(GL_CULL_FACE);
}

void drawWalkwayBrackets(const WalkwayBrackets& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || !setWalkwayRamp(track)) {
    return;
  }
  // Both flags pick the `both` model, otherwise the flagged side's model; one of the flags is
  // known to be set here.
  const ModelRole role = minusX && plusX ? block.both : plusX ? block.plusX : block.minusX;
  const Model& model = styleModel(role);
  const WalkwayPanels walk(count);
  if (points == nullptr || walk.panels == 0) {
    return;
  }
  // One bracket at the start of every panel; the end of the last panel is the
  // next segment's first bracket.
  const float limit = static_cast<float>(count - 80);
  for (float f = 0.0f; f < limit; f += walk.step) {
    const int index = walk.indexAt(f);
    const Vector3& c = track.colorRamp.shades[walk.shadeAt(f, index)];
    const float colour[3] = {c.x, c.y, c.z};
    model.drawModelInColor(points[index], colour);
  }
}

}  // namespace engine
