#include <gtest/gtest.h>

#include <bzlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack {
namespace {

using fixtures::Bytes;
using fixtures::itemRecord;
using fixtures::kzmModel;
using fixtures::StreamEntry;
using fixtures::TempFolder;
using fixtures::toBytes;

// A pack of Music\a.ogg ("OggS") and Logos\b.png (89 'P' 'N' 'G') with the
// subfolder Sub, its time stamp zeroed.
const Bytes kGoldenPack = {
    0x00, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    0x18, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x53, 0x75, 0x62, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x02, 0x00, 0x00, 0x42, 0x5a, 0x68, 0x39,
    0x31, 0x41, 0x59, 0x26, 0x53, 0x59, 0x03, 0x9d, 0xa4, 0x60, 0x00, 0x00, 0x0a, 0x57, 0xc0, 0xc4,
    0xa0, 0x00, 0x01, 0x00, 0x87, 0xc8, 0x04, 0x38, 0xa1, 0xca, 0x00, 0x00, 0x20, 0x20, 0x00, 0x20,
    0x00, 0x21, 0xa9, 0x93, 0x53, 0xd2, 0x0f, 0x53, 0xd4, 0xd0, 0x6d, 0x35, 0x0a, 0x00, 0x06, 0x81,
    0x93, 0x22, 0xe0, 0xc2, 0x22, 0x0a, 0x51, 0x58, 0xc3, 0xf4, 0xd5, 0x0f, 0x32, 0xde, 0x67, 0xd1,
    0xf2, 0x60, 0xa2, 0x09, 0x73, 0x88, 0x53, 0xd2, 0x65, 0xee, 0x3f, 0x17, 0x72, 0x45, 0x38, 0x50,
    0x90, 0x03, 0x9d, 0xa4, 0x60,
};

// The decompressed entry stream of a pack, read with libbz2 directly.
Bytes entryStreamOf(const Bytes& pack) {
  std::uint32_t length = readU32(pack.data() + kStreamLengthOffset);
  Bytes stream(length + 1);
  unsigned int got = static_cast<unsigned int>(stream.size());
  int status = BZ2_bzBuffToBuffDecompress(
      reinterpret_cast<char*>(stream.data()), &got,
      const_cast<char*>(reinterpret_cast<const char*>(pack.data() + kCompressedDataOffset)),
      static_cast<unsigned int>(pack.size() - kCompressedDataOffset), 0, 0);
  EXPECT_EQ(status, BZ_OK);
  stream.resize(got);
  return stream;
}

struct Entry {
  std::string path;
  std::uint32_t kind;
  std::uint32_t size;
};

std::vector<Entry> entriesOf(const Bytes& stream) {
  std::vector<Entry> entries;
  for (std::size_t at = 0; at + kEntryHeaderSize <= stream.size();) {
    std::uint32_t size = readU32(stream.data() + at);
    entries.push_back({reinterpret_cast<const char*>(stream.data() + at + 8),
                       readU32(stream.data() + at + 4), size});
    at += kEntryHeaderSize + size;
  }
  return entries;
}

class Packing : public testing::Test {
 protected:
  PackResult pack(std::vector<std::string> items, std::string subfolder = "") {
    PackRequest request{game.path(), std::move(items), std::move(subfolder), packPath(), 0x12345678};
    return buildPack(request);
  }
  std::string packPath() const { return out.path() + "addon.zrpack"; }
  Bytes packBytes() const { return fixtures::readFile(packPath()); }

  // A small add-on of every kind that references other files.
  void writeAddOn() {
    game.write("Objects\\bench.kzm", kzmModel(32, {{"", 1, 3}, {"wood.png", 1, 3}}));
    game.write("Objects\\wood.png", fixtures::sampleContent(3000, 1));
    game.write("Trains\\loop.zrtrain",
               itemRecord(6000, {{5488, "loop.txt"}, {5744, "loop.png"}, {24, "car.zrcar"}}));
    game.write("Trains\\loop.txt", "train settings");
    game.write("Trains\\car.zrcar", itemRecord(5060, {{1212, "seat.kzm"}}));
    game.write("Trains\\seat.kzm", kzmModel(40, {{"seat.png", 2, 4}}));
    game.write("Trains\\seat.png", fixtures::sampleContent(700, 2));
    game.write("Logos\\loop.png", fixtures::sampleContent(400, 3));
    game.write("Music\\theme.ogg", fixtures::sampleContent(20000, 4));
    game.write("V2D\\oak.zrtree", itemRecord(268, {{8, "oak.png"}}));
    game.write("V2D\\oak.png", Bytes{});
  }

  TempFolder game;
  TempFolder out;
};

TEST_F(Packing, GoldenBytesOfASmallPack) {
  game.write("Music\\a.ogg", "OggS");
  game.write("Logos\\b.png", Bytes{0x89, 'P', 'N', 'G'});
  ASSERT_EQ(pack({"a.ogg", "b.png"}, "Sub").status, PackStatus::Written);
  Bytes bytes = packBytes();
  writeU32(bytes.data(), 0);  // the time stamp

  Bytes expectedHeader(kPackHeaderSize, 0);
  for (auto [at, value] : {std::pair{4, 10}, {8, 2}, {12, 1}, {16, 2 * 264 + 8}}) {
    writeU32(expectedHeader.data() + at, static_cast<std::uint32_t>(value));
  }
  std::memcpy(expectedHeader.data() + 280, "Sub", 4);
  ASSERT_GE(bytes.size(), kCompressedDataOffset);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + kPackHeaderSize), expectedHeader);
  EXPECT_EQ(readU32(bytes.data() + kStreamLengthOffset), 2u * 264 + 8);
  EXPECT_EQ(entryStreamOf(bytes), fixtures::entryStream({{"Music\\a.ogg", toBytes("OggS"), 7},
                                                         {"Logos\\b.png", {0x89, 'P', 'N', 'G'}, 9}}));
  EXPECT_EQ(bytes, kGoldenPack);
}

TEST_F(Packing, UnpackingReproducesEveryFileByteForByte) {
  writeAddOn();
  PackResult packed = pack({"bench.kzm", "loop.zrtrain", "theme.ogg", "oak.zrtree"});
  ASSERT_EQ(packed.status, PackStatus::Written);
  EXPECT_EQ(packed.entryCount, 11u);
  EXPECT_TRUE(packed.leftOut.empty());
  EXPECT_FALSE(game.exists("add.zr"));

  TempFolder target;
  for (const char* folder : {"Objects", "Trains", "Logos", "Music", "V2D"}) {
    target.write(std::string(folder) + "\\keep", "");
  }
  UnpackResult unpacked = unpackPack(target.path(), packPath());
  EXPECT_EQ(unpacked.status, UnpackStatus::Unpacked);
  EXPECT_EQ(unpacked.written, 11u);
  EXPECT_EQ(unpackMessage(unpacked), "The Package has been unpacked.");
  EXPECT_FALSE(target.exists("add.zr"));
  for (const std::string& file : game.files()) {
    ASSERT_TRUE(target.exists(file)) << file;
    EXPECT_EQ(target.read(file), game.read(file)) << file;
  }
}

TEST_F(Packing, SubfolderGoesIntoKindsBelowSevenOnly) {
  writeAddOn();
  game.write("Logos\\own.png", "logo");
  ASSERT_EQ(pack({"bench.kzm", "theme.ogg", "loop.zrtrain", "loop.png", "own.png"}, "Extra").status,
            PackStatus::Written);
  Bytes bytes = packBytes();
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 280), "Extra");
  std::vector<Entry> entries = entriesOf(entryStreamOf(bytes));
  std::vector<std::pair<std::string, std::uint32_t>> stored;
  for (const Entry& e : entries) stored.emplace_back(e.path, e.kind);
  EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::uint32_t>>{
                        {"Objects\\Extra\\bench.kzm", 1},
                        {"Objects\\Extra\\wood.png", 1},
                        {"Music\\theme.ogg", 7},
                        {"Trains\\Extra\\loop.zrtrain", 4},
                        {"Trains\\Extra\\loop.txt", 0},
                        {"Logos\\Extra\\loop.png", 0},  // named by the train first
                        {"Trains\\Extra\\car.zrcar", 4},
                        {"Trains\\Extra\\seat.kzm", 1},
                        {"Trains\\Extra\\seat.png", 1},
                        {"Logos\\own.png", 9}}));

  // Unpacking creates the subfolder inside each item folder.
  TempFolder target;
  for (const char* folder : {"Objects", "Trains", "Logos", "Music"}) {
    target.write(std::string(folder) + "\\keep", "");
  }
  EXPECT_EQ(unpackPack(target.path(), packPath()).status, UnpackStatus::Unpacked);
  EXPECT_EQ(target.read("Objects/Extra/bench.kzm"), game.read("Objects\\bench.kzm"));
  EXPECT_EQ(target.read("Logos/Extra/loop.png"), game.read("Logos\\loop.png"));
  EXPECT_TRUE(target.exists("Logos/own.png"));
}

TEST_F(Packing, EdgeCasesOfTheEntryStream) {
  game.write("V2D\\zero.zrtree", Bytes{});
  ASSERT_EQ(pack({"zero.zrtree"}).status, PackStatus::Written);
  Bytes bytes = packBytes();
  EXPECT_EQ(readU32(bytes.data() + 8), 1u);
  EXPECT_EQ(readU32(bytes.data() + 16), 264u);
  EXPECT_EQ(entryStreamOf(bytes).size(), 264u);
  EXPECT_EQ(bytes[280], 0);

  PackResult none = pack({"notes.txt", "readme"});
  EXPECT_EQ(none.status, PackStatus::Written);
  EXPECT_EQ(none.entryCount, 0u);
  bytes = packBytes();
  EXPECT_EQ(readU32(bytes.data() + kStreamLengthOffset), 0u);
  EXPECT_GT(bytes.size(), kCompressedDataOffset);  // an empty stream, compressed
  EXPECT_TRUE(entryStreamOf(bytes).empty());

  game.write("Music\\a.ogg", "a");
  game.write("Music\\c.ogg", "c");
  PackResult missing = pack({"a.ogg", "b.ogg", "c.ogg", "A.ogg"});
  EXPECT_EQ(missing.entryCount, 2u);
  ASSERT_EQ(missing.leftOut.size(), 1u);
  EXPECT_EQ(missing.leftOut[0].path, "Music\\b.ogg");
  EXPECT_EQ(missing.leftOut[0].reason, LeftOutReason::CannotRead);
  EXPECT_EQ(packMessage(missing, packPath()), "");
  EXPECT_FALSE(game.exists("add.zr"));
}

TEST_F(Packing, RefusedNamesAreLeftOutAndReported) {
  game.write("Tunnels\\t.zrtnl", itemRecord(1040, {{260, "..\\..\\secret.txt"}, {772, "ok.png"}}));
  game.write("Tunnels\\ok.png", "ok");
  PackResult result = pack({"t.zrtnl"});
  EXPECT_EQ(result.status, PackStatus::Written);
  EXPECT_EQ(result.entryCount, 2u);
  EXPECT_EQ(packMessage(result, packPath()),
            "The Add-On Pack was written without 1 file: Tunnels\\..\\..\\secret.txt "
            "(outside the game folder).");
}

TEST_F(Packing, TheStockBzip2ToolReadsTheStream) {
  writeAddOn();
  ASSERT_EQ(pack({"bench.kzm", "theme.ogg"}).status, PackStatus::Written);
  Bytes bytes = packBytes();
  out.write("stream.bz2", Bytes(bytes.begin() + kCompressedDataOffset, bytes.end()));
  std::string command = "bzip2 -d -c '" + out.path() + "stream.bz2' > '" + out.path() + "stream'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(out.read("stream"), entryStreamOf(bytes));
}

TEST_F(Packing, FailuresLeaveNoPackAndNoTemporaryFileBehind) {
  game.write("Music\\a.ogg", "a");
  PackRequest request{game.path(), {"a.ogg"}, "..\\..\\Windows", packPath(), 0};
  PackResult refused = buildPack(request);
  EXPECT_EQ(refused.status, PackStatus::InvalidSubfolder);
  EXPECT_NE(packMessage(refused, packPath()), "");

  request.subfolder = "";
  request.packPath = out.path() + "missing/folder/addon.zrpack";
  PackResult uncreated = buildPack(request);
  EXPECT_EQ(uncreated.status, PackStatus::CannotCreatePack);
  EXPECT_EQ(packMessage(uncreated, request.packPath),
            "The Add-On Pack " + request.packPath +
                " could not be created. No Add-On Pack was written.");

  request.packPath = packPath();
  request.maxStreamSize = 100;  // too small for one entry
  EXPECT_EQ(buildPack(request).status, PackStatus::TooLarge);

  request.baseFolder = out.path() + "no-such-folder/";
  EXPECT_EQ(buildPack(request).status, PackStatus::CannotCreateTemporaryFile);

  EXPECT_FALSE(game.exists("add.zr"));
  EXPECT_TRUE(out.files().empty());
}

class Unpacking : public testing::Test {
 protected:
  UnpackResult unpack(const Bytes& packBytes) {
    packs.write("p.zrpack", packBytes);
    return unpackPack(game.path(), packs.path() + "p.zrpack");
  }

  // Unpacks a stream in which every entry but the last names an unsafe path:
  // only the last is written.
  void expectOnlyTheLastEntryWritten(const Bytes& stream, std::uint32_t entryCount) {
    UnpackResult result = unpack(fixtures::packOf(stream, entryCount));
    EXPECT_EQ(result.written, 1u);
    ASSERT_EQ(result.skipped.size(), entryCount - 1);
    for (const SkippedEntry& skipped : result.skipped) {
      EXPECT_EQ(skipped.reason, SkipReason::UnsafePath) << skipped.path;
    }
  }

  TempFolder game;
  TempFolder packs;
};

TEST_F(Unpacking, OnlyTheLastFolderLevelIsCreated) {
  game.write("Objects\\keep", "");
  Bytes stream = fixtures::entryStream({{"Objects\\Extra\\bench.kzm", toBytes("bench")},
                                        {"Objects\\a\\b\\c.png", toBytes("deep")},
                                        {"Objects\\after.png", toBytes("after")}});
  UnpackResult result = unpack(fixtures::packOf(stream, 3));
  EXPECT_EQ(result.status, UnpackStatus::PartlyUnpacked);
  EXPECT_EQ(result.written, 2u);
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].path, "Objects\\a\\b\\c.png");
  EXPECT_EQ(result.skipped[0].reason, SkipReason::CannotCreate);
  EXPECT_EQ(game.read("Objects/Extra/bench.kzm"), toBytes("bench"));
  EXPECT_EQ(game.read("Objects/after.png"), toBytes("after"));
  EXPECT_FALSE(game.exists("Objects/a"));
  EXPECT_EQ(unpackMessage(result),
            "The Package was only partly unpacked: 2 of 3 files were written. "
            "Not written: Objects\\a\\b\\c.png.");
}

TEST_F(Unpacking, PathsLeadingOutsideTheBaseFolderAreNeverWritten) {
  TempFolder outside;
  std::string escape = outside.path() + "escaped.txt";
  Bytes stream = fixtures::entryStream({{"..\\outside.txt", toBytes("x")},
                                        {"../outside.txt", toBytes("x")},
                                        {"Objects\\..\\..\\outside.txt", toBytes("x")},
                                        {escape, toBytes("x")},
                                        {"\\rooted.txt", toBytes("x")},
                                        {"C:\\drive.txt", toBytes("x")},
                                        {"c:drive.txt", toBytes("x")},
                                        {"ADD.ZR", toBytes("x")},
                                        {"next.txt", toBytes("next")}});
  expectOnlyTheLastEntryWritten(stream, 9);
  EXPECT_EQ(game.files(), std::vector<std::string>{"next.txt"});
  EXPECT_TRUE(outside.files().empty());
}

TEST_F(Unpacking, TheTemporaryFileIsNeverWrittenFromAnEntry) {
  // Each names the stream being read, by another spelling of the same path.
  Bytes stream = fixtures::entryStream({{"add.zr", toBytes("x")},
                                        {".\\add.zr", toBytes("x")},
                                        {"./ADD.ZR", toBytes("x")},
                                        {".\\.\\\\Add.Zr", toBytes("x")},
                                        {"add.zr. ", toBytes("x")},
                                        {"next.txt", toBytes("next")}});
  expectOnlyTheLastEntryWritten(stream, 6);
  EXPECT_EQ(game.read("next.txt"), toBytes("next"));
  EXPECT_EQ(game.files(), std::vector<std::string>{"next.txt"});
}

TEST_F(Unpacking, UnpackingTwiceOverwritesWithTheSameBytes) {
  Bytes stream = fixtures::entryStream({{"a.txt", toBytes("first")}, {"b.txt", Bytes{}}});
  Bytes pack = fixtures::packOf(stream, 2);
  game.write("a.txt", "an older and longer text");
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(game.read("a.txt"), toBytes("first"));
  EXPECT_EQ(game.read("b.txt"), Bytes{});
  EXPECT_EQ(game.files(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST_F(Unpacking, AStreamEndingEarlyKeepsWhatWasReadAndSaysSo) {
  Bytes stream = fixtures::entryStream({{"a.txt", toBytes("aaaa")}, {"b.txt", toBytes("bbbb")}});
  UnpackResult fewer = unpack(fixtures::packOf(stream, 5));
  EXPECT_EQ(fewer.status, UnpackStatus::PartlyUnpacked);
  EXPECT_TRUE(fewer.endedEarly);
  EXPECT_EQ(fewer.written, 2u);
  EXPECT_EQ(unpackMessage(fewer),
            "The Package was only partly unpacked: 2 of 5 files were written. "
            "The Package ended before all of its files were read.");

  Bytes cut(stream.begin(), stream.end() - 1);  // b.txt's size passes the end
  UnpackResult truncated = unpack(fixtures::packOf(cut, 2));
  EXPECT_TRUE(truncated.endedEarly);
  ASSERT_EQ(truncated.skipped.size(), 1u);
  EXPECT_EQ(truncated.skipped[0].reason, SkipReason::Truncated);

  Bytes huge = stream;
  writeU32(huge.data() + 264 + 4, 0xFFFFFFFFu);  // a size far past the end
  EXPECT_TRUE(unpack(fixtures::packOf(huge, 2)).endedEarly);
}

TEST_F(Unpacking, APathWithoutTerminatorIsSkippedAndTheNextEntryWritten) {
  Bytes stream = fixtures::entryStream({{std::string(256, 'p'), toBytes("skip")},
                                        {"b.txt", toBytes("b")}});
  UnpackResult result = unpack(fixtures::packOf(stream, 2));
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].reason, SkipReason::PathUnterminated);
  EXPECT_EQ(game.files(), std::vector<std::string>{"b.txt"});
}

TEST_F(Unpacking, UnreadFieldsMayHoldAnything) {
  Bytes stream = fixtures::entryStream({{"a.txt", toBytes("a")}});
  std::memset(stream.data() + 8 + 6, 0xEE, kTextFieldSize - 6);  // behind the terminator
  Bytes pack = fixtures::packOf(stream, 1, "Sub");
  std::memset(pack.data() + 20, 0xEE, 4);
  std::memset(pack.data() + 25, 0xEE, 255);
  std::memset(pack.data() + 284, 0xEE, kPackHeaderSize - 284);
  writeU32(pack.data() + 16, 999);  // the header's stream size is not read either
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(game.read("a.txt"), toBytes("a"));
}

TEST_F(Unpacking, BadPacksUnpackNothingAndLeaveNoTemporaryFile) {
  Bytes good = fixtures::packOf(fixtures::entryStream({{"a.txt", toBytes("a")}}), 1);
  Bytes damaged = good;
  damaged[damaged.size() - 10] ^= 0xFF;
  Bytes overstated = good;
  writeU32(overstated.data() + kStreamLengthOffset, 0xFFFFFFFFu);
  struct Case {
    Bytes pack;
    UnpackStatus status;
  };
  const Case cases[] = {
      {Bytes(539, 0), UnpackStatus::NotAPack},
      {Bytes(good.begin(), good.begin() + 540), UnpackStatus::CannotDecompress},
      {damaged, UnpackStatus::CannotDecompress},
      {overstated, UnpackStatus::TooLarge},
  };
  for (const Case& c : cases) {
    UnpackResult result = unpack(c.pack);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(unpackMessage(result), kUnpackedText);
    EXPECT_TRUE(game.files().empty());
  }
  EXPECT_EQ(unpackPack(game.path(), packs.path() + "none.zrpack").status,
            UnpackStatus::CannotOpenPack);
}

}  // namespace
}  // namespace zrpack
