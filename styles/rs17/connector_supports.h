#pragma once
// Connector supports: the support set of the tie spine. Where the host's
// support column meets the track, types 0 and 3 hang a two-legged head from
// the spine's lower corners (type 0 under them, type 3 over them) with a
// column model at the head's centre; types 1, 2 and 4 draw a cap model at the
// track frame and a column model a fixed distance below it, in a level frame
// facing along the track (1, 2) or across it (4). Placement repeats the
// geometry without drawing and writes the attachment frame: the column frame
// moved by the connector type's offset. The support record's segment and
// point are never written.
//
// rs17 binds types 0 to 4 behind the six-way dispatch; rs7, rs10, rs11, rs18
// and rs19 bind them with their own heights and caps behind the five-way
// dispatch (type 5 reaching type 4).

#include <cstdint>

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs17 {

using engine::ModelRole;
using engine::SupportRecord;
using engine::TrackObject;
using engine::Vector3;

constexpr int kConnectorTypes = 8;

enum class ConnectorForm : std::uint8_t {
  HeadBelow,   // type 0: the head from the lowest of the four corners
  HeadAbove,   // type 3: from the highest
  CapAlong,    // types 1 and 2: column frame along the track's heading
  CapAcross,   // type 4: column frame along the track's up vector (level part)
};

struct ConnectorSupport {
  ConnectorForm form;
  // Head: corners at x +-cornerX, y cornerY at the support's point and
  // `reach` points on; the head rectangle legY from the base height, headWidth
  // across (inward: toward the other corner) and headLength along.
  int reach;
  float cornerX;
  float cornerY;
  float legY;
  bool leansOutward;
  float headWidth;
  float headLength;
  bool reversedTriangles;  // every head triangle wound the other way
  // Cap forms: the cap model at the track frame, the column origin at local y
  // columnY (drawn) and placeY (the attachment frame); CapAcross takes the
  // track's up vector times acrossSign.
  ModelRole cap;
  float columnY;
  float placeY;
  float acrossSign;
  ModelRole columns[kConnectorTypes];  // by connector type; None: no column model
  Vector3 offsets[kConnectorTypes];    // attachment frame from the column frame, in its axes
  int supportColor;   // the record's own segment: models
  int headColor;      // the segment the support is drawn on: head faces
};

void drawConnectorSupport(const ConnectorSupport& block, TrackObject& track, const SupportRecord& support);
std::int32_t placeConnectorSupport(const ConnectorSupport& block, TrackObject& track, SupportRecord& support);

namespace connectors {

// The column models of a support type: connector types 0..7 draw indices
// 0, 1, 2, 3, 2, 3, 2, 3.
struct ColumnModels {
  ModelRole models[kConnectorTypes];
};
constexpr ColumnModels columnModels(int supportType) {
  ColumnModels m{};
  constexpr int kIndex[kConnectorTypes] = {0, 1, 2, 3, 2, 3, 2, 3};
  for (int c = 0; c < kConnectorTypes; ++c) m.models[c] = engine::supportConnectorRole(supportType, kIndex[c]);
  return m;
}

// Connector offsets: the drop d (0.1, 1.2, then 2.05) along `axis`, and for
// connector types 4 to 7 a side shift each.
struct ConnectorOffsets {
  Vector3 offsets[kConnectorTypes];
};
constexpr ConnectorOffsets connectorOffsets(const Vector3& axis, const Vector3& shift4, const Vector3& shift5,
                                            const Vector3& shift6, const Vector3& shift7) {
  const float drops[kConnectorTypes] = {0.1f, 1.2f, 2.05f, 2.05f, 2.05f, 2.05f, 2.05f, 2.05f};
  const Vector3 shifts[kConnectorTypes] = {{}, {}, {}, {}, shift4, shift5, shift6, shift7};
  ConnectorOffsets o{};
  for (int c = 0; c < kConnectorTypes; ++c)
    o.offsets[c] = Vector3{axis.x * drops[c] + shifts[c].x, axis.y * drops[c] + shifts[c].y,
                           axis.z * drops[c] + shifts[c].z};
  return o;
}

inline constexpr ConnectorOffsets kType0Offsets =
    connectorOffsets({0, -1, 0}, {1.1f, 0, 0}, {0, 0, 1.1f}, {-0.85f, 0, 0}, {0, 0, -0.85f});
inline constexpr ConnectorOffsets kType1Offsets =
    connectorOffsets({1, 0, 0}, {0, 1.1f, 0}, {0, 0, 1.1f}, {0, -0.85f, 0}, {0, 0, -0.85f});
inline constexpr ConnectorOffsets kType2Offsets =
    connectorOffsets({-1, 0, 0}, {0, 1.1f, 0}, {0, 0, 1.1f}, {0, -0.85f, 0}, {0, 0, -0.85f});
inline constexpr ConnectorOffsets kType3Offsets =
    connectorOffsets({0, 1, 0}, {-1.1f, 0, 0}, {0, 0, 1.1f}, {0.85f, 0, 0}, {0, 0, -0.85f});
// rs16's type 3 takes the side shifts of types 4 to 7 in the other order.
inline constexpr ConnectorOffsets kType3OffsetsRs16 =
    connectorOffsets({0, 1, 0}, {0.85f, 0, 0}, {0, 0, -0.85f}, {-1.1f, 0, 0}, {0, 0, 1.1f});
inline constexpr ConnectorOffsets kType4Offsets =
    connectorOffsets({0, 0, 1}, {1.1f, 0, 0}, {0, 1.1f, 0}, {-0.85f, 0, 0}, {0, -0.85f, 0});

// The numbers in which the styles that carry the set differ.
struct ConnectorValues {
  float cornerY;
  float legY;           // type 0; type 3 takes -legY
  bool type0Outward;    // lean of type 0; type 3 leans the other way
  bool reversedTriangles;
  ModelRole cap;
  float columnY;        // types 1 and 2, drawn and placed
  float type4ColumnY;   // type 4 drawn
  float type4PlaceY;    // type 4 placed
  float acrossSign;     // type 4: -1 the up vector negated, +1 kept
};

// The cap model of types 1, 2 and 4 ("rs17cp" in rs17, "rs7cp" in rs7, rs10,
// rs11 and rs19).
inline constexpr ModelRole kConnectorCap = engine::styleRole(17, 0);

// Type 4's column stands at 4.0 while its attachment frame lies 4.5 down:
// both as the set is defined.
inline constexpr ConnectorValues kRs17{-2.0f, -1.0f, false, false, kConnectorCap, -4.0f, -4.0f, -4.5f, -1.0f};
inline constexpr ConnectorValues kRs7{-3.0f, -1.5f, false, false, kConnectorCap, -4.5f, -4.5f, -4.5f, -1.0f};
inline constexpr ConnectorValues kRs18{-3.5f, -1.75f, false, false, kConnectorCap, -5.5f, -4.0f, -4.5f, -1.0f};

constexpr ConnectorSupport connector(const ConnectorValues& v, int supportType, const ConnectorOffsets& offsets) {
  ConnectorForm form = ConnectorForm::CapAlong;
  float legY = v.legY;
  bool outward = v.type0Outward;
  if (supportType == 0) form = ConnectorForm::HeadBelow;
  if (supportType == 3) {
    form = ConnectorForm::HeadAbove;
    legY = -v.legY;
    outward = !v.type0Outward;
  }
  if (supportType == 4) form = ConnectorForm::CapAcross;
  const bool across = supportType == 4;
  ConnectorSupport s{form,
                     20,
                     0.8f,
                     v.cornerY,
                     legY,
                     outward,
                     1.6f,
                     1.5f,
                     v.reversedTriangles,
                     v.cap,
                     across ? v.type4ColumnY : v.columnY,
                     across ? v.type4PlaceY : v.columnY,
                     v.acrossSign,
                     {},
                     {},
                     4,
                     4};
  const ColumnModels models = columnModels(supportType);
  for (int c = 0; c < kConnectorTypes; ++c) {
    s.columns[c] = models.models[c];
    s.offsets[c] = offsets.offsets[c];
  }
  return s;
}

// The five blocks of one style's set, by support type.
struct ConnectorSet {
  ConnectorSupport types[5];
};
constexpr ConnectorSet connectorSet(const ConnectorValues& v) {
  return {{connector(v, 0, kType0Offsets), connector(v, 1, kType1Offsets), connector(v, 2, kType2Offsets),
           connector(v, 3, kType3Offsets), connector(v, 4, kType4Offsets)}};
}

inline constexpr ConnectorSet kRs17Set = connectorSet(kRs17);
// rs7, rs10, rs11 and rs19.
inline constexpr ConnectorSet kRs7Set = connectorSet(kRs7);
inline constexpr ConnectorSet kRs18Set = connectorSet(kRs18);

// Puts a set's types 0 to 4 in their places; with `typeFiveAsFour` (the
// five-way dispatch) type 5 reaches type 4, else type 5 is left as it is.
constexpr void bindConnectorSet(engine::StylePlaces& p, const ConnectorSet& set, bool typeFiveAsFour) {
  for (int type = 0; type < 5; ++type) {
    p.drawSupportType[type] = engine::bind<drawConnectorSupport>(set.types[type]);
    p.placeSupportType[type] = engine::bind<placeConnectorSupport>(set.types[type]);
  }
  if (typeFiveAsFour) {
    p.drawSupportType[5] = p.drawSupportType[4];
    p.placeSupportType[5] = p.placeSupportType[4];
  }
}

}  // namespace connectors

}  // namespace rs17
