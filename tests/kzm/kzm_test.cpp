/*
 * Checks engine::parseKzm, which reads a whole model file from a byte buffer into a KzmModel, and
 * also readKzmFile and the little-endian ByteReader it builds on. Byte images come from the
 * fixtures: kzmBytes builds them from ModelGroup values, and the ready one-group square files
 * serve most tests. Tests patch single fields in place with putU32 or plain byte writes and then
 * parse again. The version field picks the face layout: below 40 the faces are 16-bit triangle
 * indices, and from 40 they are face records with a kind and 32-bit indices. Every failing parse
 * must return its own KzmStatus, and when the fault is in the first group it must leave groups
 * empty.
 */
#include "engine/resources/kzm/kzm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/resources/kzm/byte_reader.h"
#include "tests/fixtures/fixtures.h"

namespace {

using engine::KzmModel;
using engine::KzmStatus;
using fixtures::Bytes;

// Hands the whole buffer to parseKzm, so every test parses from offset 0 with the fixture's exact
// size.
KzmStatus parse(const Bytes& bytes, KzmModel& model) {
  return engine::parseKzm(bytes.data(), bytes.size(), model);
}

// Writes the value little-endian, matching ByteReader; for example 4 becomes the bytes 04 00 00 00
// at offset, offset+1, offset+2 and offset+3. The caller must leave four bytes of room.
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Offset of the first group record, directly behind the header; the bad-field table below puts it
// at 636 in the one-group fixtures.
constexpr std::size_t kGroup0 = engine::kModelHeaderSize;

TEST(KzmFixtures, FileSizesMatchTheLayout) {
  // 1444 is the 1256 bytes up to the faces, plus 12 for six 16-bit indices, plus 176 for four
  // 44-byte vertices. The polygon file replaces the 12 bytes with a 12-byte face record and four
  // 32-bit indices (28 bytes), which gives 1460.
  EXPECT_EQ(fixtures::squareTriangleFile().size(), 1444u);
  EXPECT_EQ(fixtures::squarePolygonFile().size(), 1460u);
}

TEST(KzmParse, TriangleFileFields) {
  engine::ModelGroup group = fixtures::triangleGroup(
      {fixtures::vertex(1, 2, 3, 0.25f, 0.5f, 0.75f, 0.125f, 0.875f), fixtures::vertex(4, 5, 6),
       fixtures::vertex(7, 8, 9)},
      {2, 1, 0}, "rail.png");
  group.color[0] = 0.1f;
  group.transparency = 0.25f;
  group.shininess = 12;
  group.twoSided = 1;
  group.alphaTest = 7;
  KzmModel model;
  // Version 32 is below 40, so the group's faces are read as 16-bit triangle indices, and faces
  // stays empty.
  ASSERT_EQ(parse(fixtures::kzmBytes(32, {group}), model), KzmStatus::kOk);
  EXPECT_EQ(model.header.version, 32u);
  EXPECT_FALSE(model.isPolygonFile());
  ASSERT_EQ(model.groups.size(), 1u);
  const engine::ModelGroup& g = model.groups[0];
  EXPECT_EQ(g.faceCount, 1u);
  EXPECT_EQ(g.vertexCount, 3u);
  EXPECT_FLOAT_EQ(g.color[0], 0.1f);
  EXPECT_FLOAT_EQ(g.transparency, 0.25f);
  // shininess is compared as a float even though it was set from the integer 12.
  EXPECT_FLOAT_EQ(g.shininess, 12);
  EXPECT_EQ(g.twoSided, 1);
  EXPECT_EQ(g.alphaTest, 7);
  EXPECT_STREQ(g.textureName, "rail.png");
  EXPECT_EQ(g.triangles, (std::vector<std::uint16_t>{2, 1, 0}));
  EXPECT_TRUE(g.faces.empty());
  const engine::ModelVertex& v = g.vertices[0];
  EXPECT_EQ((std::vector<float>{v.position[0], v.position[1], v.position[2]}),
            (std::vector<float>{1, 2, 3}));
  EXPECT_EQ((std::vector<float>{v.normal[0], v.normal[1], v.normal[2]}),
            (std::vector<float>{0, 1, 0}));
  EXPECT_EQ((std::vector<float>{v.color[0], v.color[1], v.color[2], v.u, v.v}),
            (std::vector<float>{0.25f, 0.5f, 0.75f, 0.125f, 0.875f}));
}

TEST(KzmParse, PolygonFileFaces) {
  engine::ModelFace strip{engine::kFaceTriangleStrip, {0, 1, 2, 3}};
  engine::ModelFace odd{3, {1}};
  engine::ModelFace fan{engine::kFaceTriangleFan, {3, 2, 1}};
  Bytes bytes = fixtures::kzmBytes(
      40, {fixtures::polygonGroup({fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0),
                                   fixtures::vertex(1, 1, 0), fixtures::vertex(0, 1, 0)},
                                  {strip, odd, fan})});
  KzmModel model;
  // Version 40 makes this a polygon file: each face keeps its kind and its own index list, and
  // triangles stays empty.
  ASSERT_EQ(parse(bytes, model), KzmStatus::kOk);
  EXPECT_TRUE(model.isPolygonFile());
  const engine::ModelGroup& g = model.groups[0];
  ASSERT_EQ(g.faces.size(), 3u);
  EXPECT_EQ(g.faces[0].kind, 0);
  EXPECT_EQ(g.faces[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(g.faces[1].kind, 3);  // kept; the drawing skips unknown kinds
  EXPECT_EQ(g.faces[2].indices, (std::vector<std::uint32_t>{3, 2, 1}));
  EXPECT_TRUE(g.triangles.empty());
}

TEST(KzmParse, VersionDecidesTheFaceLayout) {
  // Any version below 40 is a triangle file, 40 and above a polygon file.
  const struct {
    std::uint32_t version;
    bool polygon;
  } cases[] = {{0, false}, {32, false}, {39, false}, {40, true}, {41, true}, {0xFFFFFFFFu, true}};
  for (const auto& c : cases) {
    Bytes bytes = c.polygon ? fixtures::squarePolygonFile() : fixtures::squareTriangleFile();
    // Only the version word at offset 0 changes, so a layout that does not match the fixture's
    // faces would shift every later read and fail the parse. The cases at 0xFFFFFFFF show that the
    // version is compared as an unsigned value.
    putU32(bytes, 0, c.version);
    KzmModel model;
    ASSERT_EQ(parse(bytes, model), KzmStatus::kOk) << c.version;
    EXPECT_EQ(model.isPolygonFile(), c.polygon) << c.version;
    // The triangle fixture's square is stored as six indices (two triangles), and the polygon
    // fixture as one face record.
    EXPECT_EQ(model.groups[0].triangles.size(), c.polygon ? 0u : 6u) << c.version;
    EXPECT_EQ(model.groups[0].faces.size(), c.polygon ? 1u : 0u) << c.version;
  }
}

TEST(KzmParse, BytesThatAreNotReadChangeNothing) {
  // Header bytes 4-7 and 12-635; group bytes 8-15 (the in-memory pointers),
  // 32-79, 84-87, 96-359; a face record's index pointer slot.
  Bytes bytes = fixtures::squarePolygonFile("wood.png");
  KzmModel clean;
  ASSERT_EQ(parse(bytes, clean), KzmStatus::kOk);
  auto fill = [&bytes](std::size_t from, std::size_t to) {
    // 0xA5 is a fill value that none of the fields checked below holds.
    for (std::size_t i = from; i < to; ++i) bytes[i] = 0xA5;
  };
  fill(4, 8);
  fill(12, 636);
  // These ranges count from the group record, so they are shifted by kGroup0.
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{8, 16}, {32, 80}, {84, 88}, {96, 360}}) {
    fill(kGroup0 + from, kGroup0 + to);
  }
  // The face record at 1256 holds the kind at +0, the index count at +4 and the pointer slot at
  // +8. Only the slot is filled here.
  fill(1256 + 8, 1256 + 12);
  KzmModel dirty;
  ASSERT_EQ(parse(bytes, dirty), KzmStatus::kOk);
  ASSERT_EQ(dirty.groups.size(), 1u);
  EXPECT_STREQ(dirty.groups[0].textureName, "wood.png");
  EXPECT_EQ(dirty.groups[0].faces[0].indices, clean.groups[0].faces[0].indices);
  EXPECT_EQ(dirty.groups[0].vertexCount, 4u);
  EXPECT_EQ(dirty.groups[0].twoSided, 0);
  EXPECT_EQ(dirty.groups[0].vertices[2].position[0], clean.groups[0].vertices[2].position[0]);
}

TEST(KzmParse, NameStartingWithZeroHasNoTexture) {
  Bytes bytes = fixtures::squareTriangleFile("wood.png");
  // Only the first byte of the name is cleared. The bytes of "ood.png" behind it stay, yet the
  // group must still report no texture.
  bytes[kGroup0 + engine::kTextureNameOffset] = 0;
  KzmModel model;
  ASSERT_EQ(parse(bytes, model), KzmStatus::kOk);
  EXPECT_FALSE(model.groups[0].hasTexture());
}

TEST(KzmParse, GroupsMayShareATextureName) {
  Bytes one = fixtures::squareTriangleFile("wood.png");
  engine::KzmModel first;
  ASSERT_EQ(parse(one, first), KzmStatus::kOk);
  // The parsed group is written back twice, so both records carry the same texture name and the
  // parser must accept the duplicate.
  Bytes bytes = fixtures::kzmBytes(32, {first.groups[0], first.groups[0]});
  KzmModel model;
  ASSERT_EQ(parse(bytes, model), KzmStatus::kOk);
  ASSERT_EQ(model.groups.size(), 2u);
  EXPECT_STREQ(model.groups[1].textureName, "wood.png");
}

TEST(KzmParse, EveryTruncationFails) {
  for (const Bytes& whole : {fixtures::squareTriangleFile(), fixtures::squarePolygonFile()}) {
    // Every prefix length from 0 up to one byte short of the full file is tried, so each field
    // boundary is cut at least once.
    for (std::size_t size = 0; size < whole.size(); ++size) {
      Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
      KzmModel model;
      KzmStatus status = parse(cut, model);
      // Which status comes back depends on the cut: a fixed-size read that runs off the end gives
      // kTruncated, and a count whose data no longer fits gives kCountTooLarge.
      EXPECT_TRUE(status == KzmStatus::kTruncated || status == KzmStatus::kCountTooLarge)
          << "size " << size;
      EXPECT_TRUE(model.groups.empty());
    }
  }
}

// One corrupted field: the fixture to patch, where to write, the value and the status the parse
// must return.
struct BadField {
  const char* what;
  bool polygon;
  std::size_t offset;  // from the start of the file
  std::uint32_t value;
  KzmStatus expected;
};

// Offsets in the one-group fixtures: group record at 636; triangle faces at
// 1256; polygon face record at 1256, its indices at 1268.
const BadField kBadFields[] = {
    {"group count beyond the file", false, 8, 2, KzmStatus::kCountTooLarge},
    {"group count of all ones", false, 8, 0xFFFFFFFFu, KzmStatus::kCountTooLarge},
    {"face count beyond the file", false, kGroup0 + 0, 1000, KzmStatus::kCountTooLarge},
    {"negative face count", true, kGroup0 + 0, 0xFFFFFFFFu, KzmStatus::kCountTooLarge},
    {"vertex count beyond the file", false, kGroup0 + 4, 5, KzmStatus::kCountTooLarge},
    {"negative vertex count", true, kGroup0 + 4, 0x80000000u, KzmStatus::kCountTooLarge},
    {"vertex count below the indices", false, kGroup0 + 4, 2, KzmStatus::kIndexOutOfRange},
    {"index count beyond the file", true, 1256 + 4, 100, KzmStatus::kCountTooLarge},
    {"negative index count", true, 1256 + 4, 0xFFFFFFFFu, KzmStatus::kCountTooLarge},
    {"polygon index at the vertex count", true, 1268, 4, KzmStatus::kIndexOutOfRange},
    {"polygon index of all ones", true, 1268 + 4, 0xFFFFFFFFu, KzmStatus::kIndexOutOfRange},
    {"triangle index past the vertices", false, 1256, 0x0004, KzmStatus::kIndexOutOfRange},
};

TEST(KzmParse, BadFieldsFailCleanly) {
  for (const BadField& c : kBadFields) {
    Bytes bytes = c.polygon ? fixtures::squarePolygonFile() : fixtures::squareTriangleFile();
    // In the triangle fixture the first index at 1256 is only 16 bits wide, so putU32 there would
    // also overwrite the second index. The value 0x0004 equals the vertex count 4, one past the
    // last vertex.
    if (!c.polygon && c.offset == 1256) {
      bytes[c.offset] = static_cast<std::uint8_t>(c.value);  // a 16-bit index
      bytes[c.offset + 1] = 0;
    } else {
      putU32(bytes, c.offset, c.value);
    }
    KzmModel model;
    EXPECT_EQ(parse(bytes, model), c.expected) << c.what;
    // Each fault lies in the only group, so no partly read group may be kept.
    EXPECT_TRUE(model.groups.empty()) << c.what;
  }
}

TEST(KzmParse, TextureNameNeedsATerminator) {
  Bytes bytes = fixtures::squareTriangleFile();
  // All kTextureNameSize bytes are non-zero, so reading the name would need a byte past the field.
  std::memset(&bytes[kGroup0 + engine::kTextureNameOffset], 'a', engine::kTextureNameSize);
  KzmModel model;
  EXPECT_EQ(parse(bytes, model), KzmStatus::kNameUnterminated);
  // 259 characters and a terminator fit the field.
  bytes[kGroup0 + engine::kTextureNameOffset + engine::kTextureNameSize - 1] = 0;
  // The same model is parsed into again, and this time the name fills the field up to its last
  // byte.
  EXPECT_EQ(parse(bytes, model), KzmStatus::kOk);
  EXPECT_EQ(std::strlen(model.groups[0].textureName), 259u);
}

TEST(KzmParse, TextureNamesMustStayInTheFolder) {
  // Refused: names with a ".." component under either separator, names starting with a separator,
  // and names with a drive letter.
  for (const char* bad : {"..\\wood.png", "../wood.png", "sub\\..\\..\\x.png", "sub/..", "\\x.png",
                          "/etc/x.png", "C:\\x.png", "c:x.png"}) {
    KzmModel model;
    EXPECT_EQ(parse(fixtures::squareTriangleFile(bad), model), KzmStatus::kNameUnsafe) << bad;
  }
  // ".." inside a name does not count as a folder step, and subfolders under either separator are
  // accepted.
  for (const char* good : {"wood.png", "sub\\wood.png", "..wood.png", "wood..png", "a/b/c.tga"}) {
    KzmModel model;
    EXPECT_EQ(parse(fixtures::squareTriangleFile(good), model), KzmStatus::kOk) << good;
  }
}

TEST(KzmParse, GroupsBeforeAFaultStayAvailable) {
  KzmModel square;
  ASSERT_EQ(parse(fixtures::squareTriangleFile("a.png"), square), KzmStatus::kOk);
  Bytes bytes = fixtures::kzmBytes(32, {square.groups[0], square.groups[0]});
  // Removing the last byte leaves the second group short of its data while the first group stays
  // complete.
  bytes.resize(bytes.size() - 1);
  KzmModel model;
  EXPECT_EQ(parse(bytes, model), KzmStatus::kCountTooLarge);
  // The first group was read before the fault and stays in the model alongside the error status.
  ASSERT_EQ(model.groups.size(), 1u);
  EXPECT_STREQ(model.groups[0].textureName, "a.png");
}

TEST(KzmParse, EmptyGroupsAndNoGroups) {
  KzmModel model;
  EXPECT_EQ(parse(fixtures::kzmBytes(32, {}), model), KzmStatus::kOk);
  EXPECT_TRUE(model.groups.empty());
  // A group with no vertices and no faces is valid, and it still counts as a group.
  EXPECT_EQ(parse(fixtures::kzmBytes(40, {fixtures::polygonGroup({}, {})}), model), KzmStatus::kOk);
  EXPECT_EQ(model.groups.size(), 1u);
  // A null buffer of size 0 cannot hold the header, so it counts as truncated input.
  EXPECT_EQ(engine::parseKzm(nullptr, 0, model), KzmStatus::kTruncated);
}

TEST(KzmFile, ReadsAPathInTheWindowsForm) {
  // The folder is joined by plain concatenation below, so it has to end with its separator.
  std::string folder = fixtures::tempPath("");
  ASSERT_TRUE(fixtures::writeFile(folder + "kzm_test_square.kzm", fixtures::squarePolygonFile("t.png")));
  std::string windowsForm = folder;
  for (char& c : windowsForm) {
    if (c == '/') c = '\\';
  }
  KzmModel model;
  // The path uses backslashes. Opening it on this host proves that readKzmFile takes '\\' as a
  // folder separator.
  EXPECT_EQ(engine::readKzmFile((windowsForm + "kzm_test_square.kzm").c_str(), model), KzmStatus::kOk);
  EXPECT_STREQ(model.groups[0].textureName, "t.png");
  EXPECT_EQ(engine::readKzmFile((folder + "kzm_test_missing.kzm").c_str(), model),
            KzmStatus::kCannotOpen);
  EXPECT_EQ(engine::readKzmFile(nullptr, model), KzmStatus::kCannotOpen);
  // Removes the scratch file so that later runs start clean.
  std::remove((folder + "kzm_test_square.kzm").c_str());
}

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd) {
  const std::uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  engine::ByteReader in(data, sizeof data);
  // Bytes 01 02 03 04 read little-endian give 0x04030201; the next two give 0x0605.
  EXPECT_EQ(in.u32(), 0x04030201u);
  EXPECT_EQ(in.u16(), 0x0605u);
  EXPECT_TRUE(in.ok());
  // No byte is left, so the read returns 0 and puts the reader into its failed state.
  EXPECT_EQ(in.u8(), 0u);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.u32(), 0u);  // stays failed
  EXPECT_FALSE(in.has(1, 1));
}

}  // namespace
