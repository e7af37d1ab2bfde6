/*
 * Encodes and decodes the pack header and entry headers at fixed byte offsets, and moves the entry
 * stream through bzip2 in single buffer-to-buffer calls. compressEntryStream reads the whole
 * stream into memory, compresses it, then writes the length word and the compressed bytes.
 * decompressEntryStream reads that length word back, loads the compressed bytes and hands them to
 * decompressBuffer. Both directions bound sizes with compressionBound and maxStreamSize before
 * allocating, and report a CodecStatus instead of leaving partial output.
 */
#include "tools/zrpack/pack/pack_format.h"

#include <bzlib.h>

#include <cstring>
#include <limits>
#include <new>

#include "tools/zrpack/pack/bytes.h"

namespace zrpack {
namespace {

// Written at fixed offsets by encodePackHeader; decodePackHeader does not read either one back.
constexpr std::uint32_t kFormatWord = 10;    // header offset 4
constexpr std::uint32_t kFormatWord2 = 1;    // header offset 12
// 280 plus the 256-byte field ends at 536, exactly the header's end.
constexpr std::size_t kSubfolderOffset = 280;
// 8 plus the 256-byte path field gives the 264-byte entry header.
constexpr std::size_t kEntryPathOffset = 8;

// Block size 9 is bzip2's largest (900k blocks), verbosity 0 is silent, and work factor 30 is
// bzip2's default fallback threshold.
constexpr int kBlockSize = 9;
constexpr int kVerbosity = 0;
constexpr int kWorkFactor = 30;

}  // namespace

bool encodePackHeader(const PackHeader& header, unsigned char* out) {
  // Zeroing first leaves the name at 24 and every byte not written below at zero.
  std::memset(out, 0, kPackHeaderSize);
  writeU32(out + 0, header.timeStamp);
  writeU32(out + 4, kFormatWord);
  writeU32(out + 8, header.entryCount);
  writeU32(out + 12, kFormatWord2);
  writeU32(out + 16, header.streamSize);
  // The name at offset 24 is written empty: its field stays zero.
  return writeTextField(out + kSubfolderOffset, kTextFieldSize, header.subfolder);
}

PackHeader decodePackHeader(const unsigned char* in) {
  PackHeader header;
  header.timeStamp = readU32(in + 0);
  header.entryCount = readU32(in + 8);
  header.streamSize = readU32(in + 16);
  // A subfolder field without a terminator decodes as empty instead of failing the header.
  header.subfolder = readTextField(in + kSubfolderOffset, kTextFieldSize).value_or("");
  return header;
}

bool encodeEntryHeader(const PackEntryHeader& entry, unsigned char* out) {
  writeU32(out + 0, entry.size);
  writeU32(out + 4, entry.kind);
  return writeTextField(out + kEntryPathOffset, kTextFieldSize, entry.path);
}

std::optional<PackEntryHeader> decodeEntryHeader(const unsigned char* in) {
  std::optional<std::string> path = readTextField(in + kEntryPathOffset, kTextFieldSize);
  if (!path) return std::nullopt;
  return PackEntryHeader{readU32(in + 0), readU32(in + 4), std::move(*path)};
}

// Example: n = 1,000,000 gives 1,000,000 + 20,000 + 1,000 = 1,021,000 bytes.
std::uint64_t compressionBound(std::uint64_t n) { return n + n / 50 + 1000; }

CodecStatus compressBuffer(const char* data, std::uint32_t n, std::vector<char>& out) {
  std::uint64_t bound = compressionBound(n);
  // bzip2 takes lengths as unsigned int, so a bound beyond that type cannot be passed to it.
  if (bound > std::numeric_limits<unsigned int>::max()) return CodecStatus::TooLarge;
  try {
    out.resize(bound);
  } catch (const std::bad_alloc&) {
    return CodecStatus::NoMemory;
  }
  unsigned int compressedLength = static_cast<unsigned int>(bound);
  char none = 0;  // bzip2 refuses a null source even for no bytes
  if (BZ2_bzBuffToBuffCompress(out.data(), &compressedLength,
                               const_cast<char*>(data != nullptr ? data : &none), n,
                               kBlockSize, kVerbosity, kWorkFactor) != BZ_OK) {
    return CodecStatus::CodecFailed;
  }
  // Shrinks the buffer to the length bzip2 reported, dropping the unused tail of the bound.
  out.resize(compressedLength);
  return CodecStatus::Ok;
}

CodecStatus decompressBuffer(const char* compressed, std::uint64_t compressedLength,
                             std::uint32_t statedLength, std::uint32_t maxStreamSize,
                             std::unique_ptr<char[]>& out, std::uint32_t& length) {
  // A stream the writer could have produced is never larger than its bound.
  if (statedLength > maxStreamSize || compressedLength > compressionBound(maxStreamSize) ||
      compressedLength > std::numeric_limits<unsigned int>::max()) {
    return CodecStatus::TooLarge;
  }
  out = allocateBuffer(statedLength);  // never null for no bytes: bzip2 refuses that
  if (!out) return CodecStatus::NoMemory;
  // bzip2 reads this as the buffer's capacity and overwrites it with the produced length; data
  // that would decompress past statedLength makes the call fail.
  unsigned int decompressedLength = statedLength;
  // small = 0 selects bzip2's faster decompression, which uses more memory.
  if (BZ2_bzBuffToBuffDecompress(out.get(), &decompressedLength, const_cast<char*>(compressed),
                                 static_cast<unsigned int>(compressedLength), 0,
                                 kVerbosity) != BZ_OK) {
    // The partly filled buffer is dropped so a failed call never hands back output.
    out.reset();
    return CodecStatus::CodecFailed;
  }
  length = decompressedLength;
  return CodecStatus::Ok;
}

CodecStatus compressEntryStream(std::FILE* input, std::FILE* output, std::uint32_t n) {
  // Checked before allocating and reading, so an oversized n is refused without touching the
  // input.
  if (compressionBound(n) > std::numeric_limits<unsigned int>::max()) return CodecStatus::TooLarge;
  std::unique_ptr<char[]> stream = allocateBuffer(n);
  if (!stream) return CodecStatus::NoMemory;
  if (!readExactly(input, stream.get(), n)) return CodecStatus::ReadFailed;
  std::vector<char> compressed;
  CodecStatus status = compressBuffer(stream.get(), n, compressed);
  if (status != CodecStatus::Ok) return status;
  // The uncompressed copy is freed before writing, so only the compressed bytes stay in memory.
  stream.reset();
  unsigned char lengthWord[4];
  writeU32(lengthWord, n);
  if (!writeExactly(output, lengthWord, sizeof lengthWord) ||
      !writeExactly(output, compressed.data(), compressed.size())) {
    return CodecStatus::WriteFailed;
  }
  return CodecStatus::Ok;
}

DecompressResult decompressEntryStream(std::FILE* pack, std::FILE* output,
                                       std::uint64_t compressedLength,
                                       std::uint32_t maxStreamSize) {
  unsigned char lengthWord[4];
  if (!readExactly(pack, lengthWord, sizeof lengthWord)) return {CodecStatus::ReadFailed};
  std::uint32_t length = readU32(lengthWord);
  // Checked before allocating compressedLength bytes, so a forged length word cannot force a huge
  // allocation; decompressBuffer repeats these limits and adds the unsigned int check.
  if (length > maxStreamSize || compressedLength > compressionBound(maxStreamSize)) {
    return {CodecStatus::TooLarge};
  }
  std::unique_ptr<char[]> compressed = allocateBuffer(compressedLength);
  if (!compressed) return {CodecStatus::NoMemory};
  if (!readExactly(pack, compressed.get(), compressedLength)) return {CodecStatus::ReadFailed};
  std::unique_ptr<char[]> stream;
  std::uint32_t streamLength = 0;
  CodecStatus status = decompressBuffer(compressed.get(), compressedLength, length, maxStreamSize,
                                        stream, streamLength);
  if (status != CodecStatus::Ok) return {status};
  // The compressed copy is freed before the stream is written out.
  compressed.reset();
  if (!writeExactly(output, stream.get(), streamLength)) return {CodecStatus::WriteFailed};
  return {CodecStatus::Ok, streamLength};
}

}  // namespace zrpack
