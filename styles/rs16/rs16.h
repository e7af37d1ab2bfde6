#pragma once
// rs16's numbers for the pieces it carries that rs17/carried.h does not
// already hold: the thin tie spine 1.25 above the rails, the trackside set's
// tyre offset, the per-car wheel assembly and the wheel body.

#include "engine/track/per_frame.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"

namespace rs16 {

// The spine of radius 0.65, 1.25 above the rails ("rs16ct1a" high tie,
// "rs16ct1b" medium and low tie, "rs16plate"); the medium piece is rs3's
// (rs3::kTieSpineMediumRs16).
inline constexpr rs17::TieSpine kTieSpineHigh = rs17::tieSpineHigh(1.25f, 0.65f, rs17::kHighTie, rs17::kPlate);
inline constexpr rs17::TubeSpineLow kTubeSpineLow = rs17::tubeSpineLow(1.25f, 0.65f, rs17::kLowTie);

inline constexpr rs3::TracksideSet kTracksideSet = rs3::tracksideSet(rs3::kRs16Trackside.tyreOffset);

// "rs16whasm" at both wheel levels.
inline constexpr engine::WheelAssemblyFiles kWheelAssemblyFiles{ZR_MODEL_PATH("rs16whasm"), ZR_MODEL_PATH("rs16whasm")};

// The wheel body: road wheels at x +-1.5, z +-0.5; two up-stop wheels on one
// axle under the rails at x +-1.5; guide wheels outside the rails at x +-2.1,
// z +-0.66.
inline constexpr engine::WheelSet kWheelSet = [] {
  engine::WheelSet set = engine::kWheelSet;
  set.kinds[0].offset = engine::Vector3{1.5f, 0.66f, 0.5f};
  set.kinds[1].offset = engine::Vector3{1.5f, -0.48f, 0.0f};
  set.kinds[1].oneAxle = true;
  set.kinds[2].offset = engine::Vector3{2.1f, 0.0f, 0.66f};
  return set;
}();

}  // namespace rs16
