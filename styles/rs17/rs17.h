#pragma once
// rs17: the connector style. Its numbers for the engine's and the borrowed
// pieces, and the family pieces later styles bind (connector_supports.h,
// tie_spine.h, rolling_station.h, and carried.h with the later styles'
// numbers for the engine's, rs6's and rs15's pieces).

#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/tunnels.h"
#include "engine/track/walkways.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs17/rolling_station.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs4/boxed_beam.h"
#include "styles/rs4/column_supports.h"

namespace rs17 {

using engine::TextureRole;

// The Boxed structure: rs4's box beam wider and deeper, with rs17's ties
// ("rs17ctl1" high, "rs17ctl2" medium).
inline constexpr ModelRole kBoxTieHigh = engine::styleRole(17, 1);
inline constexpr ModelRole kBoxTieMedium = engine::styleRole(17, 2);
inline constexpr rs4::BoxedBeam kBoxedHigh{1.375f, 0.5f, 2.8f, 1.0f, 40, kBoxTieHigh, 2, 3};
inline constexpr rs4::BoxedBeam kBoxedMedium{1.375f, 0.5f, 2.8f, 1.0f, 80, kBoxTieMedium, 2, 3};
inline constexpr rs4::BoxedBeam kBoxedLow{1.375f, 0.5f, 2.8f, 1.0f, 160, ModelRole::None, 2, 3};

// Support type 5: the column set's wedge under rs17's box beam.
inline constexpr rs4::BoxSupport kBoxSupport{1.375f, 2.8f, 3.2f, 160, 2};

// The walkway set one unit lower than the engine's: decks and edges 0.5 up,
// fascias from 0.5 down, stair slabs down to 0.25, the railing from 0.25
// below the walkway point to 4.75 above, the spiral stairs from 0.625 below.
inline constexpr engine::RailingStrip kRailingStrip{7.0f, -0.25f, 4.75f, TextureRole::Railing};
inline constexpr engine::FlatWalkway kFlatWalkway{4.0f, 7.0f, 0.5f, -0.5f, TextureRole::FlatWalkway};
inline constexpr engine::WalkwayEdges kWalkwayEdges{7.0f, 7.25f, 3.75f, 4.0f, 0.5f};
inline constexpr engine::SteppedWalkway kSteppedWalkway{
    4.0f, 7.0f, 0.5f, 0.25f, -0.5f, 0.35f, 8, TextureRole::FlatWalkway, TextureRole::StepWalkway};
inline constexpr engine::DeckShadow kDeckShadows{4, 7, 0.5f, 0.25f, 0.5f, 0.35f, 8, engine::shadow::kBoxStations};

constexpr engine::SpiralStairsBlock stairsFrom(engine::SpiralStairsBlock block, float topY) {
  block.top.y = topY;
  return block;
}
inline constexpr engine::SpiralStairsBlock kSpiralStairsRight = stairsFrom(engine::kSpiralStairsRight, -0.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeft = stairsFrom(engine::kSpiralStairsLeft, -0.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsRightHigh =
    stairsFrom(engine::kSpiralStairsRightHigh, -0.625f);
inline constexpr engine::SpiralStairsBlock kSpiralStairsLeftHigh = stairsFrom(engine::kSpiralStairsLeftHigh, -0.625f);

// rs3's trackside set with rs17's tyre offset (models by role in the list).
inline constexpr rs3::TracksideSet kTracksideSet = rs3::tracksideSet(rs3::kRs17Trackside.tyreOffset);

// The chain trough under the track: the engine's section with its heights
// 0.25, 0.5, 0 and -0.5 at -0.5, -0.25, -1.5 and -1.75. The low trough
// colours its strips with the ramp's float shades.
inline constexpr engine::TroughSection kTroughSection{0.45f, 0.1f,   -0.45f, -0.05f, -0.325f,
                                                      -0.5f, -1.5f, -0.25f, -1.75f};
inline constexpr engine::LiftTroughBlock kLiftTroughHigh =
    engine::troughFromSection(kTroughSection, 6, true, false, TextureRole::LiftTrough, ModelRole::LiftMotorStart,
                              ModelRole::LiftMotorEnd);
inline constexpr engine::LiftTroughBlock kLiftTroughLow = [] {
  engine::LiftTroughBlock block = engine::troughFromSection(
      kTroughSection, 4, true, false, TextureRole::LiftTrough, ModelRole::LiftMotorStart, ModelRole::LiftMotorEnd);
  block.floatShades = true;
  return block;
}();
inline constexpr engine::ChainStripBlock kChainStrip{0.075f, 0.0f, -0.425f, 1.0f, -0.3f, TextureRole::Chain};

// Tunnels: the octagon of radius 8 centred 3 above, the box from 3 below.
inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{8.0f, 3.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -3.0f, 12.0f};
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = Vector3{0, kOctagonTunnel.centreY, 0};
  block.radius = kOctagonTunnel.radius;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY,
                                                   kBoxTunnel.maxY, engine::shadow::kBoxStations};

// The station body turns the rolling sections 3 above or below.
inline constexpr rs15::StationBody kStationBody = rs15::commonStationBody(3.0f);

}  // namespace rs17
