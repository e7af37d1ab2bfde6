// Track structure: ties, braces and spines by truss recipe.

#include "engine/track/structure.h"

#include <GL/gl.h>

#include "engine/lifecycle/plugin.h"
#include "engine/lifecycle/track_object.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/color_ramp.h"
#include "engine/track/tubes.h"

namespace engine {
namespace {

constexpr int kSpineColor = 0;
constexpr int kBraceColor = 3;
// P0 of every brace lies this far straight below its placed point.
constexpr float kLeadInDrop = 5.0f;

// A tie station: the point it sits on after snapping, and the colour-ramp shade for its position.
struct TieStation {
  int index;
  int shade;
};

// Walks the tie stations: f = step, 2 step, ... while f < count + margin, an
// index past count - margin moved onto the last point.
template <typename Visit>
void forEachStation(const TrussRecipe& recipe, int count, Visit&& visit) {
  // No samples means no stations at all. Otherwise stations run on past count up to the end margin
  // and are snapped onto the last point.
  const int samples = sampleCount(count, recipe.tieDivisor);
  if (samples == 0) {
    return;
  }
  const float step = sampleStep(count, recipe.tieDivisor);
  const float limit = static_cast<float>(count + recipe.tieEndMargin);
  for (float f = step; f < limit; f += step) {
    const int index = snapToLastPoint(sampleIndex(f), count, recipe.tieEndMargin);
    visit(TieStation{index, shadeIndex(f, index, count)});
  }
}

// P0..P2 are placed in the previous station's frame, P3 and P4 in the current one's. P0 drops in
// world y after placing, so the drop is not turned with the frame.
void drawBrace(const TrussRecipe& recipe, const TrackObject& track, const BraceRow& row, const TrackPoint& previous,
               const TrackPoint& current) {
  Vector3 points[5];
  for (int k = 0; k < 5; ++k) points[k] = placedPoint(k < 3 ? previous : current, row.points[k]);
  points[0].y -= kLeadInDrop;
  const bool shadow = track.shadowFlag != 0;
  if (recipe.braceForm == BraceForm::Tube) {
    drawPolylineTube(shadow, 5, recipe.braceSides, points, recipe.braceRadius, 0.0f);
  } else {
    drawPolylineRibbon(shadow, 5, recipe.braceSides, points, recipe.braceRadius, 0.0f);
  }
}

void setShade(const TrackObject& track, int shade) {
  const Vector3& c = track.colorRamp.shades[shade];
  glColor3f(c.x, c.y, c.z);
}

// The detailed divisor is used only when options exist, supportDetail is set and the recipe gives
// one: kTriLow uses 80 with detail, else 160; kTriHigh has 0 and always uses 20.
int spineDivisor(const TrussRecipe& recipe) {
  const RenderOptions* options = renderOptions();
  const bool detailed = options != nullptr && options->supportDetail != 0;
  return detailed && recipe.detailedSpineDivisor != 0 ? recipe.detailedSpineDivisor : recipe.spineDivisor;
}

}  // namespace

// Without a segment record or points it returns before any ramp is set.
void drawTruss(const TrussRecipe& recipe, TrackObject& track, const TrackPoint* points, int count) {
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || points == nullptr || count <= 0) {
    return;
  }
  if (recipe.spineCount > 0) {
    setColorRamp(track, segment->colors[kSpineColor]);
    const int divisor = spineDivisor(recipe);
    for (int i = 0; i < recipe.spineCount && i < kMaxSpines; ++i) {
      drawSegmentTube(track.colorRamp, recipe.spineOffsets[i], recipe.spineRadius, points, count,
                      recipe.spineSides, divisor);
    }
  }
  // Set before the tie walk, so ties and braces share entry 3's shades, and the ramp stays so
  // afterwards.
  setColorRamp(track, segment->colors[kBraceColor]);

  // Ties and rail-plane braces.
  const Model& tie = styleModel(recipe.tieModel);
  // The first station's brace starts at point 0.
  const TrackPoint* previous = &points[0];
  forEachStation(recipe, count, [&](const TieStation& station) {
    const TrackPoint& current = points[station.index];
    if (recipe.tieModel != ModelRole::None) {
      const Vector3& c = track.colorRamp.shades[station.shade];
      const float colour[3] = {c.x, c.y, c.z};
      tie.drawModelInColor(current, colour);
    }
    if (recipe.railPlaneBraces) {
      setShade(track, station.shade);
      drawBrace(recipe, track, recipe.top, *previous, current);
    }
    previous = &current;
  });

  // Phased families, each from the structure's start phase.
  const int startPhase = track.bracePhase;
  for (int family = 0; family < recipe.phasedCount && family < kMaxPhasedFamilies; ++family) {
    // Every family restarts from the same phase, so for example Tri's +x and -x diagonals zig-zag
    // in step.
    track.bracePhase = startPhase;
    const PhasedBraces& braces = recipe.phased[family];
    previous = &points[0];
    forEachStation(recipe, count, [&](const TieStation& station) {
      const TrackPoint& current = points[station.index];
      // Any nonzero phase selects row 1; the phase flips after the row is chosen.
      const BraceRow& row = braces.byPhase[track.bracePhase != 0 ? 1 : 0];
      track.bracePhase = track.bracePhase != 0 ? 0 : 1;
      setShade(track, station.shade);
      drawBrace(recipe, track, row, *previous, current);
      previous = &current;
    });
  }
}

}  // namespace engine
