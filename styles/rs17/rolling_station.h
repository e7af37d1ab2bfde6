#pragma once
// rs17's rolling station: the six pieces of the station segment's lists, of
// which only the two station tracks carry trackside pieces, and the two
// rolling sections built on a spine tube with four corner tubes and a cross
// frame every 80 points. rs7, rs18 and rs19 bind the rolling section with
// rs17's block.
//
// The station segment's tyre matrices are released before each piece (as in
// every station builder), so the high list keeps the tyres of its two station
// tracks, in build order, and nothing twice.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs17 {

using engine::ModelRole;
using engine::TrackObject;
using engine::TrackPoint;
using engine::Vector3;

struct RollingSection {
  float tubeCentres[4][2];  // local (x, y) of the four corner tubes, in drawing order
  float tubeRadius;
  int ringSpacing;          // points between tube rings, from the first carried offset
  Vector3 beamOffset;       // the spine tube, from the second carried offset
  float beamRadius;
  int beamSides;
  int beamSampling;
  int frameSpacing;         // cross frames from the second carried offset
  ModelRole frame;
  int tubeColor;            // segment colours of the station segment
  int frameColor;
};

inline constexpr RollingSection kRollingSection{{{2.0f, 3.0f}, {2.0f, -3.0f}, {-2.0f, -3.0f}, {-2.0f, 3.0f}},
                                                0.25f,
                                                20,
                                                {0, 0, 0},
                                                0.8f,
                                                5,
                                                20,
                                                80,
                                                ModelRole::RollingFrame,
                                                0,
                                                3};

// One rolling section from a sub-track's points, continuing from the carry
// state the builder primes. The spine tube takes the colour ramp as the
// station's last piece left it. Leaves both carried points at the last
// point, both offsets at 0 and the shade model smooth; no points draw nothing.
void drawRollingSection(const RollingSection& block, TrackObject& track, const TrackPoint* points, int count);

// The station segment's lists of station kind 2: high pieces by sub-track 2,
// 3, 1, 7, 8, 6 then the rolling sections (slot 13 from sub-track 14, slot 12
// from 13) with the high plate counter at 0 around each; medium and low
// pieces by sub-track 2, 3, 7, 8, 1, 6.
void buildRollingStationListHigh(TrackObject& track);
void buildRollingStationListMedium(TrackObject& track);
void buildRollingStationListLow(TrackObject& track);

}  // namespace rs17
