// rs2's spinning-tyre builders.

#include "styles/rs2/tyres.h"

namespace rs2 {

void drawTyresCountedByMatrix(const MatrixCountedTyres& block, engine::TrackObject& track,
                              const engine::TrackPoint* points, int count, int grade) {
  engine::drawTrackside(block.recipe, track, points, count, grade);
  // The walk stores its pairs as items of two matrices; rs2 counts matrices.
  const int s = track.currentSegment;
  if (s < 0 || s >= engine::kMaxSegments || track.tyreMatrices[s] == nullptr) return;
  if (track.tyreItemSizes[s] != 2) return;
  track.tyrePairCounts[s] *= 2;
  track.tyreItemSizes[s] = 1;
}

void drawTyresCountedByMatrixRun(const MatrixCountedTyres& block, engine::TrackObject& track,
                                 const engine::TrackPoint* points, int count) {
  drawTyresCountedByMatrix(block, track, points, count, 0);
}

}  // namespace rs2
