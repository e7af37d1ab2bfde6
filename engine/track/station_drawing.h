#pragma once
// Body of dRenderStation: the station's lists by station kind (the moving
// pieces under the core's station matrix) and the station segment's drive
// tyres spun by the train's speed.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace engine {

struct StationBody {
  ModelRole pairTyre;   // the tyre of every tyre pair
  float rollPivot;      // rolling sections turn about an axis this far above (pivot flag 1) or below
};

inline constexpr StationBody kStationBody{ModelRole::PairTyre, 2.0f};

// The station segment (TrackRecord::stationIndex + 1) of a track that has
// one, else -1.
int stationSegment(const TrackObject& track);

// The station's lists by station kind at detail level `level`: the plain
// station's list, the sliding halves or the rolling sections under the core's
// station matrix (turned about body.rollPivot), the two-part station's high
// list. `segment` is stationSegment(track).
void drawStationLists(const StationBody& body, TrackObject& track, int segment, int level);

// Whether RenderOptions::tyreDetail shows the station's tyres at `level`.
bool stationTyresShown(int level);

// Draws the station at the detail level of `distance`. A track without a
// station segment draws nothing; the moving pieces of a ride without a station
// matrix are not drawn.
void renderStation(const StationBody& body, TrackObject& track, float distance);

}  // namespace engine
