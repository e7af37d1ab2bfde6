// Helpers shared by the station tests: marker models that tell which model a
// drawn triangle is, and the primitives of a list.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/style/style_table.h"
#include "rails_scene.h"
#include "tests/fixtures/fixtures.h"

namespace stationtest {

// Models that are one triangle whose third corner stands (1 + its number)
// above the first, loaded under the given roles.
class MarkedModels {
 public:
  MarkedModels(railtest::RailsScene& scene, std::vector<engine::ModelRole> roles) : roles_(std::move(roles)) {
    char folder[] = "/tmp/zr_station_XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    folder_ = folder;
    const std::string models = folder_ + "/Styles/Models/";
    std::filesystem::create_directories(models);
    for (std::size_t i = 0; i < roles_.size(); ++i) {
      const float height = 1.0f + static_cast<float>(i);
      const auto group = fixtures::triangleGroup(
          {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
      const std::string name = "m" + std::to_string(i);
      fixtures::writeFile(models + name + ".kzm", fixtures::kzmBytes(32, {group}));
      paths_.push_back("%sStyles\\Models\\" + name + ".kzm");
    }
    for (std::size_t i = 0; i < roles_.size(); ++i) entries_.push_back({paths_[i].c_str(), roles_[i]});
    railtest::testStyle().models = {entries_.data(), static_cast<int>(entries_.size())};
    std::strcpy(scene.host.dataFolder, (folder_ + "/").c_str());
    dUpdate(&scene.host);
  }
  ~MarkedModels() {
    railtest::testStyle().models = {nullptr, 0};
    std::filesystem::remove_all(folder_);
  }

  // The marker of a drawn triangle (its index in the roles), or -1.
  static int marker(const glrec::Primitive& p) {
    if (p.mode != GL_TRIANGLES || p.vertices.size() != 3) return -1;
    return static_cast<int>(std::lround(p.vertices[2].object[1] - p.vertices[0].object[1])) - 1;
  }

 private:
  std::vector<engine::ModelRole> roles_;
  std::string folder_;
  std::vector<std::string> paths_;
  std::vector<engine::ModelEntry> entries_;
};

inline std::vector<glrec::Primitive> listPrimitives(engine::ListName name) {
  const glrec::Recorder& gl = glrec::Recorder::instance();
  return glrec::primitives(gl.expandList(static_cast<GLuint>(name)));
}

// A scene without station and shifted segment.
inline void noSpecialSegments(railtest::RailsScene& scene) {
  scene.trackRecord->stationIndex = -100;
  scene.trackRecord->shiftedIndex = -100;
  scene.ride.shiftedSegment = -100;
}

}  // namespace stationtest
