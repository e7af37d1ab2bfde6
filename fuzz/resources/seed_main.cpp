// Writes the seed corpus of one fuzz target into the folder given as argv[1].
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fixtures/fixtures.h"

namespace {

using Seed = std::pair<std::string, fixtures::Bytes>;

std::vector<Seed> seeds() {
  std::vector<Seed> out;
#if defined(ZR_SEED_kzm)
  out.emplace_back("triangles.kzm", fixtures::squareTriangleFile("wood.png"));
  out.emplace_back("polygons.kzm", fixtures::squarePolygonFile());
  engine::ModelFace fan{engine::kFaceTriangleFan, {0, 1, 2}};
  out.emplace_back("two_groups.kzm",
                   fixtures::kzmBytes(40, {fixtures::polygonGroup({fixtures::vertex(0, 0, 0),
                                                                   fixtures::vertex(1, 0, 0),
                                                                   fixtures::vertex(0, 1, 0)},
                                                                  {fan}, "a.png"),
                                           fixtures::polygonGroup({}, {})}));
#endif
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  for (const Seed& seed : seeds()) {
    if (!fixtures::writeFile(std::string(argv[1]) + "/" + seed.first, seed.second)) {
      std::fprintf(stderr, "cannot write %s\n", seed.first.c_str());
      return 1;
    }
  }
  return 0;
}
