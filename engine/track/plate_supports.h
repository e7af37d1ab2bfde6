#pragma once
// Plate supports: the top of a support column, drawn as a flat plate hanging
// from the track and a connector model under it; and the placement behind
// dAddSupport, which snaps the support to a slot of its segment, writes the
// slot's segment and point back into the core's record and gives the core the
// attachment frame where its column meets the connector.
//
// Drawing and placement compute the same slot, plate and connector frame from
// the record; one recipe per support type says how its plate hangs, which way
// the connector frame faces, which model each connector type draws and where
// the attachment frame moves for it.

#include "engine/abi/host_records.h"
#include "engine/math/math.h"
#include "engine/style/style_table.h"

namespace engine {

class TrackObject;

// The lower edge of the plate.
enum class PlateShape : std::uint8_t {
  LevelBelow,  // level in the world, the corners' height spread below the track (rs5 type 0)
  LevelAbove,  // the same spread above it (rs5 type 3, rs6 types 0 and 3)
  Hanging,     // a vertical edge of length 2 hanging at one side (types 1 and 2)
  Banked,      // a trapezoid that banks with the track (types 4 and 5)
};

// Which way the connector frame faces (always level, bank 0).
enum class ConnectorFacing : std::uint8_t {
  Along,       // the horizontal part of the track's forward axis
  BankedDown,  // the horizontal part of the track's banked down axis
  BankedUp,    // the horizontal part of the track's banked up axis
};

constexpr int kConnectorTypes = 8;

struct PlateSupport {
  PlateShape shape;
  float hangX;            // Hanging: the side (+1 or -1) whose lower corner the edge hangs from
  // Hanging and Banked: the lower corners lie at local y = radiusScale * r + radiusOffset,
  // r being the largest distance of a plate corner from the track point.
  float radiusScale;
  float radiusOffset;
  ConnectorFacing facing;
  ModelRole connectorModels[kConnectorTypes];  // by connector type
  Vector3 connectorOffsets[kConnectorTypes];   // attachment frame from the connector frame, by connector type
  // On a segment whose structure style is not 0 the support is only this
  // model at the track frame, its attachment frame `structureFrameY` along the
  // banked up axis; with alwaysPlate set the structure style is not read.
  bool alwaysPlate;
  ModelRole structureModel;
  float structureFrameY;
};

// The body of the drawing place of one support type: the plate and connector
// (or the structure's connector model), into the list being compiled.
void drawPlateSupport(const PlateSupport& recipe, TrackObject& track, const SupportRecord& support);
// The body of the placing place: writes the snapped segment and point and the
// 60-byte attachment frame (when the record's frame pointer is set). Returns 0.
std::int32_t placePlateSupport(const PlateSupport& recipe, TrackObject& track, SupportRecord& support);

// rs5's plate supports.
namespace plates {

// The four models of a support type's set, by connector type 0..7: s0, s1,
// s2, s3, s2, s3, s2, s3.
struct ConnectorSet {
  ModelRole models[kConnectorTypes];
};
constexpr ConnectorSet connectorSet(int set) {
  return {{supportConnectorRole(set, 0), supportConnectorRole(set, 1), supportConnectorRole(set, 2),
           supportConnectorRole(set, 3), supportConnectorRole(set, 2), supportConnectorRole(set, 3),
           supportConnectorRole(set, 2), supportConnectorRole(set, 3)}};
}

struct OffsetTable {
  Vector3 offsets[kConnectorTypes];
};

constexpr PlateSupport plate(PlateShape shape, float hangX, ConnectorFacing facing, const ConnectorSet& models,
                             const OffsetTable& offsets) {
  PlateSupport p{shape,       hangX, -1.0f, 0.25f, facing, {}, {}, false, ModelRole::PlateConnector,
                 -4.5f};
  for (int i = 0; i < kConnectorTypes; ++i) {
    p.connectorModels[i] = models.models[i];
    p.connectorOffsets[i] = offsets.offsets[i];
  }
  return p;
}

inline constexpr OffsetTable kType0Offsets{{{0, -0.1f, 0},
                                     {0, -1.2f, 0},
                                     {0, -2.05f, 0},
                                     {0, -2.05f, 0},
                                     {1.1f, -2.05f, 0},
                                     {0, -2.05f, 1.1f},
                                     {-0.85f, -2.05f, 0},
                                     {0, -2.05f, -0.85f}}};
inline constexpr OffsetTable kType1Offsets{{{0, -0.1f, 0},
                                     {1.2f, 0, 0},
                                     {2.05f, 0, 0},
                                     {2.05f, 0, 0},
                                     {2.05f, 1.1f, 0},
                                     {2.05f, 0, 1.1f},
                                     {2.05f, -0.85f, 0},
                                     {2.05f, 0, -0.85f}}};
inline constexpr OffsetTable kType2Offsets{{{0, -0.1f, 0},
                                     {-1.2f, 0, 0},
                                     {-2.05f, 0, 0},
                                     {-2.05f, 0, 0},
                                     {-2.05f, 1.1f, 0},
                                     {-2.05f, 0, 1.1f},
                                     {-2.05f, -0.85f, 0},
                                     {-2.05f, 0, -0.85f}}};
inline constexpr OffsetTable kType3Offsets{{{0, 0.1f, 0},
                                     {0, 1.2f, 0},
                                     {0, 2.05f, 0},
                                     {0, 2.05f, 0},
                                     {1.1f, 2.05f, 0},
                                     {0, 2.05f, 1.1f},
                                     {-0.85f, 2.05f, 0},
                                     {0, 2.05f, -0.85f}}};
inline constexpr OffsetTable kType4Offsets{{{0, 0, 0.1f},
                                     {0, 0, 1.2f},
                                     {0, 0, 2.05f},
                                     {0, 0, 2.05f},
                                     {-1.1f, 0, 2.05f},
                                     {0, -0.85f, 2.05f},
                                     {0.85f, 0, 2.05f},
                                     {0, 0.85f, 2.05f}}};

inline constexpr PlateSupport kType0 =
    plate(PlateShape::LevelBelow, 0, ConnectorFacing::Along, connectorSet(0), kType0Offsets);
inline constexpr PlateSupport kType1 =
    plate(PlateShape::Hanging, 1, ConnectorFacing::Along, connectorSet(1), kType1Offsets);
inline constexpr PlateSupport kType2 =
    plate(PlateShape::Hanging, -1, ConnectorFacing::Along, connectorSet(2), kType2Offsets);
inline constexpr PlateSupport kType3 =
    plate(PlateShape::LevelAbove, 0, ConnectorFacing::Along, connectorSet(3), kType3Offsets);
inline constexpr PlateSupport kType4 =
    plate(PlateShape::Banked, 0, ConnectorFacing::BankedDown, connectorSet(4), kType4Offsets);

}  // namespace plates

}  // namespace engine
