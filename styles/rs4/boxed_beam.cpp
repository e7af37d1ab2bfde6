// The box beam at one detail level.

#include "styles/rs4/boxed_beam.h"

#include <GL/gl.h>

#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include "styles/rs4/ties.h"

namespace rs4 {
namespace {

using engine::Vector3;

// Corners 0 upper +x, 1 upper -x, 2 lower -x, 3 lower +x, and the face
// normals top, +x side, bottom, -x side, all in the world.
struct Section {
  Vector3 corner[4];
  Vector3 normal[4];
  int shade;
};

Section sectionAt(const BoxedBeam& block, const engine::TrackPoint& at, float drop, int shade) {
  const float y0 = drop - block.top;
  const float y1 = drop - block.bottom;
  const float w = block.halfWidth;
  const Vector3 corners[4] = {{w, y0, 0}, {-w, y0, 0}, {-w, y1, 0}, {w, y1, 0}};
  const Vector3 normals[4] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
  Section s;
  const engine::BankTurn turn = engine::bankTurn(at.bank);
  for (int i = 0; i < 4; ++i) {
    s.corner[i] = corners[i];
    engine::toWorldPoint(at, s.corner[i], at.position, turn);
    s.normal[i] = normals[i];
    engine::toWorldDirection(at, s.normal[i], turn);
  }
  s.shade = shade;
  return s;
}

// The triangles of each face between the previous section P and the new one
// Q: (section, corner), false P, true Q.
struct Corner {
  bool q;
  int i;
};
constexpr Corner kFaces[4][6] = {
    {{false, 1}, {true, 1}, {false, 0}, {false, 0}, {true, 1}, {true, 0}},  // top
    {{false, 0}, {true, 0}, {false, 3}, {false, 3}, {true, 0}, {true, 3}},  // +x side
    {{false, 3}, {true, 3}, {false, 2}, {false, 2}, {true, 3}, {true, 2}},  // bottom
    {{false, 2}, {true, 2}, {false, 1}, {false, 1}, {true, 2}, {true, 1}},  // -x side
};

void drawStep(const engine::ColorRamp& ramp, const Section& p, const Section& q) {
  glBegin(GL_TRIANGLES);
  for (int face = 0; face < 4; ++face) {
    for (const Corner& c : kFaces[face]) {
      const Section& s = c.q ? q : p;
      const Vector3& n = s.normal[face];
      const Vector3& colour = ramp.shades[s.shade];
      const Vector3& v = s.corner[c.i];
      glNormal3f(n.x, n.y, n.z);
      glColor3f(colour.x, colour.y, colour.z);
      glVertex3f(v.x, v.y, v.z);
    }
  }
  glEnd();
}

bool flag(const engine::TrackObject& track, engine::SegmentFlag which) { return track.segmentFlags[which] != 0; }

// The drop of a section: lowered on typed track that is not a chain lift.
float dropOf(const BoxedBeam& block, bool typed, bool chainLift) { return typed && !chainLift ? -block.drop : 0.0f; }

bool setRamp(engine::TrackObject& track, int entry) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || entry < 0 || entry >= engine::kSegmentColorCount) return false;
  engine::setColorRamp(track, segment->colors[entry]);
  return true;
}

}  // namespace

void drawBoxedStructure(const BoxedBeam& block, engine::TrackObject& track, const engine::TrackPoint* points,
                        int count) {
  if (points == nullptr || count <= 0 || !setRamp(track, block.beamColor)) return;

  // The first section stands at point 0, lowered only when the joint with the
  // previous segment is typed on both sides and not a run of chain lifts.
  Section previous = sectionAt(block, points[0],
                               dropOf(block, flag(track, engine::linkedBack), flag(track, engine::chainFromPrevious)),
                               engine::kShadeStart);
  walkTies(count, block.sampling, [&](const TieSample& sample) {
    const float drop = sample.clamped
                           ? dropOf(block, flag(track, engine::linkedAhead), flag(track, engine::chainIntoNext))
                           : dropOf(block, flag(track, engine::ownTyped), flag(track, engine::ownChainLift));
    const Section next = sectionAt(block, points[sample.index], drop, sample.shade);
    drawStep(track.colorRamp, previous, next);
    previous = next;
  });

  if (!setRamp(track, block.tieColor) || block.tie == engine::ModelRole::None) return;
  const engine::Model& tie = engine::styleModel(block.tie);
  walkTies(count, block.sampling, [&](const TieSample& sample) {
    const Vector3& c = track.colorRamp.shades[sample.shade];
    const float rgb[3] = {c.x, c.y, c.z};
    tie.drawModelInColor(points[sample.index], rgb);
  });
}

}  // namespace rs4
