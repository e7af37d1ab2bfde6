#pragma once
// The rolling station's lists (station kind 2) as rs2 builds them, and its
// extra list. The station segment's list of each level is compiled from six
// sub-tracks, each drawn as the station segment with its rails, structure and
// fittings: the four link pieces (sub-tracks 2, 3, 7, 8) never carry
// trackside models, so only the two station tracks (1 and 6) can get brakes
// or tyres, and the high list keeps the tyre matrices of both, sub-track 1's
// first. rs7, rs18 and rs19 build their rolling stations with the same
// builders and their own pieces.

#include "engine/lifecycle/track_object.h"
#include "engine/track/stairs.h"

namespace rs2 {

// Sub-tracks 2, 3, 1, 7, 8, 6; then the rolling sections into special slots
// 13 (sub-track 14) and 12 (sub-track 13), and the build state moved on to the
// segment after the station.
void buildRollingStationListHigh(engine::TrackObject& track);
// Sub-tracks 2, 3, 7, 8, 1, 6.
void buildRollingStationListMedium(engine::TrackObject& track);
void buildRollingStationListLow(engine::TrackObject& track);

// The extra list holds only the spiral stairs: no lift run is measured and no
// return-chain housing drawn.
inline constexpr engine::ExtraListBlock kExtraList{false, false, 2};

}  // namespace rs2
