#pragma once
// The style information record: what a track style offers the game core
// (structure styles, default colours, style flags, resource names, tuning
// values). dInit fills it, dGetInfo hands out its address, and the core reads
// it field by field, so its layout is fixed byte for byte.

#include <cstddef>
#include <cstdint>

namespace engine {

constexpr int kOptionNameCount = 4;
constexpr int kResourceNameCount = 7;
constexpr int kStyleFlagCount = 3;
constexpr int kFirstColorCount = 6;
constexpr int kSecondColorCount = 7;
constexpr std::size_t kStyleTextSize = 256;

struct StyleInfo {
  std::int32_t structureStyleCount;
  std::int32_t reserved4;                               // 0 in every style
  char optionNames[kOptionNameCount][kStyleTextSize];   // structure style names; the fourth is empty
  float firstColors[kFirstColorCount][3];               // RGB
  std::int32_t styleFlags[kStyleFlagCount];             // 0 or 1
  char resourceNames[kResourceNameCount][kStyleTextSize];  // "rs5\brk1" ...
  float secondColors[kSecondColorCount][3];             // RGB
  std::uint8_t reserved2992[48];                        // 0 in every style
  float firstTuning;
  float secondTuning;
  double thirdTuning;
};

static_assert(sizeof(StyleInfo) == 3056, "StyleInfo is 3,056 bytes");
static_assert(offsetof(StyleInfo, reserved4) == 4 && offsetof(StyleInfo, optionNames) == 8 && offsetof(StyleInfo, firstColors) == 1032 &&
                  offsetof(StyleInfo, styleFlags) == 1104 && offsetof(StyleInfo, resourceNames) == 1116 &&
                  offsetof(StyleInfo, secondColors) == 2908 && offsetof(StyleInfo, reserved2992) == 2992 &&
                  offsetof(StyleInfo, firstTuning) == 3040 && offsetof(StyleInfo, secondTuning) == 3044 &&
                  offsetof(StyleInfo, thirdTuning) == 3048,
              "StyleInfo layout");

// The values a style reports, as constants of its style table. Text that is
// null stays empty.
struct StyleInfoValues {
  std::int32_t structureStyleCount;
  const char* optionNames[kOptionNameCount];
  float firstColors[kFirstColorCount][3];
  std::int32_t styleFlags[kStyleFlagCount];
  // The folder part of the seven resource names ("rs5" gives "rs5\train" ...).
  const char* resourceFolder;
  float secondColors[kSecondColorCount][3];
  float firstTuning;
  float secondTuning;
  double thirdTuning;
};

// The values of the engine style rs5 with another resource folder: the three
// structure styles "Normal", "Tri" and "Quad", and the default colours, flags
// and tuning values that most styles report unchanged. A style changes what
// its own record says differently.
constexpr StyleInfoValues standardStyleInfo(const char* resourceFolder) {
  return {
      3,
      {"Normal", "Tri", "Quad", nullptr},
      {{0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0}, {0, 0, 0.4f}, {0, 0, 0.4f}},
      {1, 1, 1},
      resourceFolder,
      {{0, 0, 0.4f},
       {0.5859375f, 0.5859375f, 0},
       {0.5859375f, 0.5859375f, 0},
       {0, 0, 0.4f},
       {0.5859375f, 0.5859375f, 0},
       {0, 0, 0.4f},
       {0.234375f, 0.234375f, 0.234375f}},
      5.0f,
      0.0f,
      0.00115,
  };
}

// The piece names of the seven resource names, in record order.
extern const char* const kResourcePieceNames[kResourceNameCount];

// Sets all of `info` to zero and writes `values` into it. Text that does not
// fit its 256-byte slot (with its terminating zero) is left empty.
void fillStyleInfo(StyleInfo& info, const StyleInfoValues& values);

}  // namespace engine
