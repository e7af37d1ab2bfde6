/*
 * Keeps one temporary game folder for the whole fuzzing process. It is created on the first call
 * to fuzzFolder and holds every item kind's folder. Its static destructor removes it with its
 * contents at exit.
 */
#include "fuzz/zrpack/fuzz_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/zrpack/pack/paths.h"

namespace fs = std::filesystem;

namespace zrpack::fuzzing {
namespace {

// Collectors look in every item folder.
void makeItemFolders(const std::string& game) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    fs::create_directories(game + itemKindInfo(kind).folder);
  }
}

}  // namespace

FuzzFolder::FuzzFolder() {
  std::string pattern = (fs::temp_directory_path() / "zrpack-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern becomes the created folder's name; if
  // creation fails, the process aborts.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  root_ = pattern + "/";
  game_ = root_ + "game/";
  makeItemFolders(game_);
}

FuzzFolder::~FuzzFolder() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void FuzzFolder::write(const std::string& path, const std::uint8_t* data, std::size_t size) const {
  // A path starting with '/' is used as given. Backslashes become '/' so that paths written with
  // '\' still land in the right folder.
  std::string full = !path.empty() && path[0] == '/' ? path : game_ + path;
  for (char& c : full) {
    if (c == '\\') c = '/';
  }
  std::ofstream out(full, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const FuzzFolder& fuzzFolder() {
  static const FuzzFolder folder;
  return folder;
}

}  // namespace zrpack::fuzzing
