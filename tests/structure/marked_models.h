#pragma once
// Models that tell where they were drawn: each role's model is one triangle
// whose third corner stands (1 + its position in the list) above the first,
// written to a temporary data folder and loaded by dUpdate into the test
// style's model list.

#include <string>
#include <vector>

#include "engine/style/style_table.h"
#include "tests/rails/rails_scene.h"
#include "tests/support/gl_recorder.h"

namespace structuretest {

// A drawn marked model: which role (position in the list, -1 for none) and
// the world position of its first corner (the frame's origin).
struct PlacedModel {
  int marker;
  engine::Vector3 origin;
  double colour[3];  // colour of the first vertex
};

class MarkedModels {
 public:
  // Writes and loads one model per role, in this order.
  MarkedModels(railtest::RailsScene& scene, std::vector<engine::ModelRole> roles);
  ~MarkedModels();

  // The marked model a primitive is, or nullptr-like marker -1 when it is none.
  PlacedModel placed(const glrec::Primitive& p) const;
  // Every marked model among the primitives.
  std::vector<PlacedModel> models(const std::vector<glrec::Primitive>& drawn) const;

 private:
  railtest::RailsScene& scene_;
  std::vector<engine::ModelRole> roles_;
  std::string folder_;
  std::vector<std::string> paths_;
  std::vector<engine::ModelEntry> entries_;
};

// The primitives of one GL mode among `drawn`.
std::vector<glrec::Primitive> ofMode(const std::vector<glrec::Primitive>& drawn, GLenum mode);

// The centres of a polyline tube band's back and front rings (the brace's two
// drawn ends), from its GL_TRIANGLES batch of `sides` faces.
struct TubeEnds {
  engine::Vector3 back;
  engine::Vector3 front;
};
TubeEnds tubeEnds(const glrec::Primitive& batch);

engine::Vector3 at(const glrec::Vertex& v);

}  // namespace structuretest
