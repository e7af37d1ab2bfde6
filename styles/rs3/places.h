#pragma once
// rs3's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs3's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/station_body.h"
#include "styles/rs3/rs3.h"
#include "styles/rs6/rs6.h"

namespace rs3 {

// rs4's column supports behind the engine's five-way dispatch: types 4 and 5
// both to the type-4 column.
constexpr void bindColumnSupports(engine::StylePlaces& p) {
  using engine::bind;
  constexpr const rs4::ColumnSupport* kColumns[engine::kSupportTypeCount] = {
      &kColumnType0, &kColumnType1, &kColumnType2, &kColumnType3, &kColumnType4, &kColumnType4};
  for (int type = 0; type < engine::kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<rs4::drawColumnSupport>(*kColumns[type]);
    p.placeSupportType[type] = bind<rs4::placeColumnSupport>(*kColumns[type]);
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
  rs1::bindFixedStructure(p, {bind<drawHangerStructureHigh>(kHangerStructureHigh),
                              bind<drawTieSpineStructureMedium>(kTieSpineMedium),
                              bind<rs4::drawTubeSpineStructure>(kTubeSpineLow)});
  bindColumnSupports(p);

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
