#pragma once
// An OpenGL context that renders into memory (Mesa's OSMesa), for the demo,
// integration tests and benchmarks.

#include <cstdint>
#include <string>
#include <vector>

namespace offscreen {

class OffscreenContext {
 public:
  // Creates a width × height RGBA context with a depth buffer and makes it
  // current. ok() tells whether that worked.
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool ok() const { return context_ != nullptr; }
  bool makeCurrent();
  int width() const { return width_; }
  int height() const { return height_; }
  // The colour buffer after glFinish: RGBA bytes, bottom row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  void* context_ = nullptr;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Writes RGBA pixels stored bottom row first (as OpenGL reads them) as a PNG
// with the top row first. False, with a reason in `error`, on failure; a
// partly written file is removed.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string& error);

}  // namespace offscreen
