#pragma once
// Walkways hung below the track: rs6's decks, and tube handrails on both
// sides of a deck that spans the full width whichever side the segment's
// walkway is on. The fittings of each list choose the walkway pieces, the lift
// trough, linear motors and trackside models by the render options and call
// them through the style table, then the tunnel; the walkway shadows are the
// decks' alone. rs9 and rs12 take drawWalkwayShadows with their own decks.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/handrails.h"
#include "styles/rs6/walkways.h"

namespace rs2 {

// rs6's handrails (anchors 10 below the walkway point) on both sides.
constexpr engine::Handrail bothSides(engine::Handrail block) {
  block.bothSides = true;
  return block;
}
inline constexpr engine::Handrail kHandrailHigh = bothSides(rs6::kHandrailHigh);
inline constexpr engine::Handrail kHandrailMedium = bothSides(rs6::kHandrailMedium);
inline constexpr engine::Handrail kHandrailLow = bothSides(rs6::kHandrailLow);

// The deck shadow on segment types 1 to 8 but 5; no handrail shadow.
void drawWalkwayShadows(engine::TrackObject& track, const engine::TrackPoint* points, int count);

void drawFittingsHigh(engine::TrackObject& track, const engine::TrackPoint* points, int count);
void drawFittingsMedium(engine::TrackObject& track, const engine::TrackPoint* points, int count);
void drawFittingsLow(engine::TrackObject& track, const engine::TrackPoint* points, int count);

}  // namespace rs2
