#pragma once
// rs14's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs14's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs14/rs14.h"
#include "styles/rs14/trackside.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs4/rs4.h"

namespace rs14 {

// rs4's columns behind the engine's five-way dispatch: types 4 and 5 both to
// the type-4 column.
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
  p.rebuild = bind<rebuild>(kRebuild);
  p.renderWheels = bind<renderWheels>(rs15::kWheels);
  p.changeColors = bind<changeColors>(rs15::kWheelAssemblies);

  // Fixed structure: the tie spine high and medium, rs4's tube spine low.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(kTieSpineHigh),
                              bind<rs17::drawTieSpineStructure>(kTieSpineMedium),
                              bind<rs4::drawTubeSpineStructure>(kTubeSpineLow)});

  p.drawRailsHigh = bind<drawRails>(rs4::kHighRails);
  p.drawRailsMedium = bind<drawRails>(rs4::kMediumRails);
  p.drawRailsLow = bind<drawRails>(rs4::kLowRails);

  // Walkway set.
  p.drawRailingStrip = bind<drawRailingStrip>(kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(kFlatWalkway);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(kSteppedWalkway);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(kWalkwayEdges);
  p.drawHandrailHigh = bind<drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(kHandrailLow);

  // Trackside pieces: rs4's brakes, linear motors for every drive tyre.
  p.drawBrakes = bind<drawTrackside>(rs4::kBrakes);
  p.drawLinearMotors = bind<drawTrackside>(kLinearMotors);
  p.drawDriveWheelsHigh = bind<rs14::drawDriveWheelsHigh>(kDriveWheelsHigh);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(kDriveWheelsMedium);
  p.drawDriveWheelsLow = bind<drawTracksideRun>(kDriveWheelsLow);
  p.drawBrakesAndWheelsHigh = bind<rs14::drawBrakesAndWheelsHigh>(kBrakesAndWheelsHigh);
  p.drawBrakesAndWheelsMedium = bind<drawTrackside>(kBrakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<drawTrackside>(kBrakesAndWheelsLow);

  // Lift trough, tunnels and spiral stairs.
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(kLiftTroughLow);
  p.drawTunnel = bind<drawTunnel>(rs4::kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(rs4::kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(rs4::kOctagonTunnel);
  p.drawSpiralStairsRight = bind<drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<drawSpiralStairs>(kSpiralStairsLeftHigh);

  bindColumnSupports(p);

  // Shadow pass: the engine's rails and spine, rs4's tunnels, rs14's decks.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(rs4::kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(rs4::kBoxTunnelShadow);
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(kDeckShadows);
  return p;
}

}  // namespace rs14
