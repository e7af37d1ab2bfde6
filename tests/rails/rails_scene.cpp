/*
 * Builds the ride scene the rail tests draw against. Each RailsScene constructor resets the shared
 * style table and the GL call recorder, points the host context at planes, light and render
 * options the scene owns, and passes the host to dUpdate. It then zeroes the track record and sets
 * up the track object on it. Segment points are kept in pointStore_, so the raw pointers copied
 * into the track record stay valid for the scene's lifetime. The free helpers read back what the
 * recorder captured since its last clear.
 */
#include "rails_scene.h"

#include <cstring>

#include "engine/style/engine_style.h"
#include "engine/abi/exports.h"

namespace railtest {

using namespace engine;

namespace {

StyleTable freshStyle() {
  return StyleTable{"test", {}, {nullptr, 0}, {nullptr, 0}, enginePlaces()};
}

// One table for the whole test program. Every scene constructor overwrites it with freshStyle(),
// so a test's changes do not leak into the next test.
StyleTable gStyle = freshStyle();

}  // namespace

StyleTable& testStyle() { return gStyle; }

std::vector<TrackPoint> straightPoints(int count, int bankFrom, float bank) {
  std::vector<TrackPoint> points(count);
  for (int i = 0; i < count; ++i) {
    TrackPoint& p = points[i];
    p = TrackPoint{};
    p.right = {1, 0, 0};
    p.up = {0, 1, 0};
    p.forward = {0, 0, 1};
    // A negative bankFrom leaves every point flat. For example, straightPoints(5, 3, 90) banks
    // only points 3 and 4 by 90.
    p.bank = bankFrom >= 0 && i >= bankFrom ? bank : 0.0f;
    p.position = {0, 0, static_cast<float>(i)};
  }
  return points;
}

RailsScene::RailsScene() : trackRecord(std::make_unique<TrackRecord>()) {
  gStyle = freshStyle();
  glrec::Recorder::instance().reset();
  std::memset(trackRecord.get(), 0, sizeof(TrackRecord));
  std::strcpy(host.dataFolder, "/nonexistent/");
  host.renderOptions = &options;
  // Light straight down onto y = 0; clip planes that keep everything.
  groundPlane = Plane{{0, 1, 0}, 0};
  lightDirection = {0, -1, 0};
  for (int i = 0; i < 3; ++i) {
    clipPlanes[i] = Plane{{0, 1, 0}, -1000};
    host.clipPlanes[i] = &clipPlanes[i];
  }
  host.groundPlane = &groundPlane;
  host.lightDirection = &lightDirection;
  // Runs only after every host pointer above is set, because the whole host is handed over here.
  dUpdate(&host);
  ride.track = trackRecord.get();
  track.setUpTrack(&ride);
  // With a count of 2, segment 1 is the only segment, which is the one the tests fill.
  setSegmentCount(2);
}

RailsScene::~RailsScene() { track.cleanUpTrack(); }

void RailsScene::setSegmentCount(int count) { trackRecord->segmentCount = count; }

SegmentRecord& RailsScene::setSegment(int index, std::vector<TrackPoint> points) {
  // Moving a vector keeps its buffer, so earlier segments' points pointers survive when the outer
  // store reallocates.
  pointStore_.push_back(std::move(points));
  SegmentRecord& record = trackRecord->segments[index];
  record.points = pointStore_.back().data();
  record.pointCount = static_cast<int>(pointStore_.back().size());
  track.currentSegment = index;
  return record;
}

std::vector<glrec::Primitive> drawnPrimitives() {
  const glrec::Recorder& gl = glrec::Recorder::instance();
  return glrec::primitives(gl.expand(gl.calls()));
}

std::vector<std::vector<int>> byteColours() {
  std::vector<std::vector<int>> colours;
  for (const glrec::Call* call : glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glColor3b)) {
    colours.push_back({call->intArg(0), call->intArg(1), call->intArg(2)});
  }
  return colours;
}

}  // namespace railtest

ZR_STYLE_TABLE(railtest::gStyle)
