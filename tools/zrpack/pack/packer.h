#pragma once
// Packing: the items' pack list is written as an entry stream into the temporary
// file, then the pack receives the header and the compressed stream.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/zrpack/pack/collectors.h"
#include "tools/zrpack/pack/pack_format.h"

namespace zrpack {

struct PackRequest {
  std::string baseFolder;          // the game folder, ending in a separator
  std::vector<std::string> items;  // list-box items (plain file names), in list order
  std::string subfolder;           // empty for none
  std::string packPath;            // full path of the pack to write
  std::uint32_t timeStamp = 0;     // the system's millisecond count (timeGetTime)
  std::uint32_t maxStreamSize = kDefaultMaxStreamSize;
};

enum class PackStatus {
  Written,
  InvalidSubfolder,           // longer than 255 characters or climbing out of the folders
  NothingToPack,              // no file could be read: no pack is written
  PackIsTemporaryFile,        // the pack path names the temporary file
  CannotCreateTemporaryFile,
  CannotWriteTemporaryFile,
  TooLarge,                   // the entry stream would exceed the limit
  CannotCreatePack,
  CannotCompress,
  CannotWritePack,
};

struct PackResult {
  PackStatus status = PackStatus::Written;
  std::uint32_t entryCount = 0;
  std::uint32_t streamSize = 0;
  // Files the items name that are not in the pack, and why. A written pack may
  // lack files that were missing, as packing has always allowed.
  std::vector<LeftOutFile> leftOut;
  // List items (as listed) whose own file is not in the pack: it could not be read.
  std::vector<std::string> unreadItems;
};

// Writes the pack. Whatever fails, no temporary file and no partly written pack
// file is left behind.
PackResult buildPack(const PackRequest& request);

struct EntryStreamResult {
  std::uint32_t entryCount = 0;
  std::uint64_t size = 0;   // bytes written
  bool tooLarge = false;    // stopped: the next entry would pass the limit
  bool writeFailed = false;
  std::vector<bool> written;  // per pack-list entry
};

// Writes every pack-list file that can be read as an entry: its header (size,
// entry kind, path with the subfolder inserted for kinds below 7) and its bytes.
// Files that cannot be read or stored go to `context.leftOut`.
EntryStreamResult writeEntryStream(CollectContext& context, const std::string& subfolder,
                                   std::FILE* out, std::uint32_t maxStreamSize);

}  // namespace zrpack
