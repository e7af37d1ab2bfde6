// Writes the seed corpus of one pack fuzz target into the folder given as argv[1]:
// packs for fuzz_unpack (ZR_SEED_UNPACK), item files for a collector target
// (ZR_ITEM_FILE, in the order of fuzz_collector.cpp).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/bytes.h"

using namespace zrpack::fixtures;

namespace {

#ifndef ZR_SEED_UNPACK
// Where a collector's item file holds names: the size of the record it reads and
// the offsets of its name fields (targets in the order of fuzz_collector.cpp).
struct ItemLayout {
  std::size_t size;
  std::vector<std::size_t> nameOffsets;
};

ItemLayout itemLayout(int item) {
  ItemLayout layout;
  switch (item) {
    case 0:
      return {268, {8}};
    case 1:
      layout.size = 10400;
      for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t offset : {8764, 1032, 2568, 3336, 7996, 264, 6460, 7228, 1800, 4104, 9532, 4872}) {
          layout.nameOffsets.push_back(offset + 256 * j);
        }
      }
      return layout;
    case 2:
      return {2112, {984, 784}};
    case 3:
      layout = {6000, {5488, 5744}};
      for (std::size_t car = 0; car < 20; ++car) layout.nameOffsets.push_back(24 + 256 * car);
      return layout;
    case 4:
      layout.size = 5060;
      for (std::size_t block = 0; block < 3; ++block) {
        for (std::size_t offset : {0, 1024, 256, 512, 768}) layout.nameOffsets.push_back(1212 + 1280 * block + offset);
      }
      return layout;
    case 5:
      return {1040, {780, 524, 268}};
    default:
      return {1040, {260, 772, 516}};
  }
}

// Item files past the first seed: every name field filled; awkward names (out of
// the game folder, absolute, in a subfolder, one name in two cases, without an
// extension or with two) ending in a field filled without a terminator; and the
// first of these cut short of its record.
std::vector<Bytes> moreItemSeeds(const ItemLayout& layout) {
  static const char* const kAwkwardNames[] = {"..\\up.png", "C:\\drive.png", "sub\\deep.png", "Same.png",
                                              "sAME.PNG",   "\\root.png",    "noextension",   "two.dots.kzm"};
  std::vector<std::pair<std::size_t, std::string>> every, awkward;
  for (std::size_t i = 0; i < layout.nameOffsets.size(); ++i) {
    every.emplace_back(layout.nameOffsets[i], "Name" + std::to_string(i) + ".kzm");
    awkward.emplace_back(layout.nameOffsets[i], kAwkwardNames[i % std::size(kAwkwardNames)]);
  }
  Bytes full = itemRecord(layout.size, every);
  Bytes odd = itemRecord(layout.size, awkward);
  const std::size_t last = layout.nameOffsets.back();
  std::fill(odd.begin() + last, odd.begin() + std::min(layout.size, last + 300), 'x');
  Bytes cut(full.begin(), full.begin() + layout.size / 2);
  return {full, odd, cut};
}

// Models: textured groups of both kinds of file; the same texture in two cases,
// an empty name and names that leave the folder; a file cut inside a group; and
// a group count larger than the groups the file holds.
std::vector<Bytes> modelSeeds() {
  Bytes named = kzmModel(40, {{"Wood.png", 1, 3}, {"wood.PNG", 2, 4}, {"", 1, 3}, {"..\\up.png", 1, 3},
                              {"sub\\deep.png", 3, 5}});
  Bytes cut(named.begin(), named.begin() + 636 + 620 * 2 + 100);
  Bytes overcounted = kzmModel(39, {{"a.png", 1, 3}, {"b.png", 2, 4}});
  zrpack::writeU32(overcounted.data() + 8, 1000);
  return {kzmModel(32, {{"", 2, 4}, {"wood.png", 1, 3}}), kzmModel(40, {{"glass.png", 2, 4}, {"metal.png", 1, 3}}),
          named, cut, overcounted};
}
#endif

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
  std::vector<Bytes> out;
  switch (ZR_ITEM_FILE) {
    case 0:
      out = {itemRecord(268, {{8, "oak.png"}})};
      break;
    case 1:
      out = {itemRecord(10400, {{264, "a.png"}, {8764 + 512, "b.png"}, {10044, "c.png"}})};
      break;
    case 2:
      out = {itemRecord(2112, {{984, "roof.png"}, {784, "bench.x"}})};
      break;
    case 3:
      out = {itemRecord(6000, {{5488, "t.txt"}, {5744, "logo.png"}, {24, "car.zrcar"},
                               {24 + 256 * 19, "..\\car.zrcar"}})};
      break;
    case 4:
      out = {itemRecord(5060, {{1212, "seat.kzm"}, {1212 + 1280 * 2 + 1024, "wheel.kzm"}})};
      break;
    case 5:
      out = {itemRecord(1040, {{780, "barn.png"}, {524, "doors.kzm"}, {268, "walls"}})};
      break;
    case 6:
      out = {itemRecord(1040, {{260, "roof.png"}, {772, "wall.png"}, {516, "floor.png"}})};
      break;
    default:
      return modelSeeds();
  }
  for (Bytes& seed : moreItemSeeds(itemLayout(ZR_ITEM_FILE))) out.push_back(std::move(seed));
  return out;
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
