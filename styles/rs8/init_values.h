#pragma once
// rs8's dInit values, the routine rs7, rs9 and rs19 also take: one structure
// style (the three names still offered), the tuning values 5.0, 0.2 and
// 0.00135, and the style's own resource folder, colours and style flags (all
// three set but in rs19, which takes rs7's block with two cleared).

#include <cstdint>

#include "engine/abi/style_info.h"

namespace rs8 {

// What the styles that carry the routine report differently.
struct InitBlock {
  const char* resourceFolder;  // "rs8" gives "rs8\train" ... "rs8\lim"
  float firstColors[engine::kFirstColorCount][3];
  float secondColors[engine::kSecondColorCount][3];
  std::int32_t styleFlags[engine::kStyleFlagCount] = {1, 1, 1};
};

constexpr engine::StyleInfoValues dInitValues(const InitBlock& block) {
  engine::StyleInfoValues info = engine::standardStyleInfo(block.resourceFolder);
  info.structureStyleCount = 1;
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = block.firstColors[c][k];
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = block.secondColors[c][k];
  for (int f = 0; f < engine::kStyleFlagCount; ++f) info.styleFlags[f] = block.styleFlags[f];
  info.firstTuning = 5.0f;
  info.secondTuning = 0.2f;
  info.thirdTuning = 0.00135;
  return info;
}

inline constexpr InitBlock kRs8Init{
    "rs8",
    {{0.5859375f, 0, 0}, {0.5859375f, 0, 0}, {0.5859375f, 0, 0}, {0.5859375f, 0, 0}, {0, 0, 0.4f}, {0.5859375f, 0, 0}},
    {{0, 0, 0.4f},
     {0.5859375f, 0.5859375f, 0},
     {0.5859375f, 0.5859375f, 0},
     {0, 0, 0.4f},
     {0.5859375f, 0.5859375f, 0},
     {0, 0, 0.4f},
     {0.234375f, 0.234375f, 0.234375f}}};

inline constexpr InitBlock kRs7Init{
    "rs7",
    {{0, 0.4f, 0.5859375f},
     {0, 0.4f, 0.5859375f},
     {0, 0.4f, 0.5859375f},
     {0, 0.4f, 0.5859375f},
     {0.78125f, 0.78125f, 0.78125f},
     {0, 0.4f, 0.5859375f}},
    {{0, 0.4f, 0.5859375f},
     {0.5859375f, 0.5859375f, 0},
     {0, 0.4f, 0.5859375f},
     {0.5859375f, 0.5859375f, 0},
     {0.5859375f, 0.5859375f, 0},
     {0.625f, 0.3515625f, 0},
     {0.234375f, 0.234375f, 0.234375f}}};

inline constexpr InitBlock kRs9Init{
    "rs9",
    {{0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}},
    {{0.078125f, 0.078125f, 0.078125f},
     {0.390625f, 0.3125f, 0},
     {0.390625f, 0.3125f, 0},
     {0.078125f, 0.078125f, 0.078125f},
     {0, 0, 0.546875f},
     {0.625f, 0.3515625f, 0},
     {0.234375f, 0.234375f, 0.234375f}}};

}  // namespace rs8
