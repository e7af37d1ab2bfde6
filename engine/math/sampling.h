#pragma once
// How builders walk a segment's track points: a builder with spacing N (20, 40,
// 80 or 160) takes samples about every N points, at float positions that are
// rounded to point indices, and colours each sample with one of the five shades
// of the color ramp. Every builder of every style walks its segments with these
// helpers; each one only says where its loop starts and stops and how it snaps
// an index that runs past its limit.

#include "engine/math/math.h"

namespace engine {

// Point counts above this are refused by sampleCount (no samples), so a corrupt
// count can neither stall the float walk (whose step would vanish next to the
// position) nor drive a builder through millions of samples.
constexpr int kMaxSampledPoints = 1 << 22;

// n(N): count / N samples, plus one when count mod N is greater than N / 2.
// Zero for a count of N / 2 or less, for a non-positive count or spacing, and
// for counts above kMaxSampledPoints.
inline int sampleCount(int count, int spacing) {
  if (count <= 0 || spacing <= 0 || count > kMaxSampledPoints) {
    return 0;
  }
  return count / spacing + (count % spacing > spacing / 2 ? 1 : 0);
}

// s(N): count / n(N) as a float. Only meaningful when sampleCount is non-zero
// (0 is returned otherwise, and a builder then draws no samples at all).
inline float sampleStep(int count, int spacing) {
  const int samples = sampleCount(count, spacing);
  return samples == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(samples);
}

// The point index of a sample at position t: nearest, halves away from zero.
inline int sampleIndex(float position) { return roundToInt(position); }

// Snaps an index that lies within `margin` points of the segment's end (index >
// count - margin) to the last point, count - 1.
inline int snapToLastPoint(int index, int count, int margin) {
  return index > count - margin ? count - 1 : index;
}

// The shade (0..4) of the five-shade color ramp.
enum Shade : int {
  kShadeStart = 0,    // the vertices a strip builder emits at point 0
  kShadeFirst = 1,    // the first stretch of the segment
  kShadeMiddle = 2,
  kShadeLast = 3,     // the last stretch
  kShadeEnd = 4,      // the segment's end
};
constexpr int kShadeCount = 5;

// The shade of a sample at position t with point index i: the end shade within
// 10 points of the end, the last stretch within 30, else the first stretch while
// t is below 30, else the middle.
inline int shadeIndex(float position, int index, int count) {
  if (index > count - 10) {
    return kShadeEnd;
  }
  if (index > count - 30) {
    return kShadeLast;
  }
  return position < 30.0f ? kShadeFirst : kShadeMiddle;
}

}  // namespace engine
