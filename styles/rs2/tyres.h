#pragma once
// rs2's spinning-tyre builders: the engine's trackside walk with the tyre
// pairs hung below the rails, and the segment's tyre count kept in matrices
// (two per pair), each matrix an item of its own, as rs2's frame bodies and
// its rolling station read them.

#include "engine/track/trackside.h"

namespace rs2 {

struct MatrixCountedTyres {
  engine::TracksideRecipe recipe;  // a recipe that leaves tyre pairs
};

void drawTyresCountedByMatrix(const MatrixCountedTyres& block, engine::TrackObject& track,
                              const engine::TrackPoint* points, int count, int grade);
// The same for an ungraded place.
void drawTyresCountedByMatrixRun(const MatrixCountedTyres& block, engine::TrackObject& track,
                                 const engine::TrackPoint* points, int count);

}  // namespace rs2
