/*
 * Turns a parsed kzm model into OpenGL drawing. loadModel reads the file and builds every group
 * texture path first, then takes over the groups. It creates one Texture per textured group, with
 * groupTextures kept parallel to groups, and compiles the opaque display list. setGroupState and
 * drawGroupFaces serve both the list build and immediate-mode drawing at a track frame.
 * releaseModel returns the model to empty, and it runs on reload and on destruction.
 */
#include "engine/resources/model.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "engine/lifecycle/host_context.h"
#include "engine/abi/host_records.h"
#include "platform/files.h"

namespace engine {
namespace {

// A colour no vertex colour matches, so the first vertex of a group sends one.
constexpr float kNoColor[3] = {-1, -1, -1};

// Any kind other than strip, triangles or fan sets drawn to false; the caller then skips the face
// and ignores the returned mode.
GLenum primitiveForFace(std::int32_t kind, bool& drawn) {
  drawn = true;
  switch (kind) {
    case kFaceTriangleStrip: return GL_TRIANGLE_STRIP;
    case kFaceTriangles: return GL_TRIANGLES;
    case kFaceTriangleFan: return GL_TRIANGLE_FAN;
    default: drawn = false; return GL_TRIANGLES;
  }
}

// Resetting name to kNoList makes a second call do nothing, and glIsList keeps a name that is not
// a list from being deleted.
void deleteList(ListName& name) {
  if (name != kNoList && glIsList(static_cast<GLuint>(name))) glDeleteLists(static_cast<GLuint>(name), 1);
  name = kNoList;
}

// Sends a colour only when it differs from the last one sent.
class ColorSender {
 public:
  explicit ColorSender(float alpha) : alpha_(alpha) { std::memcpy(last_, kNoColor, sizeof last_); }
  // Colours are compared exactly; e.g. vertices coloured A, A, B send glColor4f twice, both with
  // the sender's fixed alpha.
  void send(const float* rgb) {
    if (rgb[0] == last_[0] && rgb[1] == last_[1] && rgb[2] == last_[2]) return;
    std::memcpy(last_, rgb, sizeof last_);
    glColor4f(rgb[0], rgb[1], rgb[2], alpha_);
  }

 private:
  float alpha_;
  float last_[3];
};

// The path of every group texture ("" for an untextured group); false when one
// does not fit the path buffer.
bool groupTexturePaths(const std::vector<ModelGroup>& groups, std::vector<std::string>& paths) {
  const char* folder = dataFolder();
  paths.assign(groups.size(), std::string());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // An untextured group or a null data folder leaves the path empty; loadModel then creates the
    // group's texture object without loading a file.
    if (!groups[g].hasTexture() || folder == nullptr) continue;
    char path[kPathBufferSize];
    if (!platform::formatPath(path, sizeof path, "%sStyles\\Models\\%s", folder, groups[g].textureName)) {
      return false;
    }
    paths[g] = path;
  }
  return true;
}

}  // namespace

Model::Model() { identityMatrix(matrix); }

Model::~Model() { releaseModel(); }

bool Model::loadModel(const char* path) {
  if (path == nullptr) return false;
  // Releasing first means every failure below returns with the model empty.
  releaseModel();
  KzmModel file;
  if (readKzmFile(path, file) != KzmStatus::kOk) return false;
  std::vector<std::string> texturePaths;
  // Paths are built before header and groups are taken over, so a name too long for the buffer
  // fails with nothing assigned.
  if (!groupTexturePaths(file.groups, texturePaths)) return false;

  header = file.header;
  groups = std::move(file.groups);
  // Untextured groups get null entries. This must be sized before buildModelLists, whose
  // setGroupState indexes it by group.
  groupTextures.resize(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (!groups[g].hasTexture()) continue;
    // The group keeps its texture object whether or not the file loads.
    groupTextures[g] = std::make_unique<Texture>();
    if (!texturePaths[g].empty()) {
      groupTextures[g]->loadImage(texturePaths[g].c_str());
      groupTextures[g]->uploadTexture();
    }
  }
  buildModelLists();
  identityMatrix(matrix);
  return true;
}

void Model::releaseModel() {
  groups.clear();
  groupTextures.clear();
  header = ModelHeader{};
  deleteList(opaqueList);
}

void Model::setGroupState(std::size_t g) const {
  if (groupTextures[g] != nullptr) {
    glEnable(GL_TEXTURE_2D);
    groupTextures[g]->bindTexture();
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  if (groups[g].twoSided != 0) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  if (groups[g].alphaTest != 0) {
    glEnable(GL_ALPHA_TEST);
  } else {
    glDisable(GL_ALPHA_TEST);
  }
}

template <typename EmitVertex>
void Model::drawGroupFaces(const ModelGroup& group, EmitVertex emit) const {
  // A triangle file draws the whole group in one GL_TRIANGLES batch, and a polygon file opens one
  // primitive per face. Indices are in range because parsing rejected any at or past vertexCount.
  if (!isPolygonModel()) {
    glBegin(GL_TRIANGLES);
    for (std::uint16_t index : group.triangles) emit(group.vertices[index]);
    glEnd();
    return;
  }
  for (const ModelFace& face : group.faces) {
    bool drawn = false;
    const GLenum mode = primitiveForFace(face.kind, drawn);
    if (!drawn) continue;
    glBegin(mode);
    for (std::uint32_t index : face.indices) emit(group.vertices[index]);
    glEnd();
  }
}

void Model::buildModelLists() {
  deleteList(opaqueList);
  opaqueList = static_cast<ListName>(glGenLists(1));
  glNewList(static_cast<GLuint>(opaqueList), GL_COMPILE);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // setGroupState runs before the transparency test, so a translucent group's texture, culling
    // and alpha-test changes are still recorded in the list.
    setGroupState(g);
    // Translucent groups are left out of the list.
    if (groups[g].transparency > 0) continue;
    glDisable(GL_BLEND);
    // A fresh sender for each group makes that group's first vertex send its colour, at alpha 1.
    ColorSender colors(1.0f);
    drawGroupFaces(groups[g], [&colors](const ModelVertex& v) {
      colors.send(v.color);
      glNormal3fv(v.normal);
      glTexCoord2f(v.u, v.v);
      glVertex3fv(v.position);
    });
  }
  glEndList();
}

void Model::setModelMatrix(const Matrix4& placement) {
  // Ignored while no groups are loaded.
  if (loaded()) matrix = placement;
}

void Model::drawModel() const {
  glPushMatrix();
  glMultMatrixf(matrix.data());
  callModelList();
  glPopMatrix();
}

void Model::callModelList() const {
  // Nothing is called when no list was compiled or the name is no longer a list.
  if (opaqueList != kNoList && glIsList(static_cast<GLuint>(opaqueList))) {
    glCallList(static_cast<GLuint>(opaqueList));
  }
}

void Model::drawModelAtFrame(const TrackPoint& frame, ModelColor color0, ModelColor color1,
                             ModelColor color2, ModelColor color3) const {
  const ModelColor replacements[4] = {color0, color1, color2, color3};
  // Computed once per call and passed to every normal and position transform below.
  const BankTurn turn = bankTurn(frame.bank);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    setGroupState(g);
    const float transparency = groups[g].transparency;
    if (transparency > 0) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    // Translucent groups draw with alpha 1 - transparency, e.g. 0.25 gives 0.75, and only they
    // enable blending.
    ColorSender colors(transparency > 0 ? 1.0f - transparency : 1.0f);
    // Only groups 0 to 3 can take a replacement; any later group keeps its vertex colours.
    const ModelColor replacement = g < 4 ? replacements[g] : nullptr;
    drawGroupFaces(groups[g], [&](const ModelVertex& v) {
      colors.send(replacement != nullptr ? replacement : v.color);
      Vector3 normal{v.normal[0], v.normal[1], v.normal[2]};
      toWorldDirection(frame, normal, turn);
      glNormal3f(normal.x, normal.y, normal.z);
      glTexCoord2f(v.u, v.v);
      Vector3 position{v.position[0], v.position[1], v.position[2]};
      toWorldPoint(frame, position, frame.position, turn);
      glVertex3f(position.x, position.y, position.z);
    });
  }
}

void Model::drawModelInTwoColors(const TrackPoint& frame, ModelColor color0, ModelColor color1) const {
  drawModelAtFrame(frame, color0, color1, nullptr, nullptr);
}

void Model::drawModelInColor(const TrackPoint& frame, ModelColor color0) const {
  drawModelAtFrame(frame, color0, nullptr, nullptr, nullptr);
}

void Model::recolorModelGroup(int group, ModelColor color) {
  if (group < 0 || static_cast<std::size_t>(group) >= groups.size() || color == nullptr) return;
  ModelGroup& target = groups[static_cast<std::size_t>(group)];
  std::memcpy(target.color, color, sizeof target.color);
  for (ModelVertex& v : target.vertices) std::memcpy(v.color, color, sizeof v.color);
  // The list is recompiled because opaque groups' vertex colours are compiled into it;
  // immediate-mode drawing reads the new colours directly.
  buildModelLists();
}

}  // namespace engine
