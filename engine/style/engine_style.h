#pragma once
// The engine's own choices for every place of the style table: the values and
// functions a style starts from before it puts its own in. A style writes
//
//   constexpr engine::StyleFunctions kFunctions = [] {
//     engine::StyleFunctions f = engine::engineFunctions();
//     f.rebuild = rs6::rebuild;
//     return f;
//   }();
//
// Places whose pieces are not built yet hold null: they draw nothing.

#include "engine/track/fittings.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "engine/track/rails.h"
#include "engine/style/style_table.h"
#include "engine/track/support_dispatch.h"
#include "engine/lifecycle/track_object.h"
#include "engine/track/trackside.h"

namespace engine {

constexpr StyleValues engineValues() {
  StyleValues v{};
  v.railOffset = 2.0f;
  v.railRadius = 0.25f;
  v.walkway = WalkwayProfile{4.0f, 7.0f, 1.5f, 0.5f, 0.75f, 5.75f, 7.125f, 1.0f};
  v.tunnel = TunnelValues{9.0f, 2.0f, 7.0f, -4.0f, 12.0f};
  v.stairs = StairValues{-6.875f, 7.125f, 0.375f, 0.75f};
  v.chainStripHeight = 0.45f;
  v.liftTrough[0] = 0.25f;
  v.liftTrough[1] = 0.0f;
  v.liftTrough[2] = 0.5f;
  v.liftTrough[3] = -0.5f;
  v.railShadowOffset = 1.5f;
  v.spineShadowRadius = 0.6f;
  v.spineShadowDrop = 0.5f;
  v.roadWheel = WheelOffset{2.0f, 0.66f, 0.5f};
  v.upstopWheel = WheelOffset{2.0f, -0.48f, 0.4f};
  v.guideWheel = WheelOffset{2.626f, 0.0f, 0.4f};
  v.tyrePairOffsets[0] = Vector3{-0.5f, 0.425f, 1.55f};
  v.tyrePairOffsets[1] = Vector3{0.5f, 0.425f, 1.55f};
  v.wheelAssemblyHigh = ZR_MODEL_PATH("rs1wheelassembly1");
  v.wheelAssemblyLow = ZR_MODEL_PATH("rs1wam");
  return v;
}

constexpr StyleFunctions engineFunctions() {
  StyleFunctions f{};
  f.createTrack = newTrackObject;
  f.drawSupport = drawSupport;
  f.placeSupport = placeSupport;
  f.rebuild = rebuild;
  f.render = render;
  f.beginSegment = beginSegment;
  f.buildSegmentListHigh = buildSegmentListHigh;
  f.buildSegmentListMedium = buildSegmentListMedium;
  f.buildSegmentListLow = buildSegmentListLow;
  f.buildChainList = buildChainList;
  f.renderTrack = renderTrack;
  f.renderExtra = renderExtra;
  f.renderWheels = renderWheels;
  f.changeColors = changeColors;
  f.drawRailsHigh = drawRailsHigh;
  f.drawRailsMedium = drawRailsMedium;
  f.drawRailsLow = drawRailsLow;
  f.drawFittingsHigh = drawFittingsHigh;
  f.drawFittingsMedium = drawFittingsMedium;
  f.drawFittingsLow = drawFittingsLow;
  f.drawBrakes = drawBrakes;
  f.drawLinearMotors = drawLinearMotors;
  f.drawDriveWheelsHigh = drawDriveWheelsHigh;
  f.drawDriveWheelsMedium = drawDriveWheelsMedium;
  f.drawDriveWheelsLow = drawDriveWheelsLow;
  f.drawBrakesAndWheelsHigh = drawBrakesAndWheelsHigh;
  f.drawBrakesAndWheelsMedium = drawBrakesAndWheelsMedium;
  f.drawBrakesAndWheelsLow = drawBrakesAndWheelsLow;
  f.drawLiftWheelsHigh = drawLiftWheelsHigh;
  f.drawLiftWheelsMedium = drawLiftWheelsMedium;
  f.drawLiftWheelsLow = drawLiftWheelsLow;
  return f;
}

}  // namespace engine
