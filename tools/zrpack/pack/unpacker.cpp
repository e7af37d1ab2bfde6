#include "tools/zrpack/pack/unpacker.h"

#include <memory>

#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"

namespace zrpack {
namespace {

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
  std::vector<char> stream;
  std::uint32_t entryCount = 0;
};

Decompressed failed(UnpackStatus status) {
  Decompressed result;
  result.failure = status;
  return result;
}

Decompressed decompressPack(UnpackSource& pack, std::uint32_t maxStreamSize) {
  std::optional<std::uint64_t> length = pack.length();
  unsigned char header[kPackHeaderSize];
  unsigned char lengthWord[4];
  if (!length || *length < kCompressedDataOffset || !pack.read(header, sizeof header) ||
      !pack.read(lengthWord, sizeof lengthWord)) {
    return failed(UnpackStatus::NotAPack);
  }
  std::uint64_t compressedLength = *length - kCompressedDataOffset;
  if (compressedLength > compressionBound(maxStreamSize)) return failed(UnpackStatus::TooLarge);
  std::unique_ptr<char[]> compressed = allocateBuffer(compressedLength);
  if (!compressed) return failed(UnpackStatus::TooLarge);
  if (!pack.read(compressed.get(), compressedLength)) return failed(UnpackStatus::CannotDecompress);
  Decompressed result;
  CodecStatus status = decompressBuffer(compressed.get(), compressedLength, readU32(lengthWord),
                                        maxStreamSize, result.stream);
  if (status != CodecStatus::Ok) return failed(decompressFailure(status));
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
  return SkipReason::UnsafePath;
}

// Writes the entries of the temporary file, `length` bytes long. Each entry's
// bytes are read whole before its file is created, so a stream that fails to
// read never empties a file already there; they are read also for an entry that
// is not written, so the next header is read from the right place.
void writeEntries(UnpackFiles& files, UnpackSource& stream, std::uint64_t length,
                  UnpackResult& result) {
  std::uint64_t remaining = length;
  for (std::uint32_t i = 0; i < result.entryCount; ++i) {
    unsigned char encoded[kEntryHeaderSize];
    if (remaining < kEntryHeaderSize || !stream.read(encoded, sizeof encoded)) {
      result.endedEarly = true;
      return;
    }
    remaining -= kEntryHeaderSize;
    std::optional<PackEntryHeader> entry = decodeEntryHeader(encoded);
    std::uint32_t size = readU32(encoded);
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
      if (!stream.skip(size)) result.endedEarly = true;
    } else {
      std::unique_ptr<char[]> bytes = allocateBuffer(size);
      if (!bytes) {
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
    if (result.endedEarly) return;
  }
}

}  // namespace

UnpackResult unpackPack(UnpackFiles& files, const UnpackLimits& limits) {
  UnpackResult result;
  auto fail = [&result](UnpackStatus status) {
    result.status = status;
    return result;
  };
  Decompressed stream;
  {
    std::unique_ptr<UnpackSource> pack = files.openPack();
    if (!pack) return fail(UnpackStatus::CannotOpenPack);
    // The temporary file is created only once the pack has been opened, so that
    // it can never be the pack.
    UnpackStatus failure = UnpackStatus::CannotCreateTemporaryFile;
    std::unique_ptr<UnpackSink> temporary = files.createTemporary(failure);
    if (!temporary) return fail(failure);
    stream = decompressPack(*pack, limits.maxStreamSize);
    bool written = !stream.failure && temporary->write(stream.stream.data(), stream.stream.size());
    bool finished = temporary->finish();
    if (stream.failure || !written || !finished) {
      files.deleteTemporary();
      return fail(stream.failure.value_or(UnpackStatus::CannotWriteTemporaryFile));
    }
  }
  std::uint64_t length = stream.stream.size();
  std::vector<char>().swap(stream.stream);  // the entries are read back from the file
  result.entryCount = stream.entryCount;
  std::unique_ptr<UnpackSource> entries = files.openTemporary();
  if (!entries) {
    files.deleteTemporary();
    return fail(UnpackStatus::CannotReadTemporaryFile);
  }
  writeEntries(files, *entries, length, result);
  entries.reset();
  files.deleteTemporary();
  if (!result.skipped.empty() || result.endedEarly) result.status = UnpackStatus::PartlyUnpacked;
  return result;
}

UnpackResult unpackPack(const std::string& baseFolder, const std::string& packPath,
                        const UnpackLimits& limits) {
  FolderUnpackFiles files(baseFolder, packPath);
  return unpackPack(files, limits);
}

std::optional<std::string> packPathFromCommandLine(std::string_view commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') commandLine.remove_prefix(1);
  if (!commandLine.empty() && commandLine.back() == '"') commandLine.remove_suffix(1);
  if (commandLine.size() > kMaxPathLength) return std::nullopt;
  return std::string(commandLine);
}

}  // namespace zrpack
