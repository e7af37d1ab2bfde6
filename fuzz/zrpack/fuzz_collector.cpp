// Runs one collector on the input as its item file (ZR_ITEM_FILE picks which) in
// a temporary game folder, and checks the pack list it builds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/zrpack/fuzz_folder.h"
#include "tools/zrpack/pack/collectors.h"
#include "tools/zrpack/pack/paths.h"

namespace {

// Where a target's input goes under the game folder, and the collector that reads it.
struct Target {
  const char* path;
  void (*collect)(zrpack::CollectContext&);
};

// Indexed by ZR_ITEM_FILE, which must be 0 to 7. Each collector is asked for the item "fuzz",
// matching the stem of the file written for it.
const Target kTargets[] = {
    {"V2D/fuzz.zrtree", [](zrpack::CollectContext& c) { zrpack::collectTree(c, "fuzz"); }},
    {"Themes/fuzz.zrtheme", [](zrpack::CollectContext& c) { zrpack::collectTheme(c, "fuzz"); }},
    {"Stations/fuzz.zrstation", [](zrpack::CollectContext& c) { zrpack::collectStation(c, "fuzz"); }},
    {"Trains/fuzz.zrtrain", [](zrpack::CollectContext& c) { zrpack::collectTrain(c, "fuzz"); }},
    {"Trains/fuzz.zrcar", [](zrpack::CollectContext& c) { zrpack::collectCar(c, "fuzz"); }},
    {"Sheds/fuzz.zrshed", [](zrpack::CollectContext& c) { zrpack::collectShed(c, "fuzz"); }},
    {"Tunnels/fuzz.zrtnl", [](zrpack::CollectContext& c) { zrpack::collectTunnel(c, "fuzz"); }},
    {"Objects/fuzz.kzm", [](zrpack::CollectContext& c) { zrpack::collectModel(c, "Objects", "fuzz"); }},
};

// Aborts, so the fuzzer reports a crash, when the pack list exceeds its capacity, a path is too
// long or climbs out, or two paths are equal ignoring case. The duplicate check compares every
// pair.
void check(const zrpack::PackList& list) {
  const auto& entries = list.entries();
  if (entries.size() > zrpack::PackList::kCapacity) std::abort();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].path.size() > zrpack::kMaxPathLength || zrpack::climbsOut(entries[i].path)) {
      std::abort();
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (zrpack::equalsIgnoringCase(entries[i].path, entries[j].path)) std::abort();
    }
  }
}

}  // namespace

// The folder outlives each run, and each input overwrites the previous one at the same path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zrpack::fuzzing::FuzzFolder& folder = zrpack::fuzzing::fuzzFolder();
  const Target& target = kTargets[ZR_ITEM_FILE];
  folder.write(target.path, data, size);
  zrpack::CollectContext context{folder.game(), {}, {}};
  target.collect(context);
  check(context.packList);  // collectors only read: nothing to clean up
  return 0;
}
