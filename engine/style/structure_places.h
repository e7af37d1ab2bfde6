/*
 * Fills in the structure, walkway, plate-support and shadow places of a StylePlaces at compile
 * time. Each piece is bound either to its block or to no block. The truss function is reused for
 * every structure style and level, and one ring-shadow function covers three shadows. The plate
 * supports bind each type's drawer and placer to the same block, so a support is placed by the
 * numbers it is drawn with.
 */
#pragma once
// The engine's places for the structure, walkway set, plate supports and the
// shadow pass, with rs5's numbers. enginePlaces() calls this.

#include "engine/style/style_table.h"
#include "engine/track/handrails.h"
#include "engine/track/plate_supports.h"
#include "engine/track/shadows.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/structure.h"
#include "engine/track/walkways.h"

namespace engine {

constexpr void bindStructurePlaces(StylePlaces& p) {
  namespace st = structure;
  // The index is the structure style (0 normal, 1 tri, 2 quad), and each entry lists high, medium
  // and low. Forms with a fixed structure read only entry 0.
  p.structure[0] = {bind<drawTruss>(st::kNormalHigh), bind<drawTruss>(st::kNormalMedium),
                    bind<drawTruss>(st::kNormalLow)};
  p.structure[1] = {bind<drawTruss>(st::kTriHigh), bind<drawTruss>(st::kTriMedium), bind<drawTruss>(st::kTriLow)};
  p.structure[2] = {bind<drawTruss>(st::kQuadHigh), bind<drawTruss>(st::kQuadMedium),
                    bind<drawTruss>(st::kQuadLow)};

  // Walkway set.
  p.drawRailingStrip = bind<drawRailingStrip>(walkway::kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(walkway::kFlatWalkway);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(walkway::kStepped);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(walkway::kEdges);
  // The three handrail grades share drawHandrail and differ only in their blocks.
  p.drawHandrailHigh = bind<drawHandrail>(handrail::kHigh);
  p.drawHandrailMedium = bind<drawHandrail>(handrail::kMedium);
  p.drawHandrailLow = bind<drawHandrail>(handrail::kLow);
  p.drawWalkwayBracketsHigh = bind<drawWalkwayBrackets>(walkway::kBracketsHigh);
  p.drawWalkwayBrackets = bind<drawWalkwayBrackets>(walkway::kBrackets);

  // Plate supports: types 4 and 5 share the type-4 pair.
  constexpr const PlateSupport* kPlates[kSupportTypeCount] = {&plates::kType0, &plates::kType1, &plates::kType2,
                                                              &plates::kType3, &plates::kType4, &plates::kType4};
  // The array has exactly kSupportTypeCount entries, so a new support type needs an entry here.
  // Drawer and placer take the same pointer, which keeps them consistent.
  for (int type = 0; type < kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<drawPlateSupport>(*kPlates[type]);
    p.placeSupportType[type] = bind<placePlateSupport>(*kPlates[type]);
  }

  // Shadow pass.
  p.rebuildShadows = place<rebuildShadows>();
  p.drawSegmentShadows = place<drawSegmentShadows>();
  // Rails, spine and round tunnel all use drawRingShadow and differ only in their blocks. The box
  // tunnel has a function of its own.
  p.drawRailShadows = bind<drawRingShadow>(shadow::kRails);
  p.drawSpineShadow = bind<drawRingShadow>(shadow::kSpine);
  p.drawRoundTunnelShadow = bind<drawRingShadow>(shadow::kRoundTunnel);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(shadow::kBoxTunnel);
  p.drawTunnelShadow = place<drawTunnelShadow>();
  p.drawWalkwayShadows = place<drawWalkwayShadows>();
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(shadow::kDecks);
}

}  // namespace engine
