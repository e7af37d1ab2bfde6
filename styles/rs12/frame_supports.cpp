// Frame supports.

#include "styles/rs12/frame_supports.h"

#include <cstdint>

#include "engine/math/math.h"
#include "engine/track/track_frames.h"

namespace rs12 {

void drawNullSupport(engine::TrackObject&, const engine::SupportRecord&) {}

// Returns 0 on every path; the result is the attachment frame written through support.frame.
std::int32_t placeFrameSupport(const FrameSupport& block, engine::TrackObject& track,
                               engine::SupportRecord& support) {
  const engine::TrackRecord* record = track.track();
  const engine::SegmentRecord* own = track.segment(support.segment);
  // A spacing of 0 or less would divide by zero in the sample count below.
  if (record == nullptr || own == nullptr || block.spacing <= 0) return 0;

  // The count as the core's unsigned word; the walk works in 64 bits, so a
  // count past the int range never wraps.
  const std::int64_t count = static_cast<std::uint32_t>(own->pointCount);
  std::int64_t segment = support.segment;
  std::int64_t point = support.point;
  // The remainder rounds the count up only past half the spacing. For example, 200 points at 80
  // give 2 + (40 > 40 ? 1 : 0) = 2 intervals, while 250 points give 3.
  const std::int64_t n = count / block.spacing + (count % block.spacing > block.spacing / 2 ? 1 : 0);
  // Counts up to 2^22 keep every sample position well inside float's exact-integer range.
  if (n > 0 && count <= (std::int64_t{1} << 22)) {
    const float step = static_cast<float>(count) / static_cast<float>(n);
    // The first rounded sample at or past the support's point becomes the new point, and a sample
    // equal to count is pulled back to count - 1. With count 200 and step 100, point 130 passes
    // sample 100, reaches 200 and snaps to 199. The count + 20 limit lets float drift still reach
    // the last sample.
    for (float t = step; t < static_cast<float>(count + 20); t += step) {
      const std::int64_t i = engine::roundToInt(t);
      if (i >= point) {
        point = i == count ? count - 1 : i;
        break;
      }
    }
  }
  // A point beyond this segment moves into the next one. It is refused with no write once the
  // segment index is at or past segmentCount.
  if (point > count) {
    if (segment >= record->segmentCount) return 0;
    point -= count;
    segment += 1;
  }
  const int snappedSegment = static_cast<int>(segment);
  const int snappedPoint = static_cast<int>(point);
  if (block.writesBack) {
    support.segment = snappedSegment;
    support.point = snappedPoint;
  }

  track.currentSegment = snappedSegment;
  // A snapped address off the track gives no frame to write.
  if (!engine::trackFrameAt(track, snappedSegment, snappedPoint) || support.frame == nullptr) return 0;
  const engine::TrackPoint& at = track.currentFrame;
  engine::Vector3 position{0.0f, -block.depth, 0.0f};
  engine::toWorldPoint(at, position, at.position, at.bank);
  // Dropping y before rebuilding the frame against world up with no bank keeps the support level
  // and upright on banked or sloped track. The position above still uses the banked frame.
  engine::Vector3 heading = at.forward;
  heading.y = 0.0f;
  engine::normalizeVector(heading);
  engine::TrackPoint level = at;
  engine::frameFromDirection(heading, level, 0.0f, engine::kFrameWorldUp);

  engine::TrackPoint& out = *support.frame;
  out.right = level.right;
  out.up = level.up;
  out.forward = level.forward;
  out.bank = 0.0f;
  out.secondAngle = 0.0f;
  out.position = position;
  return 0;
}

}  // namespace rs12
