#pragma once
// The wooden rails: a wood texture tinted with the ride's track colour (its
// alpha channel says how much colour each pixel takes) and the two laminated
// rails swept along a segment with it.
//
// The texture is one global object shared by every track; each rebuild and
// each colour change reads the file again and tints it with its own track's
// colour, so tints never accumulate and the last track decides the colour.

#include <cstdint>

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs12 {

using engine::TrackObject;
using engine::TrackPoint;

// The wood texture: its file, its slot, and the filters a rebuild sets.
struct WoodTexture {
  const char* pathFormat;
  engine::TextureRole role;
  std::int32_t minFilter;
  std::int32_t magFilter;
};

inline constexpr WoodTexture kWoodTexture{ZR_TEXTURE_PATH("woodtrack.tga"), engine::TextureRole::WoodRail,
                                          0x2600 /* GL_NEAREST */, 0x2601 /* GL_LINEAR */};

// Releases the wood texture, reads its file again, tints it with the track's
// colour and uploads it; `setFilters` first stores the block's filters.
void reloadWoodTexture(const WoodTexture& block, TrackObject& track, bool setFilters);

// One face of the rail section: from profile point `from` to `to`, lit by
// turned normal `normal[0]` on the -x rail and `normal[1]` on the +x rail (0
// up, 1 +x, 2 down, 3 -x), u at its two points.
struct WoodRailFace {
  int from, to;
  int normal[2];
  float u[2];
};

struct WoodRails {
  int spacing;            // samples about every `spacing` points
  bool runsGrain;         // v runs on with the track object's wood rail state (high list)
  float profileX[6];      // the -x rail's section; the +x rail negates x
  float profileY[6];
  WoodRailFace faces[6];
  float grainStep;        // v covered by one piece of the high list
  int shortRuns;          // runs that end when v reaches shortRunEnd ...
  float shortRunEnd;
  float longRunEnd;       // ... then one that ends at longRunEnd
  engine::TextureRole texture;
};

inline constexpr WoodRails kWoodRailsHigh{
    20,
    true,
    {-2.333f, -2.333f, -1.333f, -1.333f, -1.5f, -1.5f},
    {-0.5f, 0.667f, 0.667f, 0.333f, 0.333f, -0.5f},
    {{0, 1, {3, 1}, {1.0f, 0.76f}},
     {1, 2, {0, 0}, {0.225f, 0.025f}},
     {2, 3, {1, 3}, {0.335f, 0.41f}},
     {3, 4, {2, 2}, {0.575f, 0.65f}},
     {4, 5, {1, 3}, {1.0f, 0.85f}},
     {5, 0, {2, 2}, {0.0f, 0.0f}}},
    0.25f,
    3,
    0.6f,
    0.8f,
    engine::TextureRole::WoodRail};
inline constexpr WoodRails kWoodRailsMedium = [] {
  WoodRails block = kWoodRailsHigh;
  block.spacing = 40;
  block.runsGrain = false;
  return block;
}();
inline constexpr WoodRails kWoodRailsLow = [] {
  WoodRails block = kWoodRailsMedium;
  block.spacing = 80;
  return block;
}();

// The rails' grain at the start of a rebuild: the +x rail as if two of its
// short runs were done, so the two rails' long runs fall apart.
inline constexpr engine::WoodRailState kWoodRailStart{0.0f, 0.0f, 0, 2};

void drawWoodRails(const WoodRails& block, TrackObject& track, const TrackPoint* points, int count);

}  // namespace rs12
