#include "host/core/sample_coaster.h"

#include <cmath>

#include "host/core/host_environment.h"

namespace host {
namespace {

// A short brake run and tight half turns keep the pieces with trackside
// models (drive tyres, brakes, linear motors, lift tyres) close enough
// together for one camera to show them all.
constexpr float kTurnRadius = 15.0f;
constexpr float kStationLength = 30.0f;     // 301 points: room for the five pieces of a rolling station
constexpr float kTyreRunLength = 30.0f;     // long enough for spiral stairs in its middle
constexpr float kTunnelLength = 12.0f;      // 121 points: one box step, one octagon step
constexpr float kStairsRunLength = 30.0f;   // 301 points: stairs at point 151
constexpr float kBrakeRunLength = 20.0f;    // into the station
constexpr float kFittingRunLength = 20.0f;  // linear motors, then lift tyres, on the way back
constexpr int kLiftParts = 2;               // the chain lift as two long segments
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
SegmentStyle withStairs(SegmentStyle style, std::uint8_t side) {
  style.stairsSide = side;
  return style;
}
SegmentStyle inTunnel(std::int32_t tunnelId) {
  SegmentStyle style;
  style.tunnelId = tunnelId;
  return style;
}

bool sameStyle(const SegmentStyle& a, const SegmentStyle& b) {
  return a.type == b.type && a.kind == b.kind && a.liftSpeed == b.liftSpeed && a.walkwaySides == b.walkwaySides &&
         a.structureStyle == b.structureStyle && a.stairsSide == b.stairsSide && a.tunnelId == b.tunnelId;
}

bool isChainLift(const SegmentStyle& style) { return style.type == 6 && style.kind == 0; }

// The builder cuts elements into segments of at most 61 points, but a station
// is one segment however long, walkways are laid in panels of about 160
// points, tunnels in steps of 80 to 160, stairs stand on segments of more than
// 240 points and lift motors need more than 80. Every run of segments of one
// style that `joinable` accepts becomes one segment.
template <typename Joinable>
void joinRuns(std::vector<SegmentPlan>& segments, Joinable joinable) {
  std::vector<SegmentPlan> joined;
  for (SegmentPlan& segment : segments) {
    if (!joined.empty() && joinable(segment.style) && sameStyle(segment.style, joined.back().style)) {
      joined.back().points.insert(joined.back().points.end(), segment.points.begin() + 1, segment.points.end());
    } else {
      joined.push_back(std::move(segment));
    }
  }
  segments = std::move(joined);
}

// Cuts every chain lift (joined into one segment) into `parts` segments of
// about equal length that share their end points, as the builder cuts.
void splitChainLifts(std::vector<SegmentPlan>& segments, int parts) {
  std::vector<SegmentPlan> out;
  for (SegmentPlan& segment : segments) {
    if (!isChainLift(segment.style)) {
      out.push_back(std::move(segment));
      continue;
    }
    const int steps = static_cast<int>(segment.points.size()) - 1;
    for (int i = 0; i < parts; ++i) {
      const int from = steps * i / parts;
      const int to = steps * (i + 1) / parts;
      out.push_back(SegmentPlan{segment.style, std::vector<engine::TrackPoint>(segment.points.begin() + from,
                                                                               segment.points.begin() + to + 1)});
    }
  }
  segments = std::move(out);
}

}  // namespace

SampleCoasterLayout sampleCoasterLayout() {
  SampleCoasterLayout layout;
  TrackBuilder builder({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, kSampleCoasterSpacing);

  builder.straight(kStationLength, stationStyle())
      .straight(kTyreRunLength, withStairs(driveTyreStyle(), 1))  // stairs on -x, down the valley's rim
      .slope(30.0f, 35.0f, 16.0f, chainLiftStyle(6))
      .straight(8.0f)
      .slope(-30.0f, 50.0f, 16.0f)
      // Into a box tunnel of the core's, on through the plug-in's own tunnel, out
      // into the loop and through a round tunnel of the core's.
      .straight(kTunnelLength, inTunnel(kBoxTunnelId))
      .straight(kTunnelLength, inTunnel(kBuiltInTunnelId))
      .verticalLoop(12.0f)
      .straight(kTunnelLength, inTunnel(kRoundTunnelId))
      .bankedTurn(180.0f, kTurnRadius, 45.0f, walkwayStructureStyle(1, 2));

  // Heading back along -z over the valley: run on far enough that the second
  // half turn and the brake run end where the station begins.
  const float runBack = builder.head().position.z + kBrakeRunLength;
  builder.straight(runBack - 2 * kFittingRunLength - kStairsRunLength, walkwayStructureStyle(2, 0))
      .straight(kStairsRunLength, withStairs(walkwayStructureStyle(2, 0), 2))  // stairs on +x, to the valley floor
      .straight(kFittingRunLength, linearMotorStyle())
      .straight(kFittingRunLength, liftTyreStyle())
      .bankedTurn(180.0f, kTurnRadius, 30.0f)
      .straight(kBrakeRunLength, brakeStyle());

  layout.segments = builder.segments();
  joinRuns(layout.segments, [](const SegmentStyle& style) {
    const bool walkways = style.type > 2 && style.walkwaySides < 3 && !(style.type == 6 && style.kind != 1);
    return style.type == 1 || walkways || style.tunnelId != 0 || isChainLift(style);
  });
  splitChainLifts(layout.segments, kLiftParts);

  for (int s = 1; s <= static_cast<int>(layout.segments.size()); ++s) {
    const SegmentStyle& style = layout.segments[s - 1].style;
    if (style.type == 1 && layout.stationSegment == 0) layout.stationSegment = s;
    if (style.type == 3 && layout.tyreSegment == 0) layout.tyreSegment = s;
    if (isChainLift(style)) {
      if (layout.firstLiftSegment == 0) layout.firstLiftSegment = s;
      layout.lastLiftSegment = s;
    }
    if (style.stairsSide != 0) layout.stairsSegments.push_back(s);
    if (style.tunnelId != 0) layout.tunnelSegments.push_back(s);
  }
  return layout;
}

namespace {

// Under upright track the types made for it (0, 1, 2, 4 and 5) in turn; under
// the loop's top the inverted-track type 3 that supportsAlong gave. The
// connector types (0..7) run through all supports, so the demo shows every
// plate, stub and connector, each on track it fits.
void varySupportTypes(std::vector<SupportPlan>& supports) {
  constexpr int kUprightTypes[] = {0, 1, 2, 4, 5};
  constexpr std::size_t kUprightTypeCount = sizeof kUprightTypes / sizeof kUprightTypes[0];
  constexpr int kConnectorTypes = 8;
  std::size_t upright = 0;
  for (std::size_t i = 0; i < supports.size(); ++i) {
    if (supports[i].supportType != kInvertedSupportType)
      supports[i].supportType = kUprightTypes[upright++ % kUprightTypeCount];
    supports[i].connectorType = static_cast<int>(i % kConnectorTypes);
  }
}

// The station matrix: the station's frame has its origin at the station's
// first point and is turned half round about the vertical, so that its x and
// z run against the world's.
engine::Matrix4 stationMatrixAt(const engine::Vector3& origin) {
  engine::Matrix4 m;
  engine::identityMatrix(m);
  m[0] = -1.0f;
  m[10] = -1.0f;
  m[12] = origin.x;
  m[13] = origin.y;
  m[14] = origin.z;
  return m;
}

// A world point or frame in the station matrix's frame (the inverse of stationMatrixAt).
engine::Vector3 towardStation(const engine::Vector3& v) { return {-v.x, v.y, -v.z}; }
engine::TrackPoint inStationFrame(engine::TrackPoint point, const engine::Vector3& origin, float lift = 0.0f) {
  point.right = towardStation(point.right);
  point.up = towardStation(point.up);
  point.forward = towardStation(point.forward);
  point.position = towardStation(point.position - origin);
  point.position.y += lift;
  return point;
}

// A frame turned half over about the line kRollAxisHeight above the station's
// track (the world's z direction through the station's first point).
engine::TrackPoint rolledOver(engine::TrackPoint point, const engine::Vector3& origin) {
  point.right = point.right * -1.0f;
  point.up = point.up * -1.0f;
  point.position.x = 2.0f * origin.x - point.position.x;
  point.position.y = 2.0f * (origin.y + kRollAxisHeight) - point.position.y;
  return point;
}

}  // namespace

SampleCoaster makeSampleCoaster() {
  SampleCoaster coaster;
  coaster.layout = sampleCoasterLayout();
  const std::vector<SegmentPlan>& segments = coaster.layout.segments;
  const HostEnvironment park;
  std::vector<SupportPlan> supports =
      supportsAlong(segments, kSupportSpacing, kSupportMinHeight, 0, 0,
                    [&park](float x, float z) { return park.groundHeight(x, z); });
  varySupportTypes(supports);
  coaster.ride = std::make_unique<RideRecords>(segments, supports);

  engine::TrackRecord& track = coaster.ride->track();
  track.closedCircuit = 1;
  track.stationIndex = coaster.layout.stationSegment - 1;
  coaster.setStationKind(kPlainStation);

  engine::RideRecord& ride = *coaster.ride->ride();
  for (int s = coaster.layout.firstLiftSegment; s <= coaster.layout.lastLiftSegment; ++s)
    ride.segmentSpeeds[s] = kSampleTrainSpeed;
  ride.segmentSpeeds[coaster.layout.tyreSegment] = 3.0f;
  ride.segmentSpeeds[coaster.layout.stationSegment] = 2.0f;
  return coaster;
}

void SampleCoaster::setStationKind(int kind) {
  engine::TrackRecord& track = ride->track();
  engine::RideRecord& records = *ride->ride();
  const engine::SegmentRecord& station = track.segments[layout.stationSegment];
  const std::vector<engine::TrackPoint> points(station.points, station.points + station.pointCount);
  const engine::Vector3 origin = points.front().position;

  // Sub-track k: the station segment's record with its own points.
  stationPieces.clear();
  stationPieces.reserve(16);
  for (engine::SegmentRecord& record : track.subTracks) record = engine::SegmentRecord{};
  auto give = [&](int k, std::vector<engine::TrackPoint> piece) {
    stationPieces.push_back(std::move(piece));
    const std::vector<engine::TrackPoint>& kept = stationPieces.back();
    engine::SegmentRecord record = station;
    record.pointCount = static_cast<std::int32_t>(kept.size());
    record.points = const_cast<engine::TrackPoint*>(kept.data());
    record.anchorPoint = kept.front();
    track.subTracks[k] = record;
  };
  auto slice = [&](int from, int count) {
    return std::vector<engine::TrackPoint>(points.begin() + from, points.begin() + from + count);
  };

  track.station.stationKind = kind;
  track.station.stationOrigin = origin;
  track.station.rollPivotFlag = 1;  // the roll axis above the track
  ride->stationMatrix() = stationMatrixAt(origin);
  records.slideOffsets[0] = records.slideOffsets[1] = 0.0f;
  records.rollAngles[0] = records.rollAngles[1] = 0.0f;

  const int count = static_cast<int>(points.size());
  switch (kind) {
    case kSlidingStation: {
      std::vector<engine::TrackPoint> first, second;
      for (const engine::TrackPoint& point : points) {
        first.push_back(inStationFrame(point, origin));
        second.push_back(first.back());
        second.back().position.x += kSlidingTrackSpacing;  // the station frame's +x is the world's -x
      }
      give(1, first);
      give(6, second);
      break;
    }
    case kRollingStation: {
      // Entry rolling section, three pieces and the exit rolling section, one after the other.
      const int section = count / 6;
      const int middle = count - 4 * section;
      const int starts[] = {0, section, 2 * section, 2 * section + middle, 3 * section + middle};
      const int lengths[] = {section, section, middle, section, section};
      std::vector<engine::TrackPoint> entry, exit;
      for (const engine::TrackPoint& point : slice(starts[0], lengths[0]))
        entry.push_back(inStationFrame(point, origin, -kRollAxisHeight));
      for (const engine::TrackPoint& point : slice(starts[4], lengths[4]))
        exit.push_back(inStationFrame(point, origin, -kRollAxisHeight));
      give(13, entry);
      give(14, exit);
      const int pieces[] = {3, 1, 2};
      const int secondPath[] = {8, 6, 7};
      for (int i = 0; i < 3; ++i) {
        std::vector<engine::TrackPoint> piece = slice(starts[i + 1], lengths[i + 1]);
        std::vector<engine::TrackPoint> rolled;
        for (const engine::TrackPoint& point : piece) rolled.push_back(rolledOver(point, origin));
        give(pieces[i], piece);
        give(secondPath[i], rolled);
      }
      // The exit section lines up with the first path, the entry section is
      // half way over to the second.
      records.rollAngles[0] = 0.0f;
      records.rollAngles[1] = 90.0f;
      break;
    }
    case kTwoPartStation:
      give(11, slice(0, count * 2 / 5));
      give(1, points);
      break;
    default:
      give(1, points);
      break;
  }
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
