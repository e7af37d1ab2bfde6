#pragma once
// The base folder (the tool's own folder), the item kinds and the small path
// routines of the pack tool. Relative paths use '\' as separator; a full path is
// the base folder with the relative path put directly behind it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrpack {

// Every path the tool forms, terminator included.
constexpr std::size_t kPathBufferSize = 256;
constexpr std::size_t kMaxPathLength = kPathBufferSize - 1;
// The tool's own executable path, terminator included.
constexpr std::size_t kOwnPathBufferSize = 398;
// The temporary entry stream written while packing or unpacking, in the base folder.
constexpr char kTemporaryFileName[] = "add.zr";

enum ItemKind : int {
  kNoItemKind = -1,
  kTreeItem = 0,
  kModelItem,
  kThemeItem,
  kStationItem,
  kTrainItem,
  kShedItem,
  kTunnelItem,
  kMusicItem,
  kAnnouncementItem,
  kLogoItem,
};
constexpr int kItemKindCount = 10;

struct ItemKindInfo {
  const char* extension;
  const char* folder;  // relative to the base folder
};
// The extension and item folder of item kinds 0 to 9.
const ItemKindInfo& itemKindInfo(int kind);

// The own executable's path cut right behind its last '\' or '/'. Nullopt when the
// path does not fit its buffer or the folder does not fit a path buffer. A path
// without a separator gives the empty base folder (the current folder).
std::optional<std::string> findBaseFolder(std::string_view ownPath);

// The item kind of a list-box item by its extension, compared without regard to
// case; -1 for any other. The item is cut at the dot that starts the extension,
// leaving its base name.
int itemKindOf(std::string& currentItem);

// `out` receives the text behind the last separator of `path` and `path` keeps its
// folder part; with no separator behind the first character, `out` is empty and
// `path` unchanged. Both '\' and '/' count as separators.
void fileNameOf(std::string& path, std::string& out);

// Cuts `name` at its last dot behind its first character; with none it becomes empty.
void stripExtension(std::string& name);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

bool isSeparator(char c);

// The position of the last '\' or '/' behind the first character, or npos: the
// tool's backward searches stop at the second character.
std::size_t lastSeparatorFromSecond(std::string_view path);

// The parts of a path between its '\' or '/' separators, empty ones included.
std::vector<std::string_view> pathComponents(std::string_view path);

// True when a relative path would lead outside the folder it is put under: it
// begins with a separator, holds a colon (and so a drive letter), or has a
// component "..", with '\' or '/' as separator.
bool climbsOut(std::string_view relativePath);

// True for a component Windows takes for a device whatever folder it stands in:
// con, prn, aux, nul, com1 to com9 and lpt1 to lpt9 in any case, also with an
// extension or with spaces before the dot ("nul.txt", "COM1 .log"); Windows also
// takes the superscript digits 1, 2 and 3 (Latin-1 or UTF-8) for com and lpt numbers.
bool isDeviceName(std::string_view component);

// True when the system opens a device rather than a file for a relative path: on
// Windows when one of its components is a device name; never elsewhere, where
// such names are ordinary files.
bool opensDevice(std::string_view relativePath);

// True for a component made only of dots and spaces ("." , "..", "...", " . ").
bool isDotsAndSpaces(std::string_view component);

enum class EntryPathCheck {
  Ok,
  Unsafe,           // climbs out, has an empty, dots-only or device component
  NotInItemFolder,  // its first component is not one of the ten item folders
};

// Whether unpacking may write a relative entry path: it must lie under one of the
// item folders (compared without regard to case), with a file name behind it,
// and every component must be one that names a plain file or folder on any system.
EntryPathCheck checkEntryPath(std::string_view relativePath);

// folder + '\' + name.
std::string joinRelative(std::string_view folder, std::string_view name);

// The base folder followed by the relative path, or nullopt when it would not fit
// a path buffer.
std::optional<std::string> fullPathOf(const std::string& baseFolder, std::string_view relative);

// The path with the subfolder as its second component: the text before the first
// '\', '\', the subfolder, '\', the rest. A path without '\' is returned unchanged.
std::string insertSubfolder(std::string_view path, std::string_view subfolder);

// A subfolder the user may give a pack: at most 255 characters and not climbing
// out of the item folders. The empty subfolder is valid.
bool isValidSubfolder(std::string_view subfolder);

}  // namespace zrpack
