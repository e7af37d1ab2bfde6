#pragma once
// The style table: everything in which one track-style plug-in differs from
// another, as one constant record per plug-in.
//
//   info       the StyleInfo values dInit reports
//   textures,  the global textures and models dUpdate loads, as path format
//   models     strings in load order; pieces find a model by its role
//   places     one place for every point where a style chooses: a function
//              bound to the constant block of numbers it reads (place.h)
//
// Each plug-in module links exactly one table and returns it from
// pluginStyle(). The engine never calls a replaceable piece directly: it calls
// the place in stylePlaces(), and every piece reads its numbers only from its
// own block. So a piece that one style borrows from another calls the
// borrowing style's places, and the same function can stand in two places (or
// two styles) with two sets of numbers.
//
// Functions keep their names in the namespace of the style that introduced
// them (engine::drawRails, rs6::drawFittingsHigh); the places keep the names of
// the pieces they hold (drawRailsHigh). An empty place draws nothing.
//
// How a style is written: engine/README.md.

#include <cstdint>

#include "engine/abi/host_records.h"
#include "engine/abi/style_info.h"
#include "engine/style/place.h"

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
// (two separate Model objects); a piece asks for the role its block names,
// never a position. The named roles are the engine's; a style names roles of
// its own with styleRole() in its own header.
enum class ModelRole : std::uint16_t {
  Unused,                     // loaded, drawn by nothing in this style
  None,                       // no model: draws nothing, whatever the style loads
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
  EngineRoleEnd,
};

// Roles of a style's own pieces: style N's role n. Each style has a range of
// its own, so roles never collide when one module links several styles'
// pieces:  namespace rs6 { constexpr ModelRole kTriTie = engine::styleRole(6, 0); }
constexpr int kFirstStyleRole = 256;
constexpr int kRolesPerStyle = 64;
constexpr ModelRole styleRole(int style, int role) {
  return static_cast<ModelRole>(kFirstStyleRole + style * kRolesPerStyle + role);
}
static_assert(static_cast<int>(ModelRole::EngineRoleEnd) <= kFirstStyleRole, "engine roles below the style ranges");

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

// The twenty support connector models most styles load, rs1c0s0 ... rs1c4s3,
// as entries of a model list in their load order (support type, then model).
#define ZR_SUPPORT_CONNECTOR_MODELS \
  {ZR_MODEL_PATH("rs1c0s0"), engine::supportConnectorRole(0, 0)},  \
  {ZR_MODEL_PATH("rs1c0s1"), engine::supportConnectorRole(0, 1)},  \
  {ZR_MODEL_PATH("rs1c0s2"), engine::supportConnectorRole(0, 2)},  \
  {ZR_MODEL_PATH("rs1c0s3"), engine::supportConnectorRole(0, 3)},  \
  {ZR_MODEL_PATH("rs1c1s0"), engine::supportConnectorRole(1, 0)},  \
  {ZR_MODEL_PATH("rs1c1s1"), engine::supportConnectorRole(1, 1)},  \
  {ZR_MODEL_PATH("rs1c1s2"), engine::supportConnectorRole(1, 2)},  \
  {ZR_MODEL_PATH("rs1c1s3"), engine::supportConnectorRole(1, 3)},  \
  {ZR_MODEL_PATH("rs1c2s0"), engine::supportConnectorRole(2, 0)},  \
  {ZR_MODEL_PATH("rs1c2s1"), engine::supportConnectorRole(2, 1)},  \
  {ZR_MODEL_PATH("rs1c2s2"), engine::supportConnectorRole(2, 2)},  \
  {ZR_MODEL_PATH("rs1c2s3"), engine::supportConnectorRole(2, 3)},  \
  {ZR_MODEL_PATH("rs1c3s0"), engine::supportConnectorRole(3, 0)},  \
  {ZR_MODEL_PATH("rs1c3s1"), engine::supportConnectorRole(3, 1)},  \
  {ZR_MODEL_PATH("rs1c3s2"), engine::supportConnectorRole(3, 2)},  \
  {ZR_MODEL_PATH("rs1c3s3"), engine::supportConnectorRole(3, 3)},  \
  {ZR_MODEL_PATH("rs1c4s0"), engine::supportConnectorRole(4, 0)},  \
  {ZR_MODEL_PATH("rs1c4s1"), engine::supportConnectorRole(4, 1)},  \
  {ZR_MODEL_PATH("rs1c4s2"), engine::supportConnectorRole(4, 2)},  \
  {ZR_MODEL_PATH("rs1c4s3"), engine::supportConnectorRole(4, 3)}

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
// Places: every point where a style can choose.

// A piece drawn over one segment's (or sub-track's) points into the list being
// compiled.
using SegmentPiece = Place<void(TrackObject& track, const TrackPoint* points, int count)>;
// A piece with a grade: 0 low, 1 medium, 2 high model.
using GradedPiece = Place<void(TrackObject& track, const TrackPoint* points, int count, int grade)>;
// A step over one segment index (set-up, list builders, shadows, stairs).
using SegmentStep = Place<void(TrackObject& track, int segment)>;
// A step over the whole track.
using TrackStep = Place<void(TrackObject& track)>;
using ChainListBuilder = Place<void(TrackObject& track, int segment, const TrackPoint* points, int count)>;
using RenderTrackBody = Place<void(TrackObject& track, int segment, float distance)>;
using RenderStationBody = Place<void(TrackObject& track, float distance)>;
using RenderWheelsBody = Place<void(TrackObject& track, const CarRecord& car)>;
// Supports are drawn from a copy of the record's first four fields; placing
// writes the snapped segment and point and the attachment frame. Both take
// records the caller has checked for null.
using SupportDrawer = Place<void(TrackObject& track, const SupportRecord& support)>;
using SupportPlacer = Place<std::int32_t(TrackObject& track, SupportRecord& support)>;
// Allocates the style's track object (a TrackObject or a class derived from
// it); null when the allocation fails.
using TrackFactory = Place<TrackObject*()>;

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

struct StylePlaces {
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
  StylePlaces places;
};

// The table of the plug-in this code is linked into; each module defines it.
const StyleTable& pluginStyle();

// The current plug-in's places.
inline const StylePlaces& stylePlaces() { return pluginStyle().places; }

}  // namespace engine

// Defines pluginStyle() for the module whose table this is; written once, in
// the style's table.cpp, never in a library another style borrows.
#define ZR_STYLE_TABLE(table) \
  const engine::StyleTable& engine::pluginStyle() { return table; }
