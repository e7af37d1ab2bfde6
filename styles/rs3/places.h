#pragma once
// rs3's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs3's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/places.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/station_body.h"
#include "styles/rs3/rs3.h"
#include "styles/rs6/rs6.h"

namespace rs3 {

// The low list's structure and the supports until rs4's tube spine and
// column supports stand in them: rs1's.
constexpr void bindLowStructureAndSupports(engine::StylePlaces& p, engine::StructurePieces& pieces) {
  const engine::StylePlaces rs1Places = rs1::places();
  pieces.low = rs1Places.structure[0].low;
  for (int type = 0; type < engine::kSupportTypeCount; ++type) {
    p.drawSupportType[type] = rs1Places.drawSupportType[type];
    p.placeSupportType[type] = rs1Places.placeSupportType[type];
  }
}

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.createTrack = place<newBogieTrack>();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<rs3::renderWheels>(kBogieSlots);
  p.changeColors = bind<rs3::changeColors>(kBogieFiles);

  // Fixed structure: side-tube rails, the hanger structure and tie spine.
  p.beginSegment = place<rs3::beginSegment>();
  p.drawRailsHigh = bind<drawSideTubeRails>(kSideTubeRailsHigh);
  p.drawRailsMedium = bind<drawSideTubeRails>(kSideTubeRailsMedium);
  p.drawRailsLow = bind<drawSideTubeRails>(kSideTubeRailsLow);
  StructurePieces structure{bind<drawHangerStructureHigh>(kHangerStructureHigh),
                            bind<drawTieSpineStructureMedium>(kTieSpineMedium), {}};
  bindLowStructureAndSupports(p, structure);
  rs1::bindFixedStructure(p, structure);

  // Walkway set: rs3's decks, rs6's railing and handrails at the wide edge.
  bindWalkwaySet(p, kRs3Walkway);
  p.drawRailingStrip = bind<drawRailingStrip>(kRailingStrip);
  p.drawHandrailHigh = bind<drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(kHandrailLow);

  // Trackside pieces and the lift chain mechanism.
  bindTracksideSet(p, kRs3TracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawLinearMotors = bind<drawTrackside>(rs1::kLinearMotors);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(kLiftWheelsHigh);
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

  // Shadow pass.
  p.drawRailShadows = bind<drawRingShadow>(rs1::kRailShadows);
  p.drawSpineShadow = bind<drawRingShadow>(kSpineShadow);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  return p;
}

}  // namespace rs3
