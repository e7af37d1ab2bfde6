#pragma once
// A segment's fittings, after its rails and (in the high list) its structure:
// the walkway set and the lift chain mechanism, linear motors, the trackside
// models of the segment's piece kind, and the tunnel last. Each list picks its
// pieces from the segment type, piece kind, linear-motor flag and the render
// options, and calls them through the style table.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

void drawFittingsHigh(TrackObject& track, const TrackPoint* points, int count);
void drawFittingsMedium(TrackObject& track, const TrackPoint* points, int count);
void drawFittingsLow(TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
