#pragma once
// The kzm model file: a 636-byte header, then per group a 620-byte group
// record, the group's faces and its vertices, all little-endian, with nothing
// between them. Versions below 40 hold triangle files (three 16-bit indices per
// face), 40 and above polygon files (12-byte face records, then every face's
// list of 32-bit indices). This reader has no OpenGL in it: the model object and
// the pack tool's model collector both use it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

constexpr std::size_t kModelHeaderSize = 636;
constexpr std::size_t kModelGroupSize = 620;
constexpr std::size_t kModelFaceSize = 12;
constexpr std::size_t kTriangleFaceSize = 6;
constexpr std::size_t kModelVertexSize = 44;
constexpr std::size_t kTextureNameSize = 260;
constexpr std::size_t kTextureNameOffset = 360;
constexpr std::uint32_t kFirstPolygonVersion = 40;

enum ModelFaceKind : std::int32_t {
  kFaceTriangleStrip = 0,
  kFaceTriangles = 1,
  kFaceTriangleFan = 2,
};

struct ModelHeader {
  std::uint32_t version = 0;
  std::uint32_t groupCount = 0;
};

struct ModelVertex {
  float position[3];
  float normal[3];
  float color[3];
  float u;
  float v;
};

// One face of a polygon file: a primitive of `kind` over `indices`.
struct ModelFace {
  std::int32_t kind = 0;
  std::vector<std::uint32_t> indices;
};

struct ModelGroup {
  std::uint32_t faceCount = 0;
  std::uint32_t vertexCount = 0;
  float color[3] = {0, 0, 0};
  float transparency = 0;  // above 0: translucent, drawn with alpha 1 - transparency
  float shininess = 0;
  std::int32_t twoSided = 0;   // non-zero: no face culling
  std::int32_t alphaTest = 0;  // non-zero: alpha test on
  // Zero-terminated file name of the group's texture, relative to the models
  // folder; empty for an untextured group.
  char textureName[kTextureNameSize] = {};
  // Triangle file: three vertex indices per face. Polygon file: empty.
  std::vector<std::uint16_t> triangles;
  // Polygon file: one record per face. Triangle file: empty.
  std::vector<ModelFace> faces;
  std::vector<ModelVertex> vertices;

  bool hasTexture() const { return textureName[0] != '\0'; }
};

struct KzmModel {
  ModelHeader header;
  std::vector<ModelGroup> groups;

  bool isPolygonFile() const { return header.version >= kFirstPolygonVersion; }
};

enum class KzmStatus {
  kOk,
  kCannotOpen,          // the file is missing or unreadable
  kTruncated,           // the file ends inside a record
  kCountTooLarge,       // a group, face, index or vertex count exceeds the file
  kIndexOutOfRange,     // a face index at or beyond the group's vertex count
  kNameUnterminated,    // a texture name fills its field with no terminating zero
  kNameUnsafe,          // a texture name that is absolute or climbs out of the folder
};

// A short English description of `status`, for messages and test output.
const char* kzmStatusText(KzmStatus status);

// Parses a whole kzm file held in memory. Counts are unsigned and bounded by
// the bytes that remain, so a bad file never causes a large allocation.
// On success `out` holds every group. On failure `out.header` holds the header
// (when it could be read) and `out.groups` every group read completely and
// valid before the fault: a caller that only wants texture names may use them,
// one that draws must treat the model as empty.
KzmStatus parseKzm(const std::uint8_t* data, std::size_t size, KzmModel& out);

// Reads and parses the file at `path` (the Windows form with '\' is accepted).
KzmStatus readKzmFile(const char* path, KzmModel& out);

// True when `name` may be joined to a folder without leaving it: not empty, not
// absolute (no leading '\' or '/', no drive letter) and no ".." path component.
bool isContainedFileName(const char* name);

}  // namespace engine
