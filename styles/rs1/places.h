/*
 * Builds rs1's style table at compile time by taking the engine's default places and overwriting
 * them group by group: rebuild from rs6, the single-tyre track body, rs15's station body, then
 * rs1's own box-spine structure, walkways, trackside pieces, tunnels, stairs, bracket supports and
 * shadows. Each place pairs an engine or family function with a constant block through bind, so
 * the functions stay generic and the numbers live in rs1.h. Tests build lists from this same
 * function, so a change here changes both rendering and tests.
 */
#pragma once
// rs1's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs1's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/rs1.h"
#include "styles/rs15/rs15.h"
#include "styles/rs15/station_body.h"
#include "styles/rs6/rs6.h"

namespace rs1 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  // Every place not assigned below keeps the engine's binding; a later assignment in this function
  // replaces an earlier one for the same place.
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  rs15::bindStationBody(p);

  // Fixed structure: the box spine in every list.
  p.beginSegment = place<rs1::beginSegment>();
  // With the same three pieces in every structure slot, a segment's structure style no longer
  // picks the piece; this pairs with rs1::beginSegment above, which keeps the track object's
  // structure style as it was.
  bindFixedStructure(p, {bind<drawBoxSpineStructureHigh>(kBoxSpineHigh),
                         bind<drawBoxSpineStructureMedium>(kBoxSpineMedium),
                         bind<drawBoxSpineStructureLow>(kBoxSpineLow)});

  // Walkway set.
  p.drawRailingStrip = bind<drawRailingStrip>(kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(kFlatWalkway);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(kSteppedWalkway);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(kWalkwayEdges);
  p.drawHandrailHigh = bind<drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<drawHandrail>(kHandrailLow);

  // Trackside pieces and the lift chain mechanism.
  p.drawBrakes = bind<drawTrackside>(kBrakes);
  p.drawLinearMotors = bind<drawTrackside>(kLinearMotors);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(rs15::kDriveWheelsHigh);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(rs15::kBrakesAndWheelsHigh);
  // The high drive wheels come from rs15, while the low ones use rs1's recipe: spacing 40 with the
  // low model.
  p.drawDriveWheelsLow = bind<drawTracksideRun>(kDriveWheelsLow);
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

  // Bracket supports behind the six-way dispatch.
  constexpr const BracketSupport* kBrackets[kSupportTypeCount] = {&brackets::kType0, &brackets::kType1,
                                                                  &brackets::kType2, &brackets::kType3,
                                                                  &brackets::kType4, &brackets::kType5};
  // The drawing and placing bodies of a type share one block, so the drawn faces and the written
  // attachment frame come from the same geometry.
  for (int type = 0; type < kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<drawBracketSupport>(*kBrackets[type]);
    p.placeSupportType[type] = bind<placeBracketSupport>(*kBrackets[type]);
  }

  // Shadow pass.
  p.drawRailShadows = bind<drawRingShadow>(kRailShadows);
  // The spine shadow reuses the low-detail spine's numbers.
  p.drawSpineShadow = bind<drawBoxSpineShadow>(kBoxSpineLow);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(kBoxTunnelShadow);
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(kDeckShadows);
  return p;
}

}  // namespace rs1
