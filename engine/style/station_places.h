/*
 * Fills in the station-related places of a StylePlaces at compile time, binding each engine
 * function either to its block or to no block. One function often fills several places with
 * different blocks, as with the lift trough, the stairs and the tunnels. Station list builders are
 * indexed by station kind, separately for each list level.
 */
#pragma once
// The engine's places for the lift chain mechanism, spiral stairs and extra
// list, station lists, rolling section, station drawing and tunnels, with
// rs5's numbers. enginePlaces() calls this.

#include "engine/style/style_table.h"
#include "engine/track/lift_chain.h"
#include "engine/track/rolling_section.h"
#include "engine/track/stairs.h"
#include "engine/track/station.h"
#include "engine/track/station_drawing.h"
#include "engine/track/tunnels.h"

namespace engine {

constexpr void bindStationPlaces(StylePlaces& p) {
  // Lift chain mechanism and the extra list.
  p.drawChainStrip = bind<drawChainStrip>(kChainStrip);
  // One function, two blocks: the high and low lift mechanisms differ only in their numbers.
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(kLiftTroughHigh);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(kLiftTroughLow);
  p.buildExtraList = bind<buildExtraList>(kExtraList);
  // All four stair places share drawSpiralStairs; the side and height come only from the block.
  p.drawSpiralStairsRight = bind<drawSpiralStairs>(kSpiralStairsRight);
  p.drawSpiralStairsLeft = bind<drawSpiralStairs>(kSpiralStairsLeft);
  p.drawSpiralStairsRightHigh = bind<drawSpiralStairs>(kSpiralStairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<drawSpiralStairs>(kSpiralStairsLeftHigh);

  // Tunnels.
  p.drawTunnel = bind<drawTunnel>(kBoxTunnel);
  // One block serves two different functions, so changing kOctagonTunnel changes both tunnel
  // shapes.
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(kOctagonTunnel);

  // Station and shifted segment lists.
  p.buildStationListHigh = place<buildStationListHigh>();
  p.buildStationListMedium = place<buildStationListMedium>();
  p.buildStationListLow = place<buildStationListLow>();
  // The index is the station kind: 0 plain, 1 sliding, 2 rolling, 3 two-part.
  p.stationHigh.kind[0] = place<buildPlainStationListHigh>();
  p.stationHigh.kind[1] = place<buildSlidingStationLists>();
  p.stationHigh.kind[2] = place<buildRollingStationListHigh>();
  p.stationHigh.kind[3] = place<buildTwoPartStationListHigh>();
  // Kind 1 is left empty at the medium and low levels. Calling that place does nothing, so a
  // sliding station gets no medium or low list from these builders.
  p.stationMedium.kind[0] = place<buildPlainStationListMedium>();
  p.stationMedium.kind[2] = place<buildRollingStationListMedium>();
  p.stationMedium.kind[3] = place<buildTwoPartStationListMedium>();
  p.stationLow.kind[0] = place<buildPlainStationListLow>();
  p.stationLow.kind[2] = place<buildRollingStationListLow>();
  p.stationLow.kind[3] = place<buildTwoPartStationListLow>();
  p.buildShiftedSegmentListHigh = place<buildShiftedSegmentListHigh>();
  p.buildShiftedSegmentListMedium = place<buildShiftedSegmentListMedium>();
  p.buildShiftedSegmentListLow = place<buildShiftedSegmentListLow>();
  p.drawRollingSection = bind<drawRollingSection>(kRollingSection);

  // Station drawing.
  p.renderStation = bind<renderStation>(kStationBody);
}

}  // namespace engine
