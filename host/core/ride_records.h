#pragma once
// The core's records of one ride (RideRecord, TrackRecord, segment records,
// track points, support records and their attachment frames), built from
// generated segments. The object owns everything the records point to and
// keeps it in place, as the core does while a plug-in holds the pointers.

#include <functional>
#include <memory>
#include <vector>

#include "engine/abi/host_records.h"
#include "host/core/track_builder.h"

namespace host {

// Where a support stands and what it is (SupportRecord fields).
struct SupportPlan {
  int segment;
  int point;
  int supportType;  // -1 empty, else 0..5
  int connectorType;
};

class RideRecords {
 public:
  // Segment 0 is the core's unused first record; the plans become segments
  // 1..n (at most kMaxSegments - 1 of them; further plans are dropped). The
  // ride has one train of four cars, no station segment and no shifted
  // segment.
  explicit RideRecords(const std::vector<SegmentPlan>& segments, const std::vector<SupportPlan>& supports = {});
  RideRecords(const RideRecords&) = delete;
  RideRecords& operator=(const RideRecords&) = delete;

  engine::RideRecord* ride() { return &ride_; }
  engine::TrackRecord& track() { return *track_; }
  const engine::TrackRecord& track() const { return *track_; }
  const std::vector<engine::SupportRecord>& supports() const { return supports_; }
  const std::vector<engine::TrackPoint>& attachmentFrames() const { return attachmentFrames_; }
  // The matrix RideRecord.stationMatrix points at (identity until set).
  engine::Matrix4& stationMatrix() { return stationMatrix_; }
  // Points over all segments, counting each shared end point once.
  int distinctPointCount() const;

 private:
  std::unique_ptr<engine::TrackRecord> track_;
  engine::RideRecord ride_{};
  std::vector<std::vector<engine::TrackPoint>> points_;
  std::vector<engine::SupportRecord> supports_;
  std::vector<engine::TrackPoint> attachmentFrames_;
  engine::Matrix4 stationMatrix_{};
};

// The ground height at world (x, z).
using GroundHeight = std::function<float(float x, float z)>;

// The support type the core gives supports under track that runs upside down;
// the other types are for upright track.
constexpr int kInvertedSupportType = 3;

// One support every `spacing` points on each segment of `segments` (numbered
// from 1) whose point lies at least `minHeight` above the ground (at y = 0
// when no ground is given), where the track runs the right way up or upside
// down (none where it stands steep): `supportType` under upright track,
// kInvertedSupportType under inverted track.
std::vector<SupportPlan> supportsAlong(const std::vector<SegmentPlan>& segments, int spacing, float minHeight,
                                       int supportType, int connectorType, const GroundHeight& ground = nullptr);

// The sample ride: sampleLayout() with supports under it.
std::unique_ptr<RideRecords> makeSampleRide();

}  // namespace host
