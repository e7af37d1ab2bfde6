// Column supports: drawn and placed.

#include "styles/rs4/column_supports.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"
#include "engine/track/tubes.h"

namespace rs4 {
namespace {

using engine::levelFrame;
using engine::placedPoint;
using engine::worldDirection;

using engine::TrackPoint;

// The stub is a five-point polyline that drawPolylineTube sweeps into a tube; computeStub fills
// every point for each direction, and the connector stands on one of them.
constexpr int kStubPoints = 5;

// The point at (segment, point), moved into the next segment when it lies
// past its segment's last point. False when the segment is not on the track
// or the point would lie past the last segment.
bool locate(const engine::TrackRecord& record, int segment, std::int64_t point, int& s, int& p) {
  if (!engine::isTrackSegment(record, segment)) return false;
  const int count = std::max(record.segments[segment].pointCount, 0);
  // Only a point strictly past the last one moves, and only one segment on: with count 40, point
  // 40 stays and point 45 becomes point 5 of the next segment.
  if (point > count) {
    if (segment + 1 >= engine::trackSegmentCount(record)) return false;
    point -= count;
    ++segment;
  }
  // The range check comes after the subtraction, so the 64-bit sum a caller passes is narrowed
  // only once it fits in an int.
  if (point > std::numeric_limits<int>::max() || point < std::numeric_limits<int>::min()) return false;
  s = segment;
  p = static_cast<int>(point);
  return true;
}

const float* colorOf(const engine::SegmentRecord& segment, int entry) {
  // An out-of-range colour entry falls back to entry 0 instead of indexing past the segment's
  // colours.
  return segment.colors[entry >= 0 && entry < engine::kSegmentColorCount ? entry : 0];
}

struct Stub {
  int segment;
  Vector3 points[kStubPoints];
  TrackPoint connector;  // M: the stub frame's axes at the stub's far end
};

// The stub of a column support; false when the support cannot be located.
bool computeStub(const ColumnSupport& block, TrackObject& track, const SupportRecord& support, Stub& stub) {
  const engine::TrackRecord* record = track.track();
  int s, p;
  if (record == nullptr || !locate(*record, support.segment, support.point, s, p)) return false;
  // The located segment is made current before trackFrameAt, and the frame is read back from
  // track.currentFrame, so both are left changed on the track after the call.
  track.currentSegment = s;
  if (!engine::trackFrameAt(track, s, p)) return false;
  const TrackPoint f = track.currentFrame;

  const Vector3 c = placedPoint(f, 0.0f, block.headY, 0.0f, f.bank);
  const bool vertical = block.direction == StubDirection::Down || block.direction == StubDirection::Up;
  float length = 0.0f;
  Vector3 g{};
  // Down and up stubs take their length from the tilt: the y spread of the four tilt-square
  // corners under the banked frame, doubled, plus stubExtra. On a level frame the spread is 0, so
  // rs4's length is stubExtra = 1.
  if (vertical) {
    float low = std::numeric_limits<float>::max();
    float high = -std::numeric_limits<float>::max();
    for (float x : {-block.tiltHalf, block.tiltHalf}) {
      for (float z : {-block.tiltHalf, block.tiltHalf}) {
        const float y = placedPoint(f, x, block.headY, z, f.bank).y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
    }
    length = 2.0f * (high - low) + block.stubExtra;
    g = placedPoint(f, -0.001f, 10.0f, 0.001f, f.bank);
  }

  // The stub frame h sits at the column head C; AwayFromUp points it opposite the frame's up
  // vector, every other direction along the track's forward.
  const Vector3 direction =
      block.direction == StubDirection::AwayFromUp ? worldDirection(f, Vector3{0, 1, 0}) * -1.0f : f.forward;
  const TrackPoint h = levelFrame(direction, c);
  auto at = [&](float x, float y, float z) { return placedPoint(h, x, y, z, 0.0f); };

  Vector3* q = stub.points;
  const float e = block.stubEnd;
  // Down overrides this to 2, so its connector stands at the stub's lower end; the other four
  // directions use q[3].
  int end = 3;  // the point (0-based) the connector stands at
  switch (block.direction) {
    case StubDirection::Down:
      // With c.y = 10 and length 1, the down stub runs y -1, 4, 9, 10 and then to g above C, with
      // its connector at y 9.
      q[0] = {c.x + 0.001f, c.y - length - 10.0f, c.z - 0.001f};
      q[1] = {c.x, c.y - length - 5.0f, c.z};
      q[2] = {c.x + 0.001f, c.y - length, c.z - 0.001f};
      q[3] = c;
      q[4] = g;
      end = 2;
      break;
    case StubDirection::Up:
      q[0] = {g.x + 0.001f, g.y - 10.0f, g.z - 0.001f};
      q[1] = g;
      q[2] = c;
      q[3] = {c.x + 0.001f, c.y + length, c.z - 0.001f};
      q[4] = {c.x, c.y + length + 5.0f, c.z};
      break;
    case StubDirection::PlusX:
      q[0] = at(-50, -20, 0);
      q[1] = at(-50, 0.001f, 0);
      q[2] = at(0, -0.001f, 0.001f);
      q[3] = at(e, 0, 0);
      q[4] = at(10, 0.001f, -0.001f);
      break;
    case StubDirection::MinusX:
      q[0] = at(50, -20, 0);
      q[1] = at(50, 0.001f, 0);
      q[2] = at(0, -0.001f, 0.001f);
      q[3] = at(-e, 0, 0);
      q[4] = at(-10, 0.001f, -0.001f);
      break;
    case StubDirection::AwayFromUp:
      q[0] = at(0, -20, -50);
      q[1] = at(0, 0.001f, -50);
      q[2] = at(0.001f, -0.001f, 0);
      q[3] = at(0, 0, e);
      q[4] = at(-0.001f, 0.001f, 10);
      break;
  }
  stub.segment = s;
  stub.connector = h;
  // The connector keeps h's axes but moves to the stub's end point.
  stub.connector.position = q[end];
  return true;
}

// Guards every index into models and offsets; an unknown type still gets its stub drawn, but no
// model and no offset.
bool knownConnector(int connectorType) { return connectorType >= 0 && connectorType < kConnectorTypes; }

struct Wedge {
  int segment;
  Vector3 a1, a2, b1, b2;  // the beam's bottom corners at the two frames
  Vector3 k1, k2;          // the pad edge
  TrackPoint pad;          // P: level, at the base point B
};

// The wedge of a box support; false when either frame lies off the track.
bool computeWedge(const BoxSupport& block, TrackObject& track, const SupportRecord& support, Wedge& w) {
  const engine::TrackRecord* record = track.track();
  int s, p;
  if (record == nullptr || !locate(*record, support.segment, support.point, s, p)) return false;
  int s2, p2;
  // The second frame lies sampleGap points on, which locate may carry into the next segment;
  // without it the wedge is not drawn or placed.
  if (!locate(*record, s, static_cast<std::int64_t>(p) + block.sampleGap, s2, p2)) return false;
  track.currentSegment = s;
  if (!engine::trackFrameAt(track, s, p)) return false;
  const TrackPoint f1 = track.currentFrame;
  if (!engine::trackFrameAt(track, s2, p2)) return false;
  const TrackPoint f2 = track.currentFrame;

  const float hw = block.halfWidth;
  w.a1 = placedPoint(f1, -hw, -block.depth, 0, f1.bank);
  w.a2 = placedPoint(f1, hw, -block.depth, 0, f1.bank);
  w.b1 = placedPoint(f2, -hw, -block.depth, 0, f2.bank);
  w.b2 = placedPoint(f2, hw, -block.depth, 0, f2.bank);

  // When the track climbs at the first frame, the pad is built from f1 and the midpoint of its
  // bottom corners, otherwise from f2's.
  const bool climbing = worldDirection(f1, Vector3{0, 0, 1}).y > 0.0f;
  const Vector3 up = worldDirection(climbing ? f1 : f2, Vector3{0, 1, 0});
  const Vector3 base = climbing ? (w.a1 + w.a2) * 0.5f : (w.b1 + w.b2) * 0.5f;
  w.pad = levelFrame(Vector3{-up.x, 0.0f, -up.z}, base);
  // The sign flips with climbing so k1 and k2 pair with the corner ends the faces below join them
  // to.
  const float k = climbing ? -hw : hw;
  w.k1 = placedPoint(w.pad, k, 0, block.reach, 0.0f);
  w.k2 = placedPoint(w.pad, -k, 0, block.reach, 0.0f);
  w.segment = s;
  return true;
}

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

// Triangles sharing the normal of the first one.
void face(std::initializer_list<const Vector3*> corners) {
  // Every triangle in the list gets the normal of the first three corners, so a six-corner list
  // draws one flat quad as two triangles.
  const Vector3* const* c = corners.begin();
  Vector3 n;
  engine::triangleNormal(n, *c[0], *c[1], *c[2]);
  glNormal3f(n.x, n.y, n.z);
  for (const Vector3* v : corners) vertex(*v);
}

}  // namespace

void drawColumnSupport(const ColumnSupport& block, TrackObject& track, const SupportRecord& support) {
  Stub stub;
  if (!computeStub(block, track, support, stub)) return;
  const engine::SegmentRecord& own = track.track()->segments[stub.segment];
  const float* colour = colorOf(own, block.color);
  glColor3f(colour[0], colour[1], colour[2]);
  engine::drawPolylineTube(false, kStubPoints, block.sides, stub.points, block.radius, 0.0f);
  if (!knownConnector(support.connectorType)) return;
  const ModelRole model = block.models[support.connectorType];
  if (model == ModelRole::None) return;
  // The model's first colour is the stub's colour; its second comes from modelSecondColor on the
  // same segment.
  engine::styleModel(model).drawModelInTwoColors(stub.connector, colour, colorOf(own, block.modelSecondColor));
}

std::int32_t placeColumnSupport(const ColumnSupport& block, TrackObject& track, SupportRecord& support) {
  Stub stub;
  if (!computeStub(block, track, support, stub)) return 0;
  TrackPoint attachment = stub.connector;
  if (knownConnector(support.connectorType)) {
    const Vector3& o = block.offsets[support.connectorType];
    // The offset is in the connector's own axes: o.x along right, o.y along up, o.z along forward.
    attachment.position =
        attachment.position + attachment.right * o.x + attachment.up * o.y + attachment.forward * o.z;
  }
  // Returns 0 on every path; the frame is written only when the record carries one.
  if (support.frame != nullptr) *support.frame = attachment;
  return 0;
}

void drawBoxSupport(const BoxSupport& block, TrackObject& track, const SupportRecord& support) {
  Wedge w;
  if (!computeWedge(block, track, support, w)) return;
  const float* colour = colorOf(track.track()->segments[w.segment], block.color);
  glColor3f(colour[0], colour[1], colour[2]);
  glBegin(GL_TRIANGLES);
  // Two end triangles join each beam side to its pad corner, then two quads close the pad and the
  // beam's underside.
  face({&w.b1, &w.a1, &w.k1});
  face({&w.b2, &w.k2, &w.a2});
  face({&w.b1, &w.k1, &w.k2, &w.k2, &w.b2, &w.b1});
  face({&w.k2, &w.k1, &w.a1, &w.a1, &w.a2, &w.k2});
  glEnd();
  // Face culling is left enabled for whatever draws next.
  glEnable(GL_CULL_FACE);
}

std::int32_t placeBoxSupport(const BoxSupport& block, TrackObject& track, SupportRecord& support) {
  Wedge w;
  if (!computeWedge(block, track, support, w)) return 0;
  TrackPoint attachment = w.pad;
  // The attachment sits halfway out along the pad, at reach / 2, with the pad frame's axes.
  attachment.position = placedPoint(w.pad, 0, 0, block.reach * 0.5f, 0.0f);
  if (support.frame != nullptr) *support.frame = attachment;
  return 0;
}

}  // namespace rs4
