// Checked access to the core's track tables. Counts and indices in the core's
// records come from outside; every lookup goes through these checks so that
// nothing is read outside the tables whatever the records hold.
#pragma once

#include "engine/abi/host_records.h"

namespace engine {

// Segments 1..count-1 exist. A count outside 0..kMaxSegments is not a track:
// it counts as no segments at all.
inline int trackSegmentCount(const TrackRecord& track) {
  const int count = track.segmentCount;
  return count >= 0 && count <= kMaxSegments ? count : 0;
}

// False for a count past the segment table: such a record is no track, and
// the calls that walk the whole track do nothing for it.
inline bool hasUsableSegmentCount(const TrackRecord& track) { return track.segmentCount <= kMaxSegments; }

// True for a segment the plug-in builds and draws: 1..segmentCount-1.
inline bool isTrackSegment(const TrackRecord& track, int segment) {
  return segment >= 1 && segment < trackSegmentCount(track);
}

// The record at a segment index, or null past the core's segment table.
inline const SegmentRecord* segmentRecordAt(const TrackRecord& track, int index) {
  return index >= 0 && index < kMaxSegments ? &track.segments[index] : nullptr;
}

// The station segment and the shifted segment are given as their index minus
// one; comparing this way cannot overflow.
inline bool isStationSegment(const TrackRecord& track, int segment) { return segment - 1 == track.stationIndex; }

// The type of the record at an index; a record past the table counts as untyped.
inline int segmentTypeAt(const TrackRecord& track, int index) {
  const SegmentRecord* record = segmentRecordAt(track, index);
  return record ? record->type : 0;
}

// A point count as a walk may use it: a negative count is an empty record.
inline int usablePointCount(const SegmentRecord& record) {
  return record.points && record.pointCount > 0 ? record.pointCount : 0;
}

}  // namespace engine
