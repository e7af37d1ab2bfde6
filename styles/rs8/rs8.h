#pragma once
// rs8's numbers for the pieces it carries: everything structural lies above
// the rails (the tie spine 3 up, the chain strip and trough around it, the
// raised supports), the walkways hang 9 below.

#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/trackside.h"
#include "engine/track/tunnels.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs6/lift.h"

namespace rs8 {

using engine::ModelRole;

// The tie spine 3 above the rails: rs17's high and low pieces ("rs8ct1" high
// tie, "rs8ct2" medium and low tie, "rs8plate"); the medium piece is rs3's
// (rs3::kTieSpineMediumRs8).
inline constexpr rs17::TieSpine kTieSpineHigh = rs17::tieSpineHigh(3.0f, 0.8f, rs17::kHighTie, rs17::kPlate);
inline constexpr rs17::TubeSpineLow kTubeSpineLow = rs17::tubeSpineLow(3.0f, 0.8f, rs17::kLowTie);

// rs6's railing and handrails half a unit higher than rs6 hangs them, and the
// spiral stairs from 10.125 below.
inline constexpr engine::RailingStrip kRailingStrip = rs17::carried::railingAt(9.75f);
inline constexpr rs17::carried::Handrails kHandrails = rs17::carried::handrailsAt(9.5f);
inline constexpr rs17::carried::SpiralStairs kSpiralStairs = rs17::carried::spiralStairsFrom(-10.125f);

// rs3's trackside set with rs8's tyre offset; the engine's lift tyres with
// the high pairs 0.825 up (as rs16's).
inline constexpr rs3::TracksideSet kTracksideSet = rs3::tracksideSet(rs3::kRs8Trackside.tyreOffset);
inline constexpr const engine::TracksideRecipe& kLiftWheelsHigh = rs17::carried::kLiftWheelsHighRs16;

// rs6's chain strip and troughs around the chain 0.8 to 1 above the rails.
inline constexpr engine::ChainStripBlock kChainStrip = engine::chainStripAt(rs6::kChainStrip, 0.8f);
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f, 1.0f, 1.75f, 0.75f, 2.5f};
inline constexpr engine::LiftTroughBlock kLiftTroughHigh = rs6::liftTroughHigh(kTroughSection, ModelRole::LiftMotorStart);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = rs6::liftTroughLow(kTroughSection, ModelRole::LiftMotorStart);

// rs6's octagon centred 4 below; the box from 11 below to 4 above.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{9.0f, -4.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -11.0f, 4.0f};
inline constexpr engine::RingShadow kRoundTunnelShadow = rs17::carried::roundShadowOf(kOctagonTunnel);
inline constexpr engine::BoxShadow kBoxTunnelShadow = rs17::carried::boxShadowOf(kBoxTunnel);

}  // namespace rs8
