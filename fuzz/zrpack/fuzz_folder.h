#pragma once
// The collector fuzz targets' scratch space: a temporary game folder with the
// item folders in place, into which each input is written as an item file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zrpack::fuzzing {

class FuzzFolder {
 public:
  FuzzFolder();
  ~FuzzFolder();
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  // The game folder, ending in '/', with the item folders in place.
  const std::string& game() const { return game_; }
  // Writes a file at a path relative to the game folder, or an absolute path.
  void write(const std::string& path, const std::uint8_t* data, std::size_t size) const;

 private:
  std::string root_;
  std::string game_;
};

// One folder for the whole process.
const FuzzFolder& fuzzFolder();

}  // namespace zrpack::fuzzing
