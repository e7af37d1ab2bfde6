#pragma once
// The sampling walk of rs3's family pieces: positions first, first + step,
// ... (a float that accumulates, as every walk of the engine does) while
// below a bound. A segment too short for one sample has an infinite step, so
// a walk from 0 visits only position 0 and a walk from the step visits none;
// nothing is ever divided by a sample count of 0.

#include <limits>

#include "engine/math/sampling.h"

namespace rs3 {

inline float walkStep(int count, int spacing) {
  const int samples = engine::sampleCount(count, spacing);
  if (samples == 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(count) / static_cast<float>(samples);
}

template <typename Visit>
void walkPositions(float first, float step, float bound, Visit&& visit) {
  for (float position = first; position < bound; position += step) visit(position);
}

}  // namespace rs3
