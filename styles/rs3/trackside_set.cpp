// The trackside set's high tyre pieces.

#include "styles/rs3/trackside_set.h"

namespace rs3 {

void drawGradedTyreRun(const TracksideRecipe& recipe, TrackObject& track, const engine::TrackPoint* points,
                       int count, int grade) {
  engine::drawTrackside(recipe, track, points, count, grade);
  const int segment = track.currentSegment;
  // No array, no count: nothing may trust a count beside a null array.
  if (segment >= 0 && segment < engine::kMaxSegments && track.tyreMatrices[segment] == nullptr) {
    track.tyrePairCounts[segment] = 0;
  }
}

void drawTyreRun(const TracksideRecipe& recipe, TrackObject& track, const engine::TrackPoint* points, int count) {
  drawGradedTyreRun(recipe, track, points, count, 0);
}

}  // namespace rs3
