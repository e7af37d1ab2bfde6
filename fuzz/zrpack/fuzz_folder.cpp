#include "fuzz/zrpack/fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/zrpack/pack/paths.h"

namespace fs = std::filesystem;

namespace zrpack::fuzzing {
namespace {

// Collectors look in every item folder; unpacking creates one folder level, so
// entries two levels deep reach Objects only.
void makeItemFolders(const std::string& game) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    fs::create_directories(game + itemKindInfo(kind).folder);
  }
}

constexpr char kKeptFolder[] = "Objects";

void removeChildren(const fs::path& folder, const char* keep) {
  std::vector<fs::path> doomed;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (keep == nullptr || entry.path().filename() != keep) doomed.push_back(entry.path());
  }
  for (const fs::path& path : doomed) fs::remove_all(path);
}

}  // namespace

FuzzFolder::FuzzFolder() {
  std::string pattern = (fs::temp_directory_path() / "zrpack-fuzz-XXXXXX").string();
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
  std::string full = !path.empty() && path[0] == '/' ? path : game_ + path;
  for (char& c : full) {
    if (c == '\\') c = '/';
  }
  std::ofstream out(full, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzFolder::reset() const {
  // Only the game folder and the input may stand in the root.
  for (const auto& entry : fs::directory_iterator(root_)) {
    std::string name = entry.path().filename().string();
    if (name != "game" && name != "input") {
      std::fprintf(stderr, "written outside the game folder: %s\n", name.c_str());
      std::abort();
    }
  }
  removeChildren(game_, kKeptFolder);
  removeChildren(game_ + kKeptFolder, nullptr);
}

const FuzzFolder& fuzzFolder() {
  static const FuzzFolder folder;
  return folder;
}

}  // namespace zrpack::fuzzing
