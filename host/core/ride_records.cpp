/*
 * Builds the core's records for one ride from generated segment plans and places supports along
 * them. RideRecords copies each plan's points into vectors it owns and fills segment records 1..n
 * to point at them. It also gives each support record its own attachment frame and links the ride
 * record to the track, the supports and the station matrix. supportsAlong picks support positions
 * by spacing, height above ground and the track's up direction, and makeSampleRide combines it
 * with sampleLayout().
 */
#include "host/core/ride_records.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace host {
namespace {

constexpr int kSampleTrains = 1;
constexpr int kSampleCarsPerTrain = 4;

// The record stores a pointer into points, so that vector must not move afterwards. An empty
// vector gives a null pointer and leaves anchorPoint as it was.
void fillSegmentRecord(engine::SegmentRecord& record, const SegmentStyle& style,
                       std::vector<engine::TrackPoint>& points) {
  record.type = style.type;
  record.kind = style.kind;
  record.liftSpeed = style.liftSpeed;
  record.chainDirection = style.chainDirection;
  record.walkwaySides = style.walkwaySides;
  record.structureStyle = style.structureStyle;
  record.stairsSide = style.stairsSide;
  record.tunnelId = style.tunnelId;
  record.pointCount = static_cast<std::int32_t>(points.size());
  record.points = points.empty() ? nullptr : points.data();
  if (!points.empty()) record.anchorPoint = points.front();
  // Copies kSegmentColorCount RGB triples as one flat run of floats.
  std::copy(&style.colors[0][0], &style.colors[0][0] + engine::kSegmentColorCount * 3, &record.colors[0][0]);
}

}  // namespace

RideRecords::RideRecords(const std::vector<SegmentPlan>& segments, const std::vector<SupportPlan>& supports)
    : track_(std::make_unique<engine::TrackRecord>()) {
  // Slot 0 is kept free, so at most kMaxSegments - 1 plans become segments 1..used.
  const std::size_t used = std::min<std::size_t>(segments.size(), engine::kMaxSegments - 1);
  engine::TrackRecord& track = *track_;
  track.segmentCount = static_cast<std::int32_t>(used + 1);
  track.stationIndex = -1;  // station segment 0: none
  track.shiftedIndex = -1;  // shifted segment 0: none
  track.trainCount = kSampleTrains;
  track.carsPerTrain = kSampleCarsPerTrain;
  track.closedCircuit = 0;
  const float trackColor[3] = {0.8f, 0.1f, 0.1f};
  std::copy(trackColor, trackColor + 3, track.trackColor);
  for (int t = 0; t < kSampleTrains; ++t) {
    for (int c = 0; c < kSampleCarsPerTrain; ++c) {
      // The green channel steps by 0.1 per car: 0.3 for car 0 up to 0.6 for car 3.
      const float color[3] = {0.2f, 0.3f + 0.1f * c, 0.9f};
      const float second[3] = {0.9f, 0.9f, 0.9f};
      std::copy(color, color + 3, track.trains[t][c].color);
      std::copy(second, second + 3, track.trains[t][c].secondColor);
    }
  }

  // The point arrays must not move once the records point at them.
  points_.reserve(used);
  for (std::size_t i = 0; i < used; ++i) {
    // The points are copied, so the records point at storage owned here rather than at the
    // caller's plans.
    points_.push_back(segments[i].points);
    fillSegmentRecord(track.segments[i + 1], segments[i].style, points_.back());
  }

  // Sized before the loop so that the frame addresses taken below stay fixed; a later resize would
  // move them.
  attachmentFrames_.resize(supports.size());
  for (std::size_t i = 0; i < supports.size(); ++i) {
    engine::SupportRecord record{};
    record.segment = supports[i].segment;
    record.point = supports[i].point;
    record.supportType = supports[i].supportType;
    record.connectorType = supports[i].connectorType;
    record.frame = &attachmentFrames_[i];
    // supports_ may reallocate while it grows; only ride_.supports points into it, and that is set
    // after the loop.
    supports_.push_back(record);
  }

  engine::identityMatrix(stationMatrix_);
  ride_.track = track_.get();
  ride_.shiftedSegment = -1;
  ride_.supportCount = static_cast<std::int32_t>(supports_.size());
  ride_.supports = supports_.empty() ? nullptr : supports_.data();
  ride_.stationMatrix = &stationMatrix_;
}

int RideRecords::distinctPointCount() const {
  int count = 0;
  // Each segment after the first shares its first point with the previous one's last, so two
  // segments of 61 points give 60 + 60 + 1 = 121.
  for (const auto& points : points_) count += static_cast<int>(points.size()) - 1;
  return points_.empty() ? 0 : count + 1;
}

std::vector<SupportPlan> supportsAlong(const std::vector<SegmentPlan>& segments, int spacing, float minHeight,
                                       int supportType, int connectorType, const GroundHeight& ground) {
  std::vector<SupportPlan> supports;
  // A non-positive spacing gives no supports; this also keeps the loop below from never advancing.
  if (spacing <= 0) return supports;
  // Uses the same cap as RideRecords so that no support names a dropped segment; s + 1 is the
  // segment's number.
  for (std::size_t s = 0; s < segments.size() && s + 1 < engine::kMaxSegments; ++s) {
    const std::vector<engine::TrackPoint>& points = segments[s].points;
    // The first support sits half a spacing in, so spacing 20 places supports at points 10, 30, 50
    // and so on.
    for (std::size_t p = spacing / 2; p < points.size(); p += spacing) {
      const engine::TrackPoint& point = points[p];
      const float groundY = ground ? ground(point.position.x, point.position.z) : 0.0f;
      // Skips points closer than minHeight to the ground, and steep track whose up vector is
      // within 60 degrees of horizontal (|up.y| <= 0.5).
      if (point.position.y - groundY < minHeight || std::fabs(point.up.y) <= 0.5f) continue;
      // A negative up.y means the track runs upside down there.
      const int type = point.up.y > 0.0f ? supportType : kInvertedSupportType;
      supports.push_back({static_cast<int>(s + 1), static_cast<int>(p), type, connectorType});
    }
  }
  return supports;
}

std::unique_ptr<RideRecords> makeSampleRide() {
  const std::vector<SegmentPlan> layout = sampleLayout();
  // Spacing 20 points, at least 4 units up, support and connector type 0, and no ground function,
  // so the ground is taken as y = 0.
  return std::make_unique<RideRecords>(layout, supportsAlong(layout, 20, 4.0f, 0, 0));
}

}  // namespace host
