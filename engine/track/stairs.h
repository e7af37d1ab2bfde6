#pragma once
// The whole-track extra list: the return-chain housings of the chain-lift runs,
// then the spiral stairs, evacuation stairs that wind from a walkway edge down
// to the terrain, found in the core's height grid.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace engine {

// One of the four stairs builders: its side and form.
struct SpiralStairsBlock {
  Vector3 top;            // the pole's top point, local at the stairs sample
  Vector3 railStart;      // where the handrail starts, local at point 0
  float postX;            // the post at each step's outer end, local x in the step frame
  float firstAngle;       // the first step's turn from the heading, degrees
  float angleStep;        // per step
  float stepMinX;         // the tread spans x stepMinX..stepMaxX, z -0.5..0.5
  float stepMaxX;
  bool risers;            // the High forms hang a riser under each tread
  int railCount;          // rails drawn, each lowered by railDrop from the one above
  float railDrop;
  float firstStepRise;    // the first step and the first post above the top point
  float firstPostRise;
  int colorIndex;         // segment colour of pole, posts and rails
  TextureRole tread;
};

inline constexpr SpiralStairsBlock kSpiralStairsRight{{-6.875f, 0.375f, 0.0f}, {-7.125f, 0.0f, 0.0f}, 5.0f, 90.0f, 15.0f,
                                               0.0f, 5.0f, false, 3, 2.5f, 0.75f, 0.75f, 5,
                                               TextureRole::StepWalkway};
inline constexpr SpiralStairsBlock kSpiralStairsLeft{{7.125f, 0.375f, 0.0f}, {7.125f, 0.0f, 0.0f}, -5.0f, -90.0f, -15.0f,
                                              -5.0f, 0.0f, false, 3, 2.5f, 0.75f, 0.75f, 5,
                                              TextureRole::StepWalkway};
inline constexpr SpiralStairsBlock kSpiralStairsRightHigh = [] {
  SpiralStairsBlock block = kSpiralStairsRight;
  block.risers = true;
  block.railCount = 4;
  block.railDrop = 1.65f;
  return block;
}();
inline constexpr SpiralStairsBlock kSpiralStairsLeftHigh = [] {
  SpiralStairsBlock block = kSpiralStairsLeft;
  block.risers = true;
  block.railCount = 4;
  block.railDrop = 1.65f;
  return block;
}();

// What the extra list holds besides the stairs.
struct ExtraListBlock {
  bool measureRuns;     // measure each chain-lift run (sets the lift-run state)
  bool drawHousings;    // and draw its return housing
  int housingColor;     // segment colour of the housing
};

inline constexpr ExtraListBlock kExtraList{true, true, 2};

// Replaces the extra list: every housing, then every flight of stairs.
void buildExtraList(const ExtraListBlock& block, TrackObject& track);

// The terrain height under (x, z): at least TerrainInfo::minGroundHeight on a
// hit, 0 when the vertical line hits neither triangle of its cell. Points off
// the grid (or not finite) give 0.
float groundHeight(const Vector3& point);

// The first probe along start + t direction (t = 0.1, 0.2, ...) at or below
// the terrain, its y replaced by the terrain height. The walk is bounded: a
// probe that never reaches the ground stops after kMaxGroundProbes probes.
constexpr int kMaxGroundProbes = 1 << 16;  // 6,553.6 units at a step of 0.1
void traceToGround(const Vector3& start, const Vector3& direction, Vector3& result);

// A flight of spiral stairs beside segment `segment` (the current segment).
void drawSpiralStairs(const SpiralStairsBlock& block, TrackObject& track, int segment);

}  // namespace engine
