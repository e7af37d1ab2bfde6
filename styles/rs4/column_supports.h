#pragma once
// Column supports: the support set of the tube spine and box beam. Support
// types 0 to 4 are short four-sided stubs from a column head under the track
// (down, out along +x or -x of the track's level frame, up, or level away
// from the side the track's up vector faces), each ending in a connector
// model chosen by the connector type; type 5 is a wedge under the box beam
// ending in a level edge, with no model. Placement repeats the geometry and
// writes the attachment frame (the connector frame moved by the connector
// type's offset, or the wedge's pad frame); the support record's segment and
// point are never written.
//
// rs3 and rs14 bind types 0 to 4 with their own head, stub and models; rs17
// binds type 5 with its own beam.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "styles/rs1/bracket_supports.h"

namespace rs4 {

using engine::ModelRole;
using engine::SupportRecord;
using engine::TrackObject;
using engine::Vector3;

constexpr int kConnectorTypes = rs1::kConnectorTypes;

// Which way the stub leaves the column head.
enum class StubDirection : std::uint8_t {
  Down,      // type 0
  PlusX,     // type 1
  MinusX,    // type 2
  Up,        // type 3
  AwayFromUp,  // type 4
};

struct ColumnSupport {
  StubDirection direction;
  float headY;       // column head C and the tilt square at local y headY
  float tiltHalf;    // tilt square corners at x, z +-tiltHalf
  float stubExtra;   // down and up stubs: length 2 h + stubExtra (h the tilt)
  float stubEnd;     // sideways and level stubs end this far from C
  float radius;
  int sides;
  ModelRole models[kConnectorTypes];   // by connector type; None: no model
  Vector3 offsets[kConnectorTypes];    // attachment frame from the stub's end, in its axes
  int color;         // segment colour of the stub and the models' group 0
  int modelSecondColor;
};

// The wedge of type 5 under a box beam of this section.
struct BoxSupport {
  float halfWidth;
  float depth;       // the beam's bottom corners at y -depth
  float reach;       // the pad edge this far out along the pad frame
  int sampleGap;     // the second frame lies this many points on
  int color;
};

void drawColumnSupport(const ColumnSupport& block, TrackObject& track, const SupportRecord& support);
std::int32_t placeColumnSupport(const ColumnSupport& block, TrackObject& track, SupportRecord& support);
void drawBoxSupport(const BoxSupport& block, TrackObject& track, const SupportRecord& support);
std::int32_t placeBoxSupport(const BoxSupport& block, TrackObject& track, SupportRecord& support);

// rs4's columns.
namespace columns {

constexpr ColumnSupport column(StubDirection direction, int supportType,
                               const rs1::brackets::ConnectorOffsets& offsets) {
  const rs1::brackets::ConnectorModels models = rs1::brackets::connectorModels(supportType);
  ColumnSupport c{direction, -0.5f, 0.25f, 1.0f, 1.0f, 0.65f, 4, {}, {}, 2, 4};
  for (int i = 0; i < kConnectorTypes; ++i) {
    c.models[i] = models.models[i];
    c.offsets[i] = offsets.offsets[i];
  }
  return c;
}

inline constexpr ColumnSupport kType0 = column(StubDirection::Down, 0, rs1::brackets::kBelowOffsets);
inline constexpr ColumnSupport kType1 = column(StubDirection::PlusX, 1, rs1::brackets::kPlusXOffsets);
inline constexpr ColumnSupport kType2 = column(StubDirection::MinusX, 2, rs1::brackets::kMinusXOffsets);
inline constexpr ColumnSupport kType3 = column(StubDirection::Up, 3, rs1::brackets::kAboveOffsets);
inline constexpr ColumnSupport kType4 = column(StubDirection::AwayFromUp, 4, rs1::brackets::kUndersideOffsets);
inline constexpr BoxSupport kType5{1.175f, 2.2f, 2.5f, 160, 2};

}  // namespace columns

}  // namespace rs4
