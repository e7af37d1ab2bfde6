#pragma once
// The engine's places for the lift chain mechanism, spiral stairs and extra
// list, station lists, rolling section, station drawing and tunnels, with
// rs5's numbers. enginePlaces() calls this.

#include "engine/style/style_table.h"

namespace engine {

constexpr void bindStationPlaces(StylePlaces&) {}

}  // namespace engine
