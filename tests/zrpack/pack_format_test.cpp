/*
 * Checks the byte layout of the pack header and entry header encoders and decoders. It also checks
 * the entry stream codec, which writes a length-prefixed bzip2 stream and reads it back. The
 * header tests prefill their output with a marker byte, so any unused byte the encoder leaves
 * unzeroed shows. The codec tests use Streams for each side, filling and rewinding the input
 * before the call and reading back whatever reached the output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/pack_format.h"

namespace zrpack {
namespace {

using fixtures::Bytes;

TEST(PackHeader, FieldsAtTheirOffsetsAndUnusedBytesZero) {
  unsigned char out[kPackHeaderSize];
  // The 0xAB fill makes any byte the encoder leaves untouched show up as non-zero.
  std::memset(out, 0xAB, sizeof out);
  ASSERT_TRUE(encodePackHeader({0x01020304, 7, 0x11223344, "Extra"}, out));
  EXPECT_EQ(readU32(out + 0), 0x01020304u);
  // Offsets 4 and 12 hold the constants 10 and 1, which come from no input field.
  EXPECT_EQ(readU32(out + 4), 10u);
  EXPECT_EQ(readU32(out + 8), 7u);
  EXPECT_EQ(readU32(out + 12), 1u);
  EXPECT_EQ(readU32(out + 16), 0x11223344u);
  EXPECT_STREQ(reinterpret_cast<char*>(out + 280), "Extra");
  // Every byte between the stream size and the subfolder, and behind the subfolder's terminator at
  // 284, must be zero.
  for (std::size_t i = 20; i < 280; ++i) ASSERT_EQ(out[i], 0) << "byte " << i;
  for (std::size_t i = 285; i < kPackHeaderSize; ++i) ASSERT_EQ(out[i], 0) << "byte " << i;

  PackHeader back = decodePackHeader(out);
  EXPECT_EQ(back.entryCount, 7u);
  EXPECT_EQ(back.streamSize, 0x11223344u);
  EXPECT_EQ(back.subfolder, "Extra");
}

TEST(PackHeader, SubfolderMustLeaveRoomForItsTerminator) {
  unsigned char out[kPackHeaderSize];
  EXPECT_TRUE(encodePackHeader({0, 0, 0, std::string(255, 'a')}, out));
  EXPECT_FALSE(encodePackHeader({0, 0, 0, std::string(256, 'a')}, out));
}

TEST(PackEntryHeader, RoundTripsAndRefusesAPathWithoutTerminator) {
  unsigned char out[kEntryHeaderSize];
  std::memset(out, 0xCD, sizeof out);
  ASSERT_TRUE(encodeEntryHeader({1234, 6, "Tunnels\\wall.png"}, out));
  // The 16-character path sits at offset 8, so every byte from 24 on, its terminator included,
  // must be zero.
  for (std::size_t i = 8 + 16; i < kEntryHeaderSize; ++i) ASSERT_EQ(out[i], 0) << "byte " << i;
  std::optional<PackEntryHeader> back = decodeEntryHeader(out);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size, 1234u);
  EXPECT_EQ(back->kind, 6u);
  EXPECT_EQ(back->path, "Tunnels\\wall.png");

  EXPECT_FALSE(encodeEntryHeader({0, 0, std::string(256, 'p')}, out));
  // Filling the whole path field with 'p' leaves no terminator, so decoding yields nullopt.
  std::memset(out + 8, 'p', kTextFieldSize);
  EXPECT_FALSE(decodeEntryHeader(out));
}

// Holds one input and one output temporary stream, both closed when the object goes.
struct Streams {
  std::FILE* input = std::tmpfile();
  std::FILE* output = std::tmpfile();
  ~Streams() {
    std::fclose(input);
    std::fclose(output);
  }
  void fill(const Bytes& bytes) {
    writeExactly(input, bytes.data(), bytes.size());
    std::rewind(input);
  }
  Bytes written() {
    // After the codec writes, the output's position is at its end, so ftell gives the number of
    // bytes written.
    Bytes out(static_cast<std::size_t>(std::ftell(output)));
    std::rewind(output);
    readExactly(output, out.data(), out.size());
    return out;
  }
};

TEST(EntryStreamCodec, CompressedStreamDecompressesToTheSameBytes) {
  // Sizes 0, 1 and 300000 cover an empty entry, a single byte and a large one.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{300000}}) {
    Bytes original = fixtures::sampleContent(size, 7);
    Streams pack;
    pack.fill(original);
    ASSERT_EQ(compressEntryStream(pack.input, pack.output, static_cast<std::uint32_t>(size)),
              CodecStatus::Ok);
    Bytes compressed = pack.written();
    // The result starts with the uncompressed length as a u32, followed by the bzip2 magic.
    ASSERT_GE(compressed.size(), 4u + 4u);
    EXPECT_EQ(readU32(compressed.data()), size);
    EXPECT_EQ(std::memcmp(compressed.data() + 4, "BZh9", 4), 0);  // block size 9

    Streams unpack;
    unpack.fill(compressed);
    // The compressed size passed here leaves out the 4-byte length prefix.
    DecompressResult result =
        decompressEntryStream(unpack.input, unpack.output, compressed.size() - 4);
    ASSERT_EQ(result.status, CodecStatus::Ok);
    EXPECT_EQ(result.length, size);
    EXPECT_EQ(unpack.written(), original);
  }
}

TEST(EntryStreamCodec, SizesAreCheckedBeforeAnythingIsAllocated) {
  Streams unpack;
  Bytes stated(4);
  writeU32(stated.data(), 0xFFFFFFF0u);
  unpack.fill(stated);
  // The last argument is a 1 MiB limit, and the stated length 0xFFFFFFF0 exceeds it.
  EXPECT_EQ(decompressEntryStream(unpack.input, unpack.output, 100, 1 << 20).status,
            CodecStatus::TooLarge);

  Streams longData;
  writeU32(stated.data(), 10);
  longData.fill(stated);
  // A stated length of 10 is within the limit, but a compressed size of 0xFFFFFFFF is not.
  EXPECT_EQ(decompressEntryStream(longData.input, longData.output, 0xFFFFFFFFull, 1 << 20).status,
            CodecStatus::TooLarge);
}

TEST(EntryStreamCodec, DamagedOrOverlongDataWritesNothing) {
  Bytes original = fixtures::sampleContent(5000, 3);
  Streams pack;
  pack.fill(original);
  ASSERT_EQ(compressEntryStream(pack.input, pack.output, 5000), CodecStatus::Ok);
  Bytes compressed = pack.written();

  Bytes damaged = compressed;
  damaged[damaged.size() / 2] ^= 0x55;
  Bytes understated = compressed;
  writeU32(understated.data(), 4999);  // the data does not fit the stated length
  for (const Bytes& bad : {damaged, understated}) {
    Streams unpack;
    unpack.fill(bad);
    EXPECT_EQ(decompressEntryStream(unpack.input, unpack.output, bad.size() - 4).status,
              CodecStatus::CodecFailed);
    // An output position of 0 shows that no decompressed byte reached the output.
    EXPECT_EQ(std::ftell(unpack.output), 0);
  }
}

}  // namespace
}  // namespace zrpack
