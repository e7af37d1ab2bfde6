#pragma once
// rs4's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs4's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs4/rs4.h"
#include "styles/rs6/rs6.h"

namespace rs4 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderWheels = place<rs4::renderWheels>();
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);

  // Two-way structure: the tube spine, or the box beam for structure style 1.
  bindTwoWayStructure(p,
                      {bind<drawTubeSpineStructure>(kTubeSpineHigh), bind<drawTubeSpineStructure>(kTubeSpineMedium),
                       bind<drawTubeSpineStructure>(kTubeSpineLow)},
                      {bind<drawBoxedStructure>(kBoxedHigh), bind<drawBoxedStructure>(kBoxedMedium),
                       bind<drawBoxedStructure>(kBoxedLow)});

  p.drawRailsHigh = bind<drawRails>(kHighRails);
  p.drawRailsMedium = bind<drawRails>(kMediumRails);
  p.drawRailsLow = bind<drawRails>(kLowRails);

  // Walkway set.
  p.drawRailingStrip = bind<drawRailingStrip>(kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(kFlatWalkway);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(kSteppedWalkway);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(kWalkwayEdges);
  p.drawHandrailHigh = bind<drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(kHandrailLow);

  // Trackside pieces.
  p.drawBrakes = bind<drawTrackside>(kBrakes);
  p.drawLinearMotors = bind<drawTrackside>(kLinearMotors);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);

  // Tunnels and spiral stairs.
  p.drawTunnel = bind<drawTunnel>(kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(kOctagonTunnel);
  p.drawSpiralStairsRight = bind<drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<drawSpiralStairs>(kSpiralStairsLeftHigh);

  // Column supports behind the six-way dispatch.
  constexpr const ColumnSupport* kColumns[5] = {&columns::kType0, &columns::kType1, &columns::kType2,
                                                &columns::kType3, &columns::kType4};
  for (int type = 0; type < 5; ++type) {
    p.drawSupportType[type] = bind<drawColumnSupport>(*kColumns[type]);
    p.placeSupportType[type] = bind<placeColumnSupport>(*kColumns[type]);
  }
  p.drawSupportType[5] = bind<drawBoxSupport>(columns::kType5);
  p.placeSupportType[5] = bind<placeBoxSupport>(columns::kType5);

  // Shadow pass.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(kDeckShadows);
  return p;
}

}  // namespace rs4
