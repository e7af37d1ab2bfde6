#pragma once
// The rolling section of a rolling station: four thin corner tubes, a box beam
// along the axis and a cross-frame model every 40 samples, compiled into a
// special list that the station body turns about the track axis. Each pass
// starts from the carried point and offset the caller primes (the record's
// anchor point, offset 0), so the section begins at its anchor point.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace engine {

struct RollingSectionBlock {
  float tubeCentres[4][2];  // local (x, y) of the four tubes, in drawing order
  float tubeRadius;
  int ringSpacing;          // points between tube rings
  float beamCorners[4][2];  // local (x, y) of beam corners C0..C3
  int beamSpacing;          // points between beam sections and frame models
  ModelRole frame;
  int tubeColor;            // segment colours of the station segment
  int beamColor;
  int frameColor;
};

inline constexpr RollingSectionBlock kRollingSection{
    {{2.0f, 2.0f}, {2.0f, -2.0f}, {-2.0f, -2.0f}, {-2.0f, 2.0f}},
    0.25f,
    20,
    {{0.85f, 1.0f}, {-0.85f, 1.0f}, {-0.85f, -1.0f}, {0.85f, -1.0f}},
    40,
    ModelRole::RollingFrame,
    0,
    2,
    3};

// Draws one rolling section from a sub-track's points into the list being
// compiled, in the current segment's colours. Leaves both carried points at the
// last point, both offsets at 0 and the shade model smooth. A record with no
// points draws nothing and leaves the carries as they were.
void drawRollingSection(const RollingSectionBlock& block, TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
