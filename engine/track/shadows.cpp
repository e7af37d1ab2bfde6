// The shadow pass.

#include "engine/track/shadows.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/lifecycle/plugin.h"
#include "engine/lifecycle/track_object.h"
#include "engine/math/sampling.h"
#include "engine/style/style_table.h"
#include "engine/track/segment_setup.h"
#include "engine/track/shadow_triangle.h"
#include "engine/track/track_access.h"

namespace engine {
namespace {

constexpr float kShadowGrey = 0.7f;
constexpr int kBuiltInTunnel = 2;
constexpr int kFirstStyledTunnel = 10;
constexpr int kBrakeSegmentType = 5;
constexpr int kLastSegmentType = 8;

void setShadowGrey() { glColor3f(kShadowGrey, kShadowGrey, kShadowGrey); }

// Visits point 0, then every later station of the segment, by point index.
// With no station after point 0 nothing is visited at all.
template <typename Visit>
void forEachStation(const ShadowStations& stations, int count, Visit&& visit) {
  // When sampleCount finds no station after point 0, point 0 is not visited either, so the segment
  // casts nothing.
  if (sampleCount(count, stations.spacing) == 0) {
    return;
  }
  const float step = sampleStep(count, stations.spacing);
  visit(0);
  // Samples run on to count + endMargin so the tail is reached; snapToLastPoint moves any index
  // past count - endMargin onto the last point.
  for (float t = step; t < static_cast<float>(count + stations.endMargin); t += step) {
    visit(snapToLastPoint(sampleIndex(t), count, stations.endMargin));
  }
}

void drawRing(const RingShadow& block, const Vector3& centre, const TrackPoint* points, int count) {
  // The corner count is clamped to the arrays' capacity of 8; rs5 uses 3 corners for rails and
  // spine and 8 for the round tunnel.
  const int corners = block.corners < kMaxRingCorners ? block.corners : kMaxRingCorners;
  Vector3 previous[kMaxRingCorners];
  Vector3 current[kMaxRingCorners];
  bool first = true;
  forEachStation(block.stations, count, [&](int index) {
    for (int j = 0; j < corners; ++j) {
      const float a = block.angles[j] * kDegreesToRadians;
      // Each corner lies at angle a on a circle of block.radius about the centre: 360° is straight
      // above (sin 0, cos 1), and 240° and 120° complete a triangle.
      current[j] = placedPoint(points[index], centre.x + block.radius * std::sin(a), centre.y + block.radius * std::cos(a),
                          0.0f);
    }
    // The first station only seeds previous; each later one joins its ring to the last with two
    // triangles per corner, with k wrapping the final corner back to 0.
    if (!first) {
      for (int j = 0; j < corners; ++j) {
        const int k = (j + 1) % corners;
        drawShadowTriangle(previous[j], current[j], previous[k]);
        drawShadowTriangle(previous[k], current[j], current[k]);
      }
    }
    first = false;
    for (int j = 0; j < corners; ++j) previous[j] = current[j];
  });
}

// The deck's two edge points at a station, banked and lifted.
struct DeckEdge {
  Vector3 inner;
  Vector3 outer;
};

DeckEdge deckEdge(const DeckShadow& block, const TrackPoint& at, float side) {
  DeckEdge edge{placedPoint(at, side * block.innerX, 0, 0), placedPoint(at, side * block.outerX, 0, 0)};
  // Height is added in world y after placing, so banking tilts the deck but never changes its
  // lift.
  edge.inner.y += block.height;
  edge.outer.y += block.height;
  return edge;
}

void drawStairShadow(const DeckShadow& block, const TrackPoint& from, const TrackPoint& to, float side) {
  const Vector3 v = to.position - from.position;
  TrackPoint frame{};
  // The stair frame follows the chord's horizontal direction with bank 0, so treads stay level on
  // a climb.
  frameFromDirection({v.x, 0.0f, v.z}, frame, 0.0f, kFrameWorldUp);
  // Risers sit at frame z = k and treads run to k + 1, with k set to -1 going down and 0
  // otherwise.
  const float k = v.y < 0.0f ? -1.0f : 0.0f;
  // Steps are equal along the chord: 8 stairs over a rise of 4 lift each one by 0.5.
  const Vector3 stairStep = v * (1.0f / static_cast<float>(block.stairs));
  Vector3 origin = from.position;
  const float xi = side * (block.innerX + block.stairInnerShift), xo = side * block.outerX;
  auto at = [&](float x, float y, float z) {
    Vector3 point{x, y, z};
    toWorldPoint(frame, point, origin, 0.0f);
    return point;
  };
  for (int i = 0; i < block.stairs; ++i) {
    const Vector3 innerLow = at(xi, block.stairBottom, k), outerLow = at(xo, block.stairBottom, k);
    const Vector3 innerHigh = at(xi, block.stairTop, k), outerHigh = at(xo, block.stairTop, k);
    const Vector3 innerBack = at(xi, block.stairTop, k + 1), outerBack = at(xo, block.stairTop, k + 1);
    // Two triangles make the riser, then two make the tread.
    drawShadowTriangle(outerLow, outerHigh, innerLow);
    drawShadowTriangle(innerLow, outerHigh, innerHigh);
    drawShadowTriangle(outerHigh, outerBack, innerHigh);
    drawShadowTriangle(innerHigh, outerBack, innerBack);
    origin = origin + stairStep;
  }
}

void drawDeck(const DeckShadow& block, const TrackPoint* points, int count, float side) {
  DeckEdge previous{};
  const TrackPoint* from = nullptr;
  forEachStation(block.stations, count, [&](int index) {
    const TrackPoint& to = points[index];
    if (from != nullptr) {
      // Either end's forward y beyond steepSlope in magnitude (0.35 for rs5) turns the whole step
      // into stairs.
      const bool steep = std::fabs(from->forward.y) > block.steepSlope || std::fabs(to.forward.y) > block.steepSlope;
      if (steep) {
        drawStairShadow(block, *from, to, side);
      } else {
        const DeckEdge edge = deckEdge(block, to, side);
        drawShadowTriangle(previous.outer, edge.outer, previous.inner);
        drawShadowTriangle(previous.inner, edge.outer, edge.inner);
      }
    }
    // The edge is recomputed at every station, steep or not, so a flat step after stairs starts
    // from that station's edge.
    previous = deckEdge(block, to, side);
    from = &to;
  });
}

}  // namespace

void rebuildShadows(TrackObject& track) {
  const TrackRecord* record = track.track();
  if (record == nullptr || !hasUsableSegmentCount(*record)) {
    return;
  }
  // The flag is set before any segment so handrail tubes emit shadow triangles instead of their
  // usual geometry.
  track.shadowFlag = 1;
  // The record is fetched again each time; the walk stops at the first segment number
  // isTrackSegment rejects.
  for (int segment = 1; track.track() != nullptr && isTrackSegment(*track.track(), segment); ++segment) {
    stylePlaces().drawSegmentShadows(track, segment);
  }
  // Lists compiled after the pass draw their tubes again, not shadows.
  track.shadowFlag = 0;
}

void drawSegmentShadows(TrackObject& track, int segment) {
  const TrackRecord* record = track.track();
  if (record == nullptr || !isTrackSegment(*record, segment) || isStationSegment(*record, segment) ||
      segment - 1 == track.ride->shiftedSegment) {
    return;
  }
  const StylePlaces& f = stylePlaces();
  // This is set before the places run, since each of them looks the segment up through
  // currentSegment.
  track.currentSegment = segment;
  f.beginSegment(track, segment);
  const SegmentRecord& own = record->segments[segment];
  const int count = usablePointCount(own);
  if (count == 0) {
    return;
  }
  // Rails, walkways, spine, then tunnel, all drawn on the same usable points.
  f.drawRailShadows(track, own.points, count);
  f.drawWalkwayShadows(track, own.points, count);
  f.drawSpineShadow(track, own.points, count);
  f.drawTunnelShadow(track, own.points, count);
}

void drawRingShadow(const RingShadow& block, TrackObject&, const TrackPoint* points, int count) {
  if (points == nullptr) {
    return;
  }
  setShadowGrey();
  // The round tunnel turns culling off so faces seen from either side still cast; rails and spine
  // keep culling on.
  if (block.cullingOff) glDisable(GL_CULL_FACE);
  for (int i = 0; i < block.ringCount && i < kMaxShadowRings; ++i) drawRing(block, block.centres[i], points, count);
  if (block.cullingOff) glEnable(GL_CULL_FACE);
}

void drawBoxTunnelShadow(const BoxShadow& block, TrackObject&, const TrackPoint* points, int count) {
  if (points == nullptr) {
    return;
  }
  setShadowGrey();
  // The box always draws with culling off and turns it back on at the end, whatever it was before.
  glDisable(GL_CULL_FACE);
  Vector3 p[4], c[4];
  bool first = true;
  forEachStation(block.stations, count, [&](int index) {
    const TrackPoint& at = points[index];
    c[0] = placedPoint(at, block.xMin, block.yMin, 0);
    c[1] = placedPoint(at, block.xMax, block.yMin, 0);
    c[2] = placedPoint(at, block.xMax, block.yMax, 0);
    c[3] = placedPoint(at, block.xMin, block.yMax, 0);
    if (!first) {
      Vector3 n;
      triangleNormal(n, p[1], c[1], p[0]);
      glNormal3f(n.x, n.y, n.z);
      // Bottom, -x side, top, +x side: two triangles a face.
      const int faces[4][2] = {{1, 0}, {0, 3}, {3, 2}, {2, 1}};
      for (const auto& face : faces) {
        const int a = face[0], b = face[1];
        drawShadowTriangle(p[a], c[a], p[b]);
        drawShadowTriangle(p[b], c[a], c[b]);
      }
    }
    first = false;
    for (int k = 0; k < 4; ++k) p[k] = c[k];
  });
  glEnable(GL_CULL_FACE);
}

void drawTunnelShadow(TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  const HostContext* host = hostContext();
  if (segment == nullptr) {
    return;
  }
  const int id = segment->tunnelId;
  // Id 2 takes the round tunnel without consulting the core's tunnel styles.
  if (id == kBuiltInTunnel) {
    stylePlaces().drawRoundTunnelShadow(track, points, count);
    return;
  }
  if (host == nullptr || host->tunnelStyles == nullptr) {
    return;
  }
  for (int i = 0; i < host->tunnelStyleCount; ++i) {
    const TunnelStyle& style = host->tunnelStyles[i];
    if (style.id != id) {
      continue;
    }
    // The first style with this id decides; a style below 10 casts no shadow, and an id with no
    // style casts none either.
    if (style.id < kFirstStyledTunnel) {
      return;
    }
    // The index is stored before drawing so the tunnel place can read the matched style.
    track.tunnelStyleIndex = i;
    if (style.ceilingTexture == nullptr) {
      stylePlaces().drawRoundTunnelShadow(track, points, count);
    } else {
      stylePlaces().drawBoxTunnelShadow(track, points, count);
    }
    return;
  }
}

void drawWalkwayShadows(TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  // Brake segments and types outside 1..8 get neither a handrail shadow nor a deck shadow.
  if (segment == nullptr || segment->type < 1 || segment->type > kLastSegmentType ||
      segment->type == kBrakeSegmentType) {
    return;
  }
  stylePlaces().drawHandrailHigh(track, points, count);
  stylePlaces().drawWalkwayDeckShadows(track, points, count);
}

void drawWalkwayDeckShadows(const DeckShadow& block, TrackObject& track, const TrackPoint* points, int count) {
  // These are the walkway flags that computeSegmentFlags derives from walkwaySides; with both
  // clear nothing is drawn.
  const bool minusX = track.segmentFlags[walkwayMinusX] != 0, plusX = track.segmentFlags[walkwayPlusX] != 0;
  if ((!minusX && !plusX) || points == nullptr) {
    return;
  }
  glDisable(GL_CULL_FACE);
  if (minusX) drawDeck(block, points, count, -1.0f);
  if (plusX) drawDeck(block, points, count, 1.0f);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
