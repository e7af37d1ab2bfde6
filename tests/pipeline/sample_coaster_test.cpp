#include "host/core/sample_coaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/math/math.h"
#include "engine/track/track_frames.h"
#include "host/core/host_environment.h"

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
    // The station, the lift, tunnels and the runs with walkways are joined into long segments.
    if (s != coaster.layout.stationSegment && a.walkwaySides == 3 && a.tunnelId == 0) {
      EXPECT_LE(a.pointCount, 61);
    }
  }

  EXPECT_EQ(track.stationIndex + 1, coaster.layout.stationSegment);
  EXPECT_EQ(track.station.stationKind, 0);
  const engine::SegmentRecord& station = track.segments[coaster.layout.stationSegment];
  EXPECT_EQ(track.subTracks[1].pointCount, station.pointCount);
  EXPECT_EQ(distance(track.subTracks[1].points[0].position, station.points[0].position), 0.0f);

  // A chain lift of two segments, each long enough for its motor and the
  // housing's measurement at point 80.
  EXPECT_EQ(coaster.layout.lastLiftSegment, coaster.layout.firstLiftSegment + 1);
  for (int s = coaster.layout.firstLiftSegment; s <= coaster.layout.lastLiftSegment; ++s) {
    EXPECT_EQ(track.segments[s].type, 6);
    EXPECT_EQ(track.segments[s].kind, 0);
    EXPECT_GT(track.segments[s].liftSpeed, 0);
    EXPECT_GT(track.segments[s].pointCount, 80);
    EXPECT_EQ(coaster.ride->ride()->segmentSpeeds[s], kSampleTrainSpeed);
  }
  EXPECT_NE(track.segments[coaster.layout.firstLiftSegment - 1].type, 6) << "the run starts at the first";
  EXPECT_NE(track.segments[coaster.layout.lastLiftSegment + 1].type, 6) << "and ends at the last";

  // Stairs stand on segments of more than 240 points of a type that has them,
  // on both sides; the valley lies under the +x flight.
  HostEnvironment park;
  ASSERT_EQ(coaster.layout.stairsSegments.size(), 2u);
  int sides = 0;
  for (int s : coaster.layout.stairsSegments) {
    const engine::SegmentRecord& segment = track.segments[s];
    EXPECT_GT(segment.pointCount, 240);
    EXPECT_TRUE(segment.type == 3 || segment.type == 4 || segment.type == 7);
    sides |= 1 << segment.stairsSide;
    const engine::TrackPoint& middle = segment.points[segment.pointCount / 2];
    if (segment.stairsSide == 2) {
      EXPECT_LT(park.groundHeight(middle.position.x, middle.position.z), -8.0f);
    }
  }
  EXPECT_EQ(sides, 0b110);

  // Tunnels: a box and a round style of the core's and the plug-in's own,
  // each segment long enough for a step of its tunnel.
  std::vector<int> tunnelIds;
  for (int s : coaster.layout.tunnelSegments) {
    tunnelIds.push_back(track.segments[s].tunnelId);
    EXPECT_GT(track.segments[s].pointCount, 80);
  }
  EXPECT_EQ(tunnelIds, (std::vector<int>{kBoxTunnelId, kBuiltInTunnelId, kRoundTunnelId}));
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

// Column, bracket and connector stubs of types 0 and 3 are for upright and
// inverted track: the sample coaster gives type 3 to the supports under its
// loop's top and the other types to those under upright track, and still shows
// every support type and every connector type.
TEST(SampleCoaster, SupportTypesFitTheTrackTheyStandUnder) {
  const SampleCoaster coaster = makeSampleCoaster();
  const engine::TrackRecord& track = coaster.ride->track();
  std::set<int> types, connectors;
  int inverted = 0;
  for (const engine::SupportRecord& support : coaster.ride->supports()) {
    const engine::TrackPoint& point = track.segments[support.segment].points[support.point];
    types.insert(support.supportType);
    connectors.insert(support.connectorType);
    if (point.up.y < -0.5f) {
      EXPECT_EQ(support.supportType, 3) << "segment " << support.segment << ", point " << support.point;
      ++inverted;
    } else {
      EXPECT_GT(point.up.y, 0.5f) << "no support on steep track";
      EXPECT_NE(support.supportType, 3) << "segment " << support.segment << ", point " << support.point;
    }
  }
  EXPECT_GT(inverted, 0);
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(connectors, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Each station kind gives the sub-tracks its builders read, their points
// adding up to the station segment's count where the walk over the station
// runs through them, and a station matrix that takes the pieces in its frame
// back onto the station.
TEST(SampleCoaster, StationKindsFillTheirSubTracks) {
  SampleCoaster coaster = makeSampleCoaster();
  const engine::TrackRecord& track = coaster.ride->track();
  const engine::RideRecord& ride = *coaster.ride->ride();
  const engine::SegmentRecord& station = track.segments[coaster.layout.stationSegment];
  const int n = station.pointCount;
  auto world = [&](const engine::Vector3& local) {
    engine::Vector3 out;
    engine::transformPoint(out, local, *ride.stationMatrix);
    return out;
  };

  coaster.setStationKind(kSlidingStation);
  EXPECT_EQ(track.station.stationKind, kSlidingStation);
  ASSERT_EQ(track.subTracks[1].pointCount, n);
  ASSERT_EQ(track.subTracks[6].pointCount, n);
  EXPECT_LT(distance(world(track.subTracks[1].points[7].position), station.points[7].position), 1e-4f);
  engine::Vector3 beside = world(track.subTracks[6].points[7].position);
  EXPECT_NEAR(distance(beside, station.points[7].position), kSlidingTrackSpacing, 1e-3f);
  EXPECT_LT(distance(engine::Vector3{ride.stationMatrix->m[12], ride.stationMatrix->m[13], ride.stationMatrix->m[14]},
                     track.station.stationOrigin),
            1e-6f);

  coaster.setStationKind(kRollingStation);
  const int path[] = {13, 3, 1, 2, 14};
  int total = 0;
  for (int k : path) {
    EXPECT_GT(track.subTracks[k].pointCount, 40) << "sub-track " << k;
    total += track.subTracks[k].pointCount;
  }
  EXPECT_EQ(total, n);
  for (int k : {6, 7, 8}) EXPECT_GT(track.subTracks[k].pointCount, 0) << "second path, sub-track " << k;
  EXPECT_EQ(track.subTracks[8].pointCount, track.subTracks[3].pointCount);
  // The first point of the exit section, raised to the roll axis, is the station's point there.
  const int exitStart = n - track.subTracks[14].pointCount;
  engine::Vector3 exit = track.subTracks[14].points[0].position;
  exit.y += kRollAxisHeight;
  EXPECT_LT(distance(world(exit), station.points[exitStart].position), 1e-4f);
  EXPECT_LT(distance(track.subTracks[14].anchorPoint.position, track.subTracks[14].points[0].position), 1e-6f);
  // The second path lies upside down above the first.
  EXPECT_LT(track.subTracks[6].points[0].up.y, -0.99f);
  EXPECT_NEAR(track.subTracks[6].points[0].position.y - track.subTracks[1].points[0].position.y,
              2 * kRollAxisHeight, 1e-4f);

  coaster.setStationKind(kTwoPartStation);
  EXPECT_GT(track.subTracks[11].pointCount, 0);
  EXPECT_LT(track.subTracks[11].pointCount, n);
  EXPECT_EQ(track.subTracks[1].pointCount, n) << "the second part is read with the station's own point index";
  EXPECT_EQ(track.subTracks[2].pointCount, 0) << "sub-tracks of other kinds are cleared";

  coaster.setStationKind(kPlainStation);
  EXPECT_EQ(track.station.stationKind, kPlainStation);
  EXPECT_EQ(track.subTracks[1].pointCount, n);
  EXPECT_EQ(track.subTracks[11].pointCount, 0);
}

// The terrain the host hands over: level at 0 away from the valley, the
// valley's floor at the lowest ground height, and heights read along the same
// diagonal cut of a cell as the plug-in reads them.
TEST(HostEnvironment, TerrainHasAValleyAndAMinimumHeight) {
  HostEnvironment environment;
  const engine::HostContext& context = *environment.context();
  ASSERT_NE(context.heightGrid, nullptr);
  ASSERT_NE(context.terrainInfo, nullptr);
  EXPECT_EQ(context.terrainInfo->minGroundHeight, -static_cast<float>(kValleyDepth));
  EXPECT_EQ(environment.groundHeight(-300.0f, 500.0f), 0.0f);
  EXPECT_EQ(environment.groundHeight(1.0e6f, 0.0f), 0.0f) << "off the grid";
  float lowest = 0.0f;
  for (float x = 0; x <= 60; x += 2)
    for (float z = 20; z <= 80; z += 2) lowest = std::min(lowest, environment.groundHeight(x, z));
  EXPECT_LE(lowest, -kValleyDepth * 0.6f);
  EXPECT_GE(lowest, -static_cast<float>(kValleyDepth));
  // Within a cell the ground is flat on each side of the diagonal.
  const float a = environment.groundHeight(21.0f, 39.0f), b = environment.groundHeight(22.0f, 39.0f);
  const float c = environment.groundHeight(23.0f, 39.0f);
  EXPECT_NEAR(b - a, c - b, 1e-4f);
}

TEST(HostEnvironment, TunnelStylesCarryTheCoresTextureNames) {
  HostEnvironment environment;
  EXPECT_EQ(environment.context()->tunnelStyleCount, 0);
  environment.setTunnelStyles({7, 8, 9});
  const engine::HostContext& context = *environment.context();
  ASSERT_EQ(context.tunnelStyleCount, 2);
  const engine::TunnelStyle& box = context.tunnelStyles[0];
  const engine::TunnelStyle& round = context.tunnelStyles[1];
  EXPECT_EQ(box.id, kBoxTunnelId);
  EXPECT_EQ(round.id, kRoundTunnelId);
  ASSERT_NE(box.ceilingTexture, nullptr);
  EXPECT_EQ(round.ceilingTexture, nullptr) << "a style without a ceiling is drawn round";
  // The GL name is read at offset 4 of the core's texture object.
  std::uint32_t name = 0;
  std::memcpy(&name, reinterpret_cast<const std::uint8_t*>(box.ceilingTexture) + 4, sizeof name);
  EXPECT_EQ(name, 7u);
  EXPECT_EQ(box.wallTexture->glName, 8u);
  EXPECT_EQ(round.floorTexture->glName, 9u);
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
