// The lift chain mechanism: chain strip, trough, motors and return housing.

#include "engine/track/lift_chain.h"

#include <GL/gl.h>

#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/color_ramp.h"
#include "engine/track/segment_setup.h"
#include "engine/track/track_access.h"

namespace engine {
namespace {

constexpr int kChainSpacing = 40;
// The last sample snaps to the last point within this many points of the end.
constexpr int kSnapMargin = 20;
// Samples run while the position stays below count + this.
constexpr int kWalkOverrun = 20;
constexpr float kFirstV = 10.0f;
constexpr float kVPerSample = 10.0f;
// The trough leaves out a sample whose forward vector moved less than this.
constexpr float kTurnThreshold = 0.0005f;

// Motors: a run's first segment needs more than this many points for its start
// motor, which stands at point kStartMotorPoint (or at the last point of a
// shorter segment); the end motor stands kEndMotorBack points before the end
// of an end segment of more than kEndMotorMinPoints points.
constexpr int kStartMotorMinPoints = 80;
constexpr int kStartMotorPoint = 80;
constexpr int kStartMotorFullCount = 100;
constexpr int kEndMotorMinPoints = 50;
constexpr int kEndMotorBack = 40;
// An end segment shorter than this hands the run's end to the segment before.
constexpr int kShortEndSegment = 50;

// Housing: from 4 ahead of and 5.5 below point 80 of the run's first segment
// to 1 ahead of and 4 below point count - 40 of its end segment.
constexpr int kHousingStartPoint = 80;
constexpr Vector3 kHousingStartOffset{0.0f, -5.5f, 4.0f};
constexpr Vector3 kHousingEndOffset{0.0f, -4.0f, 1.0f};
constexpr float kHousingRight = 0.45f;
constexpr float kHousingLeft = -0.1f;
constexpr float kHousingTop = 0.25f;
constexpr float kHousingBottom = -0.25f;

// One sample of the chain and trough walk.
struct LiftSample {
  int index;
  int shade;
};

// Visits the samples of a segment: about every 40 points, the last one on the
// last point. Twenty points or fewer give none.
template <typename Visit>
void walkLiftSamples(int count, Visit&& visit) {
  const int samples = sampleCount(count, kChainSpacing);
  if (samples == 0) return;
  const float step = static_cast<float>(count) / static_cast<float>(samples);
  const float limit = static_cast<float>(count + kWalkOverrun);
  for (float e = step; e < limit; e += step) {
    const int index = snapToLastPoint(sampleIndex(e), count, kSnapMargin);
    visit(LiftSample{index, shadeIndex(e, index, count)});
  }
}

Vector3 placed(const TrackPoint& point, float x, float y) {
  Vector3 local{x, y, 0.0f};
  toWorldPoint(point, local, point.position, point.bank);
  return local;
}

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }
void normal(const Vector3& n) { glNormal3f(n.x, n.y, n.z); }
void colour(const Vector3& c) { glColor3f(c.x, c.y, c.z); }
void byteColour(const ColorRamp& ramp, int shade) {
  glColor3b(ramp.byteShades[shade][0], ramp.byteShades[shade][1], ramp.byteShades[shade][2]);
}
void stripColour(const ColorRamp& ramp, int shade, bool floatShades) {
  if (floatShades)
    colour(ramp.shades[shade]);
  else
    byteColour(ramp, shade);
}

bool turnsOrBanks(const TrackPoint& sample, const TrackPoint& previous) {
  Vector3 change = sample.forward - previous.forward;
  return vectorLength(change) > kTurnThreshold || sample.bank != previous.bank;
}

void drawTroughStrip(const TroughStrip& strip, const ColorRamp& ramp, bool textured, bool floatShades,
                     const TrackPoint* points, int count) {
  glBegin(GL_TRIANGLE_STRIP);
  if (points != nullptr && count > 0) {
    Vector3 previousP = placed(points[0], strip.px, strip.py);
    Vector3 previousQ = placed(points[0], strip.qx, strip.qy);
    const TrackPoint* previousPoint = &points[0];
    bool emitted = false;
    float v = kFirstV;
    auto emitPair = [&](const Vector3& p, const Vector3& q, float pairV) {
      if (strip.firstWinding) {
        if (textured) glTexCoord2f(1.0f, pairV);
        vertex(q);
        if (textured) glTexCoord2f(0.0f, pairV);
        vertex(p);
      } else {
        if (textured) glTexCoord2f(0.0f, pairV);
        vertex(p);
        if (textured) glTexCoord2f(1.0f, pairV);
        vertex(q);
      }
    };
    walkLiftSamples(count, [&](const LiftSample& sample) {
      v -= kVPerSample;
      const TrackPoint& point = points[sample.index];
      const bool emit = !emitted || sample.index == count - 1 || turnsOrBanks(point, *previousPoint);
      previousPoint = &point;
      if (!emit) return;
      const Vector3 p = placed(point, strip.px, strip.py);
      const Vector3 q = placed(point, strip.qx, strip.qy);
      Vector3 n;
      if (strip.firstWinding)
        triangleNormal(n, previousP, q, previousQ);
      else
        triangleNormal(n, previousQ, q, previousP);
      normal(n);
      if (!emitted) {
        stripColour(ramp, kShadeStart, floatShades);
        emitPair(previousP, previousQ, kFirstV);
        emitted = true;
      }
      stripColour(ramp, sample.shade, floatShades);
      emitPair(p, q, v);
      previousP = p;
      previousQ = q;
    });
  }
  glEnd();
}

int motorShade(int point, int count) {
  if (point > count - 10) return kShadeEnd;
  if (point > count - 30) return kShadeLast;
  return kShadeMiddle;
}

void drawMotor(ModelRole role, const TrackObject& track, const TrackPoint& point, int shade) {
  const Vector3& c = track.colorRamp.shades[shade];
  const float rgb[3] = {c.x, c.y, c.z};
  styleModel(role).drawModelInColor(point, rgb);
}

// The start motor opens a run on its first segment; the end motor closes it on
// its end segment (both in one call for a one-segment run).
void drawLiftMotors(const LiftTroughBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const TrackRecord* record = track.track();
  const int segment = track.currentSegment;
  if (record == nullptr || points == nullptr || !isTrackSegment(*record, segment)) return;
  const SegmentRecord& own = record->segments[segment];
  const bool continuesRun = segment != 1 && track.segmentFlags[chainFromPrevious] != 0 &&
                            record->segments[segment - 1].kind == 0;
  if (own.kind == 0 && count > kStartMotorMinPoints && !continuesRun) {
    const int p = count >= kStartMotorFullCount ? kStartMotorPoint : count - 1;
    track.liftRunOpen = 1;
    findLiftRunEnd(track, segment);
    drawMotor(block.startMotor, track, points[p], motorShade(p, count));
  }
  if (track.liftRunOpen != 0 && segment == track.lastLiftSegment && count > kEndMotorMinPoints) {
    const int p = count - kEndMotorBack;
    track.liftRunOpen = 0;
    drawMotor(block.endMotor, track, points[p], motorShade(p, count));
  }
}

// Scans a run from `segment`: the first segment that is no chain lift (or the
// segment count when the run reaches the track's end).
int runLimit(const TrackObject& track, int segment) {
  const TrackRecord& record = *track.track();
  const int count = trackSegmentCount(record);
  int k = segment < 0 ? 0 : segment;
  while (k < count && isChainLiftRunSegment(record.segments[k])) ++k;
  return k;
}

// The run's end segment from its limit k: k - 1, or k - 2 when k - 1 is short.
int endSegmentOf(const TrackRecord& record, int k) {
  const int e = k - 1;
  return record.segments[e].pointCount < kShortEndSegment && e > 0 ? e - 1 : e;
}

// A copy of `point` turned to follow only the track's heading, with world up.
TrackPoint headingFrame(const TrackPoint& point) {
  TrackPoint frame = point;
  frameFromDirection(Vector3{point.forward.x, 0.0f, point.forward.z}, frame, 0.0f, kFrameWorldUp);
  return frame;
}

Vector3 belowHeading(const TrackPoint& point, const Vector3& offset) {
  const TrackPoint frame = headingFrame(point);
  Vector3 local = offset;
  toWorldPoint(frame, local, frame.position, 0.0f);
  return local;
}

}  // namespace

bool isChainLiftRunSegment(const SegmentRecord& segment) {
  return segment.type == kLiftSegmentType && segment.kind == 0;
}

void drawChainStrip(const ChainStripBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const float white[3] = {1.0f, 1.0f, 1.0f};
  setColorRamp(track, white);
  glEnable(GL_TEXTURE_2D);
  styleTexture(block.texture).bindTexture();
  glBegin(GL_TRIANGLE_STRIP);
  if (points != nullptr && count > 0) {
    Vector3 previousA = placed(points[0], block.firstX, block.y);
    Vector3 previousB = placed(points[0], block.secondX, block.y);
    bool first = true;
    float v = 0.0f;
    walkLiftSamples(count, [&](const LiftSample& sample) {
      const TrackPoint& point = points[sample.index];
      const Vector3 a = placed(point, block.firstX, block.y);
      const Vector3 b = placed(point, block.secondX, block.y);
      Vector3 n;
      triangleNormal(n, previousB, b, previousA);
      normal(n);
      if (first) {
        colour(track.colorRamp.shades[kShadeStart]);
        glTexCoord2f(block.firstU, kFirstV);
        vertex(previousA);
        glTexCoord2f(block.secondU, kFirstV);
        vertex(previousB);
        first = false;
      }
      colour(track.colorRamp.shades[sample.shade]);
      glTexCoord2f(block.firstU, v);
      vertex(a);
      glTexCoord2f(block.secondU, v);
      vertex(b);
      v -= kVPerSample;
      previousA = a;
      previousB = b;
    });
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

void drawLiftMechanism(const LiftTroughBlock& block, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return;
  const int colorIndex = block.colorIndex >= 0 && block.colorIndex < kSegmentColorCount ? block.colorIndex : 0;
  setColorRamp(track, segment->colors[colorIndex]);
  const int strips = block.stripCount < kMaxTroughStrips ? block.stripCount : kMaxTroughStrips;
  for (int s = 0; s < strips; ++s) {
    const bool textured = s == block.texturedStrip;
    if (textured) {
      glEnable(GL_TEXTURE_2D);
      styleTexture(block.ledgeTexture).bindTexture();
    }
    drawTroughStrip(block.strips[s], track.colorRamp, textured, block.floatShades, points, count);
    if (textured) {
      glDisable(GL_TEXTURE_2D);
      glDisable(GL_CULL_FACE);
    }
  }
  glEnable(GL_CULL_FACE);
  drawLiftMotors(block, track, points, count);
}

void findLiftRunEnd(TrackObject& track, int segment) {
  const TrackRecord* record = track.track();
  if (record == nullptr) return;
  const int k = runLimit(track, segment);
  if (k >= trackSegmentCount(*record) || k < 1) return;
  track.lastLiftSegment = endSegmentOf(*record, k);
}

int measureLiftRun(TrackObject& track, int segment) {
  track.liftRunOpen = 0;
  track.liftRunEndKnown = 0;
  const TrackRecord* record = track.track();
  if (record == nullptr || !isTrackSegment(*record, segment)) return segment;
  const int count = trackSegmentCount(*record);

  // A first segment without a point 80 gets no housing: the run stays closed.
  const SegmentRecord& first = record->segments[segment];
  if (usablePointCount(first) > kHousingStartPoint) {
    track.liftRunStart = belowHeading(first.points[kHousingStartPoint], kHousingStartOffset);
    track.liftRunOpen = 1;
  }

  const int k = runLimit(track, segment);
  if (k >= count) return count - 1;
  if (k <= segment) return segment;
  const SegmentRecord& end = record->segments[endSegmentOf(*record, k)];
  const int endCount = usablePointCount(end);
  if (endCount <= kEndMotorMinPoints) return k - 1;
  track.liftRunEnd = belowHeading(end.points[endCount - kEndMotorBack], kHousingEndOffset);
  track.liftRunEndKnown = 1;
  return k - 1;
}

void drawReturnHousing(TrackObject& track) {
  if (track.liftRunOpen == 0 || track.liftRunEndKnown == 0) return;
  Vector3 direction = track.liftRunEnd - track.liftRunStart;
  const float length = vectorLength(direction);
  normalizeVector(direction);
  TrackPoint frame{};
  frameFromDirection(direction, frame, 0.0f, kFrameWorldUp);

  auto corner = [&](float x, float y, float z) {
    Vector3 local{x, y, z};
    toWorldPoint(frame, local, track.liftRunStart, 0.0f);
    return local;
  };
  const Vector3 a0 = corner(kHousingRight, kHousingTop, 0.0f), a1 = corner(kHousingRight, kHousingTop, length);
  const Vector3 b0 = corner(kHousingLeft, kHousingTop, 0.0f), b1 = corner(kHousingLeft, kHousingTop, length);
  const Vector3 c0 = corner(kHousingLeft, kHousingBottom, 0.0f), c1 = corner(kHousingLeft, kHousingBottom, length);
  const Vector3 d0 = corner(kHousingRight, kHousingBottom, 0.0f),
                d1 = corner(kHousingRight, kHousingBottom, length);

  // Each face: (x0, y1, x1), (x0, y0, y1) for the edge pair x, y.
  auto face = [](const Vector3& x0, const Vector3& x1, const Vector3& y0, const Vector3& y1) {
    Vector3 n;
    triangleNormal(n, x0, y1, x1);
    normal(n);
    vertex(x0), vertex(y1), vertex(x1);
    vertex(x0), vertex(y0), vertex(y1);
  };
  glBegin(GL_TRIANGLES);
  face(a0, a1, b0, b1);
  face(b0, b1, c0, c1);
  face(c0, c1, d0, d1);
  face(d0, d1, a0, a1);
  glEnd();
}

}  // namespace engine
