/*
 * Decompresses a pack whole into memory, writes the decompressed entry stream to the temporary
 * file, then reads it back entry by entry and writes each permitted entry through an UnpackFiles.
 * unpackPack opens and closes the pack before the temporary file exists. unpackThroughTemporary
 * holds the temporary file from creation to deletion and frees an owned in-memory stream once it
 * is written. writeEntries tracks the bytes left so that no header or entry is read past the
 * stream's end. Counts, skipped entries and early ends are gathered in an UnpackResult.
 */
#include "tools/zrpack/pack/unpacker.h"

#include <memory>

#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"

namespace zrpack {
namespace {

// Size and memory failures of the codec both become TooLarge; any other codec status becomes
// CannotDecompress.
UnpackStatus decompressFailure(CodecStatus status) {
  switch (status) {
    case CodecStatus::TooLarge:
    case CodecStatus::NoMemory:
      return UnpackStatus::TooLarge;
    default:
      return UnpackStatus::CannotDecompress;
  }
}

// The pack's entry stream, decompressed whole, and the header's entry count.
struct Decompressed {
  std::optional<UnpackStatus> failure;
  std::unique_ptr<char[]> stream;
  std::uint32_t length = 0;
  std::uint32_t entryCount = 0;
};

Decompressed failed(UnpackStatus status) {
  Decompressed result;
  result.failure = status;
  return result;
}

// The pack must reach kCompressedDataOffset, enough for the header and length word; everything
// behind that offset is taken as compressed data.
Decompressed decompressPack(UnpackSource& pack, std::uint32_t maxStreamSize) {
  std::optional<std::uint64_t> length = pack.length();
  unsigned char header[kPackHeaderSize];
  unsigned char lengthWord[4];
  if (!length || *length < kCompressedDataOffset || !pack.read(header, sizeof header) ||
      !pack.read(lengthWord, sizeof lengthWord)) {
    return failed(UnpackStatus::NotAPack);
  }
  std::uint64_t compressedLength = *length - kCompressedDataOffset;
  // Checked against the compression bound of the limit before allocating, so an oversized pack is
  // refused without reading its data.
  if (compressedLength > compressionBound(maxStreamSize)) return failed(UnpackStatus::TooLarge);
  std::unique_ptr<char[]> compressed = allocateBuffer(compressedLength);
  if (!compressed) return failed(UnpackStatus::TooLarge);
  if (!pack.read(compressed.get(), compressedLength)) return failed(UnpackStatus::CannotDecompress);
  Decompressed result;
  CodecStatus status = decompressBuffer(compressed.get(), compressedLength, readU32(lengthWord),
                                        maxStreamSize, result.stream, result.length);
  if (status != CodecStatus::Ok) return failed(decompressFailure(status));
  // The entry count is taken only once decompression has succeeded.
  result.entryCount = decodePackHeader(header).entryCount;
  return result;
}

std::optional<SkipReason> refusalOf(const std::string& path) {
  switch (checkEntryPath(path)) {
    case EntryPathCheck::Ok:
      return std::nullopt;
    case EntryPathCheck::Unsafe:
      return SkipReason::UnsafePath;
    case EntryPathCheck::NotInItemFolder:
      return SkipReason::NotInItemFolder;
  }
  // Reached only for a value outside the three enumerators; such a value is treated as unsafe.
  return SkipReason::UnsafePath;
}

// Writes the entries of the temporary file, `length` bytes long. Each entry's
// bytes are read whole before its file is created, so a stream that fails to
// read never empties a file already there; they are read also for an entry that
// is not written, so the next header is read from the right place.
void writeEntries(UnpackFiles& files, UnpackSource& stream, std::uint64_t length,
                  UnpackResult& result) {
  // Both checks below run before any subtraction, so remaining never wraps. For example, with 10
  // bytes left and a stated size of 20, the entry is Truncated and the loop stops.
  std::uint64_t remaining = length;
  for (std::uint32_t i = 0; i < result.entryCount; ++i) {
    unsigned char encoded[kEntryHeaderSize];
    if (remaining < kEntryHeaderSize || !stream.read(encoded, sizeof encoded)) {
      result.endedEarly = true;
      return;
    }
    remaining -= kEntryHeaderSize;
    std::optional<PackEntryHeader> entry = decodeEntryHeader(encoded);
    // The size is read straight from the first four bytes. A header whose path fails to decode
    // still yields the size needed to skip its bytes.
    std::uint32_t size = readU32(encoded);
    // An undecodable path is kept as raw bytes from offset 8, used only to name the entry in the
    // skip list.
    std::string path = entry ? entry->path
                             : std::string(reinterpret_cast<const char*>(encoded) + 8,
                                           kMaxPathLength);
    if (size > remaining) {
      result.skipped.push_back({path, SkipReason::Truncated});
      result.endedEarly = true;
      return;
    }
    remaining -= size;
    std::optional<SkipReason> skipped = entry ? refusalOf(path) : SkipReason::PathUnterminated;
    if (skipped) {
      // Skipping keeps the stream positioned at the next header.
      if (!stream.skip(size)) result.endedEarly = true;
    } else {
      std::unique_ptr<char[]> bytes = allocateBuffer(size);
      if (!bytes) {
        // A failed allocation is reported as CannotWrite, and the bytes are still skipped to stay
        // aligned.
        skipped = SkipReason::CannotWrite;
        if (!stream.skip(size)) result.endedEarly = true;
      } else if (!stream.read(bytes.get(), size)) {
        skipped = SkipReason::Truncated;
        result.endedEarly = true;
      } else {
        skipped = files.writeFile(path, bytes.get(), size);
      }
    }
    if (skipped) {
      result.skipped.push_back({path, *skipped});
    } else {
      ++result.written;
    }
    // Stops once the stream can no longer be trusted, after the entry itself has been recorded.
    if (result.endedEarly) return;
  }
}

}  // namespace

namespace {

// unpackEntryStream; when the stream is `owned`, it is freed as soon as it is in
// the temporary file, so it and an entry's bytes are never held together.
UnpackResult unpackThroughTemporary(UnpackFiles& files, const char* stream, std::uint32_t length,
                                    std::uint32_t entryCount, std::unique_ptr<char[]>* owned) {
  UnpackResult result;
  // Defaults to CannotCreateTemporaryFile in case createTemporary returns null without setting it.
  UnpackStatus failure = UnpackStatus::CannotCreateTemporaryFile;
  std::unique_ptr<UnpackSink> temporary = files.createTemporary(failure);
  if (!temporary) {
    result.status = failure;
    return result;
  }
  bool written = temporary->write(stream, length);
  // The owned stream is freed before writeEntries allocates entry buffers, so the two are never
  // held together.
  if (owned != nullptr) owned->reset();
  // finish runs even after a failed write, so the sink is closed before the file is deleted.
  if (!temporary->finish() || !written) {
    files.deleteTemporary();
    result.status = UnpackStatus::CannotWriteTemporaryFile;
    return result;
  }
  result.entryCount = entryCount;
  std::unique_ptr<UnpackSource> entries = files.openTemporary();
  if (!entries) {
    files.deleteTemporary();
    result.status = UnpackStatus::CannotReadTemporaryFile;
    return result;
  }
  writeEntries(files, *entries, length, result);
  // The reader is closed before deleteTemporary, so the file is not open when it is deleted.
  entries.reset();
  files.deleteTemporary();
  // The status stays Unpacked only when nothing was skipped and the stream reached the stated
  // count.
  if (!result.skipped.empty() || result.endedEarly) result.status = UnpackStatus::PartlyUnpacked;
  return result;
}

}  // namespace

UnpackResult unpackEntryStream(UnpackFiles& files, const char* stream, std::uint32_t length,
                               std::uint32_t entryCount) {
  // No owned buffer is passed, so the caller keeps its stream.
  return unpackThroughTemporary(files, stream, length, entryCount, nullptr);
}

UnpackResult unpackPack(UnpackFiles& files, const UnpackLimits& limits) {
  Decompressed stream;
  {
    std::unique_ptr<UnpackSource> pack = files.openPack();
    if (!pack) {
      UnpackResult result;
      result.status = UnpackStatus::CannotOpenPack;
      return result;
    }
    stream = decompressPack(*pack, limits.maxStreamSize);
  }
  if (stream.failure) {
    UnpackResult result;
    result.status = *stream.failure;
    return result;
  }
  // The pack is closed; the temporary file, created only now, is never the pack.
  return unpackThroughTemporary(files, stream.stream.get(), stream.length, stream.entryCount,
                                &stream.stream);
}

UnpackResult unpackPack(const std::string& baseFolder, const std::string& packPath,
                        const UnpackLimits& limits) {
  FolderUnpackFiles files(baseFolder, packPath);
  return unpackPack(files, limits);
}

std::optional<std::string> packPathFromCommandLine(std::string_view commandLine) {
  // Each end is stripped independently, so "a b.zr" in quotes gives a b.zr, and unquoted text
  // passes unchanged. The length check comes after stripping, so 255 characters fit.
  if (!commandLine.empty() && commandLine.front() == '"') commandLine.remove_prefix(1);
  if (!commandLine.empty() && commandLine.back() == '"') commandLine.remove_suffix(1);
  if (commandLine.size() > kMaxPathLength) return std::nullopt;
  return std::string(commandLine);
}

}  // namespace zrpack
