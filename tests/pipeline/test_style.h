// The style table of the pipeline tests: the engine's own table with every
// piece that a list holds replaced by a marker. A marker leaves
// glNormal3f(piece, segment, point count) in the list being compiled and logs
// the call, so a test reads the order of pieces inside each list from the GL
// call recorder and the order of passes from the log.
#pragma once

#include <string>
#include <vector>

#include "engine/style/style_table.h"

namespace engine::testing {

enum Piece : int {
  kRailsHigh = 1,
  kRailsMedium,
  kRailsLow,
  kNormalHigh,
  kNormalMedium,
  kNormalLow,
  kTriHigh,
  kTriMedium,
  kTriLow,
  kQuadHigh,
  kQuadMedium,
  kQuadLow,
  kFittingsHigh,
  kFittingsMedium,
  kFittingsLow,
  kChainStrip,
  kSupport,  // segment: the support's segment, count: its point
  kStationHigh,
  kStationMedium,
  kStationLow,
  kShiftedHigh,
  kShiftedMedium,
  kShiftedLow,
  kExtraList,
  kBeginSegment,
};

struct LoggedCall {
  int piece;
  int segment;
  bool operator==(const LoggedCall& other) const { return piece == other.piece && segment == other.segment; }
};

// Every marker call since the last clear.
std::vector<LoggedCall>& pieceLog();

// The table the test binary's plug-in code reads; tests may change entries.
StyleTable& testStyle();

// Puts the marker pieces into the table (the engine's builders stay).
void resetTestStyle();

}  // namespace engine::testing
