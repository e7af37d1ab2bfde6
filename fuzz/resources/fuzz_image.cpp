// Feeds arbitrary bytes to one image reader (ZR_IMAGE_EXTENSION picks it)
// through a file, as loadImage reads them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/resources/texture.h"

namespace {

// The file each input is written to, removed when the fuzzer exits.
struct ImageFile {
  std::string path = "/tmp/zr_fuzz_" + std::to_string(getpid()) + "." ZR_IMAGE_EXTENSION;
  ~ImageFile() { std::remove(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ImageFile image;
  static engine::Texture texture;  // keeps the JPEG library bound between runs
  const std::string& path = image.path;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  texture.loadImage(path.c_str());
  return 0;
}
