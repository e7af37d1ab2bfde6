#pragma once
// The tie walk of the tube spine and the box beam: positions step, 2 step, ...
// while below count + 20 (step = count / n, n from the sampling spacing), each
// rounded to a point index, an index past count - 20 moved onto the last
// point, with the shade of its place along the segment. Point 0 (the previous
// segment's last point) never gets a sample.

#include "engine/math/sampling.h"

namespace rs4 {

struct TieSample {
  float position;
  int index;
  int shade;
  bool clamped;  // moved onto the last point
};

constexpr int kTieWalkMargin = 20;

// Visits every sample; too few points for one step (n = 0) visit none.
template <typename Visit>
void walkTies(int count, int spacing, Visit&& visit) {
  const int n = engine::sampleCount(count, spacing);
  if (n == 0) return;
  const float step = static_cast<float>(count) / static_cast<float>(n);
  const float limit = static_cast<float>(count + kTieWalkMargin);
  for (float d = step; d < limit; d += step) {
    const int rounded = engine::sampleIndex(d);
    const bool clamped = rounded > count - kTieWalkMargin;
    const int index = clamped ? count - 1 : rounded;
    visit(TieSample{d, index, engine::shadeIndex(d, index, count), clamped});
  }
}

}  // namespace rs4
