#pragma once
// The wooden styles' walkways and fittings. Each walkway side is one flat,
// alpha-tested plank strip ("wwalk.png") in the segment's walkway colour,
// panels of about 160 points. rs12's boards hang beside the rails and stay
// level on banked track: past the bank limit the lower side's board is laid
// level beside the track and the raised side's is left out; rs9's wider
// boards lower down ignore the bank.
//
// The fittings put the walkway (and after it the lift trough) on the walkway
// segment types, linear motors, the trackside models of the piece kind by the
// render options, and the tunnel last.

#include <cstdint>

#include "engine/lifecycle/track_object.h"
#include "engine/math/math.h"
#include "engine/style/style_table.h"

namespace rs12 {

using engine::TrackObject;
using engine::TrackPoint;
using engine::Vector3;

// Where the level board of one side lies: measured horizontally from the
// start probe toward the other probe (the probes by whether the banked local
// x axis points up), at the other probe's height.
struct LevelBoard {
  float upA, upB;      // local x axis up: A and B this far from P toward Q
  float downA, downB;  // otherwise: this far from Q toward P
};

struct PlankWalkway {
  Vector3 edgeA[2];    // -x side, +x side (A takes v = 1, B v = 0)
  Vector3 edgeB[2];
  bool levelsOnBank;   // false: every sample plain (rs9)
  float bankLimit;     // degrees
  float probeUpP, probeUpQ, probeDownP, probeDownQ;  // local x of the probes
  LevelBoard level[2];
  int spacing;
  int colorIndex;
  engine::TextureRole texture;
};

inline constexpr PlankWalkway kPlankWalkway{
    {{-2.8f, -0.5f, 0.0f}, {4.8f, -0.5f, 0.0f}},
    {{-4.8f, -0.5f, 0.0f}, {2.8f, -0.5f, 0.0f}},
    true,
    20.0f,
    6.5f,
    -4.5f,
    4.5f,
    -8.5f,
    {{10.0f, 12.0f, 0.0f, 15.0f}, {12.0f, 10.0f, 12.0f, 10.0f}},
    160,
    5,
    engine::TextureRole::FlatWalkway};

void drawPlankWalkway(const PlankWalkway& block, TrackObject& track, const TrackPoint* points, int count);

// The level pair of a point for one side (0 the -x side, 1 the +x side).
void levelPair(const PlankWalkway& block, const TrackPoint& at, int side, Vector3& a, Vector3& b);

// The engine's segment set-up, with the walkway flags taken from the
// segment's walkway sides on segment type 0 as well.
void beginSegment(TrackObject& track, int segment);

// The segment types (bit per type) that get the walkway and the lift trough.
struct Fittings {
  std::uint32_t walkwayTypes;
};

constexpr std::uint32_t typeBits(std::initializer_list<int> types) {
  std::uint32_t bits = 0;
  for (int type : types) bits |= 1u << type;
  return bits;
}

inline constexpr Fittings kFittings{typeBits({0, 3, 4, 5, 6, 7, 8})};

void drawFittingsHigh(const Fittings& block, TrackObject& track, const TrackPoint* points, int count);
void drawFittingsMedium(const Fittings& block, TrackObject& track, const TrackPoint* points, int count);
void drawFittingsLow(const Fittings& block, TrackObject& track, const TrackPoint* points, int count);

}  // namespace rs12
