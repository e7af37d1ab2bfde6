#pragma once
// rs11's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs11's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/rs6.h"

namespace rs11 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<renderWheels>(carried::kWheelSetRs11);
  p.changeColors = bind<changeColors>(carried::kWheelAssembliesRs7);

  // Fixed structure: the tie spine 2.5 below in every list.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs11),
                              bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs11),
                              bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs11)});

  // Walkway set: rs3's decks 2 below, rs6's railing and handrails at their
  // depths, the engine's brackets.
  rs3::bindWalkwaySet(p, rs3::kStandardWalkway);
  carried::bindRailingAndHandrails(p, carried::kRailingStripRs7, carried::kHandrailsRs7);

  // Trackside pieces: rs3's set with rs3's tyre offset, rs6's medium drive wheels.
  rs3::bindTracksideSet(p, rs3::kRs3TracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);

  // The lift chain mechanism under the track.
  p.drawChainStrip = bind<drawChainStrip>(carried::kChainStripRs7);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(carried::kLiftTroughHighRs7);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(carried::kLiftTroughLowRs11);

  // Tunnels and spiral stairs.
  p.drawTunnel = bind<drawTunnel>(carried::kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(carried::kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(carried::kOctagonTunnel);
  carried::bindSpiralStairs(p, carried::kSpiralStairsRs7);

  // The connector set behind the five-way dispatch.
  rs17::connectors::bindConnectorSet(p, rs17::connectors::kRs7Set, true);

  // Shadow pass.
  p.drawSpineShadow = bind<drawRingShadow>(carried::kSpineShadowRs11);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(carried::kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(carried::kBoxTunnelShadow);
  return p;
}

}  // namespace rs11
