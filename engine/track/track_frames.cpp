#include "engine/track/track_frames.h"

#include <cstdint>

#include "engine/track/track_access.h"

namespace engine {

namespace {

// Sub-track records of the station pieces.
enum SubTrack {
  stationTrack = 1,        // plain station, first sliding half, first path's station track
  firstPathExit = 2,       // rolling station: station track to the exit section
  firstPathEntry = 3,      // rolling station: entry section to the station track
  secondStationTrack = 6,  // second sliding half, second path's station track
  secondPathExit = 7,
  secondPathEntry = 8,
  firstPart = 11,          // two-part station: the first part
  entrySection = 13,       // rolling station: entry rolling section
  exitSection = 14,        // rolling station: exit rolling section
};

enum StationKind { plainStation = 0, slidingStation = 1, rollingStation = 2, twoPartStation = 3 };

// Extra x offset of the second half of a sliding station.
constexpr float secondSlidingPathOffset = 20.0f;

// Number of points of a sub-track record as the station walk counts them.
std::int64_t pieceCount(const TrackRecord& track, int subTrack) {
  const std::int32_t count = track.subTracks[subTrack].pointCount;
  return count > 0 ? count : 0;
}

// Copies point `index` of a record into `frame`, clamped to the record's last
// point. A record without points leaves the frame as it is.
bool copyPoint(const SegmentRecord& record, std::int64_t index, TrackPoint& frame) {
  const int count = usablePointCount(record);
  if (count == 0 || index < 0) return false;
  frame = record.points[index < count ? index : count - 1];
  return true;
}

// Moves a frame of a station piece through the station matrix: its axes are
// rebuilt from its turned forward direction, its position is transformed.
// `mirrored` mirrors the piece in x first; xOffset shifts it along x.
bool moveThroughStation(const RideRecord& ride, bool mirrored, float xOffset, TrackPoint& frame) {
  if (!ride.stationMatrix) return false;
  const Matrix4& m = *ride.stationMatrix;
  Vector3 direction{0.0f, 0.0f, 1.0f};
  toWorldDirection(frame, direction, 0.0f);
  if (mirrored) direction.x = -direction.x;
  Vector3 turned;
  transformPoint(turned, direction, m);
  subtractVector(turned, ride.track->station.stationOrigin);
  frameFromDirection(turned, frame, 0.0f, kFrameWorldUp);

  Vector3 position = frame.position;
  if (mirrored) position.x = -position.x;
  position.x += xOffset;
  transformPoint(frame.position, position, m);
  return true;
}

// Copies a point of a piece that is moved with the station, then moves it.
void copyMovedPoint(const RideRecord& ride, int subTrack, std::int64_t index, bool mirrored, float xOffset,
                    TrackPoint& frame) {
  TrackPoint moved;
  if (!copyPoint(ride.track->subTracks[subTrack], index, moved)) return;
  if (moveThroughStation(ride, mirrored, xOffset, moved)) frame = moved;
}

// A rolling station's path: entry section, entry piece, station track, exit
// piece, exit section. The piece counts of the first path bound both paths.
void rollingStationFrame(const RideRecord& ride, int pathFlag, std::int64_t point, TrackPoint& frame) {
  const TrackRecord& track = *ride.track;
  const bool mirrored = ride.mirrorFlag == 1;
  const bool secondPath = pathFlag != 0;
  if (point < pieceCount(track, entrySection)) {
    copyMovedPoint(ride, entrySection, point, mirrored, 0.0f, frame);
    return;
  }
  point -= pieceCount(track, entrySection);
  const int middlePieces[3][2] = {{firstPathEntry, secondPathEntry},
                                  {stationTrack, secondStationTrack},
                                  {firstPathExit, secondPathExit}};
  for (const auto& piece : middlePieces) {
    if (point < pieceCount(track, piece[0])) {
      copyPoint(track.subTracks[piece[secondPath ? 1 : 0]], point, frame);
      return;
    }
    point -= pieceCount(track, piece[0]);
  }
  if (point < pieceCount(track, exitSection)) copyMovedPoint(ride, exitSection, point, mirrored, 0.0f, frame);
}

void stationFrame(const RideRecord& ride, int pathFlag, std::int64_t point, TrackPoint& frame) {
  const TrackRecord& track = *ride.track;
  switch (track.station.stationKind) {
    case plainStation:
      copyPoint(track.subTracks[stationTrack], point, frame);
      break;
    case slidingStation: {
      float offset = ride.slideOffsets[0];
      if (pathFlag == 1) offset += secondSlidingPathOffset;
      copyMovedPoint(ride, stationTrack, point, false, offset, frame);
      break;
    }
    case rollingStation:
      rollingStationFrame(ride, pathFlag, point, frame);
      break;
    case twoPartStation:
      copyPoint(track.subTracks[point < pieceCount(track, firstPart) ? firstPart : stationTrack], point, frame);
      break;
    default:
      break;  // an unknown kind keeps the previous frame
  }
}

// The shifted segment lies beside its own points: moved sideways (negated x)
// and forward in the frame of each point.
bool shiftedFrame(const RideRecord& ride, const SegmentRecord& segment, std::int64_t point, TrackPoint& frame) {
  TrackPoint shifted;
  if (!copyPoint(segment, point, shifted)) return false;
  Vector3 offset{-ride.shift[0], 0.0f, ride.shift[1]};
  toWorldDirection(shifted, offset, 0.0f);
  shifted.position = shifted.position + offset;
  frame = shifted;
  return true;
}

// Moves (segment, point) across segment ends until the point lies within the
// segment, counting each shared end point once and wrapping between the last
// segment and segment 1. Returns false when the walk meets a segment with fewer
// than two points (it would never advance past it). The walk reads only the
// segments it crosses, so a lookup near its segment costs the same on a long
// track as on a short one. A walk that comes round to its first segment again
// has measured one whole circuit and skips the remaining whole circuits
// arithmetically, so any point index resolves quickly.
bool walkAcrossSegmentEnds(const TrackRecord& track, int segmentCount, int& segment, std::int64_t& point) {
  auto count = [&](int s) -> std::int64_t { return track.segments[s].pointCount; };
  const int start = segment;
  std::int64_t circuit = 0;  // points passed so far; one circuit's worth once back at the start

  while (point >= count(segment)) {
    if (count(segment) < 2) return false;
    point -= count(segment) - 1;
    circuit += count(segment) - 1;
    if (++segment == segmentCount) segment = 1;
    if (segment == start && point >= count(segment)) point -= (point - count(segment)) / circuit * circuit;
  }

  while (point < 1) {
    if (--segment < 1) segment = segmentCount - 1;
    if (count(segment) < 2) return false;
    point += count(segment) - 1;
    circuit += count(segment) - 1;
    if (segment == start && point < 1) point += (-point) / circuit * circuit;
  }
  return true;
}

}  // namespace

bool lookUpTrackFrame(const RideRecord& ride, int pathFlag, int segment, int point, TrackPoint& frame) {
  if (!ride.track) return false;
  const TrackRecord& track = *ride.track;
  const int segmentCount = trackSegmentCount(track);
  if (!isTrackSegment(track, segment)) return false;

  std::int64_t b = point;
  if (!walkAcrossSegmentEnds(track, segmentCount, segment, b)) return false;

  if (isStationSegment(track, segment)) {
    stationFrame(ride, pathFlag, b, frame);
    return true;
  }
  if (segment - 1 == track.shiftedIndex) return shiftedFrame(ride, track.segments[segment], b, frame);
  return copyPoint(track.segments[segment], b, frame);
}

}  // namespace engine
