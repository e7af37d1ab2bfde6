#pragma once
// rs10's places: rs11's (styles/rs11/places.h) with rs10's own tie-spine
// numbers and rs17's low trough in float shades. Tests build rs10's lists from
// the same places.

#include "styles/rs11/places.h"

namespace rs10 {

constexpr engine::StylePlaces places() {
  using engine::bind;
  engine::StylePlaces p = rs11::places();
  // The spine 2.5 below with rs10's ties and plates, rings about every 40
  // points in the high list.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs10),
                              bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs10),
                              bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs10)});
  // The low chain-lift trough in the ramp's float shades.
  p.drawLiftMechanismLow = bind<engine::drawLiftMechanism>(rs17::carried::kLiftTroughLowRs7);
  return p;
}

}  // namespace rs10
