#pragma once
// The collectors: for each item kind, add the item's own file to the pack list and
// then every file the item names, following trains into their cars and cars,
// stations, sheds and objects into their models and the models' textures.

#include <string>
#include <vector>

#include "tools/zrpack/pack/pack_list.h"

namespace zrpack {

// Why a file the items name is not in the pack, or not in it whole.
enum class LeftOutReason {
  ListFull,     // the pack list already held its 500 paths
  PathTooLong,  // the path, or the base folder and the path, does not fit a path buffer
  ClimbsOut,    // the name would lead outside the game folder
  CannotRead,   // the file is missing or unreadable
  TooLarge,     // the file is too large for an entry, or the pack too large for it
};

struct LeftOutFile {
  std::string path;  // relative to the base folder
  LeftOutReason reason;
};

// What the collectors work on: the base folder the item files are read from, the
// pack list they fill and what had to be left out of it.
struct CollectContext {
  std::string baseFolder;
  PackList packList;
  std::vector<LeftOutFile> leftOut;
};

void collectTree(CollectContext& context, const std::string& itemBaseName);
void collectModel(CollectContext& context, const std::string& itemFolder,
                  const std::string& itemBaseName);
void collectTheme(CollectContext& context, const std::string& itemBaseName);
void collectStation(CollectContext& context, const std::string& itemBaseName);
void collectTrain(CollectContext& context, const std::string& itemBaseName);
void collectCar(CollectContext& context, const std::string& itemBaseName);
void collectShed(CollectContext& context, const std::string& itemBaseName);
void collectTunnel(CollectContext& context, const std::string& itemBaseName);
void collectMusic(CollectContext& context, const std::string& itemBaseName);
void collectAnnouncement(CollectContext& context, const std::string& itemBaseName);
void collectLogo(CollectContext& context, const std::string& itemBaseName);

// Runs the collector of item kind 0 to 9 on an item of that kind.
void collectItem(CollectContext& context, int itemKind, const std::string& itemBaseName);

// Builds the pack list of a list of items (plain file names such as "bench.kzm"),
// in list order; items of no known kind are skipped.
CollectContext collectItems(const std::string& baseFolder, const std::vector<std::string>& items);

}  // namespace zrpack
