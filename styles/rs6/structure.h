#pragma once
// rs6's structures: the engine's trusses turned over. The Normal structure is
// the engine's own (with rs6's tie files behind the same roles); Tri and Quad
// stand above the rails: spines 3.5 above the track, braces between the tie
// level 0.65 above it and the spine level. The rail-plane brace stays in the
// rails' plane, and every brace's lead-in still comes from 5 below.

#include "engine/style/style_table.h"
#include "engine/track/structure.h"

namespace rs6 {

using engine::BraceForm;
using engine::ModelRole;
using engine::TrussRecipe;

constexpr float kSpineAboveY = 3.5f;
constexpr float kTieCornerAboveY = 0.65f;
constexpr float kQuadSpineX = 2.0f;

constexpr TrussRecipe triAbove(int tieDivisor, ModelRole tie, BraceForm form, int sides, int spineSides,
                               int spineDivisor, int detailedSpineDivisor) {
  return engine::structure::tri(tieDivisor, tie, form, sides, spineSides, spineDivisor, detailedSpineDivisor,
                                kSpineAboveY, kTieCornerAboveY);
}

constexpr TrussRecipe quadAbove(int tieDivisor, ModelRole tie, BraceForm form, int sides, int spineSides,
                                int spineDivisor, int detailedSpineDivisor) {
  return engine::structure::quad(tieDivisor, tie, form, sides, spineSides, spineDivisor, detailedSpineDivisor,
                                 kQuadSpineX, kSpineAboveY, kTieCornerAboveY);
}

// Tie models rs6ct2 / rs6ct2a and rs6ct3 / rs6ct3a, under the engine's roles.
inline constexpr TrussRecipe kTriHigh = triAbove(40, ModelRole::StructureHighTri, BraceForm::Tube, 4, 4, 20, 0);
inline constexpr TrussRecipe kTriMedium = triAbove(40, ModelRole::StructureLowTri, BraceForm::Ribbon, 4, 3, 40, 0);
inline constexpr TrussRecipe kTriLow = triAbove(80, ModelRole::StructureLowTri, BraceForm::Ribbon, 3, 3, 160, 80);

inline constexpr TrussRecipe kQuadHigh = quadAbove(40, ModelRole::StructureHighQuad, BraceForm::Tube, 4, 4, 20, 0);
inline constexpr TrussRecipe kQuadMedium =
    quadAbove(40, ModelRole::StructureLowQuad, BraceForm::Ribbon, 4, 3, 40, 0);
inline constexpr TrussRecipe kQuadLow = quadAbove(80, ModelRole::StructureLowQuad, BraceForm::Ribbon, 3, 3, 160, 80);

// Structure styles 1 (Tri) and 2 (Quad); style 0 keeps the engine's pieces.
constexpr void bindStructurePieces(engine::StylePlaces& p) {
  using engine::bind;
  using engine::drawTruss;
  p.structure[1] = {bind<drawTruss>(kTriHigh), bind<drawTruss>(kTriMedium), bind<drawTruss>(kTriLow)};
  p.structure[2] = {bind<drawTruss>(kQuadHigh), bind<drawTruss>(kQuadMedium), bind<drawTruss>(kQuadLow)};
}

}  // namespace rs6
