#pragma once
// rs6's plate supports hang from above: the plates rise above the track, the
// lower corners of types 1, 2, 4 and 5 lie r - 0.25 above it (r the reach of
// the plate's corners), and on a segment whose structure style is not 0 the
// attachment frame is 4.5 above the track at rs6cp. Four support sets: type 3
// is drawn and placed by the type-0 pair (the rs1c3 connectors), types 4 and 5
// by the type-4 pair, whose connector frame faces along the horizontal part of
// the track's banked up axis.

#include "engine/style/style_table.h"
#include "engine/track/plate_supports.h"

namespace rs6 {

using engine::ConnectorFacing;
using engine::PlateShape;
using engine::PlateSupport;
namespace plates = engine::plates;

constexpr float kLowerCornerRadiusScale = 1.0f;
constexpr float kLowerCornerRadiusOffset = -0.25f;
constexpr float kStructureFrameAboveY = 4.5f;

constexpr PlateSupport plateAbove(PlateShape shape, float hangX, ConnectorFacing facing,
                                  const plates::ConnectorSet& models, const plates::OffsetTable& offsets) {
  PlateSupport recipe = plates::plate(shape, hangX, facing, models, offsets);
  recipe.radiusScale = kLowerCornerRadiusScale;
  recipe.radiusOffset = kLowerCornerRadiusOffset;
  recipe.structureFrameY = kStructureFrameAboveY;
  return recipe;
}

// Type 1 hangs its vertical edge at -x, type 2 at +x (the other way round from
// rs5). The two columns are not mirror images at connector types 4 and 6:
// type 2 moves 0.85 up and 1.1 down where type 1 moves 1.1 up and 0.85 down.
// These are the values rs6's supports are built to; kept as they are.
inline constexpr plates::OffsetTable kType1Offsets{{{0.1f, 0, 0},
                                                    {1.2f, 0, 0},
                                                    {2.05f, 0, 0},
                                                    {2.05f, 0, 0},
                                                    {2.05f, 1.1f, 0},
                                                    {2.05f, 0, 1.1f},
                                                    {2.05f, -0.85f, 0},
                                                    {2.05f, 0, -0.85f}}};
inline constexpr plates::OffsetTable kType2Offsets{{{-0.1f, 0, 0},
                                                    {-1.2f, 0, 0},
                                                    {-2.05f, 0, 0},
                                                    {-2.05f, 0, 0},
                                                    {-2.05f, 0.85f, 0},
                                                    {-2.05f, 0, 1.1f},
                                                    {-2.05f, -1.1f, 0},
                                                    {-2.05f, 0, -0.85f}}};

// Types 0 and 3: the rs5 type-3 plate and offsets (upwards), with rs1c3.
inline constexpr PlateSupport kType0 = plateAbove(PlateShape::LevelAbove, 0, ConnectorFacing::Along,
                                                  plates::connectorSet(3), plates::kType3Offsets);
inline constexpr PlateSupport kType1 =
    plateAbove(PlateShape::Hanging, -1, ConnectorFacing::Along, plates::connectorSet(1), kType1Offsets);
inline constexpr PlateSupport kType2 =
    plateAbove(PlateShape::Hanging, 1, ConnectorFacing::Along, plates::connectorSet(2), kType2Offsets);
// Types 4 and 5: rs5's type-0 offsets in the upward-facing connector frame.
inline constexpr PlateSupport kType4 = plateAbove(PlateShape::Banked, 0, ConnectorFacing::BankedUp,
                                                  plates::connectorSet(4), plates::kType0Offsets);

constexpr void bindPlateSupports(engine::StylePlaces& p) {
  using engine::bind;
  constexpr const PlateSupport* kByType[engine::kSupportTypeCount] = {&kType0, &kType1, &kType2,
                                                                      &kType0, &kType4, &kType4};
  for (int type = 0; type < engine::kSupportTypeCount; ++type) {
    p.drawSupportType[type] = bind<engine::drawPlateSupport>(*kByType[type]);
    p.placeSupportType[type] = bind<engine::placePlateSupport>(*kByType[type]);
  }
}

}  // namespace rs6
