#pragma once
// Unpacking: the pack's entry stream is decompressed into the temporary file, then
// each entry is written back under the base folder, into the item folders only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zrpack/pack/pack_format.h"
#include "tools/zrpack/pack/unpack_files.h"

namespace zrpack {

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

// Unpacks the pack at `packPath` into `baseFolder` (ending in a separator). Only
// paths under the ten item folders are written, never through a link, never over
// the pack itself; no temporary file is left behind.
UnpackResult unpackPack(const std::string& baseFolder, const std::string& packPath,
                        const UnpackLimits& limits = {});

// The same on any files: reads and decompresses the pack, then unpackEntryStream.
UnpackResult unpackPack(UnpackFiles& files, const UnpackLimits& limits = {});

// Unpacks a decompressed entry stream of `length` bytes whose pack header states
// `entryCount`: the stream is written to the temporary file, read back from it
// entry by entry, each entry written through `files`, and the temporary file
// deleted.
UnpackResult unpackEntryStream(UnpackFiles& files, const char* stream, std::uint32_t length,
                               std::uint32_t entryCount);

// The pack path of a command line: a double quote is dropped from its start and
// one from its end. Nullopt when the result does not fit a path buffer.
std::optional<std::string> packPathFromCommandLine(std::string_view commandLine);

}  // namespace zrpack
