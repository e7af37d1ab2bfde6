#pragma once
// rs7's places: which function and which block stand in each place of its
// style table (table.cpp says why). rs19 starts from these; tests build rs7's
// lists from the same places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs17/rolling_station.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs2/rolling_station.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/rs6.h"

namespace rs7 {

// The cars' wheel assemblies.
inline constexpr const engine::WheelAssemblyFiles& kWheelAssemblyFiles = rs17::carried::kWheelAssembliesRs7;

// The station body turns the rolling sections 3 above or below.
inline constexpr const rs15::StationBody& kStationBody = rs17::carried::kStationBodyPivot3;

// rs2's rolling-station builders with rs17's rolling section.
constexpr void bindRollingStation(engine::StylePlaces& p) {
  using engine::place;
  p.stationHigh.kind[2] = place<rs2::buildRollingStationListHigh>();
  p.stationMedium.kind[2] = place<rs2::buildRollingStationListMedium>();
  p.stationLow.kind[2] = place<rs2::buildRollingStationListLow>();
  p.drawRollingSection = engine::bind<rs17::drawRollingSection>(rs17::kRollingSection);
}

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  p.renderStation = bind<rs15::renderStation>(kStationBody);
  p.renderWheels = bind<renderWheels>(carried::kWheelSetRs11);
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);

  // Fixed structure: the tie spine 3 below in every list; rs2's rolling station.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs7),
                              bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs7),
                              bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs7)});
  bindRollingStation(p);

  // Walkway set: rs3's decks 2 below, rs6's railing and handrails at their
  // depths, the engine's brackets.
  rs3::bindWalkwaySet(p, rs3::kStandardWalkway);
  carried::bindRailingAndHandrails(p, carried::kRailingStripRs7, carried::kHandrailsRs7);

  // Trackside pieces: rs3's set with rs3's tyre offset, rs6's medium drive wheels.
  rs3::bindTracksideSet(p, rs3::kRs3TracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);

  // The lift chain mechanism under the track; the low trough in float shades.
  p.drawChainStrip = bind<drawChainStrip>(carried::kChainStripRs7);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(carried::kLiftTroughHighRs7);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(carried::kLiftTroughLowRs7);

  // Tunnels and spiral stairs.
  p.drawTunnel = bind<drawTunnel>(carried::kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(carried::kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(carried::kOctagonTunnel);
  carried::bindSpiralStairs(p, carried::kSpiralStairsRs7);

  // The connector set behind the five-way dispatch.
  rs17::connectors::bindConnectorSet(p, rs17::connectors::kRs7Set, true);

  // Shadow pass: the tunnels' shadows at their sizes.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(carried::kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(carried::kBoxTunnelShadow);
  return p;
}

}  // namespace rs7
