#pragma once
// rs1's places on the shared style scene, with marked models behind the roles
// its spine and bracket pieces draw.

#include "styles/rs1/places.h"
#include "tests/styles/style_scene.h"

namespace rs1test {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;
using styletest::at;
using styletest::expectNear;

// Marker of each role: its position in this list.
enum Marker : int { kPlainTie, kTypedTie, kLowTie, kPlate, kLiftTie1, kLiftTie2, kConnector0 };

inline std::vector<ModelRole> markedRoles() {
  return styletest::withConnectorRoles({ModelRole::SpineTie, ModelRole::SpineTieAlternate, ModelRole::SpineTieLow,
                                        ModelRole::SpinePlate, ModelRole::LiftTieFirst, ModelRole::LiftTieSecond});
}

// Marker of connector model s of support type t.
inline int connectorMarker(int type, int s) { return kConnector0 + type * 4 + s; }

class Rs1Scene : public styletest::StyleScene {
 protected:
  Rs1Scene() : StyleScene(rs1::places(), markedRoles(), rs1::beginSegment) { scene.options.liftDetail = 1; }
};

}  // namespace rs1test
