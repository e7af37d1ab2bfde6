#pragma once
// rs17's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs17's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/rs17.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs4/two_way.h"
#include "styles/rs6/rs6.h"

namespace rs17 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  p.renderStation = bind<rs15::renderStation>(kStationBody);

  // Two-way structure: the tie spine, or rs4's box beam for structure style 1.
  rs4::bindTwoWayStructure(p,
                           {bind<drawTieSpineStructure>(kTieSpineHigh), bind<drawTieSpineStructure>(kTieSpineMedium),
                            bind<drawTubeSpineStructureLow>(kTubeSpineLow)},
                           {bind<rs4::drawBoxedStructure>(kBoxedHigh), bind<rs4::drawBoxedStructure>(kBoxedMedium),
                            bind<rs4::drawBoxedStructure>(kBoxedLow)});

  // The rolling station of its own; the other station kinds are the engine's
  // builders in the two-way form.
  p.stationHigh.kind[2] = place<buildRollingStationListHigh>();
  p.stationMedium.kind[2] = place<buildRollingStationListMedium>();
  p.stationLow.kind[2] = place<buildRollingStationListLow>();
  p.drawRollingSection = bind<drawRollingSection>(kRollingSection);

  // Walkway set, one unit lower than the engine's, with rs1's handrails.
  p.drawRailingStrip = bind<drawRailingStrip>(kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(kFlatWalkway);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(kSteppedWalkway);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(kWalkwayEdges);
  p.drawHandrailHigh = bind<drawHandrail>(rs1::kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(rs1::kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(rs1::kHandrailLow);

  // Trackside pieces: rs3's set with rs17's tyre offset, rs6's medium drive wheels.
  rs3::bindTracksideSet(p, kTracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);

  // Lift chain mechanism.
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(kLiftTroughLow);
  p.drawChainStrip = bind<drawChainStrip>(kChainStrip);

  // Tunnels and spiral stairs.
  p.drawTunnel = bind<drawTunnel>(kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(kOctagonTunnel);
  p.drawSpiralStairsRight = bind<drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<drawSpiralStairs>(kSpiralStairsLeftHigh);

  // Six-way dispatch: the connector set for types 0 to 4, the box wedge for 5.
  connectors::bindConnectorSet(p, connectors::kRs17Set, false);
  p.drawSupportType[5] = bind<rs4::drawBoxSupport>(kBoxSupport);
  p.placeSupportType[5] = bind<rs4::placeBoxSupport>(kBoxSupport);

  // Shadow pass.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(kDeckShadows);
  return p;
}

}  // namespace rs17
