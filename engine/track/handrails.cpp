// Tube handrails: posts and three rails.

#include "engine/track/handrails.h"

#include <GL/gl.h>

#include <vector>

#include "engine/lifecycle/track_object.h"
#include "engine/track/tubes.h"
#include "engine/track/walkways.h"

namespace engine {
namespace {

constexpr float kPostHeight = 5.0f;   // the post and the top rail stand this far above the anchor
constexpr float kRailDrop = 1.4f;     // from one rail to the next below it
constexpr float kNudge = 0.001f;      // keeps the polyline's joints from lining up exactly

struct Anchor {
  Vector3 w;  // the walkway point
  float a;    // the anchor height
};

Anchor anchorAt(const Handrail& block, const TrackPoint& at, float x) {
  const Vector3 w = walkwayPoint(at, x, 0.0f);
  return {w, w.y + block.anchorLift};
}

void drawPosts(const Handrail& block, TrackObject& track, const TrackPoint* points, const WalkwayPanels& walk,
               float x) {
  const bool shadow = track.shadowFlag != 0;
  const int count = walk.count;
  // With no panel there is a single post, at f = 0.
  const float limit = static_cast<float>(count + WalkwayPanels::kEndMargin);
  for (float f = 0.0f; f < limit; f += walk.step) {
    const int index = walk.indexAt(f);
    const Anchor an = anchorAt(block, points[index], x);
    Vector3 d;
    if (index == 0) {
      d = points[0].forward;
    } else if (index == count - 1) {
      d = points[index].forward * -1.0f;
    } else {
      d = points[index].up;
    }
    const Vector3& w = an.w;
    const Vector3 post[5] = {
        {w.x + 0.5f, an.a - 10.0f, w.z},
        {w.x - kNudge, an.a - 5.0f, w.z},
        {w.x, an.a, w.z + kNudge},
        {w.x + kNudge, an.a + kPostHeight, w.z - kNudge},
        {w.x + d.x, an.a + 15.0f + d.y, w.z + d.z},
    };
    setWalkwayShade(track, walk.shadeAt(f, index));
    drawPolylineTube(shadow, 5, block.sides, post, block.radius, 0.0f);
    if (walk.panels == 0) {
      break;
    }
  }
}

void drawRails(const Handrail& block, TrackObject& track, const TrackPoint* points, const WalkwayPanels& walk,
               float x) {
  std::vector<Vector3> rail;
  rail.reserve(static_cast<std::size_t>(walk.panels) + 11);
  const Anchor first = anchorAt(block, points[0], x);
  rail.push_back({first.w.x + 0.5f, first.a - 10.0f, first.w.z});
  rail.push_back({first.w.x - kNudge, first.a - 5.0f, first.w.z});
  rail.push_back({first.w.x, first.a + kPostHeight, first.w.z + kNudge});
  bool back = true;
  walk.forEachPanelEnd([&](float f) {
    const Anchor an = anchorAt(block, points[walk.indexAt(f)], x);
    const float nudge = back ? -kNudge : kNudge;
    rail.push_back({an.w.x + nudge, an.a + kPostHeight, an.w.z - nudge});
    back = !back;
  });
  Vector3 last = rail.back();
  last.y -= 10.001f;
  rail.push_back(last);

  // The top rail, then the middle and bottom rails: the post tops lowered.
  const bool shadow = track.shadowFlag != 0;
  const int n = static_cast<int>(rail.size());
  for (int pass = 0; pass < 3; ++pass) {
    if (pass > 0) {
      for (int i = 2; i <= n - 2; ++i) rail[i].y -= kRailDrop;
    }
    drawPolylineTube(shadow, n, block.sides, rail.data(), block.radius, 0.0f);
  }
}

}  // namespace

void drawHandrail(const Handrail& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = hasWalkwayMinusX(track), plusX = hasWalkwayPlusX(track);
  if ((!minusX && !plusX) || points == nullptr || count <= 0 || !setWalkwayRamp(track)) {
    return;
  }
  const WalkwayPanels walk(count);
  for (const float side : {-1.0f, 1.0f}) {
    if (block.bothSides || (side < 0 ? minusX : plusX)) {
      drawPosts(block, track, points, walk, side * block.x);
      drawRails(block, track, points, walk, side * block.x);
    }
  }
}

}  // namespace engine
