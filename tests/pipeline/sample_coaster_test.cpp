#include "host/core/sample_coaster.h"

#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/track/track_frames.h"

namespace host {
namespace {

float distance(const engine::Vector3& a, const engine::Vector3& b) { return engine::vectorLength(a - b); }

TEST(SampleCoaster, IsAClosedCircuitWithItsPieces) {
  const SampleCoaster coaster = makeSampleCoaster();
  const engine::TrackRecord& track = coaster.ride->track();
  const int last = track.segmentCount - 1;
  ASSERT_GT(last, 10);
  ASSERT_LT(track.segmentCount, engine::kMaxSegments);
  EXPECT_EQ(track.closedCircuit, 1);

  const engine::SegmentRecord& first = track.segments[1];
  const engine::SegmentRecord& end = track.segments[last];
  const engine::TrackPoint& start = first.points[0];
  const engine::TrackPoint& finish = end.points[end.pointCount - 1];
  EXPECT_LT(distance(start.position, finish.position), 0.05f) << "the circuit closes";
  EXPECT_GT(engine::dotProduct(start.forward, finish.forward), 0.999f) << "heading the same way";

  for (int s = 1; s < last; ++s) {
    const engine::SegmentRecord& a = track.segments[s];
    const engine::SegmentRecord& b = track.segments[s + 1];
    EXPECT_LT(distance(a.points[a.pointCount - 1].position, b.points[0].position), 1e-4f)
        << "segments " << s << " and " << s + 1 << " share their end point";
    EXPECT_GE(a.pointCount, 20);
    // The station and the runs with walkways are joined into long segments.
    if (s != coaster.layout.stationSegment && a.walkwaySides == 3) {
      EXPECT_LE(a.pointCount, 61);
    }
  }

  EXPECT_EQ(track.stationIndex + 1, coaster.layout.stationSegment);
  EXPECT_EQ(track.station.stationKind, 0);
  EXPECT_EQ(track.subTracks[1].points, track.segments[coaster.layout.stationSegment].points);
  EXPECT_EQ(track.subTracks[1].pointCount, track.segments[coaster.layout.stationSegment].pointCount);

  for (int s = coaster.layout.firstLiftSegment; s <= coaster.layout.lastLiftSegment; ++s) {
    EXPECT_EQ(track.segments[s].type, 6);
    EXPECT_EQ(track.segments[s].kind, 0);
    EXPECT_GT(track.segments[s].liftSpeed, 0);
    EXPECT_EQ(coaster.ride->ride()->segmentSpeeds[s], kSampleTrainSpeed);
  }
  bool brakes = false, tyres = false, loop = false;
  for (int s = 1; s <= last; ++s) {
    brakes |= track.segments[s].type == 5;
    tyres |= track.segments[s].type == 3;
    for (int p = 0; p < track.segments[s].pointCount; ++p) loop |= track.segments[s].points[p].up.y < -0.99f;
  }
  EXPECT_TRUE(brakes);
  EXPECT_TRUE(tyres);
  EXPECT_TRUE(loop) << "upside down at the top of the loop";
  EXPECT_GT(coaster.ride->ride()->supportCount, 0);
}

TEST(SampleCoaster, TrainCarsStandAtTheLiftOneBehindTheOther) {
  const SampleCoaster coaster = makeSampleCoaster();
  const auto cars = coaster.trainCars(100.0f);
  ASSERT_EQ(static_cast<int>(cars.size()), coaster.ride->track().carsPerTrain);
  EXPECT_EQ(coaster.ride->track().segments[cars[0].segment].type, 6) << "the first car is on the lift";
  engine::TrackPoint previous{};
  for (const engine::CarRecord& car : cars) {
    engine::TrackPoint frame{};
    engine::lookUpTrackFrame(*coaster.ride->ride(), 0, car.segment, car.point, frame);
    if (car.car > 0) {
      EXPECT_NEAR(distance(frame.position, previous.position), kCarSpacing * kSampleCoasterSpacing, 0.1f);
    }
    previous = frame;
  }
}

TEST(RegularTrack, HasExactlyTheAskedSegments) {
  const auto ride = makeRegularTrack(400, 60);
  const engine::TrackRecord& track = ride->track();
  ASSERT_EQ(track.segmentCount, 401);
  for (int s = 1; s <= 400; ++s) ASSERT_EQ(track.segments[s].pointCount, 60) << "segment " << s;
}

}  // namespace
}  // namespace host
