// Feeds arbitrary bytes to the kzm parser.
#include <cstddef>
#include <cstdint>

#include "engine/resources/kzm/kzm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::KzmModel model;
  engine::parseKzm(data, size, model);
  return 0;
}
