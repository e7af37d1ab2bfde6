#pragma once
// rs6's places: which function and which block stand in each place of its
// style table. Tests build rs6's lists from the same places.

#include "engine/style/engine_style.h"
#include "styles/rs6/lift.h"
#include "styles/rs6/rs6.h"
#include "styles/rs6/structure.h"
#include "styles/rs6/supports.h"
#include "styles/rs6/tunnels.h"
#include "styles/rs6/walkways.h"

namespace rs6 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(kRebuild);
  p.drawFittingsHigh = bind<drawFittingsHigh>(kFittings);
  p.drawFittingsMedium = bind<drawFittingsMedium>(kFittings);
  p.drawLinearMotors = bind<drawTrackside>(kLinearMotors);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(kDriveWheelsMedium);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(kDriveWheelsHigh);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(kBrakesAndWheelsHigh);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(kLiftWheelsHigh);
  bindLift(p);
  bindTunnels(p);
  bindWalkways(p);
  bindStructurePieces(p);
  bindPlateSupports(p);
  return p;
}

}  // namespace rs6
