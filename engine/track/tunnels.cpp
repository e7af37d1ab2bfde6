// Tunnel enclosures.

#include "engine/track/tunnels.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/style/style_table.h"
#include "engine/track/color_ramp.h"

namespace engine {
namespace {

constexpr int kRingPoints = 8;
constexpr int kOctagonSpacing = 80;
constexpr int kOctagonSnapMargin = 10;
constexpr int kOctagonOverrun = 10;
constexpr int kBoxSpacing = 160;
constexpr int kBoxSnapMargin = 20;
constexpr int kBoxOverrun = 20;
constexpr float kRingVStep = 0.5f;

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }
void normal(const Vector3& n) { glNormal3f(n.x, n.y, n.z); }
void colour(const Vector3& c) { glColor3f(c.x, c.y, c.z); }

// An octagon ring placed at a track point: point 0 on top, 1..3 down the -x
// side... as the angle 360 - 45 j runs, with outward normals.
struct Ring {
  Vector3 points[kRingPoints];
  Vector3 normals[kRingPoints];
};

Ring ringAt(const OctagonTunnelBlock& block, const TrackPoint& frame) {
  Ring ring;
  const BankTurn turn = bankTurn(frame.bank);
  for (int j = 0; j < kRingPoints; ++j) {
    const float angle = (360.0f - 45.0f * static_cast<float>(j)) * kDegreesToRadians;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    ring.points[j] = Vector3{block.radius * s, block.centreY + block.radius * c, 0.0f};
    toWorldPoint(frame, ring.points[j], frame.position, turn);
    ring.normals[j] = Vector3{s, c, 0.0f};
    toWorldDirection(frame, ring.normals[j], turn);
  }
  return ring;
}

// The rings of the octagon stepping after the first (which lies at point 0):
// about every 80 points, the last one on the last point.
template <typename Visit>
void walkRings(int count, Visit&& visit) {
  const int rings = sampleCount(count, kOctagonSpacing);
  if (rings == 0) return;
  const float step = static_cast<float>(count) / static_cast<float>(rings);
  const float limit = static_cast<float>(count + kOctagonOverrun);
  for (float position = step; position < limit; position += step) {
    const int index = snapToLastPoint(sampleIndex(position), count, kOctagonSnapMargin);
    visit(index, shadeIndex(position, index, count));
  }
}

// Outer skin pairs run from the top over the +x side, inner ones over the -x side.
constexpr int kOuterOrder[] = {0, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr int kInnerOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 0};

// Both skins of an octagonal tube. With `textured`, texture coordinates go
// before every vertex: u = 8 - k outside, k inside, v 0.5 more at each ring;
// `insideTexture` is bound between the skins.
void drawOctagonSkins(const OctagonTunnelBlock& block, TrackObject& track, const TrackPoint* points, int count,
                      bool textured, const CoreTexture* insideTexture) {
  if (points == nullptr || count <= 0) return;
  // Outer skin.
  Ring previous = ringAt(block, points[0]);
  float previousV = 0.0f;
  walkRings(count, [&](int index, int) {
    const Ring current = ringAt(block, points[index]);
    const float v = previousV + kRingVStep;
    glBegin(GL_TRIANGLE_STRIP);
    for (int k = 0; k < kRingPoints + 1; ++k) {
      const int j = kOuterOrder[k];
      const float u = static_cast<float>(kRingPoints - k);
      normal(current.normals[j]);
      if (textured) glTexCoord2f(u, previousV);
      vertex(previous.points[j]);
      if (textured) glTexCoord2f(u, v);
      vertex(current.points[j]);
    }
    glEnd();
    previous = current;
    previousV = v;
  });

  if (textured) bindCoreTexture(insideTexture);
  // Inner skin, its normals turned inward, each ring in its ramp shade.
  previous = ringAt(block, points[0]);
  previousV = 0.0f;
  int previousShade = kShadeStart;
  walkRings(count, [&](int index, int shade) {
    const Ring current = ringAt(block, points[index]);
    const float v = previousV + kRingVStep;
    glBegin(GL_TRIANGLE_STRIP);
    for (int k = 0; k < kRingPoints + 1; ++k) {
      const int j = kInnerOrder[k];
      const float u = static_cast<float>(k);
      normal(current.normals[j] * -1.0f);
      colour(track.colorRamp.shades[previousShade]);
      if (textured) glTexCoord2f(u, previousV);
      vertex(previous.points[j]);
      colour(track.colorRamp.shades[shade]);
      if (textured) glTexCoord2f(u, v);
      vertex(current.points[j]);
    }
    glEnd();
    previous = current;
    previousV = v;
    previousShade = shade;
  });
}

// The tunnel style with `id`, or -1 (no styles, no match, or an id below 10).
int tunnelStyleIndex(int id) {
  const HostContext* host = hostContext();
  if (host == nullptr || host->tunnelStyleCount < 1 || host->tunnelStyles == nullptr) return -1;
  for (int i = 0; i < host->tunnelStyleCount; ++i) {
    if (host->tunnelStyles[i].id == id) return id >= kFirstStyledTunnelId ? i : -1;
  }
  return -1;
}

const TunnelStyle* tunnelStyleAt(int index) {
  const HostContext* host = hostContext();
  if (host == nullptr || host->tunnelStyles == nullptr || index < 0 || index >= host->tunnelStyleCount) {
    return nullptr;
  }
  return &host->tunnelStyles[index];
}

// One box section: corners 0 (min x, min y), 1 (max x, min y), 2 (max x, max y),
// 3 (min x, max y), its shade and its texture row.
struct BoxSection {
  Vector3 corners[4];
  int shade;
  float v;
};

std::vector<BoxSection> boxSections(const BoxTunnelBlock& block, const TrackPoint* points, int count) {
  std::vector<BoxSection> sections;
  const int steps = sampleCount(count, kBoxSpacing);
  if (points == nullptr || steps == 0) return sections;
  const float step = static_cast<float>(count) / static_cast<float>(steps);
  const float limit = static_cast<float>(count + kBoxOverrun);
  const float xs[4] = {block.minX, block.maxX, block.maxX, block.minX};
  const float ys[4] = {block.minY, block.minY, block.maxY, block.maxY};
  int k = 0;
  for (float position = 0.0f; position < limit; position += step, ++k) {
    const int index = snapToLastPoint(sampleIndex(position), count, kBoxSnapMargin);
    const TrackPoint& frame = points[index];
    BoxSection section;
    for (int c = 0; c < 4; ++c) {
      section.corners[c] = Vector3{xs[c], ys[c], 0.0f};
      toWorldPoint(frame, section.corners[c], frame.position, frame.bank);
    }
    section.shade = shadeIndex(position, index, count);
    section.v = static_cast<float>(k + 1);
    sections.push_back(section);
  }
  return sections;
}

// A face of the box between two sections: corner a with texture u ua, corner
// b with ub, as two outer and two inner triangles.
struct BoxFace {
  int a, ua;
  int b, ub;
};

// The floor (corners 0, 1), the ceiling (3, 2), the -x wall (0, 3), the +x wall (1, 2).
constexpr BoxFace kFloor{1, 1, 0, 0};
constexpr BoxFace kCeiling{3, 1, 2, 0};
constexpr BoxFace kMinusXWall{0, 0, 3, 1};
constexpr BoxFace kPlusXWall{2, 1, 1, 0};

struct BoxCorner {
  const BoxSection* section;
  int corner;
  float u;
};

void boxTriangle(const BoxCorner (&t)[3], const ColorRamp* ramp) {
  Vector3 n;
  triangleNormal(n, t[0].section->corners[t[0].corner], t[1].section->corners[t[1].corner],
                 t[2].section->corners[t[2].corner]);
  normal(n);
  for (const BoxCorner& c : t) {
    if (ramp != nullptr) colour(ramp->shades[c.section->shade]);
    glTexCoord2f(c.u, c.section->v);
    vertex(c.section->corners[c.corner]);
  }
}

// Outer triangles (pa, ca, pb), (pb, ca, cb); inner (pb, ca, pa), (cb, ca, pb).
// The face table names its first corner "a" as the one listed first in the
// outer triangles.
void boxFace(const BoxFace& face, const BoxSection& p, const BoxSection& c, const ColorRamp* innerRamp) {
  const float ua = static_cast<float>(face.ua);
  const float ub = static_cast<float>(face.ub);
  const BoxCorner pa{&p, face.a, ua}, ca{&c, face.a, ua}, pb{&p, face.b, ub}, cb{&c, face.b, ub};
  if (innerRamp == nullptr) {
    boxTriangle({pa, ca, pb}, nullptr);
    boxTriangle({pb, ca, cb}, nullptr);
  } else {
    boxTriangle({pb, ca, pa}, innerRamp);
    boxTriangle({cb, ca, pb}, innerRamp);
  }
}

void drawBoxTunnel(const BoxTunnelBlock& block, TrackObject& track, const TunnelStyle& style,
                   const TrackPoint* points, int count) {
  glColor3f(1.0f, 1.0f, 1.0f);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  setColorRamp(track, white);
  glEnable(GL_TEXTURE_2D);
  const std::vector<BoxSection> sections = boxSections(block, points, count);

  struct Pass {
    const CoreTexture* texture;
    const BoxFace* faces[2];
  };
  const Pass passes[] = {{style.floorTexture, {&kFloor, nullptr}},
                         {style.ceilingTexture, {&kCeiling, nullptr}},
                         {style.wallTexture, {&kMinusXWall, &kPlusXWall}}};
  for (const Pass& pass : passes) {
    bindCoreTexture(pass.texture);
    glBegin(GL_TRIANGLES);
    for (std::size_t s = 1; s < sections.size(); ++s) {
      glColor3f(1.0f, 1.0f, 1.0f);
      for (const BoxFace* face : pass.faces) {
        if (face) boxFace(*face, sections[s - 1], sections[s], nullptr);
      }
      for (const BoxFace* face : pass.faces) {
        if (face) boxFace(*face, sections[s - 1], sections[s], &track.colorRamp);
      }
    }
    glEnd();
  }
}

}  // namespace

void bindCoreTexture(const CoreTexture* texture) {
  if (texture != nullptr && texture->glName != 0) glBindTexture(GL_TEXTURE_2D, texture->glName);
}

void drawTunnel(const BoxTunnelBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return;
  const int id = segment->tunnelId;
  if (id == kBuiltInTunnelId) {
    stylePlaces().drawBuiltInTunnel(track, points, count);
    return;
  }
  const int index = tunnelStyleIndex(id);
  const TunnelStyle* style = tunnelStyleAt(index);
  if (style == nullptr) return;
  track.tunnelStyleIndex = index;
  if (style->ceilingTexture == nullptr) {
    stylePlaces().drawRoundStyledTunnel(track, points, count);
  } else {
    drawBoxTunnel(block, track, *style, points, count);
  }
}

void drawBuiltInTunnel(const OctagonTunnelBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return;
  const int colorIndex = block.colorIndex >= 0 && block.colorIndex < kSegmentColorCount ? block.colorIndex : 0;
  const float* colourOf = segment->colors[colorIndex];
  setColorRamp(track, colourOf);
  glColor3f(colourOf[0], colourOf[1], colourOf[2]);
  drawOctagonSkins(block, track, points, count, false, nullptr);
}

void drawRoundStyledTunnel(const OctagonTunnelBlock& block, TrackObject& track, const TrackPoint* points,
                           int count) {
  const TunnelStyle* style = tunnelStyleAt(track.tunnelStyleIndex);
  if (style == nullptr) return;
  const float white[3] = {1.0f, 1.0f, 1.0f};
  setColorRamp(track, white);
  glColor3f(1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  bindCoreTexture(style->floorTexture);
  drawOctagonSkins(block, track, points, count, true, style->wallTexture);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace engine
