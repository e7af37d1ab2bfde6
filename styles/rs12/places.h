#pragma once
// rs12's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs12's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "engine/track/lift_chain.h"
#include "engine/track/shadows.h"
#include "engine/track/stairs.h"
#include "engine/track/tunnels.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs12/rs12.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs2/walkways_below.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/rs6.h"

namespace rs12 {

// The engine's pieces at rs12's numbers: lift trough and chain strip,
// tunnels, spiral stairs and the tunnel shadows.
constexpr void bindCarriedPieces(engine::StylePlaces& p) {
  using namespace engine;
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(kLiftTroughLow);
  p.drawChainStrip = bind<drawChainStrip>(kChainStrip);
  p.drawTunnel = bind<drawTunnel>(kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(kOctagonTunnel);
  p.drawSpiralStairsRight = bind<drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<drawSpiralStairs>(kSpiralStairsLeftHigh);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
}

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rs12::rebuild>(kRebuild);
  p.renderTrack = bind<rs12::renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<rs12::renderWheels>(kRoadWheels);
  p.changeColors = bind<rs12::changeColors>(kChangeColors);

  // Fixed structure: wooden rails on a row of ties.
  p.beginSegment = place<rs12::beginSegment>();
  p.drawRailsHigh = bind<drawWoodRails>(kWoodRailsHigh);
  p.drawRailsMedium = bind<drawWoodRails>(kWoodRailsMedium);
  p.drawRailsLow = bind<drawWoodRails>(kWoodRailsLow);
  rs1::bindFixedStructure(p, {bind<drawTieRowStructure>(kTieRowHigh), bind<drawTieRowStructure>(kTieRowMedium),
                              bind<drawTieRowStructure>(kTieRowLow)});
  p.drawFittingsHigh = bind<rs12::drawFittingsHigh>(kFittings);
  p.drawFittingsMedium = bind<rs12::drawFittingsMedium>(kFittings);
  p.drawFittingsLow = bind<rs12::drawFittingsLow>(kFittings);

  // Frame supports: nothing drawn; types 0 to 3 placed by the frame, 4 and 5
  // by rs17's type-4 connector placement.
  bindNullSupportDrawing(p);
  for (int type = 0; type < 4; ++type) p.placeSupportType[type] = bind<placeFrameSupport>(kFrameSupport);
  p.placeSupportType[4] = bind<rs17::placeConnectorSupport>(rs17::connectors::kRs17Set.types[4]);
  p.placeSupportType[5] = p.placeSupportType[4];

  // Walkway set: the plank walkway alone.
  p.drawRailingStrip = {};
  p.drawFlatWalkway = bind<drawPlankWalkway>(kPlankWalkway);
  p.drawSteppedWalkway = {};
  p.drawWalkwayEdges = {};
  p.drawHandrailHigh = {};
  p.drawHandrailMedium = {};
  p.drawHandrailLow = {};

  // Trackside pieces.
  p.drawBrakes = bind<drawTrackside>(rs12::kBrakes);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(rs12::kBrakesAndWheelsHigh);
  p.drawBrakesAndWheelsMedium = bind<drawTrackside>(rs12::kBrakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<drawTrackside>(rs12::kBrakesAndWheelsLow);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(rs12::kDriveWheelsHigh);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawDriveWheelsLow = bind<drawTracksideRun>(trackside::kDriveWheelsLow);
  bindCarriedPieces(p);

  // Shadow pass: the decks' shadows on the walkway types but 5.
  p.drawWalkwayShadows = place<rs2::drawWalkwayShadows>();
  p.drawWalkwayDeckShadows = bind<rs3::drawWalkwayDeckShadows>(rs3::kRs12Walkway);
  return p;
}

}  // namespace rs12
