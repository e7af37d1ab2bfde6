#pragma once
// The game core's records, as the core lays them out in its own memory and
// hands them to the plug-in. The core owns and writes them; the plug-in reads
// them and writes only the support fields that dAddSupport fills.
//
// Every field sits at the core's byte offset; bytes the plug-in never reads are
// explicit `unread` padding so the offsets stay visible. Pointers are native:
// the offsets match the core's only in a 32-bit build, where they are checked
// below. A 64-bit build (tests, the stand-in host) builds the records with the
// same declarations, so both sides still agree.
//
// Counts and indices in these records come from outside: check them against
// the limits below before use.

#include <cstddef>
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// Limits of the core's tables.
constexpr int kMaxSegments = 500;         // segment indices 0..499; segment 0 is never built
constexpr int kMaxTrains = 10;
constexpr int kMaxCarsPerTrain = 20;
constexpr int kSubTrackCount = 22;        // sub-track records before the segment table
constexpr int kSegmentColorCount = 6;
constexpr int kHeightGridSize = 256;      // cells per side of the terrain grid
constexpr int kDataFolderSize = 264;      // bytes of HostContext.dataFolder (24..287)

// One sample of the track: a frame (right, up, forward), its bank and position.
// The plug-in uses the same record for its own frames.
struct TrackPoint {
  Vector3 right;             // the frame's x axis, across the track
  Vector3 up;                // the frame's y axis
  Vector3 forward;           // the frame's z axis, along the track
  float bank;                // degrees; local x and y turn by it in the right/up plane
  float secondAngle;         // degrees
  std::uint8_t unread44[4];  // copied along with the record, never read
  Vector3 position;          // the frame's origin
};

// The points p with dot(normal, p) == distance.
struct Plane {
  Vector3 normal;
  float distance;
};

// A texture object of the core (tunnel textures): only its OpenGL texture name
// at offset 4 is read, and it is bound like the plug-in's own textures.
struct CoreTexture {
  std::uint8_t unread0[4];
  std::uint32_t glName;
};

struct RenderOptions {
  std::uint8_t unread0[12];
  std::int32_t supportDetail;   // non-zero: medium lists hold the supports too
  std::uint8_t unread16[184];
  std::int32_t detailDistance;  // -1 always level 0; 0 use the host's default; else scales
  std::int32_t brakeDetail;     // 0, 1, 2
  std::int32_t tyreDetail;      // 0, 1, 2
  std::int32_t limDetail;       // 0, 1, 2
  std::int32_t walkwayDetail;   // 0, 1, 2
  std::int32_t stairsMode;      // 0 none, 1 plain steps, 2 steps with risers
  std::uint8_t unread224[4];
  std::int32_t liftDetail;      // 0, 1, 2
  std::int32_t trackDetail;     // non-zero: low-list rails ring every 80 points
};

struct GlCapabilities {
  std::uint8_t unread0[264];
  std::int32_t autoMipmaps;  // non-zero: the driver generates mipmaps
};

struct TerrainInfo {
  std::uint8_t unread0[616];
  float minGroundHeight;
};

// Terrain heights: the byte of ground cell (x, z) is heights[z + 128][x + 128];
// a cell is 20 units on a side and the height is the byte minus 128.
struct HeightGrid {
  std::uint8_t heights[kHeightGridSize][kHeightGridSize];
};

struct TunnelStyle {
  CoreTexture* ceilingTexture;
  CoreTexture* wallTexture;
  CoreTexture* floorTexture;
  std::int32_t id;  // 10 or more; matched against SegmentRecord::tunnelId
  std::uint8_t unread16[4];
};

// The core's context, given to dUpdate and kept until dShutDown.
struct HostContext {
  HeightGrid* heightGrid;
  std::uint8_t unread4[16];
  RenderOptions* renderOptions;
  char dataFolder[kDataFolderSize];  // zero-terminated, ends in a backslash
  double frameTime;                  // seconds of the current frame
  std::int32_t defaultDetailDistance;
  std::uint8_t unread300[4];
  TerrainInfo* terrainInfo;
  std::int32_t tunnelStyleCount;
  TunnelStyle* tunnelStyles;
  Plane* groundPlane;
  Plane* clipPlanes[3];
  Vector3* lightDirection;
  std::uint8_t unread336[4];
  GlCapabilities* glCapabilities;
};

// One segment of the track (224 bytes); the sub-track records share the layout.
struct SegmentRecord {
  std::uint8_t type;            // segment type 0..8
  std::uint8_t unread1[4];
  std::uint8_t chainDirection;  // 1: the chain runs backwards
  std::uint8_t unread6[3];
  std::uint8_t liftSpeed;       // miles per hour
  std::uint8_t unread10[7];
  std::uint8_t kind;
  std::uint8_t walkwaySides;    // 0 both, 1 only +x, 2 only -x, 3 none
  std::uint8_t structureStyle;  // 0, 1, 2
  std::uint8_t unread20[1];
  std::uint8_t stairsSide;      // 1 spiral stairs on the -x side, 2 on the +x side
  std::uint8_t unread22[6];
  std::int32_t tunnelId;        // 0 none, 2 built-in, 10 and above a TunnelStyle id
  std::uint8_t unread32[8];
  std::int32_t pointCount;
  TrackPoint* points;           // pointCount samples
  TrackPoint anchorPoint;       // a point embedded in the record
  float colors[kSegmentColorCount][3];  // RGB in 0..1
  std::uint8_t unread180[44];
};

// Sub-track record 0 holds the station's fields in the place of its colours.
struct StationFields {
  std::uint8_t unread0[offsetof(SegmentRecord, colors) + 12];
  Vector3 stationOrigin;        // the translation of the station matrix
  std::uint8_t unread132[8];
  std::int32_t stationKind;     // 0 plain, 1 sliding, 2 rolling, 3 two-part
  std::int32_t rollPivotFlag;   // 1: rolling sections turn about an axis 2 above the track
};
static_assert(sizeof(StationFields) <= sizeof(SegmentRecord), "station fields lie inside sub-track 0");

// One car of a train in the core's train table (132 bytes).
struct CarEntry {
  float color[3];        // wheel-assembly group 0
  std::uint8_t unread12[24];
  float secondColor[3];  // wheel-assembly group 1
  std::uint8_t unread48[84];
};

// The core's track data, reached through RideRecord::track.
struct TrackRecord {
  std::int32_t segmentCount;    // segments 1..segmentCount-1 exist; at most kMaxSegments
  std::uint8_t unread4[8];
  std::int32_t stationIndex;    // station segment minus one
  std::int32_t shiftedIndex;    // shifted segment minus one
  std::uint8_t unread20[40];
  std::int32_t trainCount;      // up to kMaxTrains
  std::int32_t carsPerTrain;    // up to kMaxCarsPerTrain
  std::uint8_t unread68[80];
  std::int32_t closedCircuit;   // non-zero: the last segment joins segment 1
  float trackColor[3];
  std::uint8_t unread164[54884];
  union {
    SegmentRecord subTracks[kSubTrackCount];
    StationFields station;      // the same bytes as sub-track 0
  };
  SegmentRecord segments[kMaxSegments];
  std::uint8_t unread171976[212];
  CarEntry trains[kMaxTrains][kMaxCarsPerTrain];
};

struct SupportRecord {
  std::int32_t segment;        // written by dAddSupport
  std::int32_t point;          // written by dAddSupport
  std::int32_t supportType;    // -1 for an empty record, else 0..5
  std::int32_t connectorType;  // 0..7
  TrackPoint* frame;           // where dAddSupport writes the attachment frame
  std::uint8_t unread20[64];
};

// The core's per-track record, given to dNewTrack and kept until dDeleteTrack.
struct RideRecord {
  TrackRecord* track;
  std::uint8_t unread4[4];
  std::int32_t mirrorFlag;      // 1: rolling station entry and exit pieces mirrored in x
  std::uint8_t unread12[12];
  std::int32_t shiftedSegment;  // shifted segment minus one
  std::int32_t supportCount;
  float slideOffsets[2];        // x offsets of the sliding station's halves
  float rollAngles[2];          // degrees
  std::uint8_t unread48[4];
  float shift[2];               // sideways (applied negated) and forward
  Matrix4* stationMatrix;
  SupportRecord* supports;      // supportCount records
  std::uint8_t unread68[4];
  float segmentSpeeds[kMaxSegments];  // train speed per segment, units per second
  std::int32_t liftStopped;     // non-zero: chain lifts do not move
};

// The one car that dRenderWheels draws.
struct CarRecord {
  std::int32_t segment;
  std::int32_t point;
  std::int32_t train;     // 0..9
  std::int32_t car;       // 0..19
  std::uint8_t unread16[8];
  double speed;           // units per second
  float distance;         // camera distance
  std::int32_t pathFlag;  // 1: on the second path of a sliding or rolling station
};

// Layouts that hold no pointer are the same in every build.
static_assert(sizeof(Vector3) == 12 && sizeof(Matrix4) == 64, "math records");
static_assert(sizeof(TrackPoint) == 60 && offsetof(TrackPoint, up) == 12 && offsetof(TrackPoint, forward) == 24 &&
                  offsetof(TrackPoint, bank) == 36 &&
                  offsetof(TrackPoint, secondAngle) == 40 && offsetof(TrackPoint, position) == 48,
              "TrackPoint layout");
static_assert(sizeof(Plane) == 16 && offsetof(Plane, distance) == 12, "Plane layout");
static_assert(offsetof(CoreTexture, glName) == 4, "core texture name at offset 4");
static_assert(offsetof(RenderOptions, supportDetail) == 12 && offsetof(RenderOptions, detailDistance) == 200 &&
                  offsetof(RenderOptions, brakeDetail) == 204 && offsetof(RenderOptions, tyreDetail) == 208 &&
                  offsetof(RenderOptions, limDetail) == 212 && offsetof(RenderOptions, walkwayDetail) == 216 &&
                  offsetof(RenderOptions, stairsMode) == 220 && offsetof(RenderOptions, liftDetail) == 228 &&
                  offsetof(RenderOptions, trackDetail) == 232,
              "RenderOptions layout");
static_assert(offsetof(GlCapabilities, autoMipmaps) == 264, "GlCapabilities layout");
static_assert(offsetof(TerrainInfo, minGroundHeight) == 616, "TerrainInfo layout");
static_assert(sizeof(HeightGrid) == 65536, "HeightGrid layout");
static_assert(sizeof(CarEntry) == 132 && offsetof(CarEntry, secondColor) == 36, "CarEntry layout");
static_assert(offsetof(SegmentRecord, chainDirection) == 5 && offsetof(SegmentRecord, liftSpeed) == 9 &&
                  offsetof(SegmentRecord, kind) == 17 && offsetof(SegmentRecord, walkwaySides) == 18 &&
                  offsetof(SegmentRecord, structureStyle) == 19 && offsetof(SegmentRecord, stairsSide) == 21 &&
                  offsetof(SegmentRecord, tunnelId) == 28 && offsetof(SegmentRecord, pointCount) == 40,
              "SegmentRecord head layout");
static_assert(offsetof(SupportRecord, point) == 4 && offsetof(SupportRecord, supportType) == 8 &&
                  offsetof(SupportRecord, connectorType) == 12,
              "SupportRecord head layout");
static_assert(offsetof(TrackRecord, stationIndex) == 12 && offsetof(TrackRecord, shiftedIndex) == 16 &&
                  offsetof(TrackRecord, trainCount) == 60 && offsetof(TrackRecord, carsPerTrain) == 64 &&
                  offsetof(TrackRecord, closedCircuit) == 148 && offsetof(TrackRecord, trackColor) == 152,
              "TrackRecord head layout");
static_assert(offsetof(CarRecord, point) == 4 && offsetof(CarRecord, train) == 8 && offsetof(CarRecord, car) == 12 &&
                  offsetof(CarRecord, speed) == 24 && offsetof(CarRecord, distance) == 32 &&
                  offsetof(CarRecord, pathFlag) == 36,
              "CarRecord layout");

// The core's offsets, which hold where pointers are 32 bits wide.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(HostContext, renderOptions) == 20 && offsetof(HostContext, dataFolder) == 24 &&
                  offsetof(HostContext, frameTime) == 288 && offsetof(HostContext, defaultDetailDistance) == 296 &&
                  offsetof(HostContext, terrainInfo) == 304 && offsetof(HostContext, tunnelStyleCount) == 308 &&
                  offsetof(HostContext, tunnelStyles) == 312 && offsetof(HostContext, groundPlane) == 316 &&
                  offsetof(HostContext, clipPlanes) == 320 && offsetof(HostContext, lightDirection) == 332 &&
                  offsetof(HostContext, glCapabilities) == 340,
              "HostContext layout");
static_assert(sizeof(TunnelStyle) == 20 && offsetof(TunnelStyle, wallTexture) == 4 &&
                  offsetof(TunnelStyle, floorTexture) == 8 && offsetof(TunnelStyle, id) == 12,
              "TunnelStyle layout");
static_assert(sizeof(SegmentRecord) == 224 && offsetof(SegmentRecord, points) == 44 &&
                  offsetof(SegmentRecord, anchorPoint) == 48 && offsetof(SegmentRecord, colors) == 108,
              "SegmentRecord layout");
static_assert(offsetof(StationFields, stationOrigin) == 120 && offsetof(StationFields, stationKind) == 140 &&
                  offsetof(StationFields, rollPivotFlag) == 144,
              "station fields of sub-track 0");
static_assert(offsetof(TrackRecord, subTracks) == 55048 && offsetof(TrackRecord, segments) == 59976 &&
                  offsetof(TrackRecord, trains) == 172188 && sizeof(TrackRecord) == 172188 + 26400,
              "TrackRecord layout");
static_assert(sizeof(SupportRecord) == 84 && offsetof(SupportRecord, frame) == 16, "SupportRecord layout");
static_assert(offsetof(RideRecord, mirrorFlag) == 8 && offsetof(RideRecord, shiftedSegment) == 24 &&
                  offsetof(RideRecord, supportCount) == 28 && offsetof(RideRecord, slideOffsets) == 32 &&
                  offsetof(RideRecord, rollAngles) == 40 && offsetof(RideRecord, shift) == 52 &&
                  offsetof(RideRecord, stationMatrix) == 60 && offsetof(RideRecord, supports) == 64 &&
                  offsetof(RideRecord, segmentSpeeds) == 72 && offsetof(RideRecord, liftStopped) == 2072,
              "RideRecord layout");
#endif

}  // namespace engine
