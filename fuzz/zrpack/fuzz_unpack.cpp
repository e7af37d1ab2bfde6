// Unpacks the input into a temporary game folder. An input whose first byte is
// odd is a whole pack file; otherwise the bytes behind a 4-byte entry count are an
// entry stream, compressed into a pack here so the entry reader is reached often.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/zrpack/fuzz_folder.h"
#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/unpacker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zrpack::fuzzing::FuzzFolder& folder = zrpack::fuzzing::fuzzFolder();
  std::string pack = folder.outside("input");
  if (data[0] % 2 == 1 || size < 5) {
    folder.write(pack, data + 1, size - 1);
  } else {
    zrpack::fixtures::Bytes stream(data + 5, data + size);
    zrpack::fixtures::Bytes packed = zrpack::fixtures::packOf(stream, zrpack::readU32(data + 1));
    folder.write(pack, packed.data(), packed.size());
  }
  // A small limit keeps each run fast; the checks are the same at any limit.
  zrpack::unpackPack(folder.game(), pack, {1u << 20});
  folder.reset();
  return 0;
}
