#pragma once
// Tube sweeps: the geometry generators that rails, structure spines, braces,
// handrails and stair posts are made of. They emit immediate-mode primitives
// (normally into the display list being compiled) and keep nothing between
// calls; all working storage is a few fixed rings.

#include "engine/math/math.h"

namespace engine {

struct ColorRamp;
struct TrackPoint;

// Most points a tube ring holds (and most sides a polyline tube accepts).
constexpr int kMaxRingPoints = 10;

// Sweeps a tube of `sides` (3..6) sides and `radius`, held at the local offset
// from the track, along `count` track points with a ring about every `divisor`
// points (the sampling walk of sampling.h, from point 0 to the last point).
// Each drawn step is one GL_TRIANGLE_STRIP of 2 * sides + 2 vertices, every
// vertex with a normal and its ring's ramp shade as a byte colour. A ring where
// the track runs straight, unbanked and in one shade is left out, so a straight
// run is one long strip. Too few points for one step draws nothing.
void drawSegmentTube(const ColorRamp& ramp, const Vector3& offset, float radius, const TrackPoint* points,
                     int count, int sides, int divisor);

// Sweeps a tube of up to kMaxRingPoints sides along a polyline of world points,
// cutting the rings on each joint's mitre plane and smoothing the normals per
// edge; one GL_TRIANGLES batch in the current colour. The first two points and
// the last one only lead the rings in and set the last cut: the tube runs from
// points[2] to points[count - 2], so a brace from a to b is passed as (lead-in,
// lead-in, a, b, lead-out) and fewer than five points draw an empty batch.
// In the shadow pass (`shadowPass` true) every face becomes two grey shadow
// triangles (drawShadowTriangle) and no batch is opened. More sides than
// kMaxRingPoints draw nothing at all.
void drawPolylineTube(bool shadowPass, int count, int sides, const Vector3* points, float radius, float spin);

// drawPolylineTube reduced to the first face of each band: a flat strip of
// width 2 * radius * sin(180 / sides).
void drawPolylineRibbon(bool shadowPass, int count, int sides, const Vector3* points, float radius, float spin);

}  // namespace engine
