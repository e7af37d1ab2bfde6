// A ride as the core would hand it over, built in memory for the pipeline
// tests: every point's position encodes where it came from, so a test can tell
// which record and point a lookup or a builder read.
#pragma once

#include <memory>
#include <vector>

#include "engine/abi/host_records.h"

namespace engine::testing {

// Position x of point i of segment s is s * 1000 + i; of sub-track k it is
// -(k * 1000 + i). y and z are 0, axes are the world axes.
inline TrackPoint taggedPoint(float tag) {
  TrackPoint p{};
  p.right = {1, 0, 0};
  p.up = {0, 1, 0};
  p.forward = {0, 0, 1};
  p.position = {tag, 0, 0};
  return p;
}

class TrackFixture {
 public:
  TrackFixture() : track_(new TrackRecord()), ride_(new RideRecord()) {
    ride_->track = track_.get();
    track_->stationIndex = -100;  // no station segment and no shifted segment
    track_->shiftedIndex = -100;
    ride_->shiftedSegment = -100;
  }

  // Segments 1..counts.size() with the given point counts; segmentCount is set
  // to one more.
  void setSegments(const std::vector<int>& counts) {
    track_->segmentCount = static_cast<int>(counts.size()) + 1;
    for (size_t i = 0; i < counts.size(); ++i) setPoints(track_->segments[i + 1], int(i + 1) * 1000.0f, counts[i]);
  }

  void setSubTrack(int k, int count) { setPoints(track_->subTracks[k], -k * 1000.0f, count); }

  SegmentRecord& segment(int s) { return track_->segments[s]; }
  TrackRecord& track() { return *track_; }
  RideRecord& ride() { return *ride_; }

 private:
  void setPoints(SegmentRecord& record, float base, int count) {
    auto& points = points_.emplace_back();
    for (int i = 0; i < count; ++i) points.push_back(taggedPoint(base + (base < 0 ? -i : i)));
    record.pointCount = count;
    record.points = count > 0 ? points.data() : nullptr;
  }

  std::unique_ptr<TrackRecord> track_;
  std::unique_ptr<RideRecord> ride_;
  std::vector<std::vector<TrackPoint>> points_;
};

}  // namespace engine::testing
