#pragma once
// rs9's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs9's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs12/places.h"
#include "styles/rs15/station_body.h"
#include "styles/rs2/walkways_below.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/rs6.h"
#include "styles/rs9/rs9.h"

namespace rs9 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<engine::rebuild>(rs6::kRebuild);
  p.renderTrack = bind<engine::renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<engine::renderWheels>(kWheelSet);
  p.changeColors = bind<engine::changeColors>(kWheelAssemblyFiles);

  // Fixed structure: the engine's rails on a row of ties.
  p.beginSegment = place<rs12::beginSegment>();
  rs1::bindFixedStructure(p, {bind<rs12::drawTieRowStructure>(kTieRowHigh),
                              bind<rs12::drawTieRowStructure>(kTieRowMedium),
                              bind<rs12::drawTieRowStructure>(kTieRowLow)});
  p.drawFittingsHigh = bind<rs12::drawFittingsHigh>(kFittings);
  p.drawFittingsMedium = bind<rs12::drawFittingsMedium>(kFittings);
  p.drawFittingsLow = bind<rs12::drawFittingsLow>(kFittings);

  // Frame supports: nothing drawn; types 0 to 3 snapped and written back,
  // 4 and 5 framed at the snapped point only.
  rs12::bindNullSupportDrawing(p);
  for (int type = 0; type < 4; ++type) p.placeSupportType[type] = bind<rs12::placeFrameSupport>(kFrameSupport);
  p.placeSupportType[4] = bind<rs12::placeFrameSupport>(kFrameSupportFixed);
  p.placeSupportType[5] = p.placeSupportType[4];

  // Walkway set: the plank strips alone.
  p.drawRailingStrip = {};
  p.drawFlatWalkway = bind<rs12::drawPlankWalkway>(kPlankStrips);
  p.drawSteppedWalkway = {};
  p.drawWalkwayEdges = {};
  p.drawHandrailHigh = {};
  p.drawHandrailMedium = {};
  p.drawHandrailLow = {};

  // Trackside pieces: rs3's set with rs3's models.
  rs3::bindTracksideSet(p, rs3::kRs3TracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawDriveWheelsLow = bind<drawTracksideRun>(trackside::kDriveWheelsLow);

  // The engine's pieces at rs9's numbers.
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

  // Shadow pass.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  p.drawWalkwayShadows = place<rs2::drawWalkwayShadows>();
  p.drawWalkwayDeckShadows = bind<rs3::drawWalkwayDeckShadows>(rs3::kRs9Walkway);
  return p;
}

}  // namespace rs9
