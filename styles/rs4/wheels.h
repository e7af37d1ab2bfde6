#pragma once
// rs4's car body: the wheel assembly only, no spinning wheels.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"

namespace rs4 {

// Body of dRenderWheels: the car's high wheel-assembly model at detail level
// 0, its low one at level 1, placed at the car's track frame with the second
// angle cleared; nothing at level 2, before changeColors has created the
// car's models, or for a train or car number outside the tables.
void renderWheels(engine::TrackObject& track, const engine::CarRecord& car);

}  // namespace rs4
