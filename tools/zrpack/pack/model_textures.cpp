/*
 * Reads a kzm model file whole and walks its header and group records to collect each group's
 * texture name, stepping over the face, index and vertex data that follows each group record. The
 * header's first word chooses the layout. Files below kFirstPolygonVersion have fixed-size
 * triangle faces. Later files have face records, each carrying an index count that sets how many
 * 4-byte indices follow the faces.
 */
#include "tools/zrpack/pack/model_textures.h"

#include <algorithm>
#include <cstdint>

#include "engine/resources/kzm/byte_reader.h"
#include "engine/resources/kzm/kzm.h"

namespace zrpack {
namespace {

constexpr std::size_t kGroupCountOffset = 8;
constexpr std::size_t kIndexCountOffset = 4;  // in a polygon file's face record

// Steps over one group's faces and vertices; false when the file ends first.
bool skipGroupBody(engine::ByteReader& in, bool polygonFile, std::uint32_t faceCount,
                   std::uint32_t vertexCount) {
  if (!polygonFile) {
    // Each count read from the file is checked against the bytes left before it is used to skip,
    // so a forged faceCount cannot move the reader past the end.
    if (!in.has(faceCount, engine::kTriangleFaceSize)) return false;
    in.skip(std::size_t{faceCount} * engine::kTriangleFaceSize);
  } else {
    if (!in.has(faceCount, engine::kModelFaceSize)) return false;
    // Summed in 64 bits: even faceCount records of 2^32-1 indices each total less than 2^64, so
    // the sum cannot wrap before its own has check.
    std::uint64_t indices = 0;
    for (std::uint32_t f = 0; f < faceCount; ++f) {
      // The index count is read before the record is skipped; the has check above already covered
      // all faceCount records.
      indices += engine::loadU32(in.current() + kIndexCountOffset);
      in.skip(engine::kModelFaceSize);
    }
    if (!in.has(indices, 4)) return false;
    in.skip(static_cast<std::size_t>(indices * 4));
  }
  if (!in.has(vertexCount, engine::kModelVertexSize)) return false;
  in.skip(std::size_t{vertexCount} * engine::kModelVertexSize);
  return true;
}

}  // namespace

std::vector<std::string> modelTextureNames(const std::string& path) {
  std::vector<std::string> names;
  std::vector<std::uint8_t> bytes;
  if (!engine::readWholeFile(path.c_str(), bytes)) return names;
  engine::ByteReader in(bytes.data(), bytes.size());
  if (!in.has(1, engine::kModelHeaderSize)) return names;
  const bool polygonFile = engine::loadU32(in.current()) >= engine::kFirstPolygonVersion;
  const std::uint32_t groupCount = engine::loadU32(in.current() + kGroupCountOffset);
  in.skip(engine::kModelHeaderSize);
  // The walk also stops when less than one group record remains, whatever groupCount claims.
  for (std::uint32_t g = 0; g < groupCount && in.has(1, engine::kModelGroupSize); ++g) {
    const std::uint8_t* record = in.current();
    std::uint32_t faceCount = engine::loadU32(record);
    std::uint32_t vertexCount = engine::loadU32(record + 4);
    const char* field = reinterpret_cast<const char*>(record + engine::kTextureNameOffset);
    std::string name(field, std::find(field, field + engine::kTextureNameSize, '\0'));
    in.skip(engine::kModelGroupSize);
    // The name is pushed only after its body was stepped over whole, so a group cut short by the
    // end of the file gives no name.
    if (!skipGroupBody(in, polygonFile, faceCount, vertexCount)) break;
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace zrpack
