#pragma once
// rs15's places: which function and which block stand in each place of its
// style table. Tests build rs15's lists from the same places.

#include "engine/style/engine_style.h"
#include "styles/rs15/lift.h"
#include "styles/rs15/rs15.h"
#include "styles/rs15/station_body.h"
#include "styles/rs15/structure.h"
#include "styles/rs15/supports.h"

namespace rs15 {

constexpr engine::StylePlaces places() {
  using namespace engine;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  p.renderWheels = bind<renderWheels>(kWheels);
  p.changeColors = bind<changeColors>(kWheelAssemblies);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(kDriveWheelsHigh);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(kBrakesAndWheelsHigh);
  p.drawBrakesAndWheelsMedium = bind<drawTrackside>(kBrakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<drawTrackside>(kBrakesAndWheelsLow);
  bindLift(p);
  bindStationBody(p);
  bindStructurePieces(p);
  bindPlateSupports(p);
  return p;
}

}  // namespace rs15
