#pragma once
// The sample coaster as the core hands it over: a closed circuit with a
// station (of each kind in turn), a drive-tyre stretch, a chain lift with its
// housing, a drop into a tunnel, a vertical loop out of another, a banked turn,
// a return straight over a valley with spiral stairs down to its floor,
// linear motors, a tyre lift and a brake run; supports under it and one train
// of several cars; and a long regular track for timing rebuilds.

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
  std::vector<int> stairsSegments;  // segments with spiral stairs
  std::vector<int> tunnelSegments;  // segments in a tunnel
};

SampleCoasterLayout sampleCoasterLayout();

// Station kinds as the core numbers them.
enum StationKind { kPlainStation = 0, kSlidingStation = 1, kRollingStation = 2, kTwoPartStation = 3 };
constexpr int kStationKindCount = 4;

// The records of the sample coaster: closed circuit, the station of
// setStationKind (plain to begin with), supports every 60 points under track
// well above the terrain of the sample park (type 3 under the loop's top, the
// types for upright track in turn elsewhere), and the train standing on the
// chain lift with its speed in RideRecord.segmentSpeeds.
struct SampleCoaster {
  std::unique_ptr<RideRecords> ride;
  SampleCoasterLayout layout;
  // Points of the station's sub-tracks, kept in place while the records point at them.
  std::vector<std::vector<engine::TrackPoint>> stationPieces;

  // Fills the station fields, the sub-track records the kind reads, the
  // station matrix and the slide offsets and roll angles as the core does for
  // a station of that kind. The station segment's own points stay the whole
  // station; the sub-tracks split or copy them:
  // - plain: sub-track 1 is the station;
  // - sliding: sub-tracks 1 and 6 are the station and a second station track
  //   beside it, both in the station matrix's frame;
  // - rolling: sub-tracks 13, 3, 1, 2, 14 cut the station into an entry
  //   rolling section, three pieces and an exit rolling section; 8, 6 and 7
  //   are the second path, the first turned half over about the roll axis;
  //   the rolling sections lie in the station matrix's frame;
  // - two-part: sub-track 11 is the station's first part, sub-track 1 the
  //   whole station.
  void setStationKind(int kind);

  // The cars of the train for one frame: the first car on the foot of the lift,
  // a car every kCarSpacing points behind it, at the train's speed and the
  // given camera distance.
  std::vector<engine::CarRecord> trainCars(float cameraDistance) const;
};

constexpr float kSampleCoasterSpacing = 0.1f;  // world units between track points
constexpr float kSampleTrainSpeed = 5.0f;      // units per second, slower than the lift
constexpr int kCarSpacing = 60;                // points between cars: 6 units
constexpr float kSlidingTrackSpacing = 20.0f;  // the second sliding station track, to the station's -x
constexpr float kRollAxisHeight = 2.0f;        // rolling sections turn about an axis this far above the track

SampleCoaster makeSampleCoaster();

// A track of `segmentCount` segments of exactly `pointsPerSegment` points,
// alternating straights and gentle banked curves, with a chain lift, brakes,
// drive tyres and walkways along it, and supports every 20 points.
std::unique_ptr<RideRecords> makeRegularTrack(int segmentCount, int pointsPerSegment);

}  // namespace host
