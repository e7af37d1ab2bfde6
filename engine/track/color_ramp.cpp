// The five-shade color ramp of a segment colour.

#include "engine/track/color_ramp.h"

#include "engine/abi/host_records.h"

namespace engine {
namespace {

// Keeps the shade arrays sized to kShadeCount, with three bytes per shade.
static_assert(sizeof(ColorRamp::shades) / sizeof(ColorRamp::shades[0]) == kShadeCount &&
                  sizeof(ColorRamp::byteShades) == 3 * kShadeCount,
              "one ramp shade per shade index");

constexpr float kHalf = 0.5f;
constexpr float kQuarter = 0.25f;

Vector3 scaled(const float colour[3], float factor) {
  return {colour[0] * factor, colour[1] * factor, colour[2] * factor};
}

// A segment index with no record counts as open air.
bool inTunnel(const TrackObject& track, int segment) {
  const SegmentRecord* record = track.segment(segment);
  return record != nullptr && record->tunnelId != 0;
}

}  // namespace

// The result is component × 127, truncated toward zero: 0.5 gives 63, 1.0 and above give 127, and
// -2 gives -128. NaN fails the first comparison and, since it is not below zero, gives 0.
std::int8_t rampByte(float component) {
  const float value = component * 127.0f;
  if (!(value > -128.0f)) {  // also NaN
    return value < 0.0f ? -128 : 0;
  }
  if (value >= 127.0f) {
    return 127;
  }
  return static_cast<std::int8_t>(value);  // truncates toward zero
}

void fillColorRamp(ColorRamp& ramp, const float colour[3], const TunnelNeighbours& tunnels) {
  const Vector3 full = scaled(colour, 1.0f);
  const Vector3 half = scaled(colour, kHalf);
  const Vector3 quarter = scaled(colour, kQuarter);
  if (!tunnels.inTunnel) {
    for (Vector3& shade : ramp.shades) {
      shade = full;
    }
  } else {
    // For example, a tunnelled previous neighbour and an open next one give c/4, c/4, c/4, c/2, c.
    ramp.shades[0] = tunnels.previousTunnelled ? quarter : full;
    ramp.shades[1] = tunnels.previousTunnelled ? quarter : half;
    ramp.shades[2] = quarter;
    ramp.shades[3] = tunnels.nextTunnelled ? quarter : half;
    ramp.shades[4] = tunnels.nextTunnelled ? quarter : full;
  }
  for (int shade = 0; shade < kShadeCount; ++shade) {
    ramp.byteShades[shade][0] = rampByte(ramp.shades[shade].x);
    ramp.byteShades[shade][1] = rampByte(ramp.shades[shade].y);
    ramp.byteShades[shade][2] = rampByte(ramp.shades[shade].z);
  }
}

// Only on a closed circuit does segment 1 wrap back to the last segment and the last forward to
// segment 1. Segment 0 and below never get a tunnelled previous neighbour.
TunnelNeighbours tunnelNeighbours(const TrackObject& track, int segment) {
  TunnelNeighbours tunnels{false, false, false};
  const TrackRecord* record = track.track();
  tunnels.inTunnel = inTunnel(track, segment);
  if (record == nullptr || !tunnels.inTunnel) {
    return tunnels;
  }
  const int last = track.segmentCount() - 1;
  const bool closed = record->closedCircuit != 0;
  if (segment > 1) {
    tunnels.previousTunnelled = inTunnel(track, segment - 1);
  } else if (segment == 1) {
    tunnels.previousTunnelled = closed && inTunnel(track, last);
  }
  if (segment < last) {
    tunnels.nextTunnelled = inTunnel(track, segment + 1);
  } else if (segment == last) {
    tunnels.nextTunnelled = closed && inTunnel(track, 1);
  }
  return tunnels;
}

void setColorRamp(TrackObject& track, const float* colour) {
  if (colour == nullptr) {
    return;
  }
  // The ramp is filled for track.currentSegment, so that must already name the segment being
  // coloured.
  fillColorRamp(track.colorRamp, colour, tunnelNeighbours(track, track.currentSegment));
}

}  // namespace engine
