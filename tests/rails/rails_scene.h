#pragma once
// A ride as the core would hand it to the pieces under test: the host context
// with its render options, a track record with straight segments along +z, and
// a track object set up on it. The test program's style table starts as the
// engine's (rs5's values and pieces) and can be changed by a test.

#include <memory>
#include <vector>

#include "engine/abi/host_records.h"
#include "engine/style/style_table.h"
#include "engine/lifecycle/track_object.h"
#include "tests/support/gl_recorder.h"

namespace railtest {

// `count` points along +z, one unit apart, starting at z = 0, with right = +x
// and up = +y; points from `bankFrom` on carry `bank` degrees.
std::vector<engine::TrackPoint> straightPoints(int count, int bankFrom = -1, float bank = 0.0f);

// The style table of the test program, reset to the engine's by every scene.
engine::StyleTable& testStyle();

class RailsScene {
 public:
  RailsScene();
  ~RailsScene();

  // Segments 1..count-1 exist.
  void setSegmentCount(int count);
  // Gives segment `index` these points (kept by the scene) and makes it the
  // track object's current segment.
  engine::SegmentRecord& setSegment(int index, std::vector<engine::TrackPoint> points);
  engine::SegmentRecord& segment(int index) { return trackRecord->segments[index]; }

  const engine::TrackPoint* points(int index) const { return trackRecord->segments[index].points; }
  int count(int index) const { return trackRecord->segments[index].pointCount; }

  engine::RenderOptions options{};
  engine::HostContext host{};
  engine::Plane groundPlane{};
  engine::Plane clipPlanes[3]{};
  engine::Vector3 lightDirection{};
  std::unique_ptr<engine::TrackRecord> trackRecord;
  engine::RideRecord ride{};
  engine::TrackObject track;

 private:
  std::vector<std::vector<engine::TrackPoint>> pointStore_;
};

// What the calls since the last clear drew.
std::vector<glrec::Primitive> drawnPrimitives();

// The glColor3b calls since the last clear, as (r, g, b).
std::vector<std::vector<int>> byteColours();

}  // namespace railtest
