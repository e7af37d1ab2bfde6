#pragma once
// Tie rows: the wooden styles' track structure, a cross-tie model every step
// along the segment (the first one step in, the last on the last point) in
// the segment's tie-and-brace colour, with no spine.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs12 {

struct TieRow {
  engine::ModelRole tie;
  int spacing;          // samples about every `spacing` points ...
  int detailedSpacing;  // ... or every `detailedSpacing` at track detail 2 (0: never)
  int colorIndex;       // segment colour of the ties
};

// rs12's tie models.
constexpr engine::ModelRole kTieHigh = engine::styleRole(12, 0);    // "rs12ct1"
constexpr engine::ModelRole kTieLow = engine::styleRole(12, 1);     // "rs12ct1a"
constexpr engine::ModelRole kRoadWheel = engine::ModelRole::RoadWheel;

inline constexpr TieRow kTieRowHigh{kTieHigh, 40, 20, 3};
inline constexpr TieRow kTieRowMedium{kTieLow, 40, 20, 3};
inline constexpr TieRow kTieRowLow{kTieLow, 160, 0, 3};

void drawTieRowStructure(const TieRow& block, engine::TrackObject& track, const engine::TrackPoint* points,
                         int count);

}  // namespace rs12
