#pragma once
// The sample coaster as the core hands it over: a closed circuit with a plain
// station, a drive-tyre stretch, a chain lift, a drop, a vertical loop, a banked
// turn, a brake run and the way back, supports under it and one train of
// several cars; and a long regular track for timing rebuilds.

#include <memory>
#include <vector>

#include "engine/abi/host_records.h"
#include "host/core/ride_records.h"
#include "host/core/track_builder.h"

namespace host {

// Where the sample coaster's pieces lie (segment indices of its ride).
struct SampleCoasterLayout {
  std::vector<SegmentPlan> segments;  // segment 1 first
  int stationSegment = 0;
  int firstLiftSegment = 0;
  int lastLiftSegment = 0;
  int tyreSegment = 0;
};

SampleCoasterLayout sampleCoasterLayout();

// The records of the sample coaster: closed circuit, station kind 0 with its
// points in sub-track 1, supports every 20 points under track well above the
// ground, and the train standing on the chain lift with its speed in
// RideRecord.segmentSpeeds.
struct SampleCoaster {
  std::unique_ptr<RideRecords> ride;
  SampleCoasterLayout layout;

  // The cars of the train for one frame: the first car on the foot of the lift,
  // a car every kCarSpacing points behind it, at the train's speed and the
  // given camera distance.
  std::vector<engine::CarRecord> trainCars(float cameraDistance) const;
};

constexpr float kSampleCoasterSpacing = 0.1f;  // world units between track points
constexpr float kSampleTrainSpeed = 5.0f;      // units per second, slower than the lift
constexpr int kCarSpacing = 60;                // points between cars: 6 units

SampleCoaster makeSampleCoaster();

// A track of `segmentCount` segments of exactly `pointsPerSegment` points,
// alternating straights and gentle banked curves, with a chain lift, brakes,
// drive tyres and walkways along it, and supports every 20 points.
std::unique_ptr<RideRecords> makeRegularTrack(int segmentCount, int pointsPerSegment);

}  // namespace host
