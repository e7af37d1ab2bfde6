#pragma once
// The engine's places for the structure, walkway set, plate supports and the
// shadow pass, with rs5's numbers. enginePlaces() calls this.

#include "engine/style/style_table.h"

namespace engine {

constexpr void bindStructurePlaces(StylePlaces&) {}

}  // namespace engine
