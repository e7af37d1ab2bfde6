// Packs and unpacks a generated add-on and, in the same run, tar with bzip2 -9 on
// the same files, reporting our time over theirs ("ratio") and the peak heap the
// pack tool holds over the entry stream's size ("peak_per_stream").
//
// The add-on is ZR_PACK_BENCH_MB megabytes (default 4, for CI). The full
// measurement is 50 MB:
//   ZR_PACK_BENCH_MB=50 build/out/bench_zrpack
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/unpacker.h"

// Heap accounting: every operator new is counted, so the peak of live bytes
// during a pack or unpack shows what the tool holds (bzip2's own work memory,
// taken with malloc, is not counted).
namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
constexpr std::size_t kPrefix = alignof(std::max_align_t);

void* countedAlloc(std::size_t size) {
  void* block = std::malloc(size + kPrefix);
  if (block == nullptr) return nullptr;
  *static_cast<std::size_t*>(block) = size;
  std::size_t live = liveBytes += size;
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kPrefix;
}

void countedFree(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kPrefix;
  liveBytes -= *static_cast<std::size_t*>(block);
  std::free(block);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = countedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }

namespace {

namespace fs = std::filesystem;
using zrpack::fixtures::Bytes;
using zrpack::fixtures::TempFolder;
using Clock = std::chrono::steady_clock;

std::size_t addOnBytes() {
  const char* megabytes = std::getenv("ZR_PACK_BENCH_MB");
  long mb = megabytes != nullptr ? std::atol(megabytes) : 4;
  return static_cast<std::size_t>(mb > 0 ? mb : 4) << 20;
}

// The add-on: objects whose models name textures of mixed sizes (many small,
// some medium, a few large), and music, as item files the collectors follow.
struct AddOn {
  TempFolder game;
  TempFolder work;
  std::vector<std::string> items;
  std::string fileList;  // for tar: one relative path per line
  std::size_t bytes = 0;

  AddOn() {
    std::size_t target = addOnBytes();
    std::ofstream list(work.path() + "files.txt");
    std::uint32_t seed = 1;
    auto add = [&](const std::string& relative, const Bytes& content) {
      game.write(relative, content);
      list << fs::path(relative).generic_string() << '\n';
      bytes += content.size();
    };
    // Sizes cycle through 8 small, 3 medium and 1 large file, so that
    // 50 MB takes a few hundred files, within the pack list's 500.
    const std::size_t sizes[] = {6000,   14000,  30000,  9000,   52000,   21000,
                                 3000,   40000,  180000, 320000, 260000,  1600000};
    for (std::size_t i = 0; bytes < target; ++i) {
      std::string name = "m" + std::to_string(i);
      if (i % 16 == 15) {
        add("Music/" + name + ".ogg", zrpack::fixtures::sampleContent(sizes[i % 12], seed++));
        items.push_back(name + ".ogg");
        continue;
      }
      add("Objects/" + name + ".kzm",
          zrpack::fixtures::kzmModel(40, {{name + ".png", 40, 60}, {"", 10, 12}}));
      add("Objects/" + name + ".png", zrpack::fixtures::sampleContent(sizes[i % 12], seed++));
      items.push_back(name + ".kzm");
    }
    fileList = work.path() + "files.txt";
  }
};

const AddOn& addOn() {
  static const AddOn instance;
  return instance;
}

double secondsOf(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double timeCommand(const std::string& command) {
  Clock::time_point start = Clock::now();
  if (std::system(command.c_str()) != 0) std::abort();
  return secondsOf(Clock::now() - start);
}

void emptyFolder(const std::string& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

void reportCounters(benchmark::State& state, double ours, double theirs, std::size_t peak,
                    std::size_t stream) {
  state.counters["zrpack_s"] = ours / static_cast<double>(state.iterations());
  state.counters["tar_bzip2_s"] = theirs / static_cast<double>(state.iterations());
  state.counters["ratio"] = ours / theirs;
  state.counters["stream_MB"] = static_cast<double>(stream) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_stream"] = static_cast<double>(peak) / static_cast<double>(stream);
}

// Measures our heap peak over `run` from the live bytes before it.
template <typename Run>
std::size_t heapPeakOf(Run run) {
  std::size_t before = liveBytes.load();
  peakBytes = before;
  run();
  return peakBytes.load() - before;
}

void BM_Pack(benchmark::State& state) {
  const AddOn& add = addOn();
  std::string pack = add.work.path() + "addon.zrpack";
  std::string tarball = add.work.path() + "addon.tar.bz2";
  double ours = 0, theirs = 0;
  std::size_t peak = 0, stream = 0;
  for (auto _ : state) {
    zrpack::PackRequest request{add.game.path(), add.items, "", pack, 0};
    Clock::time_point start = Clock::now();
    zrpack::PackResult result;
    peak = std::max(peak, heapPeakOf([&] { result = zrpack::buildPack(request); }));
    double seconds = secondsOf(Clock::now() - start);
    if (result.status != zrpack::PackStatus::Written || !result.leftOut.empty()) {
      state.SkipWithError("packing failed");
      return;
    }
    stream = result.streamSize;
    ours += seconds;
    theirs += timeCommand("tar -cf - -C '" + add.game.path() + "' -T '" + add.fileList +
                          "' | bzip2 -9 > '" + tarball + "'");
    state.SetIterationTime(seconds);
  }
  reportCounters(state, ours, theirs, peak, stream);
  state.SetBytesProcessed(static_cast<std::int64_t>(add.bytes) * state.iterations());
}

void BM_Unpack(benchmark::State& state) {
  const AddOn& add = addOn();
  std::string pack = add.work.path() + "addon.zrpack";
  std::string tarball = add.work.path() + "addon.tar.bz2";
  zrpack::PackResult packed = zrpack::buildPack({add.game.path(), add.items, "", pack, 0});
  timeCommand("tar -cf - -C '" + add.game.path() + "' -T '" + add.fileList + "' | bzip2 -9 > '" +
              tarball + "'");
  std::string ourFolder = add.work.path() + "ours/";
  std::string theirFolder = add.work.path() + "theirs/";
  double ours = 0, theirs = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    emptyFolder(ourFolder);
    emptyFolder(theirFolder);
    state.ResumeTiming();
    Clock::time_point start = Clock::now();
    zrpack::UnpackResult result;
    peak = std::max(peak, heapPeakOf([&] { result = zrpack::unpackPack(ourFolder, pack); }));
    double seconds = secondsOf(Clock::now() - start);
    if (result.status != zrpack::UnpackStatus::Unpacked) {
      state.SkipWithError("unpacking failed");
      return;
    }
    ours += seconds;
    theirs += timeCommand("bzip2 -d -c '" + tarball + "' | tar -xf - -C '" + theirFolder + "'");
    state.SetIterationTime(seconds);
  }
  reportCounters(state, ours, theirs, peak, packed.streamSize);
  state.SetBytesProcessed(static_cast<std::int64_t>(add.bytes) * state.iterations());
}

BENCHMARK(BM_Pack)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unpack)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
