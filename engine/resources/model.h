#pragma once
// Model: one kzm model file with its group textures, drawn three ways: from a
// compiled display list of its opaque groups under a placement matrix
// (drawModel), from that list alone (callModelList), and in immediate mode at a
// track frame with optional replacement colours for its first four groups
// (drawModelAtFrame), which is how track builders put trackside pieces, ties,
// supports and motors into the lists they compile.
//
// A model that is not loaded (missing or malformed file) has no groups and
// draws nothing.

#include <memory>
#include <vector>

#include "engine/resources/kzm/kzm.h"
#include "engine/math/math.h"
#include "engine/resources/texture.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

// An RGB colour of three floats (0 to 1), or null for "the model's own".
using ModelColor = const float*;

class Model {
 public:
  Model();
  virtual ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // Replaces the contents by the file's: groups, group textures (from the
  // models folder of the core's data folder), the opaque list, an identity
  // matrix. A missing or malformed file, or a group texture name that does not
  // fit the path buffer, leaves the model empty. Returns whether it loaded; a
  // null path does nothing at all and returns false.
  bool loadModel(const char* path);
  // Frees the groups and their textures and deletes the list: empty again.
  void releaseModel();
  // Compiles opaqueList from the opaque groups (translucent groups draw only
  // at a frame).
  void buildModelLists();
  // Keeps `placement` for drawModel when the model has groups.
  void setModelMatrix(const Matrix4& placement);
  // The opaque list under the placement matrix, the model-view matrix pushed
  // and popped around it (also when there is no list to call).
  void drawModel() const;
  // The opaque list under the current matrix.
  void callModelList() const;
  // Immediate-mode drawing at `frame` (its axes, bank and position), every
  // group included, translucent ones blended; colour g replaces the vertex
  // colours of group g (0 to 3) when not null.
  void drawModelAtFrame(const TrackPoint& frame, ModelColor color0, ModelColor color1,
                        ModelColor color2, ModelColor color3) const;
  void drawModelInTwoColors(const TrackPoint& frame, ModelColor color0, ModelColor color1) const;
  void drawModelInColor(const TrackPoint& frame, ModelColor color0) const;
  // Sets every vertex colour of group `group` and the group's colour, then
  // recompiles the list. Nothing happens for an index outside the groups.
  void recolorModelGroup(int group, ModelColor color);

  bool loaded() const { return !groups.empty(); }
  bool isPolygonModel() const { return header.version >= kFirstPolygonVersion; }

  ModelHeader header;
  std::vector<ModelGroup> groups;
  // One per group: the group's texture, or null for an untextured group.
  std::vector<std::unique_ptr<Texture>> groupTextures;
  ListName opaqueList = kNoList;
  Matrix4 matrix;

 private:
  // Emits the faces of group `g` with per-vertex values from `emit`.
  template <typename EmitVertex>
  void drawGroupFaces(const ModelGroup& group, EmitVertex emit) const;
  // Texture, culling and alpha test of a group.
  void setGroupState(std::size_t g) const;
};

}  // namespace engine
