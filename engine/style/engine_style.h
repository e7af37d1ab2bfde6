#pragma once
// The engine's own places: every place of the style table with the engine's
// function and rs5's numbers. A style starts from these and puts its own in:
//
//   constexpr engine::StylePlaces kPlaces = [] {
//     engine::StylePlaces p = engine::enginePlaces();
//     p.rebuild = engine::place<rs6::rebuild>();
//     p.drawDriveWheelsMedium = engine::bind<engine::drawTracksideRun>(kMediumDriveWheels);
//     return p;
//   }();
//
// Places whose pieces are not built yet are empty: they draw nothing.

#include "engine/lifecycle/track_object.h"
#include "engine/style/station_places.h"
#include "engine/style/structure_places.h"
#include "engine/style/style_table.h"
#include "engine/track/fittings.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "engine/track/rails.h"
#include "engine/track/support_dispatch.h"
#include "engine/track/trackside.h"

namespace engine {

constexpr StylePlaces enginePlaces() {
  namespace ts = trackside;
  StylePlaces p{};
  p.createTrack = place<newTrackObject>();
  p.drawSupport = place<drawSupport>();
  p.placeSupport = place<placeSupport>();
  p.rebuild = bind<rebuild>(kRebuildForm);
  p.render = place<render>();
  p.beginSegment = place<beginSegment>();
  p.buildSegmentListHigh = place<buildSegmentListHigh>();
  p.buildSegmentListMedium = place<buildSegmentListMedium>();
  p.buildSegmentListLow = place<buildSegmentListLow>();
  p.buildChainList = place<buildChainList>();
  p.renderTrack = bind<renderTrack>(kTrackBody);
  p.renderExtra = place<renderExtra>();
  p.renderWheels = bind<renderWheels>(kWheelSet);
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);
  p.drawRailsHigh = bind<drawRails>(kHighRails);
  p.drawRailsMedium = bind<drawRails>(kMediumRails);
  p.drawRailsLow = bind<drawRails>(kLowRails);
  p.drawFittingsHigh = bind<drawFittingsHigh>(kFittingsForm);
  p.drawFittingsMedium = bind<drawFittingsMedium>(kFittingsForm);
  p.drawFittingsLow = bind<drawFittingsLow>(kFittingsForm);
  p.drawBrakes = bind<drawTrackside>(ts::kBrakesRun);
  p.drawLinearMotors = bind<drawTrackside>(ts::kLinearMotorsRun);
  p.drawDriveWheelsHigh = bind<drawTracksideRun>(ts::kDriveWheelsHigh);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(ts::kDriveWheelsMedium);
  p.drawDriveWheelsLow = bind<drawTracksideRun>(ts::kDriveWheelsLow);
  p.drawBrakesAndWheelsHigh = bind<drawTrackside>(ts::kBrakesAndWheelsHigh);
  p.drawBrakesAndWheelsMedium = bind<drawTrackside>(ts::kBrakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<drawTrackside>(ts::kBrakesAndWheelsLow);
  p.drawLiftWheelsHigh = bind<drawTracksideRun>(ts::kLiftWheelsHigh);
  p.drawLiftWheelsMedium = bind<drawTracksideRun>(ts::kLiftWheelsMedium);
  p.drawLiftWheelsLow = bind<drawTracksideRun>(ts::kLiftWheelsLow);
  bindStructurePlaces(p);
  bindStationPlaces(p);
  return p;
}

}  // namespace engine
