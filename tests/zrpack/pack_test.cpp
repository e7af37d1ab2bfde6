/*
 * Drives buildPack and unpackPack end to end on temporary folders. Packing writes game files,
 * packs listed items into addon.zrpack and checks the pack's header, its bzip2 entry stream, the
 * reported results and the messages. Unpacking writes pack bytes built by the fixtures and checks
 * which entries reach the game folder and why the others were skipped. entryStreamOf and entriesOf
 * read a pack with libbz2 and plain offsets, apart from the unpacker. Throughout, the temporary
 * file add.zr must be gone after each call, and nothing outside the game folder may change.
 */
#include <gtest/gtest.h>

#include <bzlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "tests/zrpack/fixtures/memory_files.h"
#include "tests/support/named_pipe.h"
#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack {
namespace {

namespace fs = std::filesystem;

using fixtures::Bytes;
using fixtures::itemRecord;
using fixtures::kzmModel;
using fixtures::sampleContent;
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
  // Reads the stated stream length and decompresses everything from kCompressedDataOffset to the
  // end in one call. The one spare byte lets a stream one byte over its stated length come back
  // longer, and a longer one fails the status check.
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

// One entry header as entriesOf reads it, without its content.
struct Entry {
  std::string path;
  std::uint32_t kind;
  std::uint32_t size;
};

std::vector<Entry> entriesOf(const Bytes& stream) {
  std::vector<Entry> entries;
  // Stops once fewer than a whole header remains. Each step skips the 264-byte header plus the
  // entry's stated size.
  for (std::size_t at = 0; at + kEntryHeaderSize <= stream.size();) {
    std::uint32_t size = readU32(stream.data() + at);
    // The path is read up to its terminator, so each header must keep one inside its field.
    entries.push_back({reinterpret_cast<const char*>(stream.data() + at + 8),
                       readU32(stream.data() + at + 4), size});
    at += kEntryHeaderSize + size;
  }
  return entries;
}

// Gives each test a game folder to pack from and an out folder for the pack.
class Packing : public testing::Test {
 protected:
  // Items are given by file name alone, and the expectations show each one placed under its item
  // folder.
  PackResult pack(std::vector<std::string> items, std::string subfolder = "") {
    PackRequest request{game.path(), std::move(items), std::move(subfolder), packPath(), 0x12345678};
    return buildPack(request);
  }
  std::string packPath() const { return out.path() + "addon.zrpack"; }
  Bytes packBytes() const { return fixtures::readFile(packPath()); }

  // A small add-on of every kind that references other files.
  void writeAddOn() {
    // Covers a model with a texture, and a train with a settings file and logo whose car names a
    // model with a texture. It also covers a music file and a tree whose texture is empty. bench's
    // first group has an empty name.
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
  // The expected header for two entries of four bytes each: 10 and 1 at offsets 4 and 12, two
  // entries at 8, and a stream of 2 * 264 + 8 = 536 bytes at 16.
  for (auto [at, value] : {std::pair{4, 10}, {8, 2}, {12, 1}, {16, 2 * 264 + 8}}) {
    writeU32(expectedHeader.data() + at, static_cast<std::uint32_t>(value));
  }
  // Copies Sub with its terminator into the subfolder field at 280.
  std::memcpy(expectedHeader.data() + 280, "Sub", 4);
  ASSERT_GE(bytes.size(), kCompressedDataOffset);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + kPackHeaderSize), expectedHeader);
  EXPECT_EQ(readU32(bytes.data() + kStreamLengthOffset), 2u * 264 + 8);
  EXPECT_EQ(entryStreamOf(bytes), fixtures::entryStream({{"Music\\a.ogg", toBytes("OggS"), 7},
                                                         {"Logos\\b.png", {0x89, 'P', 'N', 'G'}, 9}}));
  // The whole pack, compressed bytes included, matches the stored reference, so the compression
  // output is pinned too.
  EXPECT_EQ(bytes, kGoldenPack);
}

TEST_F(Packing, UnpackingReproducesEveryFileByteForByte) {
  writeAddOn();
  PackResult packed = pack({"bench.kzm", "loop.zrtrain", "theme.ogg", "oak.zrtree"});
  ASSERT_EQ(packed.status, PackStatus::Written);
  // The 11 entries are bench.kzm, wood.png, the train, loop.txt, Logos\loop.png, car.zrcar,
  // seat.kzm, seat.png, theme.ogg, the tree and oak.png.
  EXPECT_EQ(packed.entryCount, 11u);
  EXPECT_TRUE(packed.leftOut.empty());
  EXPECT_FALSE(game.exists("add.zr"));

  TempFolder target;
  // The item folders are made first, because unpacking creates only the last folder level of a
  // path.
  for (const char* folder : {"Objects", "Trains", "Logos", "Music", "V2D"}) {
    target.write(std::string(folder) + "\\keep", "");
  }
  UnpackResult unpacked = unpackPack(target.path(), packPath());
  EXPECT_EQ(unpacked.status, UnpackStatus::Unpacked);
  EXPECT_EQ(unpacked.written, 11u);
  EXPECT_EQ(unpackMessage(unpacked), "The Package has been unpacked.");
  EXPECT_FALSE(target.exists("add.zr"));
  // Every file writeAddOn wrote must come back with identical bytes.
  for (const std::string& file : game.files()) {
    ASSERT_TRUE(target.exists(file)) << file;
    EXPECT_EQ(target.read(file), game.read(file)) << file;
  }
}

TEST_F(Packing, SubfolderGoesIntoKindsBelowSevenOnly) {
  writeAddOn();
  game.write("Logos\\own.png", "logo");
  // loop.png and own.png are both listed as logos, but loop.png is already in the list from the
  // train.
  ASSERT_EQ(pack({"bench.kzm", "theme.ogg", "loop.zrtrain", "loop.png", "own.png"}, "Extra").status,
            PackStatus::Written);
  Bytes bytes = packBytes();
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 280), "Extra");
  std::vector<Entry> entries = entriesOf(entryStreamOf(bytes));
  std::vector<std::pair<std::string, std::uint32_t>> stored;
  for (const Entry& e : entries) stored.emplace_back(e.path, e.kind);
  // Kinds 0 to 6 get the subfolder after their item folder; the music file with kind 7 and own.png
  // with kind 9 do not.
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
  // Only the item folders exist, so Extra must be created under each of them.
  for (const char* folder : {"Objects", "Trains", "Logos", "Music"}) {
    target.write(std::string(folder) + "\\keep", "");
  }
  EXPECT_EQ(unpackPack(target.path(), packPath()).status, UnpackStatus::Unpacked);
  EXPECT_EQ(target.read("Objects/Extra/bench.kzm"), game.read("Objects\\bench.kzm"));
  EXPECT_EQ(target.read("Logos/Extra/loop.png"), game.read("Logos\\loop.png"));
  EXPECT_TRUE(target.exists("Logos/own.png"));
}

TEST_F(Packing, EdgeCasesOfTheEntryStream) {
  // An empty tree file gives one entry of zero bytes, so the stream is exactly one 264-byte
  // header. An empty subfolder leaves a zero at 280.
  game.write("V2D\\zero.zrtree", Bytes{});
  ASSERT_EQ(pack({"zero.zrtree"}).status, PackStatus::Written);
  Bytes bytes = packBytes();
  EXPECT_EQ(readU32(bytes.data() + 8), 1u);
  EXPECT_EQ(readU32(bytes.data() + 16), 264u);
  EXPECT_EQ(entryStreamOf(bytes).size(), 264u);
  EXPECT_EQ(bytes[280], 0);

  game.write("Music\\a.ogg", "a");
  game.write("Music\\c.ogg", "c");
  // b.ogg does not exist and is reported as unreadable. A.ogg repeats a.ogg in another case and
  // adds nothing, which leaves two entries.
  PackResult missing = pack({"a.ogg", "b.ogg", "c.ogg", "A.ogg"});
  EXPECT_EQ(missing.entryCount, 2u);
  ASSERT_EQ(missing.leftOut.size(), 1u);
  EXPECT_EQ(missing.leftOut[0].path, "Music\\b.ogg");
  EXPECT_EQ(missing.leftOut[0].reason, LeftOutReason::CannotRead);
  EXPECT_FALSE(game.exists("add.zr"));
}

// A listed item whose own file cannot be read is named; a file it names that is
// missing is not. With nothing to pack, no pack is written.
TEST_F(Packing, ItemsThatCouldNotBeReadAreReported) {
  game.write("Music\\a.ogg", "a");
  game.write("Objects\\Bench2.KZM", kzmModel(32, {{"missing.png", 1, 3}}));  // found in any case
  game.write("V2D\\oak.zrtree", itemRecord(268, {{8, "missing.png"}}));
  // Three entries result: a.ogg, Bench2 and oak.zrtree. Only b.ogg and elm.zrtree count as unread
  // items, because missing.png is a named file and notes.txt has no known kind.
  PackResult some = pack({"a.ogg", "b.ogg", "Bench2.kzm", "elm.zrtree", "oak.zrtree", "notes.txt"});
  EXPECT_EQ(some.status, PackStatus::Written);
  EXPECT_EQ(some.entryCount, 3u);
  EXPECT_EQ(some.unreadItems, (std::vector<std::string>{"b.ogg", "elm.zrtree"}));
  EXPECT_EQ(packMessage(some, packPath()),
            "These items could not be read: b.ogg, elm.zrtree. "
            "The Add-On Pack was written without them.");
  // The stored path keeps the listed spelling Bench2.kzm, not the file's Bench2.KZM.
  EXPECT_EQ(entriesOf(entryStreamOf(packBytes()))[1].path, "Objects\\Bench2.kzm");

  // A single unread item switches the message to the singular.
  PackResult one = pack({"a.ogg", "c.ogg"});
  EXPECT_EQ(packMessage(one, packPath()),
            "This item could not be read: c.ogg. The Add-On Pack was written without it.");

  // The earlier pack is removed, so the later check shows that NothingToPack creates none.
  fs::remove(packPath());
  PackResult none = pack({"b.ogg", "notes.txt", "readme"});
  EXPECT_EQ(none.status, PackStatus::NothingToPack);
  EXPECT_EQ(packMessage(none, packPath()),
            "This item could not be read: b.ogg. None of the listed files could be packed. "
            "No Add-On Pack was written.");
  EXPECT_FALSE(fs::exists(packPath()));
  EXPECT_FALSE(game.exists("add.zr"));
}

// Only regular files are read: an item's own file or a file it names that is a
// named pipe or a folder could not be read, and packing never waits on a pipe.
TEST_F(Packing, PipesAndFoldersAreFilesThatCouldNotBeRead) {
#ifdef _WIN32
  GTEST_SKIP() << "a named pipe has no place in a Windows folder";
#else
  game.write("Music\\a.ogg", "a");
  game.write("V2D\\oak.zrtree", itemRecord(268, {{8, "oak.png"}}));
  game.write("Objects\\keep", "");
  game.write("Tunnels\\keep", "");
  // Pipes sit at the tunnel, a model and the tree's texture, and a folder sits at b.ogg.
  testsupport::NamedPipe tunnel(game.path() + "Tunnels/cave.zrtnl");
  testsupport::NamedPipe model(game.path() + "Objects/bench.kzm");
  testsupport::NamedPipe texture(game.path() + "V2D/oak.png");
  ASSERT_TRUE(tunnel.made() && model.made() && texture.made());
  fs::create_directories(game.path() + "Music/b.ogg");

  PackResult result = pack({"a.ogg", "b.ogg", "cave.zrtnl", "bench.kzm", "oak.zrtree"});
  // heldAReader tells whether anything opened a pipe for reading; a blocking open for reading
  // waits until a writer appears.
  EXPECT_FALSE(tunnel.heldAReader() || model.heldAReader() || texture.heldAReader())
      << "packing waited on a pipe";
  EXPECT_EQ(result.status, PackStatus::Written);
  EXPECT_EQ(result.unreadItems, (std::vector<std::string>{"b.ogg", "cave.zrtnl", "bench.kzm"}));
  std::vector<std::string> packed;
  for (const Entry& entry : entriesOf(entryStreamOf(packBytes()))) packed.push_back(entry.path);
  EXPECT_EQ(packed, (std::vector<std::string>{"Music\\a.ogg", "V2D\\oak.zrtree"}));
  std::vector<std::string> leftOut;
  for (const LeftOutFile& file : result.leftOut) leftOut.push_back(file.path);
  // The tree is packed even though its texture could not be read; the texture alone is left out.
  EXPECT_EQ(leftOut, (std::vector<std::string>{"Music\\b.ogg", "Tunnels\\cave.zrtnl", "Objects\\bench.kzm",
                                               "V2D\\oak.png"}));
#endif
}

// The pack may not be the temporary file: packing would write the pack over its
// own entry stream and then delete it.
TEST_F(Packing, ThePackIsNeverTheTemporaryFile) {
  game.write("Music\\a.ogg", "a");
  // The name is compared without regard to case, so ADD.ZR is refused as well.
  for (std::string name : {"add.zr", "ADD.ZR"}) {
    PackRequest request{game.path(), {"a.ogg"}, "", game.path() + name, 0};
    PackResult result = buildPack(request);
    EXPECT_EQ(result.status, PackStatus::PackIsTemporaryFile) << name;
    EXPECT_EQ(packMessage(result, request.packPath),
              "The Add-On Pack cannot be named " + request.packPath +
                  ": that is the pack tool's temporary file. No Add-On Pack was written.");
    // The refusal comes before any temporary file is made.
    EXPECT_FALSE(game.exists("add.zr"));
  }
}

// The temporary file left as a link is not written through.
TEST_F(Packing, TheTemporaryFileIsNotWrittenThroughALink) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need privileges on Windows; reparse points are refused there";
#endif
  TempFolder outside;
  outside.write("victim.txt", "outside");
  // add.zr is made a link to a file outside the game folder before packing.
  fs::create_symlink(outside.path() + "victim.txt", game.path() + "add.zr");
  game.write("Music\\a.ogg", "a");
  EXPECT_EQ(pack({"a.ogg"}).status, PackStatus::CannotCreateTemporaryFile);
  // The link's target keeps its bytes.
  EXPECT_EQ(outside.read("victim.txt"), toBytes("outside"));
}

TEST_F(Packing, RefusedNamesAreLeftOutAndReported) {
  game.write("Tunnels\\t.zrtnl", itemRecord(1040, {{260, "..\\..\\secret.txt"}, {772, "ok.png"}}));
  game.write("Tunnels\\ok.png", "ok");
  PackResult result = pack({"t.zrtnl"});
  EXPECT_EQ(result.status, PackStatus::Written);
  // The tunnel and ok.png are packed, and the climbing name is only reported.
  EXPECT_EQ(result.entryCount, 2u);
  EXPECT_EQ(packMessage(result, packPath()),
            "The Add-On Pack was written without 1 file: Tunnels\\..\\..\\secret.txt "
            "(outside the game folder).");
}

TEST_F(Packing, TheStockBzip2ToolReadsTheStream) {
#ifdef _WIN32
  GTEST_SKIP() << "runs the bzip2 program through a POSIX shell, which Windows lacks";
#endif
  writeAddOn();
  ASSERT_EQ(pack({"bench.kzm", "theme.ogg"}).status, PackStatus::Written);
  Bytes bytes = packBytes();
  out.write("stream.bz2", Bytes(bytes.begin() + kCompressedDataOffset, bytes.end()));
  // Hands the bytes behind kCompressedDataOffset to the bzip2 command, with both paths
  // single-quoted for the shell.
  std::string command = "bzip2 -d -c '" + out.path() + "stream.bz2' > '" + out.path() + "stream'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The command's output must equal what libbz2 returns for the same bytes.
  EXPECT_EQ(out.read("stream"), entryStreamOf(bytes));
}

// Names Windows takes for devices are never opened there: a port could block and
// "nul" would read as an empty file. Elsewhere they are ordinary names, here of
// files that do not exist, so every system leaves the same files out.
TEST_F(Packing, DeviceNamesAreNeverReadAsFiles) {
  game.write("V2D\\oak.zrtree", itemRecord(268, {{8, "nul.png"}}));
  // NUL as the settings file, a device name with a trailing space and more extensions as the logo,
  // and nul as a car; none of them exists on disk.
  game.write("Trains\\loop.zrtrain",
             itemRecord(6000, {{5488, "NUL"}, {5744, "Nul .txt.png"}, {24, "nul.zrcar"}}));
  PackResult result = pack({"oak.zrtree", "loop.zrtrain"});
  EXPECT_EQ(result.status, PackStatus::Written);
  // Only the tree and the train themselves are packed.
  EXPECT_EQ(result.entryCount, 2u);
  std::vector<std::string> leftOut;
  for (const LeftOutFile& file : result.leftOut) {
    EXPECT_EQ(file.reason, LeftOutReason::CannotRead) << file.path;
    leftOut.push_back(file.path);
  }
  EXPECT_EQ(leftOut, (std::vector<std::string>{"V2D\\nul.png", "Trains\\NUL",
                                               "Logos\\Nul .txt.png", "Trains\\nul.zrcar"}));
}

// Lengths of 2 GiB and more are told as they are (long has 32 bits on Windows):
// such a file is too large for an entry, not unreadable. The file is sparse.
TEST_F(Packing, AFileOfTwoGigabytesIsTooLarge) {
  game.write("Music\\a.ogg", "a");
  game.write("Music\\big.ogg", "");
  // The file is 2^31 + 1 bytes, just past what a 32-bit signed long can hold.
  fs::resize_file(game.path() + "Music/big.ogg", (std::uintmax_t{1} << 31) + 1);
  PackResult result = pack({"a.ogg", "big.ogg"});
  EXPECT_EQ(result.status, PackStatus::Written);
  EXPECT_EQ(result.entryCount, 1u);
  ASSERT_EQ(result.leftOut.size(), 1u);
  EXPECT_EQ(result.leftOut[0].path, "Music\\big.ogg");
  EXPECT_EQ(result.leftOut[0].reason, LeftOutReason::TooLarge);
}

TEST_F(Packing, FailuresLeaveNoPackAndNoTemporaryFileBehind) {
  game.write("Music\\a.ogg", "a");
  // A subfolder that climbs out is refused.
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
  // A limit of 100 bytes cannot hold even one 264-byte entry header.
  EXPECT_EQ(buildPack(request).status, PackStatus::TooLarge);

  // A base folder that does not exist leaves no place for add.zr.
  request.baseFolder = out.path() + "no-such-folder/";
  EXPECT_EQ(buildPack(request).status, PackStatus::CannotCreateTemporaryFile);

  EXPECT_FALSE(game.exists("add.zr"));
  // None of the failures left a pack in the out folder.
  EXPECT_TRUE(out.files().empty());
}

// Gives each test a game folder to unpack into and a packs folder that holds the pack.
class Unpacking : public testing::Test {
 protected:
  UnpackResult unpack(const Bytes& packBytes) {
    packs.write("p.zrpack", packBytes);
    // Each call rewrites p.zrpack and unpacks it into the game folder.
    return unpackPack(game.path(), packs.path() + "p.zrpack");
  }

  // Checks each entry's outcome: nullopt for written, else the reason it was skipped.
  struct Expected {
    std::string path;
    std::optional<SkipReason> reason;
  };
  // Each row's content is "new " plus its path. Skipped entries must come in the same order as the
  // rows that expect a reason, and an expected skip past the end of the skipped list is reported
  // as written.
  UnpackResult unpackAndCheck(const std::vector<Expected>& table) {
    std::vector<StreamEntry> entries;
    for (const Expected& row : table) entries.push_back({row.path, toBytes("new " + row.path)});
    UnpackResult result =
        unpack(fixtures::packOf(fixtures::entryStream(entries), static_cast<std::uint32_t>(table.size())));
    std::vector<Expected> skipped;
    for (const SkippedEntry& entry : result.skipped) skipped.push_back({entry.path, entry.reason});
    std::size_t at = 0;
    for (const Expected& row : table) {
      if (!row.reason) continue;
      SCOPED_TRACE(row.path);
      if (at == skipped.size()) {
        ADD_FAILURE() << "written, not skipped";
        continue;
      }
      EXPECT_EQ(skipped[at].path, row.path);
      EXPECT_EQ(skipped[at].reason, row.reason);
      ++at;
    }
    // No entry may be skipped beyond those the table expects.
    EXPECT_EQ(at, skipped.size());
    EXPECT_FALSE(game.exists("add.zr"));
    return result;
  }

  TempFolder game;
  TempFolder packs;
};

TEST_F(Unpacking, OnlyTheLastFolderLevelIsCreated) {
  game.write("Objects\\keep", "");
  // Objects exists, so Objects\Extra needs one new level, while Objects\a\b needs two and is
  // refused.
  Bytes stream = fixtures::entryStream({{"Objects\\Extra\\bench.kzm", toBytes("bench")},
                                        {"Objects\\a\\b\\c.png", toBytes("deep")},
                                        {"Objects\\after.png", toBytes("after")},
                                        {"Music\\new.ogg", toBytes("music")}});
  UnpackResult result = unpack(fixtures::packOf(stream, 4));
  // The single skip makes the result partly unpacked, and the entries after it are still written.
  EXPECT_EQ(result.status, UnpackStatus::PartlyUnpacked);
  EXPECT_EQ(result.written, 3u);
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].path, "Objects\\a\\b\\c.png");
  EXPECT_EQ(result.skipped[0].reason, SkipReason::CannotCreate);
  EXPECT_EQ(game.read("Objects/Extra/bench.kzm"), toBytes("bench"));
  EXPECT_EQ(game.read("Objects/after.png"), toBytes("after"));
  EXPECT_EQ(game.read("Music/new.ogg"), toBytes("music"));  // the item folder is the last level
  // The refused entry leaves no partial folder behind.
  EXPECT_FALSE(game.exists("Objects/a"));
  EXPECT_EQ(unpackMessage(result),
            "The Package was only partly unpacked: 3 of 4 files were written. "
            "Not written: Objects\\a\\b\\c.png (could not be written).");
}

// Paths that would reach the game's own files, leave the game folder or name a
// device: none is written, each is reported with its reason, and the entries
// after them are written.
TEST_F(Unpacking, WritesOnlyUnderTheItemFolders) {
  TempFolder outside;
  // Files at the game folder's root that no entry may overwrite.
  for (const char* own : {"zrcore.dzr", "rs5.zrd", "zorvane", "zrpack"}) game.write(own, "game's own");
  game.write("Objects\\keep", "");
  const auto unsafe = SkipReason::UnsafePath;
  const auto notInItemFolder = SkipReason::NotInItemFolder;
  // 37 rows: 8 not in an item folder, 25 unsafe and 4 written.
  UnpackResult result = unpackAndCheck({
      {"zrcore.dzr", notInItemFolder},
      {"rs5.zrd", notInItemFolder},
      {"ZORVANE", notInItemFolder},
      {"add.zr", notInItemFolder},
      {"Styles\\Models\\rs5cp.kzm", notInItemFolder},
      {"Packs\\other.zrpack", notInItemFolder},
      {"Objects", notInItemFolder},   // no file name behind the folder
      {"Objects.\\a.png", notInItemFolder},
      {"..\\outside.txt", unsafe},
      {"../outside.txt", unsafe},
      {"Objects\\..\\..\\outside.txt", unsafe},
      {"Objects\\..\\zrcore.dzr", unsafe},
      {outside.path() + "escaped.txt", unsafe},
      {"\\rooted.txt", unsafe},
      {"C:\\drive.txt", unsafe},
      {"Objects\\c:drive.txt", unsafe},
      {".\\add.zr", unsafe},
      {".\\Objects\\a.png", unsafe},
      {"Objects\\.\\a.png", unsafe},
      {"Objects\\...\\a.png", unsafe},
      {"Objects\\ . \\a.png", unsafe},
      {"Objects\\\\a.png", unsafe},
      {"Objects\\", unsafe},
      {"Objects\\nul", unsafe},
      {"Objects\\CON.txt", unsafe},
      {"Music\\aux .ogg", unsafe},
      {"Ann\\Prn.wav", unsafe},
      {"Logos\\com1.png", unsafe},
      {"Logos\\LPT9", unsafe},
      {"Trains\\Lpt1.tar.gz", unsafe},
      {"Objects\\nul\\a.png", unsafe},
      {"Logos\\COM\xB9.png", unsafe},      // superscript one, Latin-1
      {"Logos\\lpt\xC2\xB3.png", unsafe},  // superscript three, UTF-8
      {"Logos\\com10.png", std::nullopt},
      {"Logos\\console.png", std::nullopt},
      {"objects\\lower.png", std::nullopt},  // the item folder in any case
      {"V2D\\oak.zrtree", std::nullopt},
  });
  EXPECT_EQ(result.status, UnpackStatus::PartlyUnpacked);
  EXPECT_EQ(result.written, 4u);
  // The listing holds the game's own files, unchanged, plus only the four written entries.
  EXPECT_EQ(game.files(), (std::vector<std::string>{"Logos/com10.png", "Logos/console.png",
                                                    "Objects/keep", "Objects/lower.png",
                                                    "V2D/oak.zrtree", "rs5.zrd", "zorvane",
                                                    "zrcore.dzr", "zrpack"}));
  for (const char* own : {"zrcore.dzr", "rs5.zrd", "zorvane", "zrpack"}) {
    EXPECT_EQ(game.read(own), toBytes("game's own"));
  }
  EXPECT_TRUE(outside.files().empty());
  // Each reason names its first path and how many more paths share it.
  EXPECT_EQ(unpackMessage(result),
            "The Package was only partly unpacked: 4 of 37 files were written. Not written: "
            "zrcore.dzr and 7 more (not in an item folder); ..\\outside.txt and 24 more "
            "(unsafe path).");
}

// Links already in the game folder: through a linked item folder or subfolder,
// onto a linked or dangling file, and the temporary file as a link. Nothing is
// written through any of them, and nothing outside the game folder changes.
TEST_F(Unpacking, NeverWritesThroughALink) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need privileges on Windows; reparse points are refused there";
#endif
  TempFolder outside;
  outside.write("victim.txt", "outside");
  fs::path root(game.path());
  game.write("Objects\\keep", "");
  game.write("Music\\keep", "");
  // Trains itself and the Objects\Linked subfolder point outside. song.ogg points at the victim
  // and dangling.ogg at a file that does not exist.
  fs::create_directory_symlink(outside.path(), root / "Trains");
  fs::create_directory_symlink(outside.path(), root / "Objects/Linked");
  fs::create_symlink(outside.path() + "victim.txt", root / "Music/song.ogg");
  fs::create_symlink(outside.path() + "created.txt", root / "Music/dangling.ogg");
  const auto link = SkipReason::Link;
  UnpackResult result = unpackAndCheck({
      {"Trains\\loop.zrtrain", link},
      {"Objects\\Linked\\bench.kzm", link},
      {"objects\\LINKED\\bench.kzm", link},
      {"Music\\song.ogg", link},
      {"Music\\SONG.OGG", link},
      {"Music\\dangling.ogg", link},
      {"Music\\tune.ogg", std::nullopt},
  });
  // The variants in other cases are caught as links too, so only tune.ogg is written.
  EXPECT_EQ(result.written, 1u);
  // The dangling link's target was not created.
  EXPECT_EQ(outside.files(), std::vector<std::string>{"victim.txt"});
  EXPECT_EQ(outside.read("victim.txt"), toBytes("outside"));
  EXPECT_EQ(unpackMessage(result),
            "The Package was only partly unpacked: 1 of 7 files were written. "
            "Not written: Trains\\loop.zrtrain and 5 more (through a link).");

  // The temporary file left as a link: nothing is unpacked, and its target is kept.
  fs::create_symlink(outside.path() + "victim.txt", root / "add.zr");
  UnpackResult refused = unpack(fixtures::packOf(
      fixtures::entryStream({{"Music\\other.ogg", toBytes("x")}}), 1));
  EXPECT_EQ(refused.status, UnpackStatus::CannotCreateTemporaryFile);
  EXPECT_EQ(outside.read("victim.txt"), toBytes("outside"));
  EXPECT_FALSE(game.exists("Music/other.ogg"));
}

// The pack being read is never written: neither as the temporary file, by its
// own name or another link to it, nor by an entry.
TEST_F(Unpacking, ThePackSurvives) {
  // The first entry names the pack's own location for the run that reads it from Objects\p.zrpack.
  Bytes pack = fixtures::packOf(fixtures::entryStream({{"Objects\\p.zrpack", toBytes("over")},
                                                       {"Objects\\a.png", toBytes("a")}}),
                                2);
  game.write("add.zr", pack);
  // Here the pack being read is add.zr itself.
  UnpackResult named = unpackPack(game.path(), game.path() + "add.zr");
  EXPECT_EQ(named.status, UnpackStatus::PackIsTemporaryFile);
  EXPECT_EQ(unpackMessage(named),
            "The Package is the pack tool's temporary file add.zr. Rename it and unpack it "
            "again. Nothing was unpacked.");
  EXPECT_EQ(game.read("add.zr"), pack);
  EXPECT_FALSE(game.exists("Objects"));

  fs::remove(game.path() + "add.zr");
  packs.write("p.zrpack", pack);
  // A hard link makes add.zr the same file as p.zrpack under another name, and it is still
  // refused.
  fs::create_hard_link(packs.path() + "p.zrpack", game.path() + "add.zr");
  EXPECT_EQ(unpackPack(game.path(), packs.path() + "p.zrpack").status,
            UnpackStatus::PackIsTemporaryFile);
  EXPECT_EQ(packs.read("p.zrpack"), pack);
  fs::remove(game.path() + "add.zr");

  game.write("Objects\\p.zrpack", pack);
  // The first entry's path is the pack being read, so it is skipped and a.png after it is still
  // written.
  UnpackResult inside = unpackPack(game.path(), game.path() + "Objects\\p.zrpack");
  ASSERT_EQ(inside.skipped.size(), 1u);
  EXPECT_EQ(inside.skipped[0].reason, SkipReason::ThePack);
  EXPECT_EQ(game.read("Objects/p.zrpack"), pack);
  EXPECT_EQ(game.read("Objects/a.png"), toBytes("a"));
  EXPECT_FALSE(game.exists("add.zr"));
}

// The unpacking logic runs the same on files held in memory as on the disk.
TEST_F(Unpacking, FilesInMemoryGetWhatTheDiskGets) {
  Bytes stream = fixtures::entryStream({{"zrcore.dzr", toBytes("core")},
                                        {"Objects\\Extra\\bench.kzm", toBytes("bench")},
                                        {"Objects\\nul.png", toBytes("device")},
                                        {"Music\\a.ogg", toBytes("a")},
                                        {"Music\\b.ogg", sampleContent(5000, 1)}});
  // The header claims six entries for the five in the stream, so both runs also meet the stream's
  // early end.
  Bytes pack = fixtures::packOf(stream, 6);
  game.write("Objects\\keep", "");
  UnpackResult onDisk = unpack(pack);
  // The same pack, read through MemoryUnpackFiles instead of the disk.
  fixtures::MemoryUnpackFiles memory(pack.data(), pack.size());
  UnpackResult inMemory = unpackPack(memory);
  EXPECT_EQ(inMemory.status, onDisk.status);
  EXPECT_EQ(inMemory.written, onDisk.written);
  EXPECT_EQ(inMemory.endedEarly, onDisk.endedEarly);
  EXPECT_EQ(unpackMessage(inMemory), unpackMessage(onDisk));
  // No temporary file is left in memory either.
  EXPECT_FALSE(memory.temporaryExists());
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : memory.written) {
    paths.push_back(path);
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), game.read(native)) << path;
  }
  // zrcore.dzr and Objects\nul.png are refused in memory just as on disk.
  EXPECT_EQ(paths, (std::vector<std::string>{"Music\\a.ogg", "Music\\b.ogg",
                                             "Objects\\Extra\\bench.kzm"}));

  // Behind its decompression, the unpacker takes the entry stream as it is.
  fixtures::MemoryUnpackFiles streamOnly(nullptr, 0);
  // The entry count 6 is passed directly, matching the header's count.
  UnpackResult fromStream =
      unpackEntryStream(streamOnly, reinterpret_cast<const char*>(stream.data()),
                        static_cast<std::uint32_t>(stream.size()), 6);
  EXPECT_EQ(unpackMessage(fromStream), unpackMessage(onDisk));
  EXPECT_EQ(streamOnly.written, memory.written);
}

TEST_F(Unpacking, UnpackingTwiceOverwritesWithTheSameBytes) {
  Bytes stream =
      fixtures::entryStream({{"Ann\\a.wav", toBytes("first")}, {"Ann\\b.wav", Bytes{}}});
  Bytes pack = fixtures::packOf(stream, 2);
  // The older, longer file must be replaced whole, not overwritten in place.
  game.write("Ann\\a.wav", "an older and longer text");
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(game.read("Ann/a.wav"), toBytes("first"));
  EXPECT_EQ(game.read("Ann/b.wav"), Bytes{});
  // No extra files, add.zr included, remain after two runs.
  EXPECT_EQ(game.files(), (std::vector<std::string>{"Ann/a.wav", "Ann/b.wav"}));
}

TEST_F(Unpacking, AStreamEndingEarlyKeepsWhatWasReadAndSaysSo) {
  Bytes stream =
      fixtures::entryStream({{"Ann\\a.wav", toBytes("aaaa")}, {"Ann\\b.wav", toBytes("bbbb")}});
  // The header claims five entries for a stream of two.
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
  // The first entry takes 264 + 4 bytes, so offset 268 is the second entry's size field.
  writeU32(huge.data() + 264 + 4, 0xFFFFFFFFu);  // a size far past the end
  EXPECT_TRUE(unpack(fixtures::packOf(huge, 2)).endedEarly);
}

TEST_F(Unpacking, APathWithoutTerminatorIsSkippedAndTheNextEntryWritten) {
  // "Ann\" plus 252 characters makes 256, filling the path field with no room for a terminator.
  Bytes stream = fixtures::entryStream({{"Ann\\" + std::string(252, 'p'), toBytes("skip")},
                                        {"Ann\\b.wav", toBytes("b")}});
  UnpackResult result = unpack(fixtures::packOf(stream, 2));
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].reason, SkipReason::PathUnterminated);
  EXPECT_EQ(game.files(), std::vector<std::string>{"Ann/b.wav"});
  EXPECT_EQ(unpackMessage(result),
            "The Package was only partly unpacked: 1 of 2 files were written. Not written: " +
                result.skipped[0].path + " (unsafe path).");
}

TEST_F(Unpacking, UnreadFieldsMayHoldAnything) {
  Bytes stream = fixtures::entryStream({{"Ann\\a.wav", toBytes("a")}});
  // Ann\a.wav has 9 characters, so its terminator is byte 9 of the field and everything from byte
  // 10 on goes unread.
  std::memset(stream.data() + 8 + 10, 0xEE, kTextFieldSize - 10);  // behind the terminator
  Bytes pack = fixtures::packOf(stream, 1, "Sub");
  // Bytes 20 to 23, 25 to 279 and 284 onward are overwritten; Sub and its terminator at 280 to 283
  // stay.
  std::memset(pack.data() + 20, 0xEE, 4);
  std::memset(pack.data() + 25, 0xEE, 255);
  std::memset(pack.data() + 284, 0xEE, kPackHeaderSize - 284);
  writeU32(pack.data() + 16, 999);  // the header's stream size is not read either
  EXPECT_EQ(unpack(pack).status, UnpackStatus::Unpacked);
  EXPECT_EQ(game.read("Ann/a.wav"), toBytes("a"));
}

TEST_F(Unpacking, BadPacksUnpackNothingAndLeaveNoTemporaryFile) {
  Bytes good = fixtures::packOf(fixtures::entryStream({{"Ann\\a.wav", toBytes("a")}}), 1);
  Bytes damaged = good;
  // Flipping a byte near the end damages the compressed data.
  damaged[damaged.size() - 10] ^= 0xFF;
  Bytes overstated = good;
  writeU32(overstated.data() + kStreamLengthOffset, 0xFFFFFFFFu);
  struct Case {
    Bytes pack;
    UnpackStatus status;
  };
  // 539 zero bytes are too short to be a pack. The first 540 bytes of a good pack hold no usable
  // compressed data. A stream length of 0xFFFFFFFF is refused as too large.
  const Case cases[] = {
      {Bytes(539, 0), UnpackStatus::NotAPack},
      {Bytes(good.begin(), good.begin() + 540), UnpackStatus::CannotDecompress},
      {damaged, UnpackStatus::CannotDecompress},
      {overstated, UnpackStatus::TooLarge},
  };
  for (const Case& c : cases) {
    UnpackResult result = unpack(c.pack);
    EXPECT_EQ(result.status, c.status);
    // No failure may produce the success text.
    EXPECT_NE(unpackMessage(result), kUnpackedText);
    EXPECT_TRUE(game.files().empty());
  }
  EXPECT_EQ(unpackPack(game.path(), packs.path() + "none.zrpack").status,
            UnpackStatus::CannotOpenPack);

  // A pack of 3 GiB (sparse) is measured whole and refused before anything is read.
  packs.write("big.zrpack", good);
  // The file grows to 3 << 30 bytes, and its first bytes are still the good pack.
  fs::resize_file(packs.path() + "big.zrpack", std::uintmax_t{3} << 30);
  EXPECT_EQ(unpackPack(game.path(), packs.path() + "big.zrpack").status, UnpackStatus::TooLarge);
  EXPECT_TRUE(game.files().empty());
}

}  // namespace
}  // namespace zrpack
