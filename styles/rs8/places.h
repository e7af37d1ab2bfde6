#pragma once
// rs8's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs8's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/hanger_structure.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/rs6.h"
#include "styles/rs8/raised_supports.h"
#include "styles/rs8/rs8.h"

namespace rs8 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<renderWheels>(carried::kWheelSetRs11);
  p.changeColors = bind<changeColors>(carried::kWheelAssembliesRs7);

  // Fixed structure: the tie spine above the rails in every list.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(kTieSpineHigh),
                              bind<rs3::drawTieSpineStructureMedium>(rs3::kTieSpineMediumRs8),
                              bind<rs17::drawTubeSpineStructureLow>(kTubeSpineLow)});
  p.drawFittingsHigh = bind<drawFittingsHigh>(rs6::kFittings);
  p.drawFittingsMedium = bind<drawFittingsMedium>(rs6::kFittings);

  // Walkway set: rs3's decks 9 below, rs6's railing and handrails at rs8's
  // depths, the spiral stairs from 10.125 below.
  rs3::bindWalkwaySet(p, rs3::kRs8Walkway);
  carried::bindRailingAndHandrails(p, kRailingStrip, kHandrails);
  carried::bindSpiralStairs(p, kSpiralStairs);

  // Trackside pieces: rs3's set, rs6's medium drive wheels, the engine's lift
  // tyres (high pairs raised) and linear motors.
  rs3::bindTracksideSet(p, kTracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(kLiftWheelsHigh);

  // rs6's lift mechanism and extra list above the rails.
  p.drawChainStrip = bind<drawChainStrip>(kChainStrip);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(kLiftTroughLow);
  p.buildExtraList = bind<buildExtraList>(rs6::kExtraList);

  // Tunnels and their shadows.
  p.drawTunnel = bind<drawTunnel>(kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(kOctagonTunnel);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);

  // The raised connector set behind the five-way dispatch.
  bindRaisedSupports(p, kRs8RaisedSet);
  return p;
}

}  // namespace rs8
