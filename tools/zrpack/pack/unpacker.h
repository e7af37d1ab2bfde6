#pragma once
// Unpacking: the pack's entry stream is decompressed into the temporary file, then
// each entry is written back under the base folder.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zrpack/pack/pack_format.h"

namespace zrpack {

enum class UnpackStatus {
  Unpacked,                   // every entry was written
  PartlyUnpacked,             // entries were skipped, or the stream ended early
  CannotOpenPack,
  NotAPack,                   // shorter than its header and length word
  TooLarge,                   // the stated or compressed size passes the limit
  CannotCreateTemporaryFile,
  CannotWriteTemporaryFile,
  CannotDecompress,
  CannotReadTemporaryFile,
};

enum class SkipReason {
  UnsafePath,        // would lead outside the base folder, or is the temporary file
  PathUnterminated,  // the path field holds no terminator
  PathTooLong,       // the base folder and the path do not fit a path buffer
  CannotCreate,      // the file could not be created (e.g. a missing folder)
  CannotWrite,       // writing failed (the partly written file is removed)
  Truncated,         // its size passes the end of the entry stream, or reading failed
};

struct SkippedEntry {
  std::string path;
  SkipReason reason;
};

struct UnpackResult {
  UnpackStatus status = UnpackStatus::Unpacked;
  std::uint32_t entryCount = 0;  // as the header states
  std::uint32_t written = 0;
  std::vector<SkippedEntry> skipped;
  bool endedEarly = false;  // the stream ended before the entry count was reached
};

struct UnpackLimits {
  std::uint32_t maxStreamSize = kDefaultMaxStreamSize;
};

// Unpacks the pack at `packPath` into `baseFolder` (ending in a separator). No file
// is written outside the base folder, and no temporary file is left behind.
UnpackResult unpackPack(const std::string& baseFolder, const std::string& packPath,
                        const UnpackLimits& limits = {});

// Writes the next `size` bytes of `stream` as the file at base folder + `path`,
// creating the last folder level. The bytes are always consumed; the caller has
// checked that `size` bytes remain. Returns why the file was not written, if so;
// after Truncated the stream cannot be read further.
std::optional<SkipReason> writeEntry(const std::string& baseFolder, const std::string& path,
                                     std::uint32_t size, std::FILE* stream);

// The pack path of a command line: a double quote is dropped from its start and
// one from its end. Nullopt when the result does not fit a path buffer.
std::optional<std::string> packPathFromCommandLine(std::string_view commandLine);

}  // namespace zrpack
