/*
 * Builds rs2's StylePlaces value at compile time by starting from the engine's defaults and
 * replacing slots one by one. A slot gets either a bare function (`place`) or a function bound to
 * one of rs2's, rs1's or rs6's constant blocks (`bind`). Assignments run top to bottom, so a later
 * one wins over anything set earlier for the same slot. This includes the slots filled by
 * `bindFixedStructure` and `enginePlaces`. Slots assigned `{}` are emptied, and any slot never
 * named keeps the engine's value.
 */
#pragma once
// rs2's places: which function and which block stand in each place of its
// style table. Tests build rs2's lists from the same places.

#include "engine/style/engine_style.h"
#include "styles/rs1/places.h"
#include "styles/rs2/brackets.h"
#include "styles/rs2/frame_bodies.h"
#include "styles/rs2/rolling_station.h"
#include "styles/rs2/rs2.h"
#include "styles/rs2/walkways_below.h"
#include "styles/rs6/walkways.h"

namespace rs2 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  // Every slot not assigned below keeps exactly what `enginePlaces` returns.
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  // `kTrackBody` and `kStationBody` both name the `PairTyre` model, so the track and station
  // bodies spin the same tyre.
  p.renderTrack = bind<rs2::renderTrack>(kTrackBody);
  p.renderStation = bind<rs2::renderStation>(kStationBody);

  // Fixed structure: the box spine above the rails in every list.
  p.beginSegment = place<rs1::beginSegment>();
  // All three spine blocks carry `kBoxSection`, so the high, medium and low spines share rs2's
  // levels.
  rs1::bindFixedStructure(p, {bind<rs1::drawBoxSpineStructureHigh>(kBoxSpineHigh),
                              bind<rs1::drawBoxSpineStructureMedium>(kBoxSpineMedium),
                              bind<rs1::drawBoxSpineStructureLow>(kBoxSpineLow)});
  // Set after `bindFixedStructure`, so rs2's rolling station builders replace whatever that call
  // left in station kind 2 at each level.
  p.stationHigh.kind[2] = place<rs2::buildRollingStationListHigh>();
  p.stationMedium.kind[2] = place<rs2::buildRollingStationListMedium>();
  p.stationLow.kind[2] = place<rs2::buildRollingStationListLow>();
  p.buildExtraList = bind<buildExtraList>(kExtraList);

  // Fittings and the walkway set below the track.
  p.drawFittingsHigh = place<rs2::drawFittingsHigh>();
  p.drawFittingsMedium = place<rs2::drawFittingsMedium>();
  p.drawFittingsLow = place<rs2::drawFittingsLow>();
  p.drawFlatWalkway = bind<rs6::drawFlatWalkway>(rs6::kFlatWalkway);
  p.drawSteppedWalkway = bind<rs6::drawSteppedWalkway>(rs6::kSteppedWalkway);
  p.drawWalkwayEdges = bind<rs6::drawWalkwayEdges>(rs6::kWalkwayEdges);
  p.drawHandrailHigh = bind<drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(kHandrailLow);
  // rs2 draws no railing strip and no walkway brackets; emptying these drops the engine's
  // defaults.
  p.drawRailingStrip = {};
  p.drawWalkwayBracketsHigh = {};
  p.drawWalkwayBrackets = {};

  // Trackside pieces and the lift chain mechanism.
  p.drawBrakes = bind<drawTrackside>(rs1::kBrakes);
  p.drawLinearMotors = bind<drawTrackside>(rs1::kLinearMotors);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(kDriveWheelsHigh);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(kBrakesAndWheelsHigh);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(kLiftWheelsHigh);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(kDriveWheelsMedium);
  p.drawLiftWheelsMedium = bind<drawTracksideRun>(kLiftWheelsMedium);
  p.drawBrakesAndWheelsMedium = bind<drawTrackside>(kBrakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<drawTrackside>(kBrakesAndWheelsLow);
  // The low list has no drive or lift wheel runs of its own.
  p.drawDriveWheelsLow = {};
  p.drawLiftWheelsLow = {};
  // The two trough blocks differ only in strip count: 7 high, 5 low.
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

  // Mirrored bracket supports behind the five-way dispatch: type 5 is type 4.
  constexpr const rs1::BracketSupport* kBrackets[kSupportTypeCount] = {
      &brackets::kType0, &brackets::kType1, &brackets::kType2,
      &brackets::kType3, &brackets::kType4, &brackets::kType4};
  // Each type's draw and place functions share one block, so the drawn bracket and its placement
  // agree. Types 4 and 5 both point at `kType4`.
  for (int type = 0; type < kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<rs1::drawBracketSupport>(*kBrackets[type]);
    p.placeSupportType[type] = bind<rs1::placeBracketSupport>(*kBrackets[type]);
  }

  // Shadow pass.
  p.drawRailShadows = bind<drawRingShadow>(rs1::kRailShadows);
  p.drawWalkwayShadows = place<rs2::drawWalkwayShadows>();
  p.drawWalkwayDeckShadows = bind<rs6::drawWalkwayDeckShadows>(rs6::kWalkwayDeckShadow);
  // The spine shadow takes the low spine block, so it follows rs2's raised levels.
  p.drawSpineShadow = bind<rs1::drawBoxSpineShadow>(kBoxSpineLow);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  return p;
}

}  // namespace rs2
