// Linear motors in place of the high drive tyres.

#include "styles/rs14/trackside.h"

namespace rs14 {
namespace {

void dropTyres(engine::TrackObject& track) {
  const int segment = track.currentSegment;
  // Returns without touching anything when the current segment is outside 0 to kMaxSegments-1 (for
  // example -1), since the segment indexes tyrePairCounts.
  if (segment < 0 || segment >= engine::kMaxSegments) return;
  track.freeTyreMatrices(segment);
  track.tyrePairCounts[segment] = 0;
}

}  // namespace

void drawDriveWheelsHigh(const engine::TracksideRecipe& recipe, engine::TrackObject& track,
                         const engine::TrackPoint* points, int count) {
  engine::drawTracksideRun(recipe, track, points, count);
  // Runs after the engine's run so that any tyres it recorded for this segment are freed and
  // counted as 0.
  dropTyres(track);
}

void drawBrakesAndWheelsHigh(const engine::TracksideRecipe& recipe, engine::TrackObject& track,
                             const engine::TrackPoint* points, int count, int grade) {
  engine::drawTrackside(recipe, track, points, count, grade);
  // The same tyre drop follows the combined brake-and-tyre run.
  dropTyres(track);
}

}  // namespace rs14
