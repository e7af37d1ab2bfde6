#pragma once
// rs16's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs16's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs15/station_body.h"
#include "styles/rs16/rs16.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/hanger_structure.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs3/walkway_set.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/rs6.h"
#include "styles/rs6/walkways.h"
#include "styles/rs8/raised_supports.h"

namespace rs16 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);
  p.renderWheels = bind<renderWheels>(kWheelSet);
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);

  // Rails at x +-1.5 and the thin tie spine above them in every list.
  p.drawRailsHigh = bind<drawRails>(carried::kHighRailsRs16);
  p.drawRailsMedium = bind<drawRails>(carried::kMediumRailsRs16);
  p.drawRailsLow = bind<drawRails>(carried::kLowRailsRs16);
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(kTieSpineHigh),
                              bind<rs3::drawTieSpineStructureMedium>(rs3::kTieSpineMediumRs16),
                              bind<rs17::drawTubeSpineStructureLow>(kTubeSpineLow)});
  p.drawFittingsHigh = bind<drawFittingsHigh>(rs6::kFittings);
  p.drawFittingsMedium = bind<drawFittingsMedium>(rs6::kFittings);

  // Walkway set: rs6's railing, floor, handrails and stepped floor 13 below;
  // rs3's edges and deck shadows with rs16's profile.
  carried::bindRailingAndHandrails(p, carried::kRailingStripRs16, carried::kHandrailsRs16);
  p.drawFlatWalkway = bind<rs6::drawFlatWalkway>(carried::kFlatWalkwayRs16);
  p.drawSteppedWalkway = bind<rs6::drawSteppedWalkway>(carried::kSteppedWalkwayRs16);
  rs3::bindWalkwaySet(p, rs3::kRs16Walkway);

  // Trackside pieces: rs3's set with rs16's models and tyre offset, rs6's
  // medium drive wheels, the engine's lift tyres (high pairs raised) and
  // linear motors.
  rs3::bindTracksideSet(p, kTracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(carried::kLiftWheelsHighRs16);

  // rs6's chain strip and troughs at rs16's heights, rs6's extra
  // list with the stairs from 14.125 below.
  p.drawChainStrip = bind<drawChainStrip>(carried::kChainStripRs16);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(carried::kLiftTroughHighRs16);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(carried::kLiftTroughLowRs16);
  p.buildExtraList = bind<buildExtraList>(rs6::kExtraList);
  carried::bindSpiralStairs(p, carried::kSpiralStairsRs16);

  // Tunnels and their shadows.
  p.drawTunnel = bind<drawTunnel>(carried::kBoxTunnelRs16);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(carried::kOctagonTunnelRs16);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(carried::kOctagonTunnelRs16);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(carried::kRoundTunnelShadowRs16);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(carried::kBoxTunnelShadowRs16);

  // rs8's raised connector set with rs16's values behind the five-way
  // dispatch; type 3 placed in the raised form it is drawn in.
  rs8::bindRaisedSupports(p, rs8::kRs16RaisedSet);
  return p;
}

}  // namespace rs16
