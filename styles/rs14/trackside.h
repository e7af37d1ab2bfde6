#pragma once
// rs14's drive-tyre places at the highest tyre detail: linear-motor models
// walked like the engine's trackside models, and no spinning tyres at all. The
// segment's tyre matrices are freed and its tyre count set to 0, so the track
// body finds nothing to spin there.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/trackside.h"

namespace rs14 {

void drawDriveWheelsHigh(const engine::TracksideRecipe& recipe, engine::TrackObject& track,
                         const engine::TrackPoint* points, int count);
void drawBrakesAndWheelsHigh(const engine::TracksideRecipe& recipe, engine::TrackObject& track,
                             const engine::TrackPoint* points, int count, int grade);

}  // namespace rs14
