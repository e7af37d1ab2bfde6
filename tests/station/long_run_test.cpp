// The host's call sequence over many frames: the sample coaster rebuilt with
// each station kind in turn, drawn frame after frame with dRender,
// dRebuildShadows and dChangeColors in between; nothing may be left behind.

#include <gtest/gtest.h>

#include "engine/abi/exports.h"
#include "host/core/sample_coaster.h"
#include "station_scene.h"

namespace {

using namespace engine;

// Every sub-track the station builders read, from the station's own points.
void giveStationSubTracks(TrackRecord& track, int station) {
  // Copies the station segment into every listed sub-track index and anchors each copy at the
  // station's first point, so each station kind finds its sub-tracks filled.
  const SegmentRecord& own = track.segments[station];
  for (int k : {1, 2, 3, 6, 7, 8, 11, 13, 14, 15}) {
    track.subTracks[k] = own;
    track.subTracks[k].anchorPoint = own.points[0];
  }
}

TEST(LongRun, ThousandFramesLeaveNoListTextureOrMemory) {
  railtest::RailsScene scene;
  stationtest::MarkedModels models(scene, {ModelRole::PairTyre, ModelRole::RollingFrame, ModelRole::LiftMotorStart,
                                           ModelRole::LiftMotorEnd, ModelRole::DriveWheelBase});
  auto grid = std::make_unique<HeightGrid>();
  // Fills every height byte with 126, giving a flat grid.
  std::memset(grid.get(), 126, sizeof(HeightGrid));
  scene.host.heightGrid = grid.get();
  scene.options.walkwayDetail = 2;
  scene.options.tyreDetail = 2;
  scene.options.stairsMode = 2;
  scene.options.liftDetail = 2;
  scene.host.frameTime = 1.0 / 30.0;
  // dUpdate passes the options and frame time to the engine before any track is built.
  dUpdate(&scene.host);

  host::SampleCoaster coaster = host::makeSampleCoaster();
  TrackRecord& record = coaster.ride->track();
  record.trainCount = 1;
  record.carsPerTrain = 3;
  giveStationSubTracks(record, coaster.layout.stationSegment);
  Matrix4 stationMatrix;
  identityMatrix(stationMatrix);
  // The matrix is a local, so the track is deleted before it goes out of scope.
  coaster.ride->ride()->stationMatrix = &stationMatrix;

  ZrTrack track = dNewTrack(coaster.ride->ride());
  ASSERT_NE(track, nullptr);
  const int segments = record.segmentCount;
  for (int frame = 0; frame < 1000; ++frame) {
    // Frames 0, 250, 500 and 750 rebuild the track with station kinds 0 to 3.
    if (frame % 250 == 0) {
      record.station.stationKind = frame / 250;
      dRebuild(track);
    }
    // Frames 50, 150 and so on through 950 also run the full render, the shadow rebuild and the
    // colour change between ordinary frames.
    if (frame % 100 == 50) {
      dRender(track);
      dRebuildShadows(track, 0);
      dChangeColors(track);
    }
    // Distances cycle through 0, 700 and 1400, so different detail levels are drawn in turn.
    for (int s = 1; s < segments; ++s) dRenderTrack(track, s, static_cast<float>(frame % 3) * 700.0f);
    dRenderStation(track, 0.0f);
    dRenderExtra(track);
    for (const CarRecord& car : coaster.trainCars(10.0f)) dRenderWheels(track, &car);
    // The GL error state is checked on every frame, so a failure names its frame.
    ASSERT_EQ(glrec::Recorder::instance().pendingError(), static_cast<GLenum>(GL_NO_ERROR)) << frame;
  }
  dDeleteTrack(track);
  dShutDown();
  // After delete and shutdown, every display list and texture the run created must be gone.
  EXPECT_EQ(glrec::Recorder::instance().listCount(), 0u);
  EXPECT_EQ(glrec::Recorder::instance().textureCount(), 0u);
}

}  // namespace
