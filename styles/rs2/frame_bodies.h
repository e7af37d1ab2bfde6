#pragma once
// rs2's per-frame bodies (dRenderTrack, dRenderStation). rs2's tyre builders
// count a segment's tyre matrices one by one, two per tyre pair, so both
// bodies draw count / 2 pairs: matrix 2p turned one way about its y axis,
// matrix 2p + 1 the other. The track body switches two-sided lighting off
// before it draws anything, on every call.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "engine/track/station_drawing.h"

namespace rs2 {

struct TrackBody {
  engine::ModelRole pairTyre;  // the spinning tyre of every pair
};

struct StationBody {
  engine::StationBody lists;   // the station lists' rolling pivot
  engine::ModelRole pairTyre;
};

inline constexpr TrackBody kTrackBody{engine::ModelRole::PairTyre};
inline constexpr StationBody kStationBody{engine::kStationBody, engine::ModelRole::PairTyre};

void renderTrack(const TrackBody& body, engine::TrackObject& track, int segment, float distance);

// The station's lists as the engine draws them, then its tyre pairs: on a
// plain station turned by the segment's spin angle, on a moving station the
// first count / 4 pairs by the first station tyre phase and the rest by the
// second; only the phase the ride's mirror flag picks advances.
void renderStation(const StationBody& body, engine::TrackObject& track, float distance);

}  // namespace rs2
