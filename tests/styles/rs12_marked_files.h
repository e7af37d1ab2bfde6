#pragma once
// The wooden styles' model files as marked triangles in a data folder of
// their own: each file name gets a triangle of its own height, so that a test
// driving a module through its exports can tell which file every drawn model
// was read from. Also the ride such a test builds (straight segments along +z,
// one after the other) and the check that drives a module over it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "tests/fixtures/fixtures.h"
#include "tests/support/gl_recorder.h"

namespace woodtest {

class MarkedFiles {
 public:
  explicit MarkedFiles(const std::vector<std::string>& names) {
    char folder[] = "/tmp/zr_wood_files_XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    folder_ = std::string(folder) + "/";
    const std::string models = folder_ + "Styles/Models/";
    std::filesystem::create_directories(models);
    for (const std::string& name : names) {
      if (marker(name) >= 0) continue;  // a file loaded twice is one file
      names_.push_back(name);
      const float height = static_cast<float>(names_.size());
      const auto group = fixtures::triangleGroup(
          {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
      fixtures::writeFile(models + name + ".kzm", fixtures::kzmBytes(32, {group}));
    }
  }
  ~MarkedFiles() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  MarkedFiles(const MarkedFiles&) = delete;
  MarkedFiles& operator=(const MarkedFiles&) = delete;

  // The data folder, with its closing slash.
  const std::string& folder() const { return folder_; }

  // The files whose models the calls since the last clear drew.
  std::set<std::string> drawnFiles() const {
    const glrec::Recorder& gl = glrec::Recorder::instance();
    std::set<std::string> files;
    for (const glrec::Primitive& p : glrec::primitives(gl.expand(gl.calls()))) {
      if (p.mode != GL_TRIANGLES || p.vertices.size() != 3) continue;
      double rise = 0;
      for (int k = 0; k < 3; ++k) rise += std::pow(p.vertices[2].object[k] - p.vertices[0].object[k], 2);
      const long index = std::lround(std::sqrt(rise)) - 1;
      if (index >= 0 && index < static_cast<long>(names_.size())) files.insert(names_[static_cast<std::size_t>(index)]);
    }
    return files;
  }

 private:
  int marker(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return static_cast<int>(i);
    return -1;
  }

  std::string folder_;
  std::vector<std::string> names_;
};

// A ride of straight, level segments 1, 2, ... of the given types and point
// counts, each starting where the one before ends, and one train of two cars.
class StraightRide {
 public:
  struct Segment {
    int type;
    int count;
  };
  explicit StraightRide(const std::vector<Segment>& segments) : track_(std::make_unique<engine::TrackRecord>()) {
    track_->segmentCount = static_cast<std::int32_t>(segments.size() + 1);
    track_->stationIndex = 400;
    track_->shiftedIndex = 400;
    track_->trainCount = 1;
    track_->carsPerTrain = 2;
    ride_.track = track_.get();
    ride_.shiftedSegment = 400;
    float z = 0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
      std::vector<engine::TrackPoint> points(static_cast<std::size_t>(segments[s].count));
      for (engine::TrackPoint& p : points) {
        p.right = {1, 0, 0};
        p.up = {0, 1, 0};
        p.forward = {0, 0, 1};
        p.position = {0, 0, z};
        z += 1;
      }
      z -= 1;
      points_.push_back(std::move(points));
      engine::SegmentRecord& record = track_->segments[s + 1];
      record.type = static_cast<std::uint8_t>(segments[s].type);
      record.walkwaySides = 3;
      record.pointCount = segments[s].count;
      record.points = points_.back().data();
    }
  }
  engine::RideRecord* ride() { return &ride_; }
  engine::TrackRecord& track() { return *track_; }

 private:
  std::unique_ptr<engine::TrackRecord> track_;
  engine::RideRecord ride_{};
  std::vector<std::vector<engine::TrackPoint>> points_;
};

// What the lists of one segment draw at one camera distance, built at one
// tyre detail.
struct ListFiles {
  int tyreDetail;
  int segment;
  float distance;
  std::set<std::string> files;
};

// Loads the module's models from marked files named `models`, rebuilds a
// ride of a plain, a brake and a drive-tyre segment (100, 480 and 400
// points) at brake detail 2, track detail 2 and each case's tyre detail, and
// checks the files each case's list draws (detail level 0 below a camera
// distance of 50, 1 below 150, then 2); then the files of a car's wheels.
inline void expectFilesDrawn(const std::vector<std::string>& models, const std::vector<ListFiles>& cases,
                             const std::set<std::string>& wheels) {
  MarkedFiles marked(models);
  glrec::Recorder::instance().reset();
  engine::HostContext host{};
  engine::RenderOptions options{};
  options.detailDistance = 1;
  options.trackDetail = 2;
  options.brakeDetail = 2;
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, marked.folder().c_str());
  dInit();
  dUpdate(&host);
  StraightRide ride({{0, 100}, {5, 480}, {3, 400}});
  ZrTrack track = dNewTrack(ride.ride());
  dChangeColors(track);
  for (const ListFiles& c : cases) {
    SCOPED_TRACE("tyre detail " + std::to_string(c.tyreDetail) + ", segment " + std::to_string(c.segment) +
                 " at " + std::to_string(c.distance));
    options.tyreDetail = c.tyreDetail;
    dRebuild(track);
    glrec::Recorder::instance().clearCalls();
    dRenderTrack(track, c.segment, c.distance);
    EXPECT_EQ(marked.drawnFiles(), c.files);
  }
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 50;
  car.car = 1;
  car.distance = 10;
  glrec::Recorder::instance().clearCalls();
  dRenderWheels(track, &car);
  EXPECT_EQ(marked.drawnFiles(), wheels);
  dDeleteTrack(track);
  dShutDown();
}

}  // namespace woodtest
