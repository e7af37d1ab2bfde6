/*
 * Holds the path rules that packing shares: item kinds tied to an extension and a folder,
 * case-insensitive comparison, splitting at either slash, and checks that reject paths that climb
 * out of the base folder or name devices. Several helpers cut their string argument in place, so a
 * caller that still needs the original passes a copy. The backward searches for dots and
 * separators never test the first character, so a leading dot or separator is never a split point.
 */
#include "tools/zrpack/pack/paths.h"

#include <cctype>

namespace zrpack {
namespace {

// Indexed by item kind; each entry pairs the extension that identifies an item with the folder
// under the base folder that holds it.
constexpr ItemKindInfo kItemKinds[kItemKindCount] = {
    {"zrtree", "V2D"},      {"kzm", "Objects"},     {"zrtheme", "Themes"},
    {"zrstation", "Stations"}, {"zrtrain", "Trains"}, {"zrshed", "Sheds"},
    {"zrtnl", "Tunnels"},   {"ogg", "Music"},       {"wav", "Ann"},
    {"png", "Logos"},
};

// The index of the last character at position 1 or later that matches, as the
// tool's backward searches stop at the second character.
template <typename Match>
std::size_t findLastFromSecond(std::string_view text, Match match) {
  // i-- > 1 tests before decrementing, so i runs from size-1 down to 1; empty or one-character
  // text gives npos.
  for (std::size_t i = text.size(); i-- > 1;) {
    if (match(text[i])) return i;
  }
  return std::string_view::npos;
}

bool isDot(char c) { return c == '.'; }

}  // namespace

const ItemKindInfo& itemKindInfo(int kind) { return kItemKinds[kind]; }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::size_t lastSeparatorFromSecond(std::string_view path) {
  return findLastFromSecond(path, isSeparator);
}

std::optional<std::string> findBaseFolder(std::string_view ownPath) {
  if (ownPath.size() >= kOwnPathBufferSize) return std::nullopt;
  std::size_t cut = 0;
  // Example: "C:\Game\zr.exe" gives cut 8 and "C:\Game\"; with no separator, cut stays 0 and the
  // base folder is empty.
  for (std::size_t i = ownPath.size(); i-- > 0;) {
    if (isSeparator(ownPath[i])) {
      cut = i + 1;
      break;
    }
  }
  if (cut > kMaxPathLength) return std::nullopt;
  return std::string(ownPath.substr(0, cut));
}

// Example: "Oak.Tree.kzm" gives extension "kzm", item "Oak.Tree" and kind 1; the extension is cut
// off even when it matches no kind.
int itemKindOf(std::string& currentItem) {
  std::size_t dot = findLastFromSecond(currentItem, isDot);
  if (dot == std::string::npos) return kNoItemKind;
  std::string extension = currentItem.substr(dot + 1);
  currentItem.resize(dot);
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (equalsIgnoringCase(extension, kItemKinds[kind].extension)) return kind;
  }
  return kNoItemKind;
}

void fileNameOf(std::string& path, std::string& out) {
  std::size_t separator = lastSeparatorFromSecond(path);
  // With no separator past the first character, out is cleared and path is left whole.
  if (separator == std::string::npos) {
    out.clear();
    return;
  }
  out = path.substr(separator + 1);
  path.resize(separator);
}

void stripExtension(std::string& name) {
  std::size_t dot = findLastFromSecond(name, isDot);
  // A name with no dot past the first character is emptied entirely, not kept as it was.
  name.resize(dot == std::string::npos ? 0 : dot);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::vector<std::string_view> pathComponents(std::string_view path) {
  std::vector<std::string_view> components;
  std::size_t start = 0;
  // The <= makes a trailing separator yield an empty last component: "a\b\" gives "a", "b" and "",
  // and an empty path gives one empty component.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !isSeparator(path[end])) ++end;
    components.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

bool climbsOut(std::string_view relativePath) {
  if (!relativePath.empty() && isSeparator(relativePath[0])) return true;
  // A colon anywhere rejects drive-qualified paths.
  if (relativePath.find(':') != std::string_view::npos) return true;
  for (std::string_view component : pathComponents(relativePath)) {
    if (component == "..") return true;
  }
  return false;
}

bool isDeviceName(std::string_view component) {
  // The stem is the text before the first dot with trailing spaces removed, so "nul.txt" and "CON
  // .log" both match.
  std::string_view stem = component.substr(0, component.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const char* device : {"con", "prn", "aux", "nul"}) {
    if (equalsIgnoringCase(stem, device)) return true;
  }
  // A port name needs COM or LPT plus at least one more byte.
  if (stem.size() < 4) return false;
  std::string_view port = stem.substr(0, 3);
  if (!equalsIgnoringCase(port, "com") && !equalsIgnoringCase(port, "lpt")) return false;
  std::string_view number = stem.substr(3);
  // Only digits 1 to 9 count, so "COM0" is not taken as a device.
  if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
  // Superscript 1, 2 and 3: one Latin-1 byte, or the same behind 0xC2 in UTF-8.
  if (number.size() == 2 && number[0] == '\xC2') number.remove_prefix(1);
  return number == "\xB9" || number == "\xB2" || number == "\xB3";
}

bool opensDevice(std::string_view relativePath) {
#ifdef _WIN32
  // Every component is tested, since a device name in any folder position counts.
  for (std::string_view component : pathComponents(relativePath)) {
    if (isDeviceName(component)) return true;
  }
#else
  (void)relativePath;
#endif
  return false;
}

bool isDotsAndSpaces(std::string_view component) {
  return !component.empty() && component.find_first_not_of(". ") == std::string_view::npos;
}

EntryPathCheck checkEntryPath(std::string_view relativePath) {
  if (relativePath.empty() || climbsOut(relativePath)) return EntryPathCheck::Unsafe;
  std::vector<std::string_view> components = pathComponents(relativePath);
  for (std::string_view component : components) {
    // Empty components come from doubled or trailing separators; names made only of dots and
    // spaces, such as "..." or "  ", are rejected too.
    if (component.empty() || isDotsAndSpaces(component) || isDeviceName(component)) {
      return EntryPathCheck::Unsafe;
    }
  }
  // A path needs at least a folder and a name, and its first component must equal one of the item
  // folders, ignoring case.
  if (components.size() < 2) return EntryPathCheck::NotInItemFolder;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (equalsIgnoringCase(components.front(), kItemKinds[kind].folder)) return EntryPathCheck::Ok;
  }
  return EntryPathCheck::NotInItemFolder;
}

std::string joinRelative(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // The separator is always a backslash, whatever the folder contains.
  path += '\\';
  path += name;
  return path;
}

std::optional<std::string> fullPathOf(const std::string& baseFolder, std::string_view relative) {
  // Nothing is inserted between the two parts, so baseFolder is expected to end in a separator.
  if (baseFolder.size() + relative.size() > kMaxPathLength) return std::nullopt;
  return baseFolder + std::string(relative);
}

std::string insertSubfolder(std::string_view path, std::string_view subfolder) {
  // Only a backslash counts here, unlike isSeparator; a path without one is returned unchanged.
  std::size_t separator = path.find('\\');
  if (separator == std::string_view::npos) return std::string(path);
  std::string stored(path.substr(0, separator + 1));
  stored += subfolder;
  stored += path.substr(separator);
  return stored;
}

bool isValidSubfolder(std::string_view subfolder) {
  // The same climb-out rules as entry paths apply; an empty subfolder passes.
  return subfolder.size() <= kMaxPathLength && !climbsOut(subfolder);
}

}  // namespace zrpack
