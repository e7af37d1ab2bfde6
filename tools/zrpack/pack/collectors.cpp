#include "tools/zrpack/pack/collectors.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/model_textures.h"
#include "tools/zrpack/pack/paths.h"

namespace zrpack {
namespace {

// An item file read for the names it holds: its folder, extension, the size of
// the record read from its start, and the entry kind of the file itself.
struct ItemFile {
  const char* folder;
  const char* extension;
  std::size_t recordSize;
  int entryKind;
};

constexpr ItemFile kTreeFile{"V2D", "zrtree", 268, kTreeOrShedEntry};
constexpr ItemFile kThemeFile{"Themes", "zrtheme", 10400, kThemeEntry};
constexpr ItemFile kStationFile{"Stations", "zrstation", 2112, kStationEntry};
constexpr ItemFile kTrainFile{"Trains", "zrtrain", 6000, kTrainEntry};
constexpr ItemFile kCarFile{"Trains", "zrcar", 5060, kTrainEntry};
constexpr ItemFile kShedFile{"Sheds", "zrshed", 1040, kTreeOrShedEntry};
constexpr ItemFile kTunnelFile{"Tunnels", "zrtnl", 1040, kTunnelEntry};

constexpr char kModelExtension[] = "kzm";
constexpr char kLogoFolder[] = "Logos";

// The first bytes of an item file; bytes the file does not supply read as zero.
class ItemRecord {
 public:
  // Reads up to `size` bytes from the start of `file`.
  ItemRecord(std::FILE* file, std::size_t size)
      : bytes_(size, 0), supplied_(std::fread(bytes_.data(), 1, size, file)) {}

  // True when the file supplied the whole record.
  bool isWhole() const { return supplied_ == bytes_.size(); }

  // The zero-terminated name at `offset`, bounded by a path buffer: a name that
  // fills its field without a terminator comes back too long to be added.
  std::string nameAt(std::size_t offset) const {
    std::size_t limit = std::min(kPathBufferSize, bytes_.size() - offset);
    const unsigned char* begin = bytes_.data() + offset;
    const unsigned char* end = std::find(begin, begin + limit, 0);
    return std::string(begin, end);
  }

 private:
  std::vector<unsigned char> bytes_;
  std::size_t supplied_;
};

void add(CollectContext& context, const std::string& path, int entryKind) {
  switch (context.packList.addToPackList(path, entryKind)) {
    case AddResult::Added:
    case AddResult::AlreadyListed:
      return;
    case AddResult::ListFull:
      context.leftOut.push_back({path, LeftOutReason::ListFull});
      return;
    case AddResult::PathTooLong:
      context.leftOut.push_back({path, LeftOutReason::PathTooLong});
      return;
    case AddResult::ClimbsOut:
      context.leftOut.push_back({path, LeftOutReason::ClimbsOut});
      return;
  }
}

// Adds folder\name; an empty name adds nothing.
void addName(CollectContext& context, const char* folder, const std::string& name,
             int entryKind) {
  if (!name.empty()) add(context, joinRelative(folder, name), entryKind);
}

std::string ownFilePath(const char* folder, const std::string& baseName,
                        const char* extension) {
  return joinRelative(folder, baseName + "." + extension);
}

// The full path of a file of the pack list; nullopt when it cannot be formed,
// leads outside the base folder or names a device.
std::optional<std::string> listedFilePath(const CollectContext& context,
                                          const std::string& relative) {
  if (climbsOut(relative) || opensDevice(relative)) return std::nullopt;
  return fullPathOf(context.baseFolder, relative);
}

// Adds the item's own file, then reads its record. Nullopt when it cannot be opened:
// its path stays in the pack list and nothing it names is added.
std::optional<ItemRecord> openItem(CollectContext& context, const ItemFile& file,
                                   const std::string& baseName) {
  std::string relative = ownFilePath(file.folder, baseName, file.extension);
  add(context, relative, file.entryKind);
  std::optional<std::string> full = listedFilePath(context, relative);
  InputFile in = full ? openForReading(*full) : nullptr;
  if (!in) return std::nullopt;
  return ItemRecord(in.get(), file.recordSize);
}

// The model a name refers to is looked for under its own base name with ".kzm".
void addModel(CollectContext& context, const char* folder, const std::string& name) {
  if (name.empty()) return;
  std::string baseName = name;
  stripExtension(baseName);
  collectModel(context, folder, baseName);
}

// Music, announcements and logos are packed as they are.
void addOwnFileOnly(CollectContext& context, int itemKind, const std::string& baseName,
                    int entryKind) {
  const ItemKindInfo& kind = itemKindInfo(itemKind);
  add(context, ownFilePath(kind.folder, baseName, kind.extension), entryKind);
}

}  // namespace

void collectTree(CollectContext& context, const std::string& itemBaseName) {
  std::optional<ItemRecord> record = openItem(context, kTreeFile, itemBaseName);
  if (!record) return;
  addName(context, kTreeFile.folder, record->nameAt(8), kTreeOrShedEntry);
}

void collectModel(CollectContext& context, const std::string& itemFolder,
                  const std::string& itemBaseName) {
  std::string relative = ownFilePath(itemFolder.c_str(), itemBaseName, kModelExtension);
  add(context, relative, kModelEntry);
  std::optional<std::string> full = listedFilePath(context, relative);
  if (!full) return;
  for (const std::string& texture : modelTextureNames(*full)) {
    addName(context, itemFolder.c_str(), texture, kModelEntry);
  }
}

void collectTheme(CollectContext& context, const std::string& itemBaseName) {
  static constexpr std::size_t kNameOffsets[] = {8764, 1032, 2568, 3336, 7996, 264,
                                                 6460, 7228, 1800, 4104, 9532, 4872};
  std::optional<ItemRecord> record = openItem(context, kThemeFile, itemBaseName);
  if (!record) return;
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t offset : kNameOffsets) {
      addName(context, kThemeFile.folder, record->nameAt(offset + 256 * j), kThemeEntry);
    }
  }
}

void collectStation(CollectContext& context, const std::string& itemBaseName) {
  std::optional<ItemRecord> record = openItem(context, kStationFile, itemBaseName);
  if (!record) return;
  addName(context, kStationFile.folder, record->nameAt(984), kStationEntry);
  addModel(context, kStationFile.folder, record->nameAt(784));
}

void collectTrain(CollectContext& context, const std::string& itemBaseName) {
  std::optional<ItemRecord> record = openItem(context, kTrainFile, itemBaseName);
  if (!record) return;
  addName(context, kTrainFile.folder, record->nameAt(5488), kTrainFileEntry);
  // The logo is the record's last field: a file shorter than the record has none.
  if (record->isWhole()) addName(context, kLogoFolder, record->nameAt(5744), kTrainFileEntry);
  for (std::size_t car = 0; car < 20; ++car) {
    std::string name = record->nameAt(24 + 256 * car);
    if (name.empty()) continue;
    stripExtension(name);
    collectCar(context, name);
  }
}

void collectCar(CollectContext& context, const std::string& itemBaseName) {
  static constexpr std::size_t kModelOffsets[] = {0, 1024, 256, 512, 768};
  std::optional<ItemRecord> record = openItem(context, kCarFile, itemBaseName);
  if (!record) return;
  for (std::size_t block = 0; block < 3; ++block) {
    for (std::size_t offset : kModelOffsets) {
      addModel(context, kCarFile.folder, record->nameAt(1212 + 1280 * block + offset));
    }
  }
}

void collectShed(CollectContext& context, const std::string& itemBaseName) {
  std::optional<ItemRecord> record = openItem(context, kShedFile, itemBaseName);
  if (!record) return;
  addName(context, kShedFile.folder, record->nameAt(780), kTreeOrShedEntry);
  addModel(context, kShedFile.folder, record->nameAt(524));
  addModel(context, kShedFile.folder, record->nameAt(268));
}

void collectTunnel(CollectContext& context, const std::string& itemBaseName) {
  std::optional<ItemRecord> record = openItem(context, kTunnelFile, itemBaseName);
  if (!record) return;
  for (std::size_t offset : {260, 772, 516}) {
    addName(context, kTunnelFile.folder, record->nameAt(offset), kTunnelEntry);
  }
}

void collectMusic(CollectContext& context, const std::string& itemBaseName) {
  addOwnFileOnly(context, kMusicItem, itemBaseName, kMusicEntry);
}

void collectAnnouncement(CollectContext& context, const std::string& itemBaseName) {
  addOwnFileOnly(context, kAnnouncementItem, itemBaseName, kAnnouncementEntry);
}

void collectLogo(CollectContext& context, const std::string& itemBaseName) {
  addOwnFileOnly(context, kLogoItem, itemBaseName, kLogoEntry);
}

void collectItem(CollectContext& context, int itemKind, const std::string& itemBaseName) {
  using Collector = void (*)(CollectContext&, const std::string&);
  static constexpr Collector kCollectors[kItemKindCount] = {
      collectTree,
      [](CollectContext& c, const std::string& name) {
        collectModel(c, itemKindInfo(kModelItem).folder, name);
      },
      collectTheme,
      collectStation,
      collectTrain,
      collectShed,
      collectTunnel,
      collectMusic,
      collectAnnouncement,
      collectLogo,
  };
  if (itemKind >= 0 && itemKind < kItemKindCount) kCollectors[itemKind](context, itemBaseName);
}

CollectContext collectItems(const std::string& baseFolder, const std::vector<std::string>& items) {
  CollectContext context{baseFolder, {}, {}};
  for (const std::string& item : items) {
    std::string currentItem = item;
    int kind = itemKindOf(currentItem);
    collectItem(context, kind, currentItem);
  }
  return context;
}

}  // namespace zrpack
