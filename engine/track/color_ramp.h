#pragma once
// The color ramp: one segment colour as five shades along the segment (see
// sampling.h for which shade a sample takes). Open-air segments are one colour
// throughout; a tunnelled segment darkens toward its middle and toward every
// end that meets another tunnelled segment. The ramp itself (ColorRamp: five
// float shades and their byte form) is a field of the track object.

#include <cstdint>

#include "engine/math/sampling.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

// A segment's place among tunnels, as the ramp needs it.
struct TunnelNeighbours {
  bool inTunnel;           // the segment's own tunnel id is non-zero
  bool previousTunnelled;  // the segment before it lies in a tunnel
  bool nextTunnelled;      // the segment after it lies in a tunnel
};

// The byte form of one colour component (expected in 0..1, giving 0..127).
// Values outside the byte's range saturate and NaN gives 0.
std::int8_t rampByte(float component);

// Fills the ramp from colour c: c, c/2, c/4, c/2, c inside a tunnel, with the
// shades at an end that meets a tunnelled neighbour (0 and 1, or 3 and 4) at
// c/4; all five c in the open.
void fillColorRamp(ColorRamp& ramp, const float colour[3], const TunnelNeighbours& tunnels);

// The tunnel neighbourhood of segment s of the track. Neighbours wrap between
// segment 1 and the last segment only on a closed circuit; a segment index or
// count outside the track's records reads nothing and counts as open air.
TunnelNeighbours tunnelNeighbours(const TrackObject& track, int segment);

// Fills the track object's ramp from colour (three floats) for its current
// segment.
void setColorRamp(TrackObject& track, const float* colour);

}  // namespace engine
