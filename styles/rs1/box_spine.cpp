// The box spine at three detail levels and its shadow.

#include "styles/rs1/box_spine.h"

#include <GL/gl.h>

#include "engine/lifecycle/plugin.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include "engine/track/shadow_triangle.h"

namespace rs1 {
namespace {

using engine::Vector3;

// Walks stop this far past the last point; an index within it of the end is
// moved onto the last point.
constexpr int kWalkMargin = 20;
constexpr float kShadowGrey = 0.7f;

struct Step {
  int index;
  int shade;
  bool clamped;  // moved onto the last point
};

// A walk of spacing D: n = count / D (one more when the remainder exceeds
// D / 2) positions of step count / n. From `fromZero` it starts at point 0,
// else at the first step. With n = 0 the step is unbounded: only position 0
// is visited, and only by a walk from zero.
template <typename Visit>
void walk(int count, int spacing, bool fromZero, Visit&& visit) {
  if (count <= 0) return;
  const int n = engine::sampleCount(count, spacing);
  auto at = [&](float f) {
    const int rounded = engine::sampleIndex(f);
    const bool clamped = rounded > count - kWalkMargin;
    const int index = clamped ? count - 1 : rounded;
    visit(Step{index, engine::shadeIndex(f, index, count), clamped});
  };
  if (n == 0) {
    if (fromZero) at(0.0f);
    return;
  }
  const float step = static_cast<float>(count) / static_cast<float>(n);
  const float limit = static_cast<float>(count + kWalkMargin);
  for (float f = fromZero ? 0.0f : step; f < limit; f += step) at(f);
}

bool flag(const TrackObject& track, engine::SegmentFlag which) { return track.segmentFlags[which] != 0; }

// Level offset of a section from two flags: the neighbour's (or the segment's
// own) typed flag and the chain-lift flag that goes with it.
float level(const BoxLevels& levels, bool typed, bool chainLift) {
  if (!typed) return levels.plain;
  return chainLift ? levels.chainLift : levels.typed;
}

float firstLevel(const BoxLevels& levels, const TrackObject& track) {
  return level(levels, flag(track, engine::linkedBack), flag(track, engine::chainFromPrevious));
}

float stepLevel(const BoxLevels& levels, const TrackObject& track, const Step& step) {
  if (step.clamped) return level(levels, flag(track, engine::linkedAhead), flag(track, engine::chainIntoNext));
  return level(levels, flag(track, engine::ownTyped), flag(track, engine::ownChainLift));
}

// The four corners: 0 upper +x, 1 upper -x, 2 lower -x, 3 lower +x.
struct Section {
  Vector3 c[4];
};

Section sectionAt(const BoxSection& s, const TrackPoint& at, float w) {
  const float local[4][2] = {{s.halfWidth, w - s.top},
                             {-s.halfWidth, w - s.top},
                             {-s.halfWidth, w - s.bottom},
                             {s.halfWidth, w - s.bottom}};
  Section out;
  for (int i = 0; i < 4; ++i) {
    out.c[i] = Vector3{local[i][0], local[i][1], 0.0f};
    engine::toWorldPoint(at, out.c[i], at.position, at.bank);
  }
  return out;
}

// The faces between two sections, two triangles each, in drawing order: top,
// +x side, bottom, -x side. A corner is (section, index): false the previous
// section P, true the new one Q.
struct Corner {
  bool q;
  int i;
};
constexpr Corner kTriangles[8][3] = {
    {{false, 1}, {true, 1}, {false, 0}}, {{false, 0}, {true, 1}, {true, 0}},
    {{false, 0}, {true, 0}, {false, 3}}, {{false, 3}, {true, 0}, {true, 3}},
    {{false, 3}, {true, 3}, {false, 2}}, {{false, 2}, {true, 3}, {true, 2}},
    {{false, 2}, {true, 2}, {false, 1}}, {{false, 1}, {true, 2}, {true, 1}},
};

const Vector3& corner(const Section& p, const Section& q, const Corner& c) { return c.q ? q.c[c.i] : p.c[c.i]; }

// One step of the box as a GL_TRIANGLES batch: P's vertices in P's shade, Q's
// in Q's (a colour call only where the shade changes); a normal per triangle,
// or per face (the normal of its first triangle).
void drawBoxStep(const TrackObject& track, const Section& p, int pShade, const Section& q, int qShade,
                 bool normalPerFace) {
  const engine::ColorRamp& ramp = track.colorRamp;
  glBegin(GL_TRIANGLES);
  int current = -1;
  for (int t = 0; t < 8; ++t) {
    const Corner* tri = kTriangles[t];
    if (!normalPerFace || t % 2 == 0) {
      Vector3 n;
      engine::triangleNormal(n, corner(p, q, tri[0]), corner(p, q, tri[1]), corner(p, q, tri[2]));
      glNormal3f(n.x, n.y, n.z);
    }
    for (int k = 0; k < 3; ++k) {
      const int shade = tri[k].q ? qShade : pShade;
      if (shade != current) {
        const Vector3& c = ramp.shades[shade];
        glColor3f(c.x, c.y, c.z);
        current = shade;
      }
      const Vector3& v = corner(p, q, tri[k]);
      glVertex3f(v.x, v.y, v.z);
    }
  }
  glEnd();
}

const float* segmentColor(const TrackObject& track, int entry) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || entry < 0 || entry >= engine::kSegmentColorCount) return nullptr;
  return segment->colors[entry];
}

// Fills the ramp from a colour entry of the current segment; false without one.
bool setRamp(TrackObject& track, int entry) {
  const float* colour = segmentColor(track, entry);
  if (colour == nullptr) return false;
  engine::setColorRamp(track, colour);
  return true;
}

// The box swept over the walk of `spacing` from its first step.
void drawBox(const BoxSection& s, int spacing, bool normalPerFace, TrackObject& track, const TrackPoint* points,
             int count) {
  Section previous = sectionAt(s, points[0], firstLevel(s.levels, track));
  int previousShade = engine::kShadeStart;
  walk(count, spacing, false, [&](const Step& step) {
    const Section next = sectionAt(s, points[step.index], stepLevel(s.levels, track, step));
    drawBoxStep(track, previous, previousShade, next, step.shade, normalPerFace);
    previous = next;
    previousShade = step.shade;
  });
}

void drawModelAt(const TrackObject& track, ModelRole role, const TrackPoint& at, int shade) {
  const Vector3& c = track.colorRamp.shades[shade];
  const float rgb[3] = {c.x, c.y, c.z};
  engine::styleModel(role).drawModelInColor(at, rgb);
}

bool nearTypedTrack(const TrackObject& track) {
  return flag(track, engine::linkedBack) || flag(track, engine::ownTyped) || flag(track, engine::linkedAhead);
}

// Plates at both ends of a typed segment (the count starts again), or every
// (after + 1)th step of a walk from point 0 whose count runs on.
void drawPlates(const TrackObject& track, ModelRole plate, int spacing, int after, int& counter,
                const TrackPoint* points, int count) {
  if (flag(track, engine::ownTyped)) {
    drawModelAt(track, plate, points[0], engine::kShadeStart);
    drawModelAt(track, plate, points[count - 1], engine::kShadeEnd);
    counter = 0;
    return;
  }
  walk(count, spacing, true, [&](const Step& step) {
    if (++counter > after) {
      drawModelAt(track, plate, points[step.index], step.shade);
      counter = 0;
    }
  });
}

bool usable(const TrackObject& track, const TrackPoint* points, int count) {
  return points != nullptr && count > 0 && segmentColor(track, 0) != nullptr;
}

}  // namespace

void drawBoxSpineStructureHigh(const BoxSpineHigh& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!usable(track, points, count) || !setRamp(track, block.section.color)) return;
  drawBox(block.section, block.spacing, false, track, points, count);

  setRamp(track, block.tieColor);
  const engine::RenderOptions* options = engine::renderOptions();
  const bool chainLift = flag(track, engine::ownChainLift);
  const bool liftTies = chainLift && options != nullptr && options->liftDetail > 0;
  walk(count, block.spacing, false, [&](const Step& step) {
    ModelRole tie;
    if (liftTies) {
      tie = block.liftTies[track.liftTiePhase == 0 ? 0 : 1];
      track.liftTiePhase = track.liftTiePhase == 0 ? 1 : 0;
    } else {
      tie = nearTypedTrack(track) ? block.typedTie : block.plainTie;
    }
    drawModelAt(track, tie, points[step.index], step.shade);
  });

  if (!chainLift && options != nullptr && options->supportDetail != 0) {
    drawPlates(track, block.plate, block.spacing, block.plateAfter, track.highPlateCount, points, count);
  }
}

void drawBoxSpineStructureMedium(const BoxSpineMedium& block, TrackObject& track, const TrackPoint* points,
                                 int count) {
  if (!usable(track, points, count) || !setRamp(track, block.section.color)) return;
  drawBox(block.section, block.spacing, false, track, points, count);

  setRamp(track, block.tieColor);
  const ModelRole tie = !nearTypedTrack(track)                 ? block.plainTie
                        : flag(track, engine::ownChainLift) ? block.liftTie
                                                               : block.typedTie;
  walk(count, block.tieSpacing, true, [&](const Step& step) { drawModelAt(track, tie, points[step.index], step.shade); });

  const engine::RenderOptions* options = engine::renderOptions();
  if (options != nullptr && options->supportDetail >= block.plateDetail) {
    drawPlates(track, block.plate, block.plateSpacing, block.plateAfter, track.mediumPlateCount, points, count);
  }
}

void drawBoxSpineStructureLow(const BoxSpineLow& block, TrackObject& track, const TrackPoint* points, int count) {
  if (!usable(track, points, count) || !setRamp(track, block.section.color)) return;
  drawBox(block.section, block.spacing, true, track, points, count);

  setRamp(track, block.tieColor);
  if (nearTypedTrack(track)) return;
  walk(count, block.spacing, true,
       [&](const Step& step) { drawModelAt(track, block.tie, points[step.index], step.shade); });
}

void drawBoxSpineShadow(const BoxSpineLow& block, TrackObject& track, const TrackPoint* points, int count) {
  if (points == nullptr || count <= 0) return;
  glColor3f(kShadowGrey, kShadowGrey, kShadowGrey);
  const BoxSection& s = block.section;
  Section previous = sectionAt(s, points[0], firstLevel(s.levels, track));
  walk(count, block.spacing, false, [&](const Step& step) {
    const Section next = sectionAt(s, points[step.index], stepLevel(s.levels, track, step));
    for (const auto& tri : kTriangles) {
      engine::drawShadowTriangle(corner(previous, next, tri[0]), corner(previous, next, tri[1]),
                                 corner(previous, next, tri[2]));
    }
    previous = next;
  });
}

}  // namespace rs1
