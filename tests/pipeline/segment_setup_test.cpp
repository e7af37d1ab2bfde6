/*
 * Checks three engine table functions against hand-written cases: pieceSetupFor, which turns a
 * segment's type and kind into a piece kind and a linear-motor flag; computeSegmentFlags, which
 * fills a fixed-size flag array from a segment and its neighbours; and detailLevelFor, which picks
 * detail level 0, 1 or 2 from a distance and a scaled threshold pair. Each test walks its case
 * array and names the failing case in the message.
 */
#include "engine/track/segment_setup.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// One expected result of pieceSetupFor: the piece kind and whether the segment uses linear motors.
struct PieceCase {
  int type, kind, pieceKind;
  bool lim;
};

TEST(PieceSetup, ByTypeAndKind) {
  // Types 0, 9 and 255 and the large kinds 200 and 255 are included so that out-of-range input is
  // checked as well as the listed pairs.
  const PieceCase cases[] = {
      {1, 0, kPieceBrakes, false},      {1, 1, kPieceDriveTyres, false},
      {2, 2, kPieceBrakesAndTyres, false}, {1, 3, kPieceNone, true},
      {2, 4, kPieceLiftTyres, false},   {1, 7, 7, false},  // kind 7: a piece kind with no model
      {3, 5, kPieceDriveTyres, false},  {8, 0, kPieceDriveTyres, false},
      {4, 0, kPieceBrakes, false},      {4, 2, kPieceBrakesAndTyres, false},
      {4, 3, kPieceNone, false},        {4, 200, kPieceNone, false},
      {5, 9, kPieceBrakes, false},      {6, 1, kPieceLiftTyres, false},
      {6, 0, kPieceNone, false},        {6, 2, kPieceNone, false},
      {7, 0, kPieceNone, true},         {7, 1, kPieceLiftTyres, false},
      {7, 255, kPieceLiftTyres, false}, {0, 1, kPieceNone, false},
      {9, 0, kPieceNone, false},        {255, 3, kPieceNone, false},
  };
  for (const PieceCase& c : cases) {
    const PieceSetup setup = pieceSetupFor(c.type, c.kind);
    EXPECT_EQ(setup.pieceKind, c.pieceKind) << "type " << c.type << " kind " << c.kind;
    EXPECT_EQ(setup.linearMotors, c.lim) << "type " << c.type << " kind " << c.kind;
  }
}

using Flags = std::array<int, kSegmentFlagCount>;

// Since every expected flag is 0 or 1, any flag that computeSegmentFlags leaves unwritten keeps
// its 7 and fails the comparison.
Flags flagsOf(const SegmentNeighbourhood& s) {
  Flags f;
  f.fill(7);  // every flag must be written
  computeSegmentFlags(s, f.data());
  return f;
}

struct FlagCase {
  const char* what;
  SegmentNeighbourhood segment;
  Flags expected;  // nextTyped .. walkwayMinusX
};

TEST(SegmentFlags, Table) {
  // Each case changes one neighbour or field against a nearby case, so a wrong flag points at the
  // input that set it.
  const FlagCase cases[] = {
      {"untyped between typed", {5, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"untyped, untyped next", {5, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"typed alone", {5, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"segment 1 has no previous", {1, 1, 0, 3, 1, 1}, {1, 0, 1, 1, 0, 0, 0, 0, 0}},
      {"chain lift within a lift run", {4, 6, 0, 3, 6, 6}, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {"chain lift after a plain segment", {4, 6, 2, 3, 1, 3}, {1, 1, 1, 1, 0, 0, 1, 0, 0}},
      {"tyre lift is no chain lift", {4, 6, 1, 3, 6, 6}, {1, 1, 1, 1, 0, 0, 0, 0, 0}},
      {"chain lift at segment 1", {1, 6, 0, 3, 6, 6}, {1, 0, 1, 1, 0, 1, 1, 0, 0}},
      {"walkway both sides", {3, 3, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 1, 1}},
      {"walkway +x only", {3, 4, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 1, 0}},
      {"walkway -x only", {3, 8, 0, 2, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"walkway sides 4 gives none", {3, 3, 0, 4, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"types 1 and 2 have no walkways", {3, 2, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
  };
  for (const FlagCase& c : cases) EXPECT_EQ(flagsOf(c.segment), c.expected) << c.what;
}

struct LevelCase {
  float distance;
  int detailDistance, defaultDistance, level;
};

// With option 10 against default 10 the thresholds are 500 and 1500; option 3 scales them by 3 /
// 10 to 150 and 450, so 449 gives level 1 and 451 gives level 2.
TEST(DetailLevel, Thresholds) {
  const LevelCase cases[] = {
      {0.0f, 10, 10, 0},     {499.9f, 10, 10, 0},  {500.0f, 10, 10, 1},
      {1499.9f, 10, 10, 1},  {1500.0f, 10, 10, 2}, {1e9f, 10, 10, 2},
      {49.9f, 3, 10, 0},     {50.0f, 3, 10, 0},    {150.0f, 3, 10, 1},  // scale 0.3: 150 / 450
      {449.0f, 3, 10, 1},    {451.0f, 3, 10, 2},
      {1e9f, -1, 10, 0},     {49.9f, -1, 10, 0},   // -1: always full detail
      {600.0f, 0, 20, 0},    {1000.0f, 0, 20, 1},  {3000.0f, 0, 20, 2},  // 0: the core's default
      {49.0f, 0, 0, 0},      {50.0f, 0, 0, 2},      // a zero scale: everything past 50 is low
      {60.0f, -5, 10, 2},    // a negative scale: below both thresholds never happens
  };
  for (const LevelCase& c : cases)
    EXPECT_EQ(detailLevelFor(c.distance, c.detailDistance, c.defaultDistance), c.level)
        << "distance " << c.distance << " option " << c.detailDistance;
}

}  // namespace
}  // namespace engine
