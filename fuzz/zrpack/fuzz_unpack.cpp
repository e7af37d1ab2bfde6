// Unpacks the input in memory: the unpacker's files are a stand-in that holds the
// pack, the temporary file and every file written, so no disk is touched and each
// run is quick. An input whose first byte is odd is a whole pack file; otherwise
// the bytes behind a 4-byte entry count are a decompressed entry stream, handed to
// the unpacker behind its decompression so the entry reader is reached often and
// cheaply. Every path that reaches the files is checked against the rules for what
// unpacking may write.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zrpack/fixtures/memory_files.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/unpacker.h"

namespace {

// A small limit keeps each run's buffers small; the checks are the same at any limit.
constexpr std::uint32_t kMaxStreamSize = 1u << 16;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// A component that stays where it is on every system: not empty, not dots and
// spaces alone, no drive or stream colon, no device name.
bool plainComponent(std::string_view component) {
  if (component.find_first_not_of(". ") == std::string_view::npos) return false;
  if (component.find(':') != std::string_view::npos) return false;
  std::string_view stem = component.substr(0, component.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const char* device : {"con", "prn", "aux", "nul"}) {
    if (sameIgnoringCase(stem, device)) return false;
  }
  bool numbered = stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9';
  return !(numbered && (sameIgnoringCase(stem.substr(0, 3), "com") ||
                        sameIgnoringCase(stem.substr(0, 3), "lpt")));
}

// An item folder first, a file name last, and plain components throughout.
void checkWritable(const std::string& path) {
  static const char* const kItemFolders[] = {"V2D",     "Objects", "Themes", "Stations", "Trains",
                                             "Sheds",   "Tunnels", "Music",  "Ann",      "Logos"};
  std::vector<std::string_view> components;
  std::string_view rest = path;
  for (std::size_t cut; (cut = rest.find_first_of("\\/")) != std::string_view::npos;) {
    components.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  components.push_back(rest);
  bool inItemFolder = false;
  for (const char* folder : kItemFolders) inItemFolder |= sameIgnoringCase(components[0], folder);
  bool plain = components.size() >= 2 && inItemFolder;
  for (std::string_view component : components) plain = plain && plainComponent(component);
  if (!plain) {
    std::fprintf(stderr, "unpacking wrote %s\n", path.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  bool wholePack = data[0] % 2 == 1 || size < 5;
  zrpack::fixtures::MemoryUnpackFiles files(data + 1, size - 1);
  files.onWrite = checkWritable;
  zrpack::UnpackResult result =
      wholePack ? zrpack::unpackPack(files, {kMaxStreamSize})
                : zrpack::unpackEntryStream(files, reinterpret_cast<const char*>(data + 5),
                                            static_cast<std::uint32_t>(size - 5),
                                            zrpack::readU32(data + 1));
  if (files.temporaryExists() ||
      result.written + result.skipped.size() > result.entryCount ||
      result.written < files.written.size()) {
    std::abort();
  }
  return 0;
}
