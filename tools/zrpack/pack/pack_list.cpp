/*
 * Adds a path only when no entry already has it, ignoring case, and it passes the length,
 * climb-out and capacity checks. The checks run in that order, so a duplicate reports
 * AlreadyListed even when the list is full.
 */
#include "tools/zrpack/pack/pack_list.h"

#include "tools/zrpack/pack/paths.h"

namespace zrpack {

AddResult PackList::addToPackList(const std::string& path, int entryKind) {
  for (const PackListEntry& entry : entries_) {
    if (equalsIgnoringCase(entry.path, path)) return AddResult::AlreadyListed;
  }
  if (path.size() > kMaxPathLength) return AddResult::PathTooLong;
  if (climbsOut(path)) return AddResult::ClimbsOut;
  if (entries_.size() >= kCapacity) return AddResult::ListFull;
  entries_.push_back({path, entryKind});
  return AddResult::Added;
}

}  // namespace zrpack
