#pragma once
// The lift chain mechanism: the moving chain strip of a chain-lift segment's
// chain list, the fixed trough strips with the lift motors at the start and
// end of a chain-lift run (segment lists), and the return-chain housing under
// a whole run (extra list), with the run detection the motors and the housing
// share.
//
// Chain strip and trough sample a segment about every 40 points; the trough
// emits a sample only where the track turns or banks, the chain strip every
// sample because its texture coordinate advances at each.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace engine {

// The chain strip: a pair of local points (x, y) per sample, each with its U.
struct ChainStripBlock {
  float firstX;
  float firstU;
  float secondX;
  float secondU;
  float y;
  TextureRole texture;
};

inline constexpr ChainStripBlock kChainStrip{0.075f, 0.0f, -0.425f, 1.0f, 0.45f, TextureRole::Chain};

// A chain strip of the given form at another height.
constexpr ChainStripBlock chainStripAt(ChainStripBlock form, float y) {
  form.y = y;
  return form;
}

// One trough strip from local P to local Q. The first winding emits Q then P
// with the normal of (previous P, new Q, previous Q); the second P then Q with
// the normal of (previous Q, new Q, previous P).
struct TroughStrip {
  float px, py;
  float qx, qy;
  bool firstWinding;
};

constexpr int kMaxTroughStrips = 7;

struct LiftTroughBlock {
  TroughStrip strips[kMaxTroughStrips];
  int stripCount;            // rs5: high builders 6, low builders 4
  int texturedStrip;         // the ledge strip; culling is off from after it to the end
  TextureRole ledgeTexture;
  ModelRole startMotor;      // ModelRole::None: no motor
  ModelRole endMotor;
  int colorIndex;            // segment colour of strips and motors
  bool floatShades = false;  // strip colours as the ramp's float shades, not its byte shades
};

// rs5's trough: a step on the +x side (strips 1 and 2, the textured ledge),
// two walls 0.55 apart around the chain strip, and lips on the walls.
inline constexpr LiftTroughBlock kLiftTroughHigh{
    {{0.45f, 0.25f, 0.45f, 0.0f, true},
     {0.45f, 0.25f, 0.1f, 0.25f, false},
     {0.1f, 0.5f, 0.1f, -0.5f, false},
     {-0.45f, 0.5f, -0.45f, -0.5f, false},
     {0.1f, 0.5f, -0.05f, 0.5f, false},
     {-0.325f, 0.5f, -0.45f, 0.5f, false}},
    6,
    1,
    TextureRole::LiftTrough,
    ModelRole::LiftMotorStart,
    ModelRole::LiftMotorEnd,
    2};

inline constexpr LiftTroughBlock kLiftTroughLow = [] {
  LiftTroughBlock block = kLiftTroughHigh;
  block.stripCount = 4;
  return block;
}();

// A trough by its section: strip 1 (x1, a)-(x1, b), strip 2 (x1, a)-(x2, a),
// the walls (x2, c)-(x2, d) and (x3, c)-(x3, d), the lips (x2, c)-(x4, c) and
// (x5, c)-(x3, c). Most styles' troughs differ from rs5's only in these.
struct TroughSection {
  float x1, x2, x3, x4, x5;
  float a, b, c, d;
};

inline constexpr TroughSection kTroughSection{0.45f, 0.1f, -0.45f, -0.05f, -0.325f, 0.25f, 0.0f, 0.5f, -0.5f};

// The trough of `section` with `stripCount` strips (6 high, 4 low), strip 1
// wound by `firstStripFirstWinding` and strips 2 onward by
// `otherStripsFirstWinding`; the ledge is strip 2, in segment colour 2.
constexpr LiftTroughBlock troughFromSection(const TroughSection& s, int stripCount, bool firstStripFirstWinding,
                                            bool otherStripsFirstWinding, TextureRole ledge, ModelRole startMotor,
                                            ModelRole endMotor) {
  const bool o = otherStripsFirstWinding;
  return LiftTroughBlock{{{s.x1, s.a, s.x1, s.b, firstStripFirstWinding},
                          {s.x1, s.a, s.x2, s.a, o},
                          {s.x2, s.c, s.x2, s.d, o},
                          {s.x3, s.c, s.x3, s.d, o},
                          {s.x2, s.c, s.x4, s.c, o},
                          {s.x5, s.c, s.x3, s.c, o}},
                         stripCount,
                         1,
                         ledge,
                         startMotor,
                         endMotor,
                         2};
}

// A chain-lift segment as runs, motors and housings count it: type 6, kind 0.
bool isChainLiftRunSegment(const SegmentRecord& segment);

// The chain strip (compiled into the chain list).
void drawChainStrip(const ChainStripBlock& block, TrackObject& track, const TrackPoint* points, int count);

// The trough strips of the current segment, then the run's start and end
// motors (drawLiftMechanismHigh and drawLiftMechanismLow).
void drawLiftMechanism(const LiftTroughBlock& block, TrackObject& track, const TrackPoint* points, int count);

// Sets lastLiftSegment to the end segment of the run that starts at `segment`
// (unchanged for a run that reaches the track's last segment).
void findLiftRunEnd(TrackObject& track, int segment);

// Measures the run that starts at `segment` for its housing (liftRunStart,
// liftRunEnd and the two flags) and returns its last chain-lift segment.
int measureLiftRun(TrackObject& track, int segment);

// The open box of the housing between liftRunStart and liftRunEnd, in the
// current colour; nothing unless the last measured run is open and its end known.
void drawReturnHousing(TrackObject& track);

}  // namespace engine
