#pragma once
// The engine's places for the structure, walkway set, plate supports and the
// shadow pass, with rs5's numbers. enginePlaces() calls this.

#include "engine/style/style_table.h"
#include "engine/track/structure.h"

namespace engine {

constexpr void bindStructurePlaces(StylePlaces& p) {
  namespace st = structure;
  p.structure[0] = {bind<drawTruss>(st::kNormalHigh), bind<drawTruss>(st::kNormalMedium),
                    bind<drawTruss>(st::kNormalLow)};
  p.structure[1] = {bind<drawTruss>(st::kTriHigh), bind<drawTruss>(st::kTriMedium), bind<drawTruss>(st::kTriLow)};
  p.structure[2] = {bind<drawTruss>(st::kQuadHigh), bind<drawTruss>(st::kQuadMedium),
                    bind<drawTruss>(st::kQuadLow)};
}

}  // namespace engine
