#pragma once
// The track structure under (or, turned over, above) the running rails: cross-tie
// models at tie stations about every 40 or 80 points, braces between
// consecutive stations, and for the Tri and Quad trusses spine tubes along the
// segment with diagonal braces zig-zagging between the ties and the spines.
//
// Every structure is one truss recipe walked by drawTruss:
//   1. the spine tubes (segment tubes in the rail colour), if any;
//   2. per tie station the tie model and the rail-plane brace (top row), or
//      the tie model alone;
//   3. per family of phased braces (Tri: +x and -x sides; Quad: +x side, -x
//      side and bottom) one more walk over the stations, each brace taking the
//      row of the current brace phase, the phase flipping at every station.
//      Every family starts from the phase the structure started with; the
//      phase is left as the last family leaves it.
//
// A brace is a five-point polyline in the local axes of two stations: P0..P2
// at the previous station (P0 then lowered 5 in world y), P3 and P4 at this
// one; the tube drawers draw only P2 to P3 (tubes.h).

#include "engine/abi/host_records.h"
#include "engine/math/math.h"
#include "engine/style/style_table.h"

namespace engine {

class TrackObject;

// The five local points of one brace.
struct BraceRow {
  Vector3 points[5];
};

// A family of braces whose row is chosen by the brace phase.
struct PhasedBraces {
  BraceRow byPhase[2];
};

enum class BraceForm : std::uint8_t { Tube, Ribbon };

constexpr int kMaxSpines = 2;
constexpr int kMaxPhasedFamilies = 3;

struct TrussRecipe {
  // Spines: segment tubes in colour entry 0.
  int spineCount;
  Vector3 spineOffsets[kMaxSpines];
  float spineRadius;
  int spineSides;
  int spineDivisor;
  int detailedSpineDivisor;  // used when RenderOptions.supportDetail is not 0; 0: never
  // Tie stations.
  int tieDivisor;            // D: a station about every D points
  int tieEndMargin;          // a station within this many points of the end moves onto the last point
  ModelRole tieModel;        // ModelRole::None: braces only
  // Braces, in colour entry 3.
  BraceForm braceForm;
  int braceSides;
  float braceRadius;
  BraceRow top;              // the rail-plane brace, one per station
  bool railPlaneBraces;      // false: the first walk draws the tie models alone
  int phasedCount;
  PhasedBraces phased[kMaxPhasedFamilies];
};

// Draws the recipe over the segment's (or sub-track's) points into the list
// being compiled. Leaves the colour ramp filled from colour entry 3.
void drawTruss(const TrussRecipe& recipe, TrackObject& track, const TrackPoint* points, int count);

// rs5's structures.
namespace structure {

constexpr float kBraceRadius = 0.175f;
constexpr float kSpineRadius = 0.25f;
constexpr int kTieEndMargin = 20;

// The rail-plane brace: from the previous station's +x end to this one's -x end.
inline constexpr BraceRow kTopBrace{{{-1.601f, 0, -3.01f}, {-1.6f, 0, -3}, {1.6f, 0, 0}, {-1.6f, 0, 0}, {1.6f, 0, 3}}};

// Tri: diagonals between the tie corners (1.275 side, cornerY) and the spine
// (0, spineY); phase 0 runs from the corner at the previous station to the
// spine at this one, phase 1 from the spine up to the corner. The lead-in P0
// is the same for both phases and both sides.
constexpr PhasedBraces triDiagonals(float side, float cornerY, float spineY) {
  const float x = 1.275f * side;
  return {{
      {{{0.001f, spineY, -3.01f}, {0, spineY, -3}, {x, cornerY, 0}, {0, spineY, 0}, {x, cornerY, 3}}},
      {{{0.001f, spineY, -3.01f}, {x, cornerY, -3}, {0, spineY, 0}, {x, cornerY, 0}, {0, spineY, 3}}},
  }};
}

// Quad sides: between the tie level (cornerY) and the spine level (spineY) at
// x 1.51 / 1.511 on the side; the near-equal values are distinct on purpose.
constexpr PhasedBraces quadSide(float side, float cornerY, float spineY) {
  return {{
      {{{1.511f * side, spineY, -3.01f},
        {1.51f * side, spineY, -3},
        {1.511f * side, cornerY, 0},
        {1.51f * side, spineY, 0},
        {1.511f * side, cornerY, 3}}},
      {{{1.511f * side, spineY, -3.01f},
        {1.51f * side, cornerY, -3},
        {1.511f * side, spineY, 0},
        {1.51f * side, cornerY, 0},
        {1.511f * side, spineY, 3}}},
  }};
}

// Quad bottom: across between the spines at spineY.
constexpr PhasedBraces quadBottom(float spineY) {
  return {{
      {{{1.511f, spineY, -3.01f}, {1.51f, spineY, -3}, {-1.511f, spineY, 0}, {1.51f, spineY, 0},
        {-1.511f, spineY, 3}}},
      {{{-1.511f, spineY, -3.01f}, {-1.51f, spineY, -3}, {1.511f, spineY, 0}, {-1.51f, spineY, 0},
        {1.511f, spineY, 3}}},
  }};
}

constexpr TrussRecipe normal(int tieDivisor, ModelRole tie, BraceForm form, int sides) {
  return {0, {}, kSpineRadius, 0, 0, 0, tieDivisor, kTieEndMargin, tie, form, sides, kBraceRadius, kTopBrace,
          true, 0, {}};
}

// Tri with its spine at (0, spineY) and tie corners at cornerY (rs5: below the
// rails; rs6 turns both over).
constexpr TrussRecipe tri(int tieDivisor, ModelRole tie, BraceForm form, int sides, int spineSides,
                          int spineDivisor, int detailedSpineDivisor, float spineY = -3.5f,
                          float cornerY = -0.65f) {
  return {1,
          {Vector3{0, spineY, 0}, Vector3{}},
          kSpineRadius,
          spineSides,
          spineDivisor,
          detailedSpineDivisor,
          tieDivisor,
          kTieEndMargin,
          tie,
          form,
          sides,
          kBraceRadius,
          kTopBrace,
          true,
          2,
          {triDiagonals(1, cornerY, spineY), triDiagonals(-1, cornerY, spineY), {}}};
}

// Quad with spines at (+-spineX, spineY) and tie corners at cornerY.
constexpr TrussRecipe quad(int tieDivisor, ModelRole tie, BraceForm form, int sides, int spineSides,
                           int spineDivisor, int detailedSpineDivisor, float spineX = 2.0f,
                           float spineY = -3.5f, float cornerY = -0.65f) {
  return {2,
          {Vector3{spineX, spineY, 0}, Vector3{-spineX, spineY, 0}},
          kSpineRadius,
          spineSides,
          spineDivisor,
          detailedSpineDivisor,
          tieDivisor,
          kTieEndMargin,
          tie,
          form,
          sides,
          kBraceRadius,
          kTopBrace,
          true,
          3,
          {quadSide(1, cornerY, spineY), quadSide(-1, cornerY, spineY), quadBottom(spineY)}};
}

inline constexpr TrussRecipe kNormalHigh = normal(40, ModelRole::StructureHighNormal, BraceForm::Tube, 4);
inline constexpr TrussRecipe kNormalMedium = normal(40, ModelRole::StructureLowNormal, BraceForm::Ribbon, 4);
inline constexpr TrussRecipe kNormalLow = normal(80, ModelRole::StructureLowNormal, BraceForm::Ribbon, 3);

inline constexpr TrussRecipe kTriHigh = tri(40, ModelRole::StructureHighTri, BraceForm::Tube, 4, 4, 20, 0);
inline constexpr TrussRecipe kTriMedium = tri(40, ModelRole::StructureLowTri, BraceForm::Ribbon, 4, 3, 40, 0);
inline constexpr TrussRecipe kTriLow = tri(80, ModelRole::StructureLowTri, BraceForm::Ribbon, 3, 3, 160, 80);

inline constexpr TrussRecipe kQuadHigh = quad(40, ModelRole::StructureHighQuad, BraceForm::Tube, 4, 4, 20, 0);
inline constexpr TrussRecipe kQuadMedium = quad(40, ModelRole::StructureLowQuad, BraceForm::Ribbon, 4, 3, 40, 0);
inline constexpr TrussRecipe kQuadLow = quad(80, ModelRole::StructureLowQuad, BraceForm::Ribbon, 3, 3, 160, 80);

}  // namespace structure

}  // namespace engine
