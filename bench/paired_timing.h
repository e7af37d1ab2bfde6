#pragma once
// Times a piece of work against its floor in one loop, the two alternating
// (which goes first swaps every iteration, so neither always finds the caches
// the other left), each on CPU time. Reports the minimum and the median of
// each and their ratios as benchmark counters, and keeps the figures and the
// ratio of every pair for a summary after all runs.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

namespace paired_timing {

// How a benchmark program runs, chosen by the environment:
// - Full (the default): the inputs and the number of pairs whose figures are reported;
// - Quick (ZR_BENCH_QUICK=1): the test script's short run, fewer pairs on smaller inputs;
// - Check (ZR_BENCH_CHECK=1): every benchmark once on its smallest input, for
//   the sanitizer tree; it checks the code, its timings mean nothing.
enum class RunKind { Full, Quick, Check };

inline bool environmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::string(value) == "1";
}

inline RunKind runKind() {
  if (environmentSet("ZR_BENCH_CHECK")) return RunKind::Check;
  if (environmentSet("ZR_BENCH_QUICK")) return RunKind::Quick;
  return RunKind::Full;
}

// The value for this run's kind.
template <typename T>
T byRunKind(T full, T quick, T check) {
  switch (runKind()) {
    case RunKind::Quick: return quick;
    case RunKind::Check: return check;
    case RunKind::Full: break;
  }
  return full;
}

// The number of pairs a paired benchmark takes: a check run takes one.
inline int pairsOf(int full, int quick) { return byRunKind(full, quick, 1); }

// An unpaired benchmark: a check run runs it once.
inline benchmark::internal::Benchmark* onceInCheckRun(benchmark::internal::Benchmark* b) {
  return runKind() == RunKind::Check ? b->Iterations(1) : b;
}

// Below this many pairs a median is printed as indicative only.
constexpr std::size_t kPairsForMedian = 15;

inline double threadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The value below which `fraction` of the values lie (nearest rank).
inline double quantile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto rank = static_cast<long>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[static_cast<std::size_t>(rank)];
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(middle), values.end());
  if (values.size() % 2 != 0) return values[middle];
  const double upper = values[middle];
  return (upper + *std::max_element(values.begin(), values.begin() + static_cast<long>(middle))) / 2;
}

struct Figures {
  double workMin = 0, workMedian = 0, floorMin = 0, floorMedian = 0;
  std::vector<double> pairRatios;  // work / floor of each pair
  std::size_t pairs() const { return pairRatios.size(); }
  double ratioMin() const { return floorMin > 0 ? workMin / floorMin : 0; }
  double ratioMedian() const { return floorMedian > 0 ? workMedian / floorMedian : 0; }
};

// The last figures of every paired benchmark, in the order they first ran.
inline std::vector<std::pair<std::string, Figures>>& results() {
  static std::vector<std::pair<std::string, Figures>> figures;
  return figures;
}

inline void keepFigures(const std::string& name, const Figures& figures) {
  auto& all = results();
  const auto found = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.first == name; });
  if (found != all.end())
    found->second = figures;
  else
    all.emplace_back(name, figures);
}

// `work` and `floor` each run once per iteration and return the CPU seconds
// they took, measured as fits each (a child process's time is not the thread's).
template <typename Work, typename Floor>
void runTimed(benchmark::State& state, const std::string& name, Work work, Floor floor) {
  std::vector<double> workTimes;
  std::vector<double> floorTimes;
  bool workFirst = true;
  for (auto _ : state) {
    if (workFirst) {
      workTimes.push_back(work());
      floorTimes.push_back(floor());
    } else {
      floorTimes.push_back(floor());
      workTimes.push_back(work());
    }
    workFirst = !workFirst;
  }
  if (workTimes.empty()) return;
  Figures f;
  f.workMin = *std::min_element(workTimes.begin(), workTimes.end());
  f.floorMin = *std::min_element(floorTimes.begin(), floorTimes.end());
  f.workMedian = median(workTimes);
  f.floorMedian = median(floorTimes);
  for (std::size_t i = 0; i < workTimes.size(); ++i)
    f.pairRatios.push_back(floorTimes[i] > 0 ? workTimes[i] / floorTimes[i] : 0);
  state.counters["work_min_ms"] = 1e3 * f.workMin;
  state.counters["floor_min_ms"] = 1e3 * f.floorMin;
  state.counters["ratio_min"] = f.ratioMin();
  state.counters["ratio_median"] = f.ratioMedian();
  keepFigures(name, f);
}

// The two on the calling thread's CPU clock.
template <typename Work, typename Floor>
void run(benchmark::State& state, const std::string& name, Work work, Floor floor) {
  auto timed = [](auto& piece) {
    return [&piece] {
      const double start = threadSeconds();
      piece();
      return threadSeconds() - start;
    };
  };
  runTimed(state, name, timed(work), timed(floor));
}

// One line per paired benchmark: its ratios, the spread of the pairs' own
// ratios and the goal (none when `goal` is 0). A check run prints only that
// its timings mean nothing.
inline void printSummary(const char* workName, const char* clock, double goal) {
  if (runKind() == RunKind::Check) {
    std::printf("%s: a check run, once on the smallest input; its timings mean nothing\n", workName);
    return;
  }
  for (const auto& entry : results()) {
    const Figures& f = entry.second;
    std::printf("%s: %s / floor on %s over %zu pairs: min %.3f (%.3f / %.3f ms), median %.3f (%.3f / %.3f ms); "
                "pair ratios %.3f-%.3f (middle half), %.3f-%.3f (all)",
                entry.first.c_str(), workName, clock, f.pairs(), f.ratioMin(), 1e3 * f.workMin, 1e3 * f.floorMin,
                f.ratioMedian(), 1e3 * f.workMedian, 1e3 * f.floorMedian, quantile(f.pairRatios, 0.25),
                quantile(f.pairRatios, 0.75), quantile(f.pairRatios, 0), quantile(f.pairRatios, 1));
    if (goal > 0) std::printf("; goal at most %.2f", goal);
    if (f.pairs() < kPairsForMedian) std::printf("; indicative only: %zu pairs are too few", f.pairs());
    std::printf("\n");
  }
}

}  // namespace paired_timing
