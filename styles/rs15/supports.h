#pragma once
// rs15's plate supports: the engine's plates and connectors on every segment,
// whatever its structure style (no structure connector model), and offsets of
// their own for support types 1 and 2. Types 4 and 5 share the type-4 pair.

#include "engine/style/style_table.h"
#include "engine/track/plate_supports.h"

namespace rs15 {

using engine::PlateSupport;
namespace plates = engine::plates;

// The two columns are not mirror images: type 1 goes 1.1 across for connector
// type 1 where type 2 goes 1.2, type 2 keeps a drop of 0.1 for connector types
// 1 to 3 and moves 0.95 up and down and 0.75 back where type 1 moves 1.1, 0.85
// and 0.85. These are the values rs15's supports are built to; kept as they
// are.
inline constexpr plates::OffsetTable kType1Offsets{{{0, -0.1f, 0},
                                                    {1.1f, -0.1f, 0},
                                                    {2.05f, 0, 0},
                                                    {2.05f, 0, 0},
                                                    {2.05f, 1.1f, 0},
                                                    {2.05f, 0, 1.1f},
                                                    {2.05f, -0.85f, 0},
                                                    {2.05f, 0, -0.85f}}};
inline constexpr plates::OffsetTable kType2Offsets{{{0, -0.1f, 0},
                                                    {-1.2f, -0.1f, 0},
                                                    {-2.05f, -0.1f, 0},
                                                    {-2.05f, -0.1f, 0},
                                                    {-2.05f, 0.95f, 0},
                                                    {-2.05f, 0, 1.1f},
                                                    {-2.05f, -0.95f, 0},
                                                    {-2.05f, 0, -0.75f}}};

constexpr PlateSupport alwaysPlate(PlateSupport recipe) {
  recipe.alwaysPlate = true;
  return recipe;
}

constexpr PlateSupport withOffsets(PlateSupport recipe, const plates::OffsetTable& offsets) {
  for (int i = 0; i < engine::kConnectorTypes; ++i) recipe.connectorOffsets[i] = offsets.offsets[i];
  return alwaysPlate(recipe);
}

inline constexpr PlateSupport kType0 = alwaysPlate(plates::kType0);
inline constexpr PlateSupport kType1 = withOffsets(plates::kType1, kType1Offsets);
inline constexpr PlateSupport kType2 = withOffsets(plates::kType2, kType2Offsets);
inline constexpr PlateSupport kType3 = alwaysPlate(plates::kType3);
inline constexpr PlateSupport kType4 = alwaysPlate(plates::kType4);

constexpr void bindPlateSupports(engine::StylePlaces& p) {
  using engine::bind;
  constexpr const PlateSupport* kByType[engine::kSupportTypeCount] = {&kType0, &kType1, &kType2,
                                                                      &kType3, &kType4, &kType4};
  for (int type = 0; type < engine::kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<engine::drawPlateSupport>(*kByType[type]);
    p.placeSupportType[type] = bind<engine::placePlateSupport>(*kByType[type]);
  }
}

}  // namespace rs15
