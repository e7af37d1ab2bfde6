#pragma once
// rs2's bracket supports: rs1's bracket set with the spine turned over. The
// faces start from the spine corners 2.2 above the rails; the column tops are
// mirrored per support type, the type-3 corner rule is reversed, and the
// type-4 bracket reaches out from the spine's top (which faces up on level
// track) with its connector facing along the track's up axis. rs2 keeps the
// five-way dispatch: support type 5 is drawn and placed as type 4.

#include "styles/rs1/bracket_supports.h"

namespace rs2 {
namespace brackets {

using rs1::BracketCorner;
using rs1::BracketSupport;
using rs1::brackets::ColumnTop;

constexpr BracketSupport mirrored(BracketSupport b) {
  b.cornerY = 2.2f;
  return b;
}

// Column below, reaching from the reference corner away from the spine. Its
// middle face (from the spine's mid line to K5-K6) passes through the face
// from the far corners to K1-K3 or K2-K4: the two meet 1.45 above the rails on
// level track. That is the bracket's shape, so keep it.
inline constexpr ColumnTop kBelowAtMinus{
    {{0, -1.5f, 1}, {-1.7f, -1.5f, 1}, {0, -1.5f, 2}, {-1.7f, -1.5f, 2}, {0, -1.5f, 1.5f}, {-1.7f, -1.5f, 1.5f},
     {-0.85f, -1.5f, 1.5f}}};
inline constexpr ColumnTop kBelowAtPlus{
    {{1.7f, -1.5f, 1}, {0, -1.5f, 1}, {1.7f, -1.5f, 2}, {0, -1.5f, 2}, {1.7f, -1.5f, 1.5f}, {0, -1.5f, 1.5f},
     {0.85f, -1.5f, 1.5f}}};
// Columns beside, reaching 1.7 down from the corner.
inline constexpr ColumnTop kPlusX{
    {{1.5f, 0, 1}, {1.5f, -1.7f, 1}, {1.5f, 0, 2}, {1.5f, -1.7f, 2}, {1.5f, 0, 1.5f}, {1.5f, -1.7f, 1.5f},
     {1.5f, -0.85f, 1.5f}}};
inline constexpr ColumnTop kMinusX{
    {{-1.5f, -1.7f, 1}, {-1.5f, 0, 1}, {-1.5f, -1.7f, 2}, {-1.5f, 0, 2}, {-1.5f, -1.7f, 1.5f}, {-1.5f, 0, 1.5f},
     {-1.5f, -0.85f, 1.5f}}};
// Column above, reaching from the corner across the spine.
inline constexpr ColumnTop kAboveAtMinus{
    {{0, 1.5f, 1}, {1.7f, 1.5f, 1}, {0, 1.5f, 2}, {1.7f, 1.5f, 2}, {0, 1.5f, 1.5f}, {1.7f, 1.5f, 1.5f},
     {0.85f, 1.5f, 1.5f}}};
inline constexpr ColumnTop kAboveAtPlus{
    {{-1.7f, 1.5f, 1}, {0, 1.5f, 1}, {-1.7f, 1.5f, 2}, {0, 1.5f, 2}, {-1.7f, 1.5f, 1.5f}, {0, 1.5f, 1.5f},
     {-0.85f, 1.5f, 1.5f}}};
// Column out from the spine's top, 1.5 back along C (C runs along -U).
inline constexpr ColumnTop kOutwardDescending{
    {{1.7f, -1, -1.5f}, {0, -1, -1.5f}, {1.7f, -2, -1.5f}, {0, -2, -1.5f}, {1.7f, -1.5f, -1.5f}, {0, -1.5f, -1.5f},
     {0.85f, -1.5f, -1.5f}}};
inline constexpr ColumnTop kOutwardClimbing{
    {{-1.7f, 1, -1.5f}, {0, 1, -1.5f}, {-1.7f, 2, -1.5f}, {0, 2, -1.5f}, {-1.7f, 1.5f, -1.5f}, {0, 1.5f, -1.5f},
     {-0.85f, 1.5f, -1.5f}}};

namespace rb = rs1::brackets;

inline constexpr BracketSupport kType0 = mirrored(
    rb::bracket(BracketCorner::Below, kBelowAtMinus, kBelowAtPlus, rb::connectorModels(0), rb::kBelowOffsets, true));
inline constexpr BracketSupport kType1 = mirrored(
    rb::bracket(BracketCorner::MinusSide, kPlusX, kPlusX, rb::connectorModels(1), rb::kPlusXOffsets, true));
inline constexpr BracketSupport kType2 = mirrored(
    rb::bracket(BracketCorner::PlusSide, kMinusX, kMinusX, rb::connectorModels(2), rb::kMinusXOffsets, true));
inline constexpr BracketSupport kType3 = [] {
  BracketSupport b = mirrored(rb::bracket(BracketCorner::Above, kAboveAtMinus, kAboveAtPlus, rb::connectorModels(3),
                                          rb::kAboveOffsets, true));
  b.plusWhenLean = 1;
  return b;
}();
inline constexpr BracketSupport kType4 = [] {
  BracketSupport b = mirrored(rb::bracket(BracketCorner::Underside, kOutwardDescending, kOutwardClimbing,
                                          rb::connectorModels(4), rb::kUndersideOffsets, true));
  b.outwardExtremes = true;
  b.levelClimbs = true;
  b.connectorFacesUp = true;
  return b;
}();

}  // namespace brackets
}  // namespace rs2
