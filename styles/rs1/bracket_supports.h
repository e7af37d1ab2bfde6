#pragma once
// Bracket supports: the support set of the box spine. A bracket is three flat
// faces from the spine's lower corners, over 40 points of track, to a small
// column top below, beside, above or out from the spine, and a connector model
// standing on the column top (support types 0 to 4); type 5 closes a wedge
// from the spine's underside and has no model. Placement repeats the geometry
// without drawing and writes the attachment frame: the column-top frame's axes
// at the connector point, moved by the connector type's offset. The support
// record's segment and point are never written.
//
// One recipe per support type says where the column top stands; rs2 binds the
// same functions with its spine above the rails and its own column tops.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs1 {

using engine::ModelRole;
using engine::SupportRecord;
using engine::TrackObject;
using engine::Vector3;

// How the reference corner R (the column top's origin) and the direction of
// the column-top frame C are found.
enum class BracketCorner : std::uint8_t {
  Below,      // R at A- or A+ by the lean, at the lowest corner's height; C along A
  MinusSide,  // R at A-, at B-'s height when the track rights itself toward B
  PlusSide,   // R at A+, likewise with B+
  Above,      // as Below at the highest corner's height
  Underside,  // R from A+ moved to the corners' extreme along the track's up axis U; C along -U
  Wedge,      // as Underside from A+ (climbing) or B+; C along -up of A or B
};

constexpr int kConnectorTypes = 8;
constexpr int kColumnTopPoints = 7;  // K1..K6 the column top's corners and edge midpoints, K7 the connector point

struct BracketSupport {
  BracketCorner corner;
  float halfWidth;        // the spine's lower corners at x +-halfWidth,
  float cornerY;          // y cornerY, at A and at B
  int reach;              // B lies this many points past A
  int plusWhenLean;       // Below, Above: R at A+ when the lean has this sign (-1 or +1), else at A-
  bool outwardExtremes;   // Underside: the extreme on the other side (and U.z of 0 counts as positive)
  bool levelClimbs;       // a level track counts as climbing
  bool connectorFacesUp;  // model and attachment frame face along +U, not C
  // K1..K7 in C: [0] R at A- / not climbing, [1] R at A+ / climbing (single-row types repeat row 0).
  Vector3 columnTop[2][kColumnTopPoints];
  ModelRole models[kConnectorTypes];  // by connector type; None: no model
  Vector3 offsets[kConnectorTypes];   // attachment frame from K7 in C's axes, by connector type
  bool cullingOff;        // faces drawn with culling disabled (culling is on afterwards either way)
  int color;              // segment colour of the faces and the models' group 0
  int modelSecondColor;   // group 1 of the models
};

// The bodies of the drawing and placing places of one support type.
void drawBracketSupport(const BracketSupport& block, TrackObject& track, const SupportRecord& support);
std::int32_t placeBracketSupport(const BracketSupport& block, TrackObject& track, SupportRecord& support);

// rs1's brackets.
namespace brackets {

// Connector types 0..7 draw s0, s1, s2, s3, s2, s3, s2, s3 of the type's four.
struct ConnectorModels {
  ModelRole models[kConnectorTypes];
};
constexpr ConnectorModels connectorModels(int supportType) {
  return {{engine::supportConnectorRole(supportType, 0), engine::supportConnectorRole(supportType, 1),
           engine::supportConnectorRole(supportType, 2), engine::supportConnectorRole(supportType, 3),
           engine::supportConnectorRole(supportType, 2), engine::supportConnectorRole(supportType, 3),
           engine::supportConnectorRole(supportType, 2), engine::supportConnectorRole(supportType, 3)}};
}
inline constexpr ConnectorModels kNoModels{{ModelRole::None, ModelRole::None, ModelRole::None, ModelRole::None,
                                            ModelRole::None, ModelRole::None, ModelRole::None, ModelRole::None}};

// Offsets by connector type: the drop d (0.1, 1.2, then 2.05) along the
// column's axis and the side shifts of types 4 to 7.
struct ConnectorOffsets {
  Vector3 offsets[kConnectorTypes];
};
inline constexpr ConnectorOffsets kBelowOffsets{
    {{0, -0.1f, 0}, {0, -1.2f, 0}, {0, -2.05f, 0}, {0, -2.05f, 0}, {1.1f, -2.05f, 0}, {0, -2.05f, 1.1f},
     {-0.85f, -2.05f, 0}, {0, -2.05f, -0.85f}}};
inline constexpr ConnectorOffsets kPlusXOffsets{
    {{0.1f, 0, 0}, {1.2f, 0, 0}, {2.05f, 0, 0}, {2.05f, 0, 0}, {2.05f, 1.1f, 0}, {2.05f, 0, 1.1f},
     {2.05f, -0.85f, 0}, {2.05f, 0, -0.85f}}};
inline constexpr ConnectorOffsets kMinusXOffsets{
    {{-0.1f, 0, 0}, {-1.2f, 0, 0}, {-2.05f, 0, 0}, {-2.05f, 0, 0}, {-2.05f, -1.1f, 0}, {-2.05f, 0, -1.1f},
     {-2.05f, 0.85f, 0}, {-2.05f, 0, 0.85f}}};
inline constexpr ConnectorOffsets kAboveOffsets{
    {{0, 0.1f, 0}, {0, 1.2f, 0}, {0, 2.05f, 0}, {0, 2.05f, 0}, {1.1f, 2.05f, 0}, {0, 2.05f, 1.1f},
     {-0.85f, 2.05f, 0}, {0, 2.05f, -0.85f}}};
inline constexpr ConnectorOffsets kUndersideOffsets{
    {{0, 0, 0.1f}, {0, 0, 1.2f}, {0, 0, 2.05f}, {0, 0, 2.05f}, {-1.1f, 0, 2.05f}, {0, -0.85f, 2.05f},
     {0.85f, 0, 2.05f}, {0, 0.85f, 2.05f}}};
inline constexpr ConnectorOffsets kNoOffsets{};

struct ColumnTop {
  Vector3 k[kColumnTopPoints];
};

constexpr BracketSupport bracket(BracketCorner corner, const ColumnTop& first, const ColumnTop& second,
                                 const ConnectorModels& models, const ConnectorOffsets& offsets, bool cullingOff) {
  BracketSupport b{corner, 0.85f, -2.2f, 40, -1, false, false, false, {}, {}, {}, cullingOff, 2, 4};
  for (int i = 0; i < kColumnTopPoints; ++i) {
    b.columnTop[0][i] = first.k[i];
    b.columnTop[1][i] = second.k[i];
  }
  for (int i = 0; i < kConnectorTypes; ++i) {
    b.models[i] = models.models[i];
    b.offsets[i] = offsets.offsets[i];
  }
  return b;
}

// Column below: 1.7 by 1, 1.5 under the lowest corner, reaching across the spine.
inline constexpr ColumnTop kBelowAtMinus{
    {{0, -1.5f, 1}, {1.7f, -1.5f, 1}, {0, -1.5f, 2}, {1.7f, -1.5f, 2}, {0, -1.5f, 1.5f}, {1.7f, -1.5f, 1.5f},
     {0.85f, -1.5f, 1.5f}}};
inline constexpr ColumnTop kBelowAtPlus{
    {{-1.7f, -1.5f, 1}, {0, -1.5f, 1}, {-1.7f, -1.5f, 2}, {0, -1.5f, 2}, {-1.7f, -1.5f, 1.5f}, {0, -1.5f, 1.5f},
     {-0.85f, -1.5f, 1.5f}}};
// Columns beside: vertical, 1.5 out to +x or -x.
inline constexpr ColumnTop kPlusX{
    {{1.5f, 0, 1}, {1.5f, 1.7f, 1}, {1.5f, 0, 2}, {1.5f, 1.7f, 2}, {1.5f, 0, 1.5f}, {1.5f, 1.7f, 1.5f},
     {1.5f, 0.85f, 1.5f}}};
inline constexpr ColumnTop kMinusX{
    {{-1.5f, 1.7f, 1}, {-1.5f, 0, 1}, {-1.5f, 1.7f, 2}, {-1.5f, 0, 2}, {-1.5f, 1.7f, 1.5f}, {-1.5f, 0, 1.5f},
     {-1.5f, 0.85f, 1.5f}}};
// Column above: 1.5 over the highest corner, reaching away from the spine.
inline constexpr ColumnTop kAboveAtMinus{
    {{0, 1.5f, 1}, {-1.7f, 1.5f, 1}, {0, 1.5f, 2}, {-1.7f, 1.5f, 2}, {0, 1.5f, 1.5f}, {-1.7f, 1.5f, 1.5f},
     {-0.85f, 1.5f, 1.5f}}};
inline constexpr ColumnTop kAboveAtPlus{
    {{1.7f, 1.5f, 1}, {0, 1.5f, 1}, {1.7f, 1.5f, 2}, {0, 1.5f, 2}, {1.7f, 1.5f, 1.5f}, {0, 1.5f, 1.5f},
     {0.85f, 1.5f, 1.5f}}};
// Column out from the underside, 1.5 along C.
inline constexpr ColumnTop kUndersideLevel{
    {{1.7f, -1, 1.5f}, {0, -1, 1.5f}, {1.7f, -2, 1.5f}, {0, -2, 1.5f}, {1.7f, -1.5f, 1.5f}, {0, -1.5f, 1.5f},
     {0.85f, -1.5f, 1.5f}}};
inline constexpr ColumnTop kUndersideClimbing{
    {{-1.7f, 1, 1.5f}, {0, 1, 1.5f}, {-1.7f, 2, 1.5f}, {0, 2, 1.5f}, {-1.7f, 1.5f, 1.5f}, {0, 1.5f, 1.5f},
     {-0.85f, 1.5f, 1.5f}}};
// The wedge's edge K1-K2 and its connector point (placement only).
inline constexpr ColumnTop kWedgeLevel{{{1.7f, 0.75f, 2.25f}, {0, 0.75f, 2.25f}, {}, {}, {}, {}, {0.85f, 0.375f, 1.125f}}};
inline constexpr ColumnTop kWedgeClimbing{
    {{-1.7f, 0.75f, 2.25f}, {0, 0.75f, 2.25f}, {}, {}, {}, {}, {-0.85f, 0.375f, 1.125f}}};

inline constexpr BracketSupport kType0 =
    bracket(BracketCorner::Below, kBelowAtMinus, kBelowAtPlus, connectorModels(0), kBelowOffsets, true);
inline constexpr BracketSupport kType1 =
    bracket(BracketCorner::MinusSide, kPlusX, kPlusX, connectorModels(1), kPlusXOffsets, true);
inline constexpr BracketSupport kType2 =
    bracket(BracketCorner::PlusSide, kMinusX, kMinusX, connectorModels(2), kMinusXOffsets, true);
inline constexpr BracketSupport kType3 =
    bracket(BracketCorner::Above, kAboveAtMinus, kAboveAtPlus, connectorModels(3), kAboveOffsets, true);
inline constexpr BracketSupport kType4 = bracket(BracketCorner::Underside, kUndersideLevel, kUndersideClimbing,
                                                 connectorModels(4), kUndersideOffsets, true);
inline constexpr BracketSupport kType5 =
    bracket(BracketCorner::Wedge, kWedgeLevel, kWedgeClimbing, kNoModels, kNoOffsets, false);

}  // namespace brackets

}  // namespace rs1
