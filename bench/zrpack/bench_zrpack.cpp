// Packs and unpacks a generated add-on against the tools a user would take
// instead, on the same files: tar piped into bzip2 -9 (pack) and bzip2 -d
// piped into tar x (unpack). Each benchmark alternates the two and compares
// their CPU time, the pack tool's on its thread and the tools' as their
// processes report it when they end; it prints the minimum and median ratio
// and the spread of the pairs' ratios, with the peak heap the pack tool holds
// over the entry stream's size ("peak_per_stream").
//
// The add-on is 50 MB, about what a user's add-on folder holds; the test
// script's quick run (ZR_BENCH_QUICK=1) takes 4 MB and a check run
// (ZR_BENCH_CHECK=1) 1 MB. ZR_PACK_BENCH_MB sets another size:
//   ZR_PACK_BENCH_MB=80 build/out/bench_zrpack

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "bench/paired_timing.h"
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

std::size_t addOnBytes() {
  const long byKind = paired_timing::byRunKind(50L, 4L, 1L);
  const char* megabytes = std::getenv("ZR_PACK_BENCH_MB");
  const long mb = megabytes != nullptr ? std::atol(megabytes) : byKind;
  return static_cast<std::size_t>(mb > 0 ? mb : byKind) << 20;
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

  std::string megabytes() const { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }
};

const AddOn& addOn() {
  static const AddOn instance;
  return instance;
}

using Arguments = std::vector<std::string>;

double cpuSeconds(const rusage& usage) {
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Starts `arguments` (found on the path) with the file actions given.
pid_t spawn(const Arguments& arguments, const posix_spawn_file_actions_t& actions) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  return pid;
}

// Runs `first | second`, the second's standard output into the file `output`
// (unchanged when empty), with no shell between; returns the CPU time, user
// and system, that the two processes took. Aborts when either fails.
double pipeCpuSeconds(const Arguments& first, const Arguments& second, const std::string& output = "") {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  posix_spawn_file_actions_t writer;
  posix_spawn_file_actions_init(&writer);
  posix_spawn_file_actions_adddup2(&writer, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&writer, ends[0]);
  posix_spawn_file_actions_addclose(&writer, ends[1]);
  posix_spawn_file_actions_t reader;
  posix_spawn_file_actions_init(&reader);
  posix_spawn_file_actions_adddup2(&reader, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&reader, ends[0]);
  posix_spawn_file_actions_addclose(&reader, ends[1]);
  if (!output.empty())
    posix_spawn_file_actions_addopen(&reader, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pids[] = {spawn(first, writer), spawn(second, reader)};
  posix_spawn_file_actions_destroy(&writer);
  posix_spawn_file_actions_destroy(&reader);
  close(ends[0]);
  close(ends[1]);
  double seconds = 0;
  for (pid_t pid : pids) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    seconds += cpuSeconds(usage);
  }
  return seconds;
}

// tar | bzip2 -9 over the add-on's files into `tarball`.
double tarAndBzip2(const AddOn& add, const std::string& tarball) {
  return pipeCpuSeconds({"tar", "-cf", "-", "-C", add.game.path(), "-T", add.fileList}, {"bzip2", "-9"}, tarball);
}

// bzip2 -d | tar x of `tarball` into `folder`.
double bunzip2AndUntar(const std::string& tarball, const std::string& folder) {
  return pipeCpuSeconds({"bzip2", "-d", "-c", tarball}, {"tar", "-xf", "-", "-C", folder});
}

void emptyFolder(const std::string& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

void reportCounters(benchmark::State& state, std::size_t peak, std::size_t stream) {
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

// The thread CPU time `run` takes.
template <typename Run>
double threadSecondsOf(Run run) {
  const double start = paired_timing::threadSeconds();
  run();
  return paired_timing::threadSeconds() - start;
}

void BM_Pack(benchmark::State& state) {
  const AddOn& add = addOn();
  const std::string pack = add.work.path() + "addon.zrpack";
  const std::string tarball = add.work.path() + "addon.tar.bz2";
  std::size_t peak = 0, stream = 0;
  bool ok = true;
  auto ours = [&] {
    const zrpack::PackRequest request{add.game.path(), add.items, "", pack, 0};
    zrpack::PackResult result;
    const double seconds =
        threadSecondsOf([&] { peak = std::max(peak, heapPeakOf([&] { result = zrpack::buildPack(request); })); });
    ok = ok && result.status == zrpack::PackStatus::Written && result.leftOut.empty();
    stream = result.streamSize;
    return seconds;
  };
  paired_timing::runTimed(state, "pack " + add.megabytes() + " against tar | bzip2 -9", ours,
                          [&] { return tarAndBzip2(add, tarball); });
  if (!ok) return state.SkipWithError("packing failed");
  reportCounters(state, peak, stream);
  state.SetBytesProcessed(static_cast<std::int64_t>(add.bytes) * state.iterations());
}

void BM_Unpack(benchmark::State& state) {
  const AddOn& add = addOn();
  const std::string pack = add.work.path() + "addon.zrpack";
  const std::string tarball = add.work.path() + "addon.tar.bz2";
  const zrpack::PackResult packed = zrpack::buildPack({add.game.path(), add.items, "", pack, 0});
  tarAndBzip2(add, tarball);
  const std::string ourFolder = add.work.path() + "ours/";
  const std::string theirFolder = add.work.path() + "theirs/";
  std::size_t peak = 0;
  bool ok = packed.status == zrpack::PackStatus::Written;
  auto ours = [&] {
    emptyFolder(ourFolder);
    zrpack::UnpackResult result;
    const double seconds = threadSecondsOf(
        [&] { peak = std::max(peak, heapPeakOf([&] { result = zrpack::unpackPack(ourFolder, pack); })); });
    ok = ok && result.status == zrpack::UnpackStatus::Unpacked;
    return seconds;
  };
  auto theirs = [&] {
    emptyFolder(theirFolder);
    return bunzip2AndUntar(tarball, theirFolder);
  };
  paired_timing::runTimed(state, "unpack " + add.megabytes() + " against bzip2 -d | tar x", ours, theirs);
  if (!ok) return state.SkipWithError("unpacking failed");
  reportCounters(state, peak, packed.streamSize);
  state.SetBytesProcessed(static_cast<std::int64_t>(add.bytes) * state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // A fixed number of pairs, whatever --benchmark_min_time says.
  const int pairs = paired_timing::pairsOf(15, 15);
  benchmark::RegisterBenchmark("Pack", BM_Pack)->Iterations(pairs)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Unpack", BM_Unpack)->Iterations(pairs)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  paired_timing::printSummary("zrpack", "CPU time (zrpack's thread; the tools' processes)", 0);
  benchmark::Shutdown();
  return 0;
}
