#pragma once
// The style table: everything in which one track-style plug-in differs from
// another, as one constant record per plug-in.
//
//   (a) info       the StyleInfo values dInit reports
//   (b) textures,  the global textures and models dUpdate loads, as path format
//       models     strings in load order; the engine finds a model by its role
//   (c) values     the numbers with which shared pieces are carried (rail
//                  offsets, walkway profile, tunnel and stair positions, ...)
//   (d) functions  one function pointer for every place where a style chooses
//
// Each plug-in module links exactly one table and returns it from
// pluginStyle(). The engine never calls a replaceable piece directly: it calls
// through pluginStyle().functions, and every piece reads its numbers from
// pluginStyle().values. So a piece that one style borrows from another calls
// the borrowing style's pieces and reads the borrowing style's values.
//
// Functions keep their names in the namespace of the style that introduced
// them (engine::drawRailsHigh, rs6::drawFittingsHigh). A null entry means the
// place draws nothing in this style; call through the invoke helpers below so
// a null entry is never called.

#include <cstdint>

#include "engine/abi/host_records.h"
#include "engine/abi/style_info.h"

namespace engine {

class TrackObject;

// ---------------------------------------------------------------------------
// (b) Resources

// What a global texture is for. Declared in the order dShutDown releases them.
enum class TextureRole : std::uint8_t {
  FlatWalkway,   // flat walkway deck (the plank walkway of the wooden styles)
  Railing,       // railing strip
  LiftTrough,    // lift chain mechanism
  Chain,         // chain strip of the chain list
  StepWalkway,   // stepped walkway deck and spiral stairs
  WoodRail,      // rs12's tinted wood: loaded by its rebuild and changeColors, not by dUpdate
  Count,
};

struct TextureEntry {
  const char* pathFormat;  // e.g. "%sStyles\\Textures\\flatwalkway.png"; %s is the data folder
  TextureRole role;
};

// What a global model is for. One file may be listed twice under two roles
// (two separate Model objects); a drawer asks for its role, never a position.
enum class ModelRole : std::uint8_t {
  Unused,                     // loaded, drawn by nothing in this style
  PlateConnector,             // plate supports
  SupportConnectorFirst,      // support type 0..4 x connector model 0..3, nested in that order
  SupportConnectorLast = SupportConnectorFirst + 19,
  StructureHighNormal,        // structure models of the high list, by structure style
  StructureHighTri,
  StructureHighQuad,
  StructureLowNormal,         // structure models of the medium and low lists
  StructureLowTri,
  StructureLowQuad,
  SpineTie,                   // box spine ties, plate and chain-lift ties
  SpineTieAlternate,
  SpineTieLow,
  SpinePlate,
  LiftTieFirst,
  LiftTieSecond,
  RollingFrame,               // rolling section cross frames
  BrakeLow,
  BrakeMedium,
  BrakeHigh,
  WalkwayBracketBothHigh,     // walkway brackets: both sides, +x only, -x only;
  WalkwayBracketBoth,         // the ...High object for the high list at walkway
  WalkwayBracketPlusXHigh,    // detail 2, the other for the rest
  WalkwayBracketPlusX,
  WalkwayBracketMinusXHigh,
  WalkwayBracketMinusX,
  DriveWheelMedium,
  DriveWheelLow,
  DriveWheelBase,
  DriveTyre,                  // single spinning drive tyre
  LiftMotorStart,             // lift motor at a chain-lift run's start and end
  LiftMotorEnd,
  LinearMotorLow,
  LinearMotorMedium,
  LinearMotorHigh,
  LiftWheelLow,
  LiftWheelMedium,
  LiftWheelBase,
  PairTyre,                   // the spinning tyre of every tyre pair
  RoadWheel,
  GuideWheel,
  UpstopWheel,
  Count,
};

constexpr ModelRole supportConnectorRole(int supportType, int connectorModel) {
  return static_cast<ModelRole>(static_cast<int>(ModelRole::SupportConnectorFirst) + supportType * 4 +
                                connectorModel);
}

struct ModelEntry {
  const char* pathFormat;  // e.g. "%sStyles\\Models\\rs5cp.kzm"; %s is the data folder
  ModelRole role;
};

// Path formats of the style's files from their names, for the lists below:
// ZR_TEXTURE_PATH("zrrb.png"), ZR_MODEL_PATH("rs5cp") ("...\\rs5cp.kzm").
#define ZR_TEXTURE_PATH(file) "%sStyles\\Textures\\" file
#define ZR_MODEL_PATH(name) "%sStyles\\Models\\" name ".kzm"

template <typename Entry>
struct ResourceList {
  const Entry* entries;
  int count;

  const Entry* begin() const { return entries; }
  const Entry* end() const { return entries + count; }
};

// Position in `models` of the first entry with `role`, or -1.
int modelIndexForRole(const ResourceList<ModelEntry>& models, ModelRole role);

// ---------------------------------------------------------------------------
// (c) Values with which shared pieces are carried. Engine defaults are those of
// rs5; a style overrides what its Part gives it. Lengths are world units in the
// track's local axes (x across, y up, z along).

struct WalkwayProfile {
  float innerEdge;       // deck from x +-innerEdge ...
  float outerEdge;       // ... to x +-outerEdge
  float deckHeight;      // deck raised this far in world y
  float fasciaBottom;    // fascia strips from here up to the deck
  float railingBottom;   // textured railing strip, foot and top
  float railingTop;
  float handrailPostX;   // tube handrail posts at x +-handrailPostX
  float handrailRaise;   // every handrail anchor raised this far in world y
};

struct TunnelValues {
  float radius;          // octagonal tunnel tube
  float centreHeight;    // centre above the track point (negative: below)
  float boxHalfWidth;    // textured box of a host tunnel style
  float boxFloor;
  float boxTop;
};

struct StairValues {
  float rightPoleX;      // stair head on the -x side
  float leftPoleX;       // stair head on the +x side
  float headHeight;
  float firstStepRise;   // the step loop starts this far above the head
};

struct WheelOffset {
  float x, y, z;         // mirrored in x (and z) by the wheel body
};

struct StyleValues {
  float railOffset;            // running rails at x +-railOffset
  float railRadius;
  WalkwayProfile walkway;
  TunnelValues tunnel;
  StairValues stairs;
  float chainStripHeight;      // local height of the chain strip
  float liftTrough[4];         // the chain trough section's heights a, b, c, d
  float railShadowOffset;      // rail shadow tubes at x +-railShadowOffset
  float spineShadowRadius;
  float spineShadowDrop;       // spine shadow centred this far below the track
  WheelOffset roadWheel;
  WheelOffset upstopWheel;
  WheelOffset guideWheel;
  Vector3 tyrePairOffsets[2];  // a tyre pair's -x tyre, then its +x tyre, from the sample frame
  const char* wheelAssemblyHigh;  // per-car models of changeColors (path formats)
  const char* wheelAssemblyLow;
};

// ---------------------------------------------------------------------------
// (d) Functions: every place where a style can choose.

// A piece drawn over one segment's (or sub-track's) points into the list being
// compiled.
using SegmentPiece = void (*)(TrackObject& track, const TrackPoint* points, int count);
// A piece with a grade: 0 low, 1 medium, 2 high model.
using GradedPiece = void (*)(TrackObject& track, const TrackPoint* points, int count, int detail);
// A step over one segment index (set-up, list builders, shadows, stairs).
using SegmentStep = void (*)(TrackObject& track, int segment);
// A step over the whole track.
using TrackStep = void (*)(TrackObject& track);
using ChainListBuilder = void (*)(TrackObject& track, int segment, const TrackPoint* points, int count);
using RenderTrackBody = void (*)(TrackObject& track, int segment, float distance);
using RenderStationBody = void (*)(TrackObject& track, float distance);
using RenderWheelsBody = void (*)(TrackObject& track, const CarRecord& car);
// Supports are drawn from a copy of the record's first four fields; placing
// writes the snapped segment and point and the attachment frame. Both take
// records the caller has checked for null.
using SupportDrawer = void (*)(TrackObject& track, const SupportRecord& support);
using SupportPlacer = std::int32_t (*)(TrackObject& track, SupportRecord& support);
// Allocates the style's track object (a TrackObject or a class derived from
// it); null when the allocation fails.
using TrackFactory = TrackObject* (*)();

constexpr int kSupportTypeCount = 6;
constexpr int kStationKindCount = 4;  // 0 plain, 1 sliding, 2 rolling, 3 two-part

// The structure piece of one structure style, per list.
struct StructurePieces {
  SegmentPiece high;
  SegmentPiece medium;
  SegmentPiece low;
};

// A builder per station kind for one list level.
struct StationBuilders {
  TrackStep kind[kStationKindCount];
};

struct StyleFunctions {
  // Bodies of the exports that forward to a style's choice.
  TrackFactory createTrack;          // dNewTrack
  TrackStep rebuild;                 // dRebuild
  TrackStep render;                  // dRender
  RenderTrackBody renderTrack;       // dRenderTrack
  RenderStationBody renderStation;   // dRenderStation
  TrackStep renderExtra;             // dRenderExtra
  RenderWheelsBody renderWheels;     // dRenderWheels
  TrackStep changeColors;            // dChangeColors
  TrackStep rebuildShadows;          // dRebuildShadows
  SupportDrawer drawSupport;         // dRenderSupport; also the supports inside the lists
  SupportPlacer placeSupport;        // dAddSupport

  // Segment lists.
  SegmentStep beginSegment;
  SegmentStep buildSegmentListHigh;
  SegmentStep buildSegmentListMedium;
  SegmentStep buildSegmentListLow;
  TrackStep buildStationListHigh;    // choose among the station builders by station kind
  TrackStep buildStationListMedium;
  TrackStep buildStationListLow;
  StationBuilders stationHigh;
  StationBuilders stationMedium;
  StationBuilders stationLow;
  TrackStep buildShiftedSegmentListHigh;
  TrackStep buildShiftedSegmentListMedium;
  TrackStep buildShiftedSegmentListLow;
  ChainListBuilder buildChainList;
  TrackStep buildExtraList;

  // Pieces of a segment list.
  SegmentPiece drawRailsHigh;
  SegmentPiece drawRailsMedium;
  SegmentPiece drawRailsLow;
  StructurePieces structure[3];      // by structure style; fixed-structure forms use [0]
  SegmentPiece drawFittingsHigh;
  SegmentPiece drawFittingsMedium;
  SegmentPiece drawFittingsLow;

  // Walkway set.
  SegmentPiece drawRailingStrip;
  SegmentPiece drawFlatWalkway;
  SegmentPiece drawSteppedWalkway;
  SegmentPiece drawWalkwayEdges;
  SegmentPiece drawHandrailHigh;
  SegmentPiece drawHandrailMedium;
  SegmentPiece drawHandrailLow;
  SegmentPiece drawWalkwayBracketsHigh;
  SegmentPiece drawWalkwayBrackets;

  // Lift chain mechanism.
  SegmentPiece drawLiftMechanismHigh;
  SegmentPiece drawLiftMechanismLow;
  SegmentPiece drawChainStrip;

  // Trackside pieces.
  GradedPiece drawBrakes;
  GradedPiece drawLinearMotors;
  SegmentPiece drawDriveWheelsHigh;
  SegmentPiece drawDriveWheelsMedium;
  SegmentPiece drawDriveWheelsLow;
  GradedPiece drawBrakesAndWheelsHigh;
  GradedPiece drawBrakesAndWheelsMedium;
  GradedPiece drawBrakesAndWheelsLow;
  SegmentPiece drawLiftWheelsHigh;
  SegmentPiece drawLiftWheelsMedium;
  SegmentPiece drawLiftWheelsLow;

  // Tunnels.
  SegmentPiece drawTunnel;
  SegmentPiece drawBuiltInTunnel;
  SegmentPiece drawRoundStyledTunnel;

  // Station pieces.
  SegmentPiece drawRollingSection;

  // Spiral stairs of the extra list.
  SegmentStep drawSpiralStairsRight;
  SegmentStep drawSpiralStairsLeft;
  SegmentStep drawSpiralStairsRightHigh;
  SegmentStep drawSpiralStairsLeftHigh;

  // Supports by support type, reached through drawSupport / placeSupport. A
  // support set of five functions serves types 4 and 5 with its type-4 pair.
  SupportDrawer drawSupportType[kSupportTypeCount];
  SupportPlacer placeSupportType[kSupportTypeCount];

  // Shadow pass.
  SegmentStep drawSegmentShadows;
  SegmentPiece drawRailShadows;
  SegmentPiece drawWalkwayShadows;
  SegmentPiece drawWalkwayDeckShadows;
  SegmentPiece drawSpineShadow;
  SegmentPiece drawTunnelShadow;
  SegmentPiece drawRoundTunnelShadow;
  SegmentPiece drawBoxTunnelShadow;
};

// ---------------------------------------------------------------------------

struct StyleTable {
  const char* name;  // "rs5"
  StyleInfoValues info;
  ResourceList<TextureEntry> textures;
  ResourceList<ModelEntry> models;
  StyleValues values;
  StyleFunctions functions;
};

// The table of the plug-in this code is linked into; each module defines it.
const StyleTable& pluginStyle();

// The current plug-in's functions, values and resources.
inline const StyleFunctions& styleFunctions() { return pluginStyle().functions; }
inline const StyleValues& styleValues() { return pluginStyle().values; }

// Calls a table entry when the style has one.
template <typename Fn, typename... Args>
inline void invoke(Fn function, Args&&... args) {
  if (function != nullptr) function(static_cast<Args&&>(args)...);
}

}  // namespace engine
