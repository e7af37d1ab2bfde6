#pragma once
// The raised connector supports: the connector set turned over for styles
// whose spine runs above the rails. The heads of support types 0 and 3 hang
// from spine corners above the track (type 0 leaning outward under its base,
// type 3 inward over it), every head triangle wound the other way; the column
// frames of types 1, 2 and 4 lie above the track frame, and type 4 faces along
// the track's up vector instead of against it.
//
// The set is rs17's drawConnectorSupport / placeConnectorSupport bound with
// these blocks; rs8 and rs16 differ only in their numbers (and rs16's type 3
// takes its side shifts in the other order). Both reach it through the
// engine's five-way dispatch, support type 5 drawing and placing as type 4.

#include "styles/rs17/connector_supports.h"

namespace rs8 {

namespace connectors = rs17::connectors;

// The cap model of types 1, 2 and 4 ("rs8cp" in rs8, "rs16cp" in rs16), under
// the family's cap role.
inline constexpr engine::ModelRole kRaisedCap = connectors::kConnectorCap;

// The numbers of a raised set: corners `cornerY` above the rails, legs
// `legY` (type 0; type 3 the other way), the column origin of types 1, 2 and
// 4 `columnY` above the track frame, drawn and placed alike.
constexpr connectors::ConnectorValues raisedValues(float cornerY, float legY, float columnY) {
  return connectors::ConnectorValues{cornerY, legY, true, true, kRaisedCap, columnY, columnY, columnY, 1.0f};
}

inline constexpr connectors::ConnectorValues kRs8Raised = raisedValues(3.0f, -1.5f, 4.5f);
inline constexpr connectors::ConnectorValues kRs16Raised = raisedValues(1.25f, -1.0f, 2.5f);

// The five blocks of a raised set, type 3 with its own side shifts.
constexpr connectors::ConnectorSet raisedSet(const connectors::ConnectorValues& v,
                                             const connectors::ConnectorOffsets& type3Offsets) {
  return {{connectors::connector(v, 0, connectors::kType0Offsets), connectors::connector(v, 1, connectors::kType1Offsets),
           connectors::connector(v, 2, connectors::kType2Offsets), connectors::connector(v, 3, type3Offsets),
           connectors::connector(v, 4, connectors::kType4Offsets)}};
}

inline constexpr connectors::ConnectorSet kRs8RaisedSet = raisedSet(kRs8Raised, connectors::kType3Offsets);
// rs16 draws and places type 3 in the raised form, with its own side shifts.
inline constexpr connectors::ConnectorSet kRs16RaisedSet = raisedSet(kRs16Raised, connectors::kType3OffsetsRs16);

// Types 0 to 5 behind the engine's five-way dispatch (type 5 as type 4).
constexpr void bindRaisedSupports(engine::StylePlaces& p, const connectors::ConnectorSet& set) {
  connectors::bindConnectorSet(p, set, true);
}

}  // namespace rs8
