#pragma once
// The common station body (dRenderStation) of rs15 and most later styles: the
// engine's station lists, with single drive tyres that turn about their own x
// axes. On a moving station the single tyres turn with the two station tyre
// phases, the first half of the items with the first, the rest with the
// second; only the phase the ride's mirror flag picks advances. Tyre pairs
// (lift tyres) turn with the segment's chain phase on every station kind.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "engine/track/station_drawing.h"

namespace rs15 {

struct StationBody {
  engine::StationBody lists;       // rolling pivot and the tyre of every pair
  engine::ModelRole singleTyre;    // the single drive tyre
};

// The body with rolling sections turning `pivot` above (pivot flag 1) or below
// the station: 2 in rs15 and most styles, 3 in rs7, rs17, rs18 and rs19.
constexpr StationBody commonStationBody(float pivot) {
  return StationBody{{engine::ModelRole::PairTyre, pivot}, engine::ModelRole::DriveTyre};
}

inline constexpr StationBody kStationBody = commonStationBody(2.0f);

void renderStation(const StationBody& body, engine::TrackObject& track, float distance);

// One frame's turn of a station tyre phase in whole degrees: the phase plus
// `degrees`, less 360 above 360, plus 360 below -360. Saturates rather than
// overflowing on absurd frame times.
int advanceStationTyrePhase(int phase, int degrees);

// rs15's station body.
constexpr void bindStationBody(engine::StylePlaces& p) { p.renderStation = engine::bind<renderStation>(kStationBody); }

}  // namespace rs15
