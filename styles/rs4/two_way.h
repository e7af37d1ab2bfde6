#pragma once
// The two-way form of the list builders: styles with exactly two structures
// build every segment, station and shifted-segment list with one of two
// pieces per detail level, chosen by the segment's structure style: 1 the
// second piece, every other value (0, 2 or any larger byte) the first.
//
// The engine's builders choose among the structure slots by structure style
// (1 and 2 their own slots, any other value slot 0) after the engine's
// beginSegment has stored it, for segment lists and for every sub-track of a
// station (with the station segment's style). With the first piece in slots 0
// and 2 and the second in slot 1, they are the two-way form: same steps, same
// order, same GL state, chain list and piece-kind writes, the engine's rolling
// section, and the supports through the style's drawSupport (the six-way
// dispatch when the style binds six support functions). They also set the
// brace phase to 0 before each segment list, which rs17's pieces expect and
// no rs4 piece reads.

#include "engine/style/style_table.h"

namespace rs4 {

constexpr void bindTwoWayStructure(engine::StylePlaces& p, const engine::StructurePieces& first,
                                   const engine::StructurePieces& second) {
  p.structure[0] = first;
  p.structure[1] = second;
  p.structure[2] = first;
}

}  // namespace rs4
