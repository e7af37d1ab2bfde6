#pragma once
// rs19's places: rs7's with rs19's structure, trackside tyre offset, chain
// strip, troughs and wheel body (table.cpp says why). Tests build rs19's
// lists from the same places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs7/places.h"

namespace rs19 {

// rs3's trackside set with rs19's tyre offset, 0.075 above.
inline constexpr rs3::TracksideSet kTracksideSet = rs3::tracksideSet(rs3::kRs19Trackside.tyreOffset);

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = rs7::places();
  // The engine's wheel body with rs7's wheels, and the engine's wheel assemblies.
  p.renderWheels = bind<renderWheels>(kWheelSet);
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);

  // Fixed structure: one tie-spine function in the high and the medium list,
  // five-sided with closer ties high, four-sided medium; the spine 3 below.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs19),
                              bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs19),
                              bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs19)});

  rs3::bindTracksideSet(p, kTracksideSet);

  // The chain strip 0.7 above the track, the troughs 0.75 above to 0.75 below.
  p.drawChainStrip = bind<drawChainStrip>(carried::kChainStripRs19);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(carried::kLiftTroughHighRs19);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(carried::kLiftTroughLowRs19);
  return p;
}

}  // namespace rs19
