#pragma once
// A segment's fittings, after its rails and (in the high list) its structure:
// the walkway set and the lift chain mechanism, linear motors, the trackside
// models of the segment's piece kind, and the tunnel last. Each list picks its
// pieces from the segment type, piece kind, linear-motor flag and the render
// options, and calls them through the style table.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

// What a style's fittings leave out of the engine's walkway set.
struct FittingsForm {
  bool walkwayBrackets;  // false: walkway detail 1 and 2 give handrail, stepped walkway and edges only
};

inline constexpr FittingsForm kFittingsForm{true};
inline constexpr FittingsForm kFittingsWithoutBrackets{false};

void drawFittingsHigh(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count);
void drawFittingsMedium(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count);
void drawFittingsLow(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
