#pragma once
// rs15's structures on its narrower track (rails at x +-1.5):
//   style 0, "Normal": cross-ties alone, a tie about every 40 points in every
//            list (the medium list draws the high piece);
//   style 1, "Cross":  the same ties and one diagonal brace per tie interval in
//            the rails' plane, alternating direction with the brace phase so
//            the braces zig-zag between the ties' ends;
//   style 2, Quad:     the engine's box truss below the rails with its spines
//            under rs15's rails and no cross-tie model. rs15's style
//            information offers only two structure styles; a segment of style
//            2 still gets this truss.

#include "engine/style/style_table.h"
#include "engine/track/structure.h"
#include "styles/rs15/rs15.h"

namespace rs15 {

using engine::BraceForm;
using engine::BraceRow;
using engine::PhasedBraces;
using engine::TrussRecipe;

constexpr float kCrossBraceRadius = 0.15f;
constexpr float kCrossBraceX = 1.5f;
constexpr float kQuadSpineX = 1.5f;

// Phase 0 runs from the previous tie's +x end to this tie's -x end, phase 1
// from -x to +x.
constexpr BraceRow crossBrace(float side) {
  const float x = kCrossBraceX * side;
  return {{{-1.501f * side, 0, -3.01f}, {-x, 0, -3}, {x, 0, 0}, {-x, 0, 0}, {x, 0, 3}}};
}
inline constexpr PhasedBraces kCrossBraces{{crossBrace(1), crossBrace(-1)}};

constexpr TrussRecipe tieOnly(ModelRole tie) {
  TrussRecipe recipe = engine::structure::normal(40, tie, BraceForm::Tube, 4);
  recipe.railPlaneBraces = false;
  return recipe;
}

constexpr TrussRecipe cross(ModelRole tie, BraceForm form, int sides) {
  TrussRecipe recipe = engine::structure::normal(40, tie, form, sides);
  recipe.railPlaneBraces = false;
  recipe.braceRadius = kCrossBraceRadius;
  recipe.phasedCount = 1;
  recipe.phased[0] = kCrossBraces;
  return recipe;
}

constexpr TrussRecipe quadBelow(int tieDivisor, BraceForm form, int sides, int spineSides, int spineDivisor,
                                int detailedSpineDivisor) {
  return engine::structure::quad(tieDivisor, ModelRole::None, form, sides, spineSides, spineDivisor,
                                 detailedSpineDivisor, kQuadSpineX);
}

inline constexpr TrussRecipe kTieOnlyHigh = tieOnly(kTie);
inline constexpr TrussRecipe kTieOnlyLow = tieOnly(kTieLow);

inline constexpr TrussRecipe kCrossHigh = cross(kTie, BraceForm::Tube, 4);
inline constexpr TrussRecipe kCrossMedium = cross(kTie, BraceForm::Tube, 3);
inline constexpr TrussRecipe kCrossLow = cross(kTieLow, BraceForm::Ribbon, 4);

inline constexpr TrussRecipe kQuadHigh = quadBelow(40, BraceForm::Tube, 4, 4, 20, 0);
inline constexpr TrussRecipe kQuadMedium = quadBelow(40, BraceForm::Ribbon, 4, 3, 40, 0);
inline constexpr TrussRecipe kQuadLow = quadBelow(80, BraceForm::Ribbon, 3, 3, 160, 80);

constexpr void bindStructurePieces(engine::StylePlaces& p) {
  using engine::bind;
  using engine::drawTruss;
  p.structure[0] = {bind<drawTruss>(kTieOnlyHigh), bind<drawTruss>(kTieOnlyHigh), bind<drawTruss>(kTieOnlyLow)};
  p.structure[1] = {bind<drawTruss>(kCrossHigh), bind<drawTruss>(kCrossMedium), bind<drawTruss>(kCrossLow)};
  p.structure[2] = {bind<drawTruss>(kQuadHigh), bind<drawTruss>(kQuadMedium), bind<drawTruss>(kQuadLow)};
}

}  // namespace rs15
