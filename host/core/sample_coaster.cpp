#include "host/core/sample_coaster.h"

#include <cmath>

namespace host {
namespace {

// A short station and tight half turns keep the pieces with trackside models
// (drive tyres, brakes, linear motors, lift tyres) close enough together for
// one camera to show them all.
constexpr float kTurnRadius = 15.0f;
constexpr float kStationLength = 10.0f;
constexpr float kBrakeRunLength = 20.0f;    // into the station
constexpr float kFittingRunLength = 20.0f;  // linear motors, then lift tyres, on the way back
constexpr int kSupportSpacing = 60;         // points: about one support per segment
constexpr float kSupportMinHeight = 4.0f;

// Segment types and kinds as the core uses them.
SegmentStyle withType(std::uint8_t type, std::uint8_t kind, std::uint8_t walkwaySides = 3,
                      std::uint8_t structureStyle = 0) {
  SegmentStyle style;
  style.type = type;
  style.kind = kind;
  style.walkwaySides = walkwaySides;
  style.structureStyle = structureStyle;
  return style;
}

SegmentStyle stationStyle() { return withType(1, 1); }               // drive tyres in the station
SegmentStyle driveTyreStyle() { return withType(3, 0, 0); }          // tyre-driven, walkways both sides
SegmentStyle brakeStyle() { return withType(5, 0, 0); }              // brake run, walkways both sides
SegmentStyle linearMotorStyle() { return withType(7, 0, 1); }        // linear motors, walkway on +x
SegmentStyle liftTyreStyle() { return withType(6, 1, 2); }           // tyre lift, walkway on -x
SegmentStyle structureStyle(std::uint8_t style) { return withType(0, 0, 3, style); }
// A plain typed segment (kind 3: no trackside models) with walkways on the given sides.
SegmentStyle walkwayStructureStyle(std::uint8_t style, std::uint8_t walkwaySides) {
  return withType(4, 3, walkwaySides, style);
}

int nextSegment(const TrackBuilder& builder) { return static_cast<int>(builder.segments().size()) + 1; }

// Joins segments first..last (numbered from 1) into one segment.
void joinSegments(std::vector<SegmentPlan>& segments, int first, int last) {
  SegmentPlan& joined = segments[first - 1];
  for (int i = first; i < last; ++i) {
    const std::vector<engine::TrackPoint>& points = segments[i].points;
    joined.points.insert(joined.points.end(), points.begin() + 1, points.end());
  }
  segments.erase(segments.begin() + first, segments.begin() + last);
}

// A walkway is laid in panels of about 160 points; the builder's segments hold
// at most 61. A run of segments of one style with walkways (chain lifts
// aside, whose segments carry the train) becomes one segment, so its walkway,
// handrails and stairs show. Returns, for every old segment number, its new one.
std::vector<int> joinWalkwayRuns(std::vector<SegmentPlan>& segments) {
  auto sameStyle = [](const SegmentStyle& a, const SegmentStyle& b) {
    return a.type == b.type && a.kind == b.kind && a.walkwaySides == b.walkwaySides &&
           a.structureStyle == b.structureStyle;
  };
  auto joinable = [](const SegmentStyle& style) {
    return style.type > 2 && style.walkwaySides < 3 && !(style.type == 6 && style.kind != 1);
  };
  std::vector<int> renumbered(segments.size() + 1, 0);
  std::vector<SegmentPlan> joined;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const bool runsOn = i > 0 && joinable(segments[i].style) && sameStyle(segments[i].style, segments[i - 1].style);
    if (runsOn && !joined.empty()) {
      const std::vector<engine::TrackPoint>& points = segments[i].points;
      joined.back().points.insert(joined.back().points.end(), points.begin() + 1, points.end());
    } else {
      joined.push_back(segments[i]);
    }
    renumbered[i + 1] = static_cast<int>(joined.size());
  }
  segments = std::move(joined);
  return renumbered;
}

}  // namespace

SampleCoasterLayout sampleCoasterLayout() {
  SampleCoasterLayout layout;
  TrackBuilder builder({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, kSampleCoasterSpacing);

  builder.straight(kStationLength, stationStyle());
  layout.tyreSegment = nextSegment(builder);
  builder.straight(20.0f, driveTyreStyle());
  layout.firstLiftSegment = nextSegment(builder);
  builder.slope(30.0f, 35.0f, 16.0f, chainLiftStyle(6));
  layout.lastLiftSegment = nextSegment(builder) - 1;
  builder.straight(8.0f)
      .slope(-30.0f, 50.0f, 16.0f)
      .straight(10.0f)
      .verticalLoop(12.0f)
      .straight(10.0f)
      .bankedTurn(180.0f, kTurnRadius, 45.0f, walkwayStructureStyle(1, 2));

  // Heading back along -z: run on far enough that the second half turn and
  // the brake run end where the station begins.
  const float runBack = builder.head().position.z + kBrakeRunLength;
  builder.straight(runBack - 2 * kFittingRunLength, walkwayStructureStyle(2, 0))
      .straight(kFittingRunLength, linearMotorStyle())
      .straight(kFittingRunLength, liftTyreStyle())
      .bankedTurn(180.0f, kTurnRadius, 30.0f)
      .straight(kBrakeRunLength, brakeStyle());

  // The station is one segment of the core's track, however long.
  layout.segments = builder.segments();
  joinSegments(layout.segments, 1, layout.tyreSegment - 1);
  const int joined = layout.tyreSegment - 2;
  layout.stationSegment = 1;
  layout.tyreSegment -= joined;
  layout.firstLiftSegment -= joined;
  layout.lastLiftSegment -= joined;

  const std::vector<int> renumbered = joinWalkwayRuns(layout.segments);
  layout.tyreSegment = renumbered[layout.tyreSegment];
  layout.firstLiftSegment = renumbered[layout.firstLiftSegment];
  layout.lastLiftSegment = renumbered[layout.lastLiftSegment];
  return layout;
}

namespace {

// Every support type (0..5) in turn, with the connector types (0..7) running
// through them, so that the demo shows each plate and connector.
void varySupportTypes(std::vector<SupportPlan>& supports) {
  constexpr int kSupportTypes = 6;
  constexpr int kConnectorTypes = 8;
  for (std::size_t i = 0; i < supports.size(); ++i) {
    supports[i].supportType = static_cast<int>(i % kSupportTypes);
    supports[i].connectorType = static_cast<int>((i / kSupportTypes + i) % kConnectorTypes);
  }
}

}  // namespace

SampleCoaster makeSampleCoaster() {
  SampleCoaster coaster;
  coaster.layout = sampleCoasterLayout();
  const std::vector<SegmentPlan>& segments = coaster.layout.segments;
  std::vector<SupportPlan> supports = supportsAlong(segments, kSupportSpacing, kSupportMinHeight, 0, 0);
  varySupportTypes(supports);
  coaster.ride = std::make_unique<RideRecords>(segments, supports);

  engine::TrackRecord& track = coaster.ride->track();
  track.closedCircuit = 1;
  // A plain station: its track is sub-track 1, the station segment's own points.
  track.stationIndex = coaster.layout.stationSegment - 1;
  track.station.stationKind = 0;
  track.subTracks[1] = track.segments[coaster.layout.stationSegment];

  engine::RideRecord& ride = *coaster.ride->ride();
  for (int s = coaster.layout.firstLiftSegment; s <= coaster.layout.lastLiftSegment; ++s)
    ride.segmentSpeeds[s] = kSampleTrainSpeed;
  ride.segmentSpeeds[coaster.layout.tyreSegment] = 3.0f;

  // Spiral stairs down from the walkways: -x beside the drive tyres, +x on the
  // return straight.
  track.segments[coaster.layout.tyreSegment].stairsSide = 1;
  for (int s = 1; s < track.segmentCount; ++s) {
    if (track.segments[s].structureStyle == 2) track.segments[s].stairsSide = 2;
  }
  return coaster;
}

std::vector<engine::CarRecord> SampleCoaster::trainCars(float cameraDistance) const {
  std::vector<engine::CarRecord> cars;
  const engine::TrackRecord& track = ride->track();
  const int head = track.segments[layout.firstLiftSegment].pointCount / 2;
  for (int c = 0; c < track.carsPerTrain; ++c) {
    engine::CarRecord car{};
    car.segment = layout.firstLiftSegment;
    car.point = head - c * kCarSpacing;  // runs back across segment ends as the core counts them
    car.train = 0;
    car.car = c;
    car.speed = kSampleTrainSpeed;
    car.distance = cameraDistance;
    cars.push_back(car);
  }
  return cars;
}

std::unique_ptr<RideRecords> makeRegularTrack(int segmentCount, int pointsPerSegment) {
  constexpr float kCurveDegrees = 30.0f;
  const float length = static_cast<float>(pointsPerSegment - 1) * kPointSpacing;
  const float curveRadius = length / (kCurveDegrees * static_cast<float>(M_PI) / 180.0f);
  // The fittings repeat along the track so that every kind of piece is built.
  const SegmentStyle cycle[] = {structureStyle(0), chainLiftStyle(6), brakeStyle(), structureStyle(1),
                                driveTyreStyle(),  linearMotorStyle(), structureStyle(2), liftTyreStyle()};
  constexpr int kCycleLength = static_cast<int>(sizeof cycle / sizeof cycle[0]);

  TrackBuilder builder({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  for (int s = 0; s < segmentCount; ++s) {
    const SegmentStyle& style = cycle[s % kCycleLength];
    if (s % 2 == 0)
      builder.straight(length, style);
    else
      builder.bankedTurn(kCurveDegrees, curveRadius, 20.0f, style);
  }
  const std::vector<SegmentPlan>& segments = builder.segments();
  return std::make_unique<RideRecords>(segments, supportsAlong(segments, 20, kSupportMinHeight, 0, 0));
}

}  // namespace host
