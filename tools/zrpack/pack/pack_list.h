#pragma once
// The pack list: the relative paths of every file to go into a pack, each with its
// entry kind, in the order the collectors added them, unique regardless of case.

#include <cstddef>
#include <string>
#include <vector>

namespace zrpack {

// Entry kinds stored with each file in a pack.
enum EntryKind : int {
  kTrainFileEntry = 0,  // the file a train names, and the train's logo
  kModelEntry = 1,
  kThemeEntry = 2,
  kStationEntry = 3,
  kTrainEntry = 4,      // trains and cars
  kTreeOrShedEntry = 5,
  kTunnelEntry = 6,
  kMusicEntry = 7,
  kAnnouncementEntry = 8,
  kLogoEntry = 9,
};
// Entries of these kinds and above never carry the pack's subfolder.
constexpr int kFirstEntryKindWithoutSubfolder = kMusicEntry;

struct PackListEntry {
  std::string path;
  int entryKind = 0;
};

enum class AddResult {
  Added,
  AlreadyListed,  // the same path regardless of case: the first entry stays
  ListFull,       // the list holds kCapacity paths already
  PathTooLong,    // the path does not fit a path buffer
  ClimbsOut,      // the path would lead outside the base folder
};

class PackList {
 public:
  static constexpr std::size_t kCapacity = 500;

  AddResult addToPackList(const std::string& path, int entryKind);
  const std::vector<PackListEntry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<PackListEntry> entries_;
};

}  // namespace zrpack
