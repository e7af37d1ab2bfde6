// Bracket supports: drawn and placed.

#include "styles/rs1/bracket_supports.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"

namespace rs1 {
namespace {

using engine::levelFrame;
using engine::placedPoint;
using engine::worldDirection;

using engine::TrackPoint;

// Support slots about every 40 points; the slot walk stops 20 past the end.
constexpr int kSlotSpacing = 40;
constexpr float kSlotWalkMargin = 20.0f;
// The thresholds of the underside's corner choice, exactly.
constexpr float kAxisThreshold = 0.7071f;

struct BracketGeometry {
  int segment;                  // m: the segment the support stands on
  TrackPoint a, b;              // A and B
  Vector3 aMinus, aPlus, bMinus, bPlus;
  Vector3 mMinus, mPlus;
  TrackPoint column;            // C: level, bank 0, at R
  Vector3 k[kColumnTopPoints];  // K1..K7 in the world
  Vector3 up;                   // U: A's up axis in the world
};

// The first slot not below `point`, or the point itself.
int snapToSlot(int count, int point) {
  const int slots = engine::sampleCount(count, kSlotSpacing);
  if (slots == 0) return point;
  const float step = static_cast<float>(count) / static_cast<float>(slots);
  const float limit = static_cast<float>(count) + kSlotWalkMargin;
  for (float w = step; w < limit; w += step) {
    const int slot = engine::roundToInt(w);
    if (slot >= point) return slot;
  }
  return point;
}

// R and the direction of C, by the block's corner rule.
void referenceCorner(const BracketSupport& block, const BracketGeometry& g, bool climbing, Vector3& r,
                     Vector3& direction, int& row) {
  const Vector3* corners[4] = {&g.aMinus, &g.aPlus, &g.bMinus, &g.bPlus};
  row = 0;
  direction = g.a.forward;
  switch (block.corner) {
    case BracketCorner::Below:
    case BracketCorner::Above: {
      const float lean = worldDirection(g.a, Vector3{1, 0, 0}).y;
      const bool atPlus = block.plusWhenLean < 0 ? lean < 0.0f : lean > 0.0f;
      r = atPlus ? g.aPlus : g.aMinus;
      row = atPlus ? 1 : 0;
      float y = corners[0]->y;
      for (const Vector3* c : corners) {
        y = block.corner == BracketCorner::Below ? std::min(y, c->y) : std::max(y, c->y);
      }
      r.y = y;
      break;
    }
    case BracketCorner::MinusSide:
    case BracketCorner::PlusSide: {
      const bool minus = block.corner == BracketCorner::MinusSide;
      r = minus ? g.aMinus : g.aPlus;
      const float uprightA = worldDirection(g.a, Vector3{0, 1, 0}).y;
      const float uprightB = worldDirection(g.b, Vector3{0, 1, 0}).y;
      if (uprightA > uprightB) r.y = minus ? g.bMinus.y : g.bPlus.y;
      break;
    }
    case BracketCorner::Underside:
    case BracketCorner::Wedge: {
      const bool wedge = block.corner == BracketCorner::Wedge;
      const Vector3& start = wedge && !climbing ? g.bPlus : g.aPlus;
      // Over the start corner, A-, B- and B+ (all four corners from A+).
      const Vector3* candidates[4] = {&start, &g.aMinus, &g.bMinus, &g.bPlus};
      r = start;
      const Vector3& u = g.up;
      const bool out = block.outwardExtremes;
      auto extreme = [&](float Vector3::*axis, bool greatest) {
        float v = candidates[0]->*axis;
        for (const Vector3* c : candidates) v = greatest ? std::max(v, c->*axis) : std::min(v, c->*axis);
        return v;
      };
      if (u.x >= kAxisThreshold) {
        r.x = extreme(&Vector3::x, out);
      } else if (u.x <= -kAxisThreshold) {
        r.x = extreme(&Vector3::x, !out);
      } else {
        const bool positive = out ? u.z >= 0.0f : u.z > 0.0f;
        r.z = extreme(&Vector3::z, positive == out);
      }
      if (wedge) {
        direction = worldDirection(climbing ? g.a : g.b, Vector3{0, 1, 0}) * -1.0f;
      } else {
        direction = u * -1.0f;
      }
      row = climbing ? 1 : 0;
      break;
    }
  }
}

// Steps shared by drawing and placing. False when the support lies outside the
// track or its frames cannot be found: nothing is drawn or written then.
bool computeBracket(const BracketSupport& block, TrackObject& track, const SupportRecord& support,
                    BracketGeometry& g) {
  const engine::TrackRecord* record = track.track();
  if (record == nullptr || !engine::isTrackSegment(*record, support.segment)) return false;
  const int segmentCount = engine::trackSegmentCount(*record);
  const int given = support.segment;
  const int count = std::max(record->segments[given].pointCount, 0);

  // Snap, then cross into the next segment (never past the last one).
  std::int64_t point = snapToSlot(count, support.point);
  int m = given;
  if (point > count) {
    if (given + 1 >= segmentCount) return false;
    m = given + 1;
    point -= count;
  }
  // B: `reach` points on, on the next segment index (segment 1 after the last)
  // when that passes m's end.
  std::int64_t q = point + block.reach;
  int bSegment = m;
  const int mCount = std::max(record->segments[m].pointCount, 0);
  if (q > mCount) {
    q -= mCount;
    bSegment = m + 1 < segmentCount ? m + 1 : 1;
  }
  constexpr std::int64_t kMaxPoint = std::numeric_limits<int>::max();
  if (q > kMaxPoint || q < -kMaxPoint) return false;

  track.currentSegment = m;
  if (!engine::trackFrameAt(track, m, static_cast<int>(point))) return false;
  g.a = track.currentFrame;
  if (!engine::trackFrameAt(track, bSegment, static_cast<int>(q))) return false;
  g.b = track.currentFrame;
  g.segment = m;

  g.aMinus = placedPoint(g.a, -block.halfWidth, block.cornerY, 0, g.a.bank);
  g.aPlus = placedPoint(g.a, block.halfWidth, block.cornerY, 0, g.a.bank);
  g.bMinus = placedPoint(g.b, -block.halfWidth, block.cornerY, 0, g.b.bank);
  g.bPlus = placedPoint(g.b, block.halfWidth, block.cornerY, 0, g.b.bank);
  g.mMinus = (g.aMinus + g.bMinus) * 0.5f;
  g.mPlus = (g.aPlus + g.bPlus) * 0.5f;
  g.up = worldDirection(g.a, Vector3{0, 1, 0});

  const bool climbing = block.levelClimbs ? g.a.forward.y >= 0.0f : g.a.forward.y > 0.0f;
  Vector3 r, direction;
  int row;
  referenceCorner(block, g, climbing, r, direction, row);
  g.column = levelFrame(direction, r);
  for (int i = 0; i < kColumnTopPoints; ++i) {
    const Vector3& k = block.columnTop[row][i];
    g.k[i] = placedPoint(g.column, k.x, k.y, k.z, 0.0f);
  }
  return true;
}

// The frame of the connector model and of the attachment frame, at K7.
TrackPoint connectorFrame(const BracketSupport& block, const BracketGeometry& g) {
  const Vector3& k7 = g.k[kColumnTopPoints - 1];
  if (block.connectorFacesUp) return levelFrame(g.up, k7);
  TrackPoint frame = g.column;
  frame.position = k7;
  return frame;
}

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

// One face: its normal from the first triangle, then its triangles.
void face(std::initializer_list<const Vector3*> corners) {
  const Vector3* const* c = corners.begin();
  Vector3 n;
  engine::triangleNormal(n, *c[0], *c[1], *c[2]);
  glNormal3f(n.x, n.y, n.z);
  for (const Vector3* v : corners) vertex(*v);
}

void drawFaces(const BracketSupport& block, const BracketGeometry& g) {
  const Vector3* k = g.k;  // k[0] is K1
  glBegin(GL_TRIANGLES);
  if (block.corner == BracketCorner::Wedge) {
    face({&g.bMinus, &g.aMinus, &k[0]});
    face({&g.bPlus, &k[1], &g.aPlus});
    face({&g.bMinus, &k[0], &k[1], &k[1], &g.bPlus, &g.bMinus});
    face({&k[1], &k[0], &g.aMinus, &g.aMinus, &g.aPlus, &k[1]});
  } else {
    face({&g.mMinus, &g.mPlus, &k[4], &k[4], &g.mPlus, &k[5]});
    face({&g.aPlus, &g.bPlus, &k[1], &k[1], &g.bPlus, &k[3]});
    face({&g.bMinus, &g.aMinus, &k[2], &k[2], &g.aMinus, &k[0]});
  }
  glEnd();
}

bool knownConnector(int connectorType) { return connectorType >= 0 && connectorType < kConnectorTypes; }

const float* colorOf(const engine::SegmentRecord& segment, int entry) {
  return segment.colors[entry >= 0 && entry < engine::kSegmentColorCount ? entry : 0];
}

}  // namespace

void drawBracketSupport(const BracketSupport& block, TrackObject& track, const SupportRecord& support) {
  BracketGeometry g;
  if (!computeBracket(block, track, support, g)) return;
  const engine::TrackRecord& record = *track.track();
  const float* bracket = colorOf(record.segments[g.segment], block.color);
  glColor3f(bracket[0], bracket[1], bracket[2]);
  if (block.cullingOff) glDisable(GL_CULL_FACE);
  drawFaces(block, g);
  glEnable(GL_CULL_FACE);
  if (!knownConnector(support.connectorType)) return;
  const ModelRole model = block.models[support.connectorType];
  if (model == ModelRole::None) return;
  // The model takes the colours of the segment the record names.
  const engine::SegmentRecord& own = record.segments[support.segment];
  engine::styleModel(model).drawModelInTwoColors(connectorFrame(block, g), colorOf(own, block.color),
                                                 colorOf(own, block.modelSecondColor));
}

std::int32_t placeBracketSupport(const BracketSupport& block, TrackObject& track, SupportRecord& support) {
  BracketGeometry g;
  if (!computeBracket(block, track, support, g)) return 0;
  TrackPoint attachment = connectorFrame(block, g);
  if (knownConnector(support.connectorType)) {
    const Vector3& o = block.offsets[support.connectorType];
    attachment.position = attachment.position + attachment.right * o.x + attachment.up * o.y +
                          attachment.forward * o.z;
  }
  if (support.frame != nullptr) *support.frame = attachment;
  return 0;
}

}  // namespace rs1
