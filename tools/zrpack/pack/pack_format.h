#pragma once
// The add-on pack file: a 536-byte header, the 32-bit length of the entry stream,
// then that stream compressed as one bzip2 buffer. The entry stream is a run of
// 264-byte entry headers, each followed by its file's bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zrpack {

constexpr std::size_t kPackHeaderSize = 536;
constexpr std::size_t kStreamLengthOffset = 536;
constexpr std::size_t kCompressedDataOffset = 540;
constexpr std::size_t kEntryHeaderSize = 264;
// Every text field of the format (name, subfolder, entry path), terminator included.
constexpr std::size_t kTextFieldSize = 256;
// Entry sizes are signed 32-bit counts in the game's reader.
constexpr std::uint32_t kMaxEntrySize = 0x7FFFFFFFu;
// The largest entry stream the tool writes or reads back: the whole stream and its
// compressed copy are held in memory together.
constexpr std::uint32_t kDefaultMaxStreamSize = 1u << 30;

struct PackHeader {
  std::uint32_t timeStamp = 0;
  std::uint32_t entryCount = 0;
  std::uint32_t streamSize = 0;
  std::string subfolder;
};

struct PackEntryHeader {
  std::uint32_t size = 0;
  std::uint32_t kind = 0;
  std::string path;
};

// Writes the header with the format's constant words, an empty name and zero in
// every unused byte. False when the subfolder does not fit its field.
bool encodePackHeader(const PackHeader& header, unsigned char* out);
// Reads the numbers and the subfolder (empty when its field has no terminator).
PackHeader decodePackHeader(const unsigned char* in);

// False when the path does not fit its field.
bool encodeEntryHeader(const PackEntryHeader& entry, unsigned char* out);
// Nullopt when the path field holds no terminator.
std::optional<PackEntryHeader> decodeEntryHeader(const unsigned char* in);

enum class CodecStatus { Ok, TooLarge, NoMemory, ReadFailed, CodecFailed, WriteFailed };

// Compresses n bytes in one bzip2 call (block size 9, work factor 30) into `out`,
// which receives the compressed bytes only (no length word).
CodecStatus compressBuffer(const char* data, std::uint32_t n, std::vector<char>& out);

// Decompresses `compressedLength` bytes of bzip2 data into a buffer of the stated
// uncompressed length, left uninitialised; on success `length` is what was
// decompressed. The stated length is checked against `maxStreamSize` before the
// buffer is allocated.
CodecStatus decompressBuffer(const char* compressed, std::uint64_t compressedLength,
                             std::uint32_t statedLength, std::uint32_t maxStreamSize,
                             std::unique_ptr<char[]>& out, std::uint32_t& length);

// Reads n bytes of `input`, compresses them in one bzip2 call (block size 9, work
// factor 30) and appends the length word n and the compressed bytes to `output`.
// Nothing is written unless compression succeeded.
CodecStatus compressEntryStream(std::FILE* input, std::FILE* output, std::uint32_t n);

struct DecompressResult {
  CodecStatus status = CodecStatus::Ok;
  std::uint32_t length = 0;  // bytes written to the output
};

// `pack` stands at the length word; `compressedLength` bytes of bzip2 data follow
// it. Both the stated length and the compressed data are checked against
// `maxStreamSize` before anything is allocated; the decompressed stream is
// written to `output` only when it decompressed whole.
DecompressResult decompressEntryStream(std::FILE* pack, std::FILE* output,
                                       std::uint64_t compressedLength,
                                       std::uint32_t maxStreamSize = kDefaultMaxStreamSize);

// The output buffer the compressor is given for n bytes: n + floor(n * 0.02) + 1000.
std::uint64_t compressionBound(std::uint64_t n);

}  // namespace zrpack
