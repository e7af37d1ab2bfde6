#pragma once
// The fuzz targets' scratch space: a temporary folder holding the game folder
// and the input file, emptied after every run, so a target writes nowhere else.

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
  // After an unpack: aborts when anything was written beside the game folder, and
  // empties the game folder down to its Objects folder.
  void reset() const;
  std::string outside(const std::string& name) const { return root_ + name; }

 private:
  std::string root_;
  std::string game_;
};

// One folder for the whole process.
const FuzzFolder& fuzzFolder();

}  // namespace zrpack::fuzzing
