#pragma once
// The shadow pass behind dRebuildShadows: a coarse, flat shadow of every
// ordinary segment cast on the core's ground plane, drawn at once in immediate
// mode. Rails and spine are three-sided prisms, the tunnel an octagon or a
// box, the walkway its handrail (whose polyline tubes emit shadow triangles
// while the shadow flag is set) and its decks. Everything is made of shadow
// triangles (shadow_triangle.h).
//
// The pass sets the track object's shadow flag while it runs and clears it
// when it ends, so segment lists compiled afterwards get their braces and
// handrails back, not shadow triangles.

#include "engine/abi/host_records.h"
#include "engine/math/math.h"

namespace engine {

class TrackObject;

// Stations along a segment: point 0, then t = step, 2 step, ... while
// t < count + endMargin (spacing N = `spacing`), an index past count -
// endMargin moved onto the last point.
struct ShadowStations {
  int spacing;
  int endMargin;
};

// Prisms (or an octagon) swept from station to station: one ring of `corners`
// local points per centre, at the angles given (degrees).
constexpr int kMaxShadowRings = 2;
constexpr int kMaxRingCorners = 8;
struct RingShadow {
  int ringCount;
  Vector3 centres[kMaxShadowRings];  // (x0, y0, 0) of each ring, drawn in order
  float radius;
  int corners;
  float angles[kMaxRingCorners];
  ShadowStations stations;
  bool cullingOff;                   // culling off while drawing, on at the end
};

struct BoxShadow {
  float xMin, xMax, yMin, yMax;
  ShadowStations stations;
};

struct DeckShadow {
  float innerX, outerX;     // deck from +-inner to +-outer
  float height;             // lifted this far in world y
  float stairBottom;        // risers from stairBottom to stairTop on steep steps
  float stairTop;
  float steepSlope;
  int stairs;
  ShadowStations stations;
  float stairInnerShift = 0.0f;  // stair shadows start at +-(innerX + this)
};

// The pass (the rebuildShadows place).
void rebuildShadows(TrackObject& track);
// One segment: the station and shifted segments cast none.
void drawSegmentShadows(TrackObject& track, int segment);

void drawRingShadow(const RingShadow& block, TrackObject& track, const TrackPoint* points, int count);
void drawBoxTunnelShadow(const BoxShadow& block, TrackObject& track, const TrackPoint* points, int count);
// The round tunnel for id 2, else the core's tunnel style of that id (10 or more):
// box with a ceiling texture, round without.
void drawTunnelShadow(TrackObject& track, const TrackPoint* points, int count);
// The handrail's shadow and the decks', on segments of types 1..8 but 5.
void drawWalkwayShadows(TrackObject& track, const TrackPoint* points, int count);
void drawWalkwayDeckShadows(const DeckShadow& block, TrackObject& track, const TrackPoint* points, int count);

// rs5's shadows.
namespace shadow {
inline constexpr ShadowStations kRingStations{80, 10};
inline constexpr ShadowStations kBoxStations{160, 20};
inline constexpr RingShadow kRails{2, {Vector3{1.5f, 0, 0}, Vector3{-1.5f, 0, 0}}, 0.25f, 3, {360, 240, 120}, kRingStations,
                            false};
inline constexpr RingShadow kSpine{1, {Vector3{0, -0.5f, 0}, Vector3{}}, 0.6f, 3, {360, 240, 120}, kRingStations, false};
inline constexpr RingShadow kRoundTunnel{
    1, {Vector3{0, 2, 0}, Vector3{}}, 9.0f, 8, {360, 315, 270, 225, 180, 135, 90, 45}, kRingStations, true};
inline constexpr BoxShadow kBoxTunnel{-7, 7, -4, 12, kBoxStations};
inline constexpr DeckShadow kDecks{4, 7, 1.5f, 1.25f, 1.5f, 0.35f, 8, kBoxStations};
}  // namespace shadow

}  // namespace engine
