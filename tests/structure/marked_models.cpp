/*
 * Writes one single-triangle model per role into a fresh temporary folder, hands their paths to
 * the test style's model list and calls dUpdate with the scene's host so the engine loads them.
 * The destructor undoes this and deletes the folder. A drawn primitive is then matched back to its
 * role by the length from its first to its third corner, so tests can tell which model was drawn
 * and where. The free helpers pick primitives by GL mode and find the ring centres of a tube
 * batch.
 */
#include "marked_models.h"

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/abi/exports.h"
#include "tests/fixtures/fixtures.h"

namespace structuretest {

using namespace engine;

MarkedModels::MarkedModels(railtest::RailsScene& scene, std::vector<ModelRole> roles)
    : scene_(scene), roles_(std::move(roles)) {
  // mkdtemp fills in the XXXXXX in place; if it fails, nothing is written or registered, and
  // folder_ stays empty, so the destructor deletes nothing.
  char folder[] = "/tmp/zr_structure_XXXXXX";
  if (mkdtemp(folder) == nullptr) return;
  folder_ = folder;
  const std::string models = folder_ + "/Styles/Models/";
  std::filesystem::create_directories(models);
  for (std::size_t i = 0; i < roles_.size(); ++i) {
    // The rise of the third corner encodes the role's index: role 2 gets height 3, and placed()
    // reads 3 − 1 = 2 back.
    const float height = 1.0f + static_cast<float>(i);
    const auto group = fixtures::triangleGroup(
        {fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0), fixtures::vertex(0, height, 0)}, {0, 1, 2});
    const std::string name = "marked" + std::to_string(i);
    fixtures::writeFile(models + name + ".kzm", fixtures::kzmBytes(32, {group}));
    paths_.push_back("%sStyles\\Models\\" + name + ".kzm");
  }
  // entries_ is built only after every path is pushed, because growing paths_ could move the
  // strings and leave earlier c_str() pointers dangling.
  for (std::size_t i = 0; i < roles_.size(); ++i) entries_.push_back({paths_[i].c_str(), roles_[i]});
  railtest::testStyle().models = {entries_.data(), static_cast<int>(entries_.size())};
  std::strcpy(scene_.host.dataFolder, (folder_ + "/").c_str());
  dUpdate(&scene_.host);
}

MarkedModels::~MarkedModels() {
  dShutDown();
  railtest::testStyle().models = {nullptr, 0};
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

PlacedModel MarkedModels::placed(const glrec::Primitive& p) const {
  PlacedModel out{-1, {}, {0, 0, 0}};
  // Only a lone three-vertex GL_TRIANGLES primitive can be a marked model; anything else returns
  // marker -1.
  if (p.mode != GL_TRIANGLES || p.vertices.size() != 3) return out;
  const Vector3 a = at(p.vertices[0]);
  const Vector3 c = at(p.vertices[2]);
  const Vector3 rise = c - a;
  // Rounding absorbs float error from the transforms: a rise of 2.99998 rounds to 3, giving marker
  // 2.
  const int marker = static_cast<int>(std::lround(std::sqrt(dotProduct(rise, rise)))) - 1;
  // A length of 0, or one past the last role, is not a marked model.
  if (marker < 0 || marker >= static_cast<int>(roles_.size())) return out;
  out.marker = marker;
  out.origin = a;
  for (int k = 0; k < 3; ++k) out.colour[k] = p.vertices[0].color[k];
  return out;
}

std::vector<PlacedModel> MarkedModels::models(const std::vector<glrec::Primitive>& drawn) const {
  std::vector<PlacedModel> out;
  for (const glrec::Primitive& p : drawn) {
    const PlacedModel m = placed(p);
    if (m.marker >= 0) out.push_back(m);
  }
  return out;
}

std::vector<glrec::Primitive> ofMode(const std::vector<glrec::Primitive>& drawn, GLenum mode) {
  std::vector<glrec::Primitive> out;
  for (const glrec::Primitive& p : drawn)
    if (p.mode == mode) out.push_back(p);
  return out;
}

Vector3 at(const glrec::Vertex& v) {
  return {static_cast<float>(v.object[0]), static_cast<float>(v.object[1]), static_cast<float>(v.object[2])};
}

TubeEnds tubeEnds(const glrec::Primitive& batch) {
  // Each face is (Rk, R'k, Rk+1), (Rk+1, R'k, R'k+1): vertex 0 of a face runs
  // round the back ring, vertex 1 round the front ring.
  const std::size_t faces = batch.vertices.size() / 6;
  Vector3 back{}, front{};
  for (std::size_t k = 0; k < faces; ++k) {
    back = back + at(batch.vertices[6 * k]);
    front = front + at(batch.vertices[6 * k + 1]);
  }
  // An empty batch gets scale 0, so both centres come back as zero instead of dividing by zero.
  const float scale = faces > 0 ? 1.0f / static_cast<float>(faces) : 0.0f;
  return {back * scale, front * scale};
}

}  // namespace structuretest
