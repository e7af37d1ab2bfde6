#include "tools/zrpack/pack/unpacker.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"

namespace zrpack {
namespace {

// Creates the folder in front of the last separator of a full path (behind its
// first character). Only that level is created; a failure is not an error here:
// creating the file then tells.
void createLastFolder(const std::string& fullPath) {
  std::size_t separator = lastSeparatorFromSecond(fullPath);
  if (separator == std::string::npos) return;
  std::error_code ignored;
  std::filesystem::create_directory(platform::nativePath(fullPath.substr(0, separator).c_str()),
                                    ignored);
}

// True when a relative path names the temporary file in the base folder: its
// one component other than empty and "." parts is add.zr in any case, also with
// the trailing dots and spaces that Windows drops from a name.
bool namesTemporaryFile(std::string_view path) {
  std::vector<std::string_view> named;
  for (std::string_view component : pathComponents(path)) {
    if (!component.empty() && component != ".") named.push_back(component);
  }
  if (named.size() != 1) return false;
  std::string_view name = named.front();
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return equalsIgnoringCase(name, kTemporaryFileName);
}

bool skipBytes(std::FILE* stream, std::uint32_t size) {
  return std::fseek(stream, static_cast<long>(size), SEEK_CUR) == 0;
}

UnpackStatus decompressFailure(CodecStatus status) {
  switch (status) {
    case CodecStatus::TooLarge:
    case CodecStatus::NoMemory:
      return UnpackStatus::TooLarge;
    case CodecStatus::WriteFailed:
      return UnpackStatus::CannotWriteTemporaryFile;
    default:
      return UnpackStatus::CannotDecompress;
  }
}

// Decompresses the pack's entry stream into the temporary file. Returns the
// stream's length, or the failure.
struct Decompressed {
  std::optional<UnpackStatus> failure;
  std::uint32_t length = 0;
  std::uint32_t entryCount = 0;
};

Decompressed decompressPack(const std::string& packPath, const std::string& temporaryPath,
                            std::uint32_t maxStreamSize) {
  InputFile pack = openForReading(packPath);
  if (!pack) return {UnpackStatus::CannotOpenPack};
  std::optional<std::uint64_t> length = fileLength(pack.get());
  unsigned char header[kPackHeaderSize];
  if (!length || *length < kCompressedDataOffset || !readExactly(pack.get(), header, sizeof header)) {
    return {UnpackStatus::NotAPack};
  }
  std::FILE* temporary = platform::openFile(temporaryPath.c_str(), "wb");
  if (temporary == nullptr) return {UnpackStatus::CannotCreateTemporaryFile};
  DecompressResult result = decompressEntryStream(pack.get(), temporary,
                                                  *length - kCompressedDataOffset, maxStreamSize);
  bool closed = std::fclose(temporary) == 0;
  if (result.status != CodecStatus::Ok) return {decompressFailure(result.status)};
  if (!closed) return {UnpackStatus::CannotWriteTemporaryFile};
  return {std::nullopt, result.length, decodePackHeader(header).entryCount};
}

// Writes the entries of the temporary file, `length` bytes long.
void writeEntries(const std::string& baseFolder, std::FILE* stream, std::uint32_t length,
                  UnpackResult& result) {
  std::uint64_t remaining = length;
  for (std::uint32_t i = 0; i < result.entryCount; ++i) {
    unsigned char encoded[kEntryHeaderSize];
    if (remaining < kEntryHeaderSize || !readExactly(stream, encoded, sizeof encoded)) {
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
    std::optional<SkipReason> skipped;
    if (!entry) {
      skipped = SkipReason::PathUnterminated;
      if (!skipBytes(stream, size)) result.endedEarly = true;
    } else {
      skipped = writeEntry(baseFolder, path, size, stream);
    }
    if (skipped) {
      result.skipped.push_back({path, *skipped});
      if (*skipped == SkipReason::Truncated) result.endedEarly = true;
    } else {
      ++result.written;
    }
    if (result.endedEarly) return;
  }
}

}  // namespace

std::optional<SkipReason> writeEntry(const std::string& baseFolder, const std::string& path,
                                     std::uint32_t size, std::FILE* stream) {
  std::optional<std::string> full = fullPathOf(baseFolder, path);
  std::optional<SkipReason> refusal;
  if (climbsOut(path) || namesTemporaryFile(path)) {
    refusal = SkipReason::UnsafePath;
  } else if (!full) {
    refusal = SkipReason::PathTooLong;
  }
  if (refusal) {
    skipBytes(stream, size);
    return refusal;
  }
  // The bytes are read before the file is created, so that a stream that fails
  // to read never truncates a file already there.
  std::unique_ptr<char[]> bytes = allocateBuffer(size);
  if (!bytes) {
    skipBytes(stream, size);
    return SkipReason::CannotWrite;
  }
  if (!readExactly(stream, bytes.get(), size)) return SkipReason::Truncated;
  createLastFolder(*full);
  std::FILE* file = platform::openFile(full->c_str(), "wb");
  if (file == nullptr) return SkipReason::CannotCreate;
  bool written = writeExactly(file, bytes.get(), size);
  if (std::fclose(file) != 0 || !written) {
    deleteFile(*full);  // no half-written file is left behind
    return SkipReason::CannotWrite;
  }
  return std::nullopt;
}

UnpackResult unpackPack(const std::string& baseFolder, const std::string& packPath,
                        const UnpackLimits& limits) {
  UnpackResult result;
  std::optional<std::string> temporaryPath = fullPathOf(baseFolder, kTemporaryFileName);
  if (!temporaryPath) {
    result.status = UnpackStatus::CannotCreateTemporaryFile;
    return result;
  }
  Decompressed stream = decompressPack(packPath, *temporaryPath, limits.maxStreamSize);
  if (stream.failure) {
    deleteFile(*temporaryPath);
    result.status = *stream.failure;
    return result;
  }
  result.entryCount = stream.entryCount;
  InputFile entries = openForReading(*temporaryPath);
  if (!entries) {
    deleteFile(*temporaryPath);
    result.status = UnpackStatus::CannotReadTemporaryFile;
    return result;
  }
  writeEntries(baseFolder, entries.get(), stream.length, result);
  entries.reset();
  deleteFile(*temporaryPath);
  if (!result.skipped.empty() || result.endedEarly) result.status = UnpackStatus::PartlyUnpacked;
  return result;
}

std::optional<std::string> packPathFromCommandLine(std::string_view commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') commandLine.remove_prefix(1);
  if (!commandLine.empty() && commandLine.back() == '"') commandLine.remove_suffix(1);
  if (commandLine.size() > kMaxPathLength) return std::nullopt;
  return std::string(commandLine);
}

}  // namespace zrpack
