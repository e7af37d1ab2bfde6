#pragma once
// rs13's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs13's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs13/rs13.h"
#include "styles/rs15/supports.h"
#include "styles/rs4/rs4.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/rs6.h"

namespace rs13 {

constexpr void bindPlateSupports(engine::StylePlaces& p) {
  using engine::bind;
  using engine::drawPlateSupport;
  using engine::placePlateSupport;
  constexpr const PlateSupport* kDrawn[engine::kSupportTypeCount] = {
      &rs15::kType0, &kPlateType1, &kPlateType2, &kPlateType3, &rs15::kType4, &rs15::kType4};
  constexpr const PlateSupport* kPlaced[engine::kSupportTypeCount] = {
      &rs15::kType0, &kPlateType1, &kPlateType2, &rs15::kType3, &rs15::kType4, &rs15::kType4};
  for (int type = 0; type < engine::kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<drawPlateSupport>(*kDrawn[type]);
    p.placeSupportType[type] = bind<placePlateSupport>(*kPlaced[type]);
  }
}

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderWheels = place<rs4::renderWheels>();
  p.changeColors = bind<changeColors>(rs4::kWheelAssemblyFiles);

  // Fixed structure: the narrow truss in every list; the engine's beginSegment.
  rs1::bindFixedStructure(p, {bind<drawTruss>(kNormalHigh), bind<drawTruss>(kNormalMedium),
                              bind<drawTruss>(kNormalLow)});

  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.buildExtraList = bind<buildExtraList>(rs6::kExtraList);
  bindPlateSupports(p);
  return p;
}

}  // namespace rs13
