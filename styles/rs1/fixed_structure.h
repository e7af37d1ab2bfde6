#pragma once
// The fixed-structure form of the list builders: styles with a single track
// structure build every segment, station and shifted-segment list with one
// structure piece per detail level and never look at a segment's structure
// style.
//
// The engine's builders (segment lists, the station lists of every station
// kind, the shifted segment's lists) take the structure piece of their level
// from the style's structure slot of the segment's structure style; with the
// same pieces in every slot that choice is fixed, and the builders are the
// fixed-structure form: same steps, same order, same GL state, same supports,
// chain list and piece-kind writes. (They also set the brace phase to 0 before
// each segment list, which no fixed-form piece reads.)
//
// The engine's render body draws the ride's supports through the style's
// drawSupport, so a style with six support functions behind the dispatch gets
// the six-way render form with it.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs1 {

// Puts one structure piece per level in every structure slot.
constexpr void bindFixedStructure(engine::StylePlaces& p, const engine::StructurePieces& pieces) {
  for (engine::StructurePieces& slot : p.structure) slot = pieces;
}

// The engine's beginSegment without the structure style: the segment flags,
// piece kind, model phase, linear-motor flag and lift-tie phase as the engine
// sets them; the track object's structure style is left as it was.
void beginSegment(engine::TrackObject& track, int segment);

}  // namespace rs1
