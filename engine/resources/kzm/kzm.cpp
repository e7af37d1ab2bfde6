/*
 * Parses the kzm model format from a byte buffer with one ByteReader: a header, then for each
 * group a fixed record, its faces and its vertices, in that order. Every count is tested with
 * has() against the bytes left before anything is resized. A group is appended to the output only
 * after all its checks pass, including the face-index range test. readKzmFile loads a whole file
 * into memory and hands it to parseKzm, and isContainedFileName vets the texture names found in
 * group records.
 */
#include "engine/resources/kzm/kzm.h"

#include <cstring>

#include "engine/resources/kzm/byte_reader.h"

namespace engine {
namespace {

// Header: version at 0, group count at 8; the rest is not read.
constexpr std::size_t kHeaderGroupCountOffset = 8;
// Group record fields that the reader keeps.
constexpr std::size_t kGroupColorOffset = 16;
constexpr std::size_t kGroupShininessOffset = 80;
constexpr std::size_t kGroupTwoSidedOffset = 88;

// Eleven floats in file order, three each for position, normal and colour, then u and v: 44 bytes,
// matching kModelVertexSize.
void readVertex(ByteReader& in, ModelVertex& vertex) {
  for (float& p : vertex.position) p = in.f32();
  for (float& n : vertex.normal) n = in.f32();
  for (float& c : vertex.color) c = in.f32();
  vertex.u = in.f32();
  vertex.v = in.f32();
}

// Reads the 620-byte group record (the counts are checked by the caller).
KzmStatus readGroupRecord(ByteReader& in, ModelGroup& group) {
  // One has() check covers the whole 620-byte record, so the field reads below cannot run short.
  // Each skip covers the gap between fields; e.g. after vertexCount ends at offset 8, the skip of
  // 8 reaches the colour at 16.
  if (!in.has(1, kModelGroupSize)) return KzmStatus::kTruncated;
  group.faceCount = in.u32();
  group.vertexCount = in.u32();
  in.skip(kGroupColorOffset - 8);  // the in-memory array pointers
  for (float& c : group.color) c = in.f32();
  group.transparency = in.f32();
  in.skip(kGroupShininessOffset - 32);
  group.shininess = in.f32();
  in.skip(kGroupTwoSidedOffset - 84);
  group.twoSided = in.i32();
  group.alphaTest = in.i32();
  // alphaTest ends at 96, so this skip of 264 reaches the name at 360, and the 260-byte name ends
  // the record at 620.
  in.skip(kTextureNameOffset - 96);
  in.bytes(group.textureName, kTextureNameSize);
  // A name with no zero byte in its 260 bytes is cleared before returning, so the group never
  // keeps an unterminated string.
  if (std::memchr(group.textureName, '\0', kTextureNameSize) == nullptr) {
    group.textureName[0] = '\0';
    return KzmStatus::kNameUnterminated;
  }
  if (group.hasTexture() && !isContainedFileName(group.textureName)) {
    return KzmStatus::kNameUnsafe;
  }
  return KzmStatus::kOk;
}

KzmStatus readTriangleFaces(ByteReader& in, ModelGroup& group) {
  if (!in.has(group.faceCount, kTriangleFaceSize)) return KzmStatus::kCountTooLarge;
  // faceCount is widened to size_t before the multiply by 3, so the product is not formed in 32
  // bits.
  group.triangles.resize(std::size_t{group.faceCount} * 3);
  for (std::uint16_t& index : group.triangles) index = in.u16();
  return KzmStatus::kOk;
}

KzmStatus readPolygonFaces(ByteReader& in, ModelGroup& group) {
  if (!in.has(group.faceCount, kModelFaceSize)) return KzmStatus::kCountTooLarge;
  group.faces.resize(group.faceCount);
  // Two passes: all 12-byte face records come first, then each face's index list in face order.
  // indexCounts carries each count from the first pass to the second.
  std::vector<std::uint32_t> indexCounts(group.faceCount);
  for (std::uint32_t f = 0; f < group.faceCount; ++f) {
    group.faces[f].kind = in.i32();
    indexCounts[f] = in.u32();
    in.skip(4);  // the in-memory index array pointer
  }
  for (std::uint32_t f = 0; f < group.faceCount; ++f) {
    // Each list is checked against the bytes left, at 4 bytes per index, just before it is sized.
    if (!in.has(indexCounts[f], 4)) return KzmStatus::kCountTooLarge;
    std::vector<std::uint32_t>& indices = group.faces[f].indices;
    indices.resize(indexCounts[f]);
    for (std::uint32_t& index : indices) index = in.u32();
  }
  return KzmStatus::kOk;
}

bool indicesInRange(const ModelGroup& group) {
  for (std::uint16_t index : group.triangles) {
    if (index >= group.vertexCount) return false;
  }
  for (const ModelFace& face : group.faces) {
    for (std::uint32_t index : face.indices) {
      if (index >= group.vertexCount) return false;
    }
  }
  return true;
}

KzmStatus readGroup(ByteReader& in, bool polygonFile, ModelGroup& group) {
  KzmStatus status = readGroupRecord(in, group);
  if (status != KzmStatus::kOk) return status;
  status = polygonFile ? readPolygonFaces(in, group) : readTriangleFaces(in, group);
  if (status != KzmStatus::kOk) return status;
  if (!in.has(group.vertexCount, kModelVertexSize)) return KzmStatus::kCountTooLarge;
  group.vertices.resize(group.vertexCount);
  for (ModelVertex& vertex : group.vertices) readVertex(in, vertex);
  return indicesInRange(group) ? KzmStatus::kOk : KzmStatus::kIndexOutOfRange;
}

}  // namespace

const char* kzmStatusText(KzmStatus status) {
  switch (status) {
    case KzmStatus::kOk: return "ok";
    case KzmStatus::kCannotOpen: return "cannot be opened";
    case KzmStatus::kTruncated: return "ends inside a record";
    case KzmStatus::kCountTooLarge: return "a count exceeds the file";
    case KzmStatus::kIndexOutOfRange: return "a face index is past the vertex count";
    case KzmStatus::kNameUnterminated: return "a texture name has no terminator";
    case KzmStatus::kNameUnsafe: return "a texture name leaves the models folder";
  }
  return "unknown";
}

KzmStatus parseKzm(const std::uint8_t* data, std::size_t size, KzmModel& out) {
  out = KzmModel{};
  // A null data pointer is read as zero bytes, so it fails as truncated.
  ByteReader in(data, data != nullptr ? size : 0);
  if (!in.has(1, kModelHeaderSize)) return KzmStatus::kTruncated;
  out.header.version = in.u32();
  in.skip(kHeaderGroupCountOffset - 4);
  out.header.groupCount = in.u32();
  in.skip(kModelHeaderSize - kHeaderGroupCountOffset - 4);
  // Each group needs at least its 620-byte record, so this bounds groupCount before the reserve;
  // e.g. 1240 bytes left allow at most 2 groups.
  if (!in.has(out.header.groupCount, kModelGroupSize)) return KzmStatus::kCountTooLarge;

  out.groups.reserve(out.header.groupCount);
  for (std::uint32_t g = 0; g < out.header.groupCount; ++g) {
    ModelGroup group;
    KzmStatus status = readGroup(in, out.isPolygonFile(), group);
    if (status != KzmStatus::kOk) return status;
    out.groups.push_back(std::move(group));
  }
  return KzmStatus::kOk;
}

KzmStatus readKzmFile(const char* path, KzmModel& out) {
  out = KzmModel{};
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path, bytes)) return KzmStatus::kCannotOpen;
  return parseKzm(bytes.data(), bytes.size(), out);
}

bool isContainedFileName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  if (name[0] == '\\' || name[0] == '/') return false;
  if (std::strchr(name, ':') != nullptr) return false;  // drive letters and streams
  // Reject every ".." component between separators.
  const char* component = name;
  for (const char* p = name;; ++p) {
    if (*p == '\\' || *p == '/' || *p == '\0') {
      // A component of exactly two dots is rejected at the next separator or at the end of the
      // name; e.g. "a/../b" and "a/.." fail, while "..." and "a..b" pass.
      if (p - component == 2 && component[0] == '.' && component[1] == '.') return false;
      if (*p == '\0') return true;
      component = p + 1;
    }
  }
}

}  // namespace engine
