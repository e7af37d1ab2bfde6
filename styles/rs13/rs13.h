#pragma once
// rs13: the engine's track with one narrow "Normal" truss and plate supports
// that ignore the structure style. Its numbers for the engine's pieces.

#include "engine/track/plate_supports.h"
#include "engine/track/structure.h"
#include "styles/rs15/supports.h"

namespace rs13 {

using engine::ModelRole;
using engine::PlateSupport;
using engine::TrussRecipe;

// The narrow truss: the rail-plane brace between ties at x +-1.2 (the lead-in
// point at -1.201), everything else as the engine's Normal structure. The tie
// models are rs13's ("rs13ct1" high, "rs13ct1a" medium and low) under the
// engine's Normal roles.
inline constexpr engine::BraceRow kNarrowBrace{
    {{-1.201f, 0, -3.01f}, {-1.2f, 0, -3}, {1.2f, 0, 0}, {-1.2f, 0, 0}, {1.2f, 0, 3}}};

constexpr TrussRecipe narrow(TrussRecipe recipe) {
  recipe.top = kNarrowBrace;
  return recipe;
}

inline constexpr TrussRecipe kNormalHigh = narrow(engine::structure::kNormalHigh);
inline constexpr TrussRecipe kNormalMedium = narrow(engine::structure::kNormalMedium);
inline constexpr TrussRecipe kNormalLow = narrow(engine::structure::kNormalLow);

// Plate supports: the engine's plates and connector offsets for every type,
// drawn and placed whatever the segment's structure style. Types 0, 3 (placed)
// and 4 are rs15's; types 1 and 2 keep the engine's offsets where rs15 has
// its own.
inline constexpr PlateSupport kPlateType1 = rs15::alwaysPlate(engine::plates::kType1);
inline constexpr PlateSupport kPlateType2 = rs15::alwaysPlate(engine::plates::kType2);
inline constexpr PlateSupport kPlateType3 = rs15::alwaysPlate(engine::plates::kType3);

}  // namespace rs13
