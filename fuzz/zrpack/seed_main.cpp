// Writes the seed corpus of one pack fuzz target into the folder given as argv[1]:
// packs for fuzz_unpack (ZR_SEED_UNPACK), item files for a collector target
// (ZR_ITEM_FILE, in the order of fuzz_collector.cpp).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/zrpack/fixtures/pack_fixtures.h"

using namespace zrpack::fixtures;

namespace {

std::vector<Bytes> seeds() {
#ifdef ZR_SEED_UNPACK
  Bytes stream = entryStream({{"Objects\\Extra\\bench.kzm", toBytes("bench"), 1},
                              {"Objects\\wood.png", sampleContent(300, 1), 1},
                              {"..\\outside.txt", toBytes("x"), 7},
                              {"Music\\theme.ogg", Bytes{}, 7}});
  // fuzz_unpack's first byte: odd for a pack file, even for count + entry stream.
  auto asPack = [](Bytes pack) {
    pack.insert(pack.begin(), 1);
    return pack;
  };
  auto asStream = [](const Bytes& stream, unsigned char count) {
    Bytes input{0, count, 0, 0, 0};
    input.insert(input.end(), stream.begin(), stream.end());
    return input;
  };
  return {asPack(packOf(stream, 4, "Extra", 1)), asPack(packOf(stream, 6, "", 1)),
          asPack(packOf(Bytes{}, 0, "", 1)), asStream(stream, 4), asStream(stream, 9)};
#else
  switch (ZR_ITEM_FILE) {
    case 0:
      return {itemRecord(268, {{8, "oak.png"}})};
    case 1:
      return {itemRecord(10400, {{264, "a.png"}, {8764 + 512, "b.png"}, {10044, "c.png"}})};
    case 2:
      return {itemRecord(2112, {{984, "roof.png"}, {784, "bench.x"}})};
    case 3:
      return {itemRecord(6000, {{5488, "t.txt"}, {5744, "logo.png"}, {24, "car.zrcar"},
                                {24 + 256 * 19, "..\\car.zrcar"}})};
    case 4:
      return {itemRecord(5060, {{1212, "seat.kzm"}, {1212 + 1280 * 2 + 1024, "wheel.kzm"}})};
    case 5:
      return {itemRecord(1040, {{780, "barn.png"}, {524, "doors.kzm"}, {268, "walls"}})};
    case 6:
      return {itemRecord(1040, {{260, "roof.png"}, {772, "wall.png"}, {516, "floor.png"}})};
    default:
      return {kzmModel(32, {{"", 2, 4}, {"wood.png", 1, 3}}),
              kzmModel(40, {{"glass.png", 2, 4}, {"metal.png", 1, 3}})};
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  int index = 0;
  for (const Bytes& seed : seeds()) {
    std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(index++), std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}
