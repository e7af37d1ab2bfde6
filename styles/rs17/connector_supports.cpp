// Connector supports: drawn and placed.

#include "styles/rs17/connector_supports.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>

#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"

namespace rs17 {
namespace {

using engine::levelFrame;
using engine::placedPoint;

using engine::TrackPoint;

// The point a support stands on. A point past its segment's end lies in the
// next segment at the point minus that segment's count. False, with nothing
// read, for a segment that is not on the track or a point that would lie past
// the last segment.
struct Resolved {
  int segment;
  int point;
};

bool resolve(const TrackObject& track, const SupportRecord& support, Resolved& out) {
  const engine::TrackRecord* record = track.track();
  if (record == nullptr || !engine::isTrackSegment(*record, support.segment)) return false;
  int segment = support.segment;
  std::int64_t point = support.point;
  const int count = std::max(record->segments[segment].pointCount, 0);
  if (point > count) {
    if (!engine::isTrackSegment(*record, segment + 1)) return false;
    point -= count;
    ++segment;
  }
  out = Resolved{segment, static_cast<int>(point)};
  return true;
}

const float* colorOf(const engine::SegmentRecord& segment, int entry) {
  return segment.colors[entry >= 0 && entry < engine::kSegmentColorCount ? entry : 0];
}

bool isHead(ConnectorForm form) { return form == ConnectorForm::HeadBelow || form == ConnectorForm::HeadAbove; }

// What drawing and placing share: the frame the support stands at, the head's
// eight points (head forms) and the column frame.
struct Geometry {
  Resolved at;
  TrackPoint frame;        // F
  Vector3 p[4];            // the spine's corners P1..P4
  Vector3 q[4];            // the head rectangle Q1..Q4
  TrackPoint column;       // H at R (heads), or the level frame at the column origin
};

// The head of types 0 and 3 from F and the frame `reach` points on.
bool computeHead(const ConnectorSupport& block, TrackObject& track, Geometry& g) {
  const engine::TrackRecord& record = *track.track();
  const int count = std::max(record.segments[g.at.segment].pointCount, 0);
  int segment2 = g.at.segment;
  int point2 = g.at.point + block.reach;
  if (point2 > count) {
    // Past the last segment the lookup wraps back to segment 1, as every
    // frame lookup does.
    segment2 = engine::isTrackSegment(record, g.at.segment + 1) ? g.at.segment + 1 : 1;
    point2 -= count;
  }
  if (!engine::trackFrameAt(track, segment2, point2)) return false;
  const TrackPoint& f2 = track.currentFrame;
  const TrackPoint& f = g.frame;
  const float c = block.cornerY;
  g.p[0] = placedPoint(f, -block.cornerX, c, 0, f.bank);
  g.p[1] = placedPoint(f, block.cornerX, c, 0, f.bank);
  g.p[2] = placedPoint(f2, -block.cornerX, c, 0, f2.bank);
  g.p[3] = placedPoint(f2, block.cornerX, c, 0, f2.bank);

  Vector3 across{1, 0, 0};
  engine::toWorldDirection(f, across, f.bank);
  const bool fromFirst = across.y >= 0.0f;
  const Vector3& a = fromFirst ? g.p[0] : g.p[1];

  float base = g.p[0].y;
  for (const Vector3& corner : g.p)
    base = block.form == ConnectorForm::HeadBelow ? std::min(base, corner.y) : std::max(base, corner.y);

  TrackPoint head = levelFrame(f.forward, Vector3{a.x, base, a.z});
  // The rectangle reaches from the chosen corner's side toward the other
  // corner (inward) or away from it (outward).
  const float w = block.leansOutward ? -block.headWidth : block.headWidth;
  const float x1 = fromFirst ? 0.0f : -w;
  const float x2 = fromFirst ? w : 0.0f;
  const float l = block.legY;
  g.q[0] = placedPoint(head, x1, l, 0, 0.0f);
  g.q[1] = placedPoint(head, x2, l, 0, 0.0f);
  g.q[2] = placedPoint(head, x1, l, block.headLength, 0.0f);
  g.q[3] = placedPoint(head, x2, l, block.headLength, 0.0f);
  head.position = placedPoint(head, (x1 + x2) * 0.5f, l, block.headLength * 0.5f, 0.0f);
  g.column = head;
  return true;
}

bool compute(const ConnectorSupport& block, TrackObject& track, const SupportRecord& support, float columnY,
             Geometry& g) {
  if (!resolve(track, support, g.at)) return false;
  track.currentSegment = g.at.segment;
  if (!engine::trackFrameAt(track, g.at.segment, g.at.point)) return false;
  g.frame = track.currentFrame;
  if (isHead(block.form)) return computeHead(block, track, g);
  const TrackPoint& f = g.frame;
  const Vector3 origin = placedPoint(f, 0, columnY, 0, f.bank);
  const Vector3 direction = block.form == ConnectorForm::CapAcross ? f.up * block.acrossSign : f.forward;
  g.column = levelFrame(direction, origin);
  return true;
}

bool knownConnector(int connectorType) { return connectorType >= 0 && connectorType < kConnectorTypes; }

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

// Four faces of two triangles from the corners to the rectangle, each lit by
// its first triangle's normal.
void drawHeadFaces(const Geometry& g, bool reversed) {
  const Vector3* p = g.p;
  const Vector3* q = g.q;
  const Vector3* faces[4][6] = {
      {&p[0], &p[1], &q[0], &q[0], &p[1], &q[1]},
      {&p[3], &p[2], &q[3], &q[3], &p[2], &q[2]},
      {&p[2], &p[0], &q[2], &q[2], &p[0], &q[0]},
      {&p[1], &p[3], &q[1], &q[1], &p[3], &q[3]},
  };
  glBegin(GL_TRIANGLES);
  for (const auto& face : faces) {
    const Vector3* t[6];
    for (int i = 0; i < 6; ++i) t[i] = reversed ? face[(i / 3) * 3 + 2 - i % 3] : face[i];
    Vector3 n;
    engine::triangleNormal(n, *t[0], *t[1], *t[2]);
    glNormal3f(n.x, n.y, n.z);
    for (const Vector3* v : t) vertex(*v);
  }
  glEnd();
}

}  // namespace

void drawConnectorSupport(const ConnectorSupport& block, TrackObject& track, const SupportRecord& support) {
  Geometry g;
  if (!compute(block, track, support, block.columnY, g)) return;
  const engine::TrackRecord& record = *track.track();
  const float* colour = colorOf(record.segments[support.segment], block.supportColor);
  if (isHead(block.form)) {
    const float* head = colorOf(record.segments[g.at.segment], block.headColor);
    glColor3f(head[0], head[1], head[2]);
    drawHeadFaces(g, block.reversedTriangles);
  } else {
    engine::styleModel(block.cap).drawModelInColor(g.frame, colour);
  }
  if (!knownConnector(support.connectorType)) return;
  const ModelRole column = block.columns[support.connectorType];
  if (column == ModelRole::None) return;
  engine::styleModel(column).drawModelInTwoColors(g.column, colour, colour);
}

std::int32_t placeConnectorSupport(const ConnectorSupport& block, TrackObject& track, SupportRecord& support) {
  Geometry g;
  if (!compute(block, track, support, block.placeY, g)) return 0;
  TrackPoint attachment = g.column;
  if (knownConnector(support.connectorType)) {
    const Vector3& o = block.offsets[support.connectorType];
    attachment.position =
        attachment.position + attachment.right * o.x + attachment.up * o.y + attachment.forward * o.z;
  }
  if (support.frame != nullptr) *support.frame = attachment;
  return 0;
}

}  // namespace rs17
