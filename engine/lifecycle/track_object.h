#pragma once
// The plug-in's state for one ride's track: the core's ride record it draws,
// the display lists compiled for it, the per-segment animation state, the
// scratch state the builders share while a segment is compiled, and the per-car
// wheel-assembly models. The core holds only the pointer; the layout is ours.
//
// One class carries the fields of every style; a style that keeps more state
// derives from it and creates its objects through its style table.

#include <cstdint>
#include <vector>

#include "engine/abi/host_records.h"
#include "engine/math/math.h"

namespace engine {

class Model;

// A display-list name; kNoList means none.
using ListName = std::int32_t;
constexpr ListName kNoList = -1;

constexpr int kSpecialListCount = 15;
constexpr int kSegmentFlagCount = 9;
constexpr int kWheelAssembliesPerTrain = 80;  // [c] high, [20 + c] low; bogie styles use all 80
constexpr int kWheelKinds = 3;                // road, upstop, guide

// Special list slots that are filled.
enum SpecialList : int {
  kSlidingStationFirst = 0,
  kSlidingStationSecond = 5,
  kRollingSectionFirst = 12,
  kRollingSectionSecond = 13,
};

// Piece kind of the segment being built.
enum PieceKind : int {
  kPieceNone = -1,
  kPieceBrakes = 0,
  kPieceDriveTyres = 1,
  kPieceBrakesAndTyres = 2,
  kPieceLiftTyres = 3,
};

// Tyre mode of a segment's tyre matrices.
enum TyreMode : int {
  kTyreModeDrive = 0,
  kTyreModeLift = 1,
};

// The state of rs12's laminated wooden rails, carried from one high list to the
// next so the grain runs on along the track.
struct WoodRailState {
  float plusXOffset = 0.0f;   // texture offsets of the +x and -x rails
  float minusXOffset = 0.0f;
  int minusXRepeat = 0;       // repeat counters of the -x and +x rails
  int plusXRepeat = 0;
};

// The ride's supports grouped by the segment they stand on, built once at the
// start of a rebuild or render pass so that each segment list finds its own
// supports without scanning them all. Valid only during that pass.
struct SupportsBySegment {
  bool valid = false;
  std::vector<std::int32_t> starts;   // segment s: order[starts[s]] .. order[starts[s + 1] - 1]
  std::vector<std::int32_t> order;    // support indices, in array order within a segment
};

// The five shades of the colour being drawn (start, first stretch, middle, last
// stretch, end), and the same shades as signed byte colours.
struct ColorRamp {
  Vector3 shades[5];
  std::int8_t byteShades[5][3];
};

class TrackObject {
 public:
  // Leaves every field as setUpTrack would with a null ride record.
  TrackObject();
  // Releases what the object owns (cleanUpTrack). Needs the OpenGL context.
  virtual ~TrackObject();

  TrackObject(const TrackObject&) = delete;
  TrackObject& operator=(const TrackObject&) = delete;

  // Keeps the ride record and gives every other field its start value.
  void setUpTrack(RideRecord* rideRecord);
  // Deletes every display list the object holds, frees its tyre matrices and
  // destroys its wheel-assembly models. Safe to run twice.
  void cleanUpTrack();

  // Frees one segment's tyre matrices (the pointer becomes null); segments
  // outside the table are ignored.
  void freeTyreMatrices(int segment);

  // Range-checked views of the core's records: null, or a count of 0, when the
  // ride record is missing; a segment count outside 0..kMaxSegments is no
  // track and counts as 0, as everywhere in the engine.
  TrackRecord* track() const { return ride != nullptr ? ride->track : nullptr; }
  int segmentCount() const;
  SegmentRecord* segment(int index) const;

  RideRecord* ride = nullptr;
  TrackPoint* ringCarryPoint = nullptr;   // rolling section: where the tubes' next run begins
  TrackPoint* frameCarryPoint = nullptr;  // rolling section: the same for beams and frames
  TrackPoint* buildStatePoint = nullptr;  // rolling section: the point the next piece starts from
  int buildStateWord = 0;                 // rolling section: the carried start offset of that point
  int ringCarry = 0;
  int highPlateCount = 0;                 // box spine: steps since the last plate, high list
  int mediumPlateCount = 0;               // the same, medium list
  int frameCarry = 0;
  int modelPhase = 0;                     // which sample gets a trackside model
  int pieceKind = 0;                      // PieceKind of the segment being built
  int liftTiePhase = 0;
  int currentSegment = 0;
  ListName specialLists[kSpecialListCount];
  ListName highLists[kMaxSegments];
  ListName mediumLists[kMaxSegments];
  ListName lowLists[kMaxSegments];
  ListName chainLists[kMaxSegments];
  Matrix4* tyreMatrices[kMaxSegments];    // C heap; pairs or single matrices by tyre mode
  int tyrePairCounts[kMaxSegments];       // items in tyreMatrices[s]
  int tyreModes[kMaxSegments];            // TyreMode
  int tyreItemSizes[kMaxSegments];        // matrices per item: 2 a tyre pair, 1 a single tyre
  ListName extraList = kNoList;
  float chainPhases[kMaxSegments];        // chain texture offset, or tyre angle in degrees
  int segmentFlags[kSegmentFlagCount];
  TrackPoint currentFrame;                // the result of the last frame lookup
  ColorRamp colorRamp;
  Vector3 liftRunStart;
  Vector3 liftRunEnd;
  int liftRunOpen = 0;
  int liftRunEndKnown = 0;
  int limFlag = 0;
  int lastLiftSegment = 0;
  int shadowFlag = 0;                     // non-zero: tube builders emit shadow triangles
  int tunnelStyleIndex = 0;
  Model* wheelAssemblies[kMaxTrains][kWheelAssembliesPerTrain];
  float wheelAngles[kMaxTrains][kMaxCarsPerTrain][kWheelKinds];
  int stationTyrePhases[2];               // whole degrees
  int pathFlag = 0;                       // of the last car drawn
  int structureStyle = 0;                 // of the segment being built
  int bracePhase = 0;
  WoodRailState woodRails;                // rs12 only
  SupportsBySegment supportsBySegment;
};

// The engine's track factory: a new TrackObject, or null when out of memory.
TrackObject* newTrackObject();

// Deletes `name` when OpenGL says it is a display list, then sets it to kNoList.
void deleteDisplayList(ListName& name);

}  // namespace engine
