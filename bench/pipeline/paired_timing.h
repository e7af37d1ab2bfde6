#pragma once
// Times a piece of work against its floor in one loop, the two alternating
// (which goes first swaps every iteration, so neither always finds the caches
// the other left), each on the calling thread's CPU clock. Reports the minimum
// and the median of each and their ratios as benchmark counters, and keeps the
// last run's figures for a summary after all runs.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace paired_timing {

inline double threadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Figures {
  double workMin = 0, workMedian = 0, floorMin = 0, floorMedian = 0;
  std::size_t pairs = 0;
  double ratioMin() const { return floorMin > 0 ? workMin / floorMin : 0; }
  double ratioMedian() const { return floorMedian > 0 ? workMedian / floorMedian : 0; }
};

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(middle), values.end());
  if (values.size() % 2 != 0) return values[middle];
  const double upper = values[middle];
  return (upper + *std::max_element(values.begin(), values.begin() + static_cast<long>(middle))) / 2;
}

// The last figures of every paired benchmark by name, in name order.
inline std::map<std::string, Figures>& results() {
  static std::map<std::string, Figures> figures;
  return figures;
}

template <typename Work, typename Floor>
void run(benchmark::State& state, const std::string& name, Work work, Floor floor) {
  std::vector<double> workTimes;
  std::vector<double> floorTimes;
  auto timed = [](auto& piece, std::vector<double>& times) {
    const double start = threadSeconds();
    piece();
    times.push_back(threadSeconds() - start);
  };
  bool workFirst = true;
  for (auto _ : state) {
    if (workFirst) {
      timed(work, workTimes);
      timed(floor, floorTimes);
    } else {
      timed(floor, floorTimes);
      timed(work, workTimes);
    }
    workFirst = !workFirst;
  }
  if (workTimes.empty()) return;
  Figures f;
  f.workMin = *std::min_element(workTimes.begin(), workTimes.end());
  f.floorMin = *std::min_element(floorTimes.begin(), floorTimes.end());
  f.workMedian = median(workTimes);
  f.floorMedian = median(floorTimes);
  f.pairs = workTimes.size();
  state.counters["work_min_ms"] = 1e3 * f.workMin;
  state.counters["floor_min_ms"] = 1e3 * f.floorMin;
  state.counters["ratio_min"] = f.ratioMin();
  state.counters["ratio_median"] = f.ratioMedian();
  results()[name] = f;
}

// One line per paired benchmark: its ratios against the goal.
inline void printSummary(const char* workName, double goal) {
  for (const auto& entry : results()) {
    const Figures& f = entry.second;
    std::printf("%s: %s / floor on thread CPU time over %zu pairs: min %.3f (%.3f / %.3f ms), median %.3f "
                "(%.3f / %.3f ms); goal at most %.2f\n",
                entry.first.c_str(), workName, f.pairs, f.ratioMin(), 1e3 * f.workMin, 1e3 * f.floorMin,
                f.ratioMedian(), 1e3 * f.workMedian, 1e3 * f.floorMedian, goal);
  }
}

}  // namespace paired_timing
