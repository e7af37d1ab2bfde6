#pragma once
// rs17's places on the shared style scene, with marked models behind the
// roles its connector supports, tie spine and rolling section draw.

#include "styles/rs17/places.h"
#include "tests/styles/style_scene.h"

namespace rs17test {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;
using styletest::at;
using styletest::expectNear;

// Marker of each role: its position in this list.
enum Marker : int { kCap, kHighTieMark, kLowTieMark, kPlateMark, kFrameMark, kMediumTieMark, kColumn0 };

inline std::vector<ModelRole> markedRoles() {
  return styletest::withConnectorRoles({rs17::connectors::kConnectorCap, rs17::kHighTie, rs17::kLowTie, rs17::kPlate,
                                        ModelRole::RollingFrame, rs17::kMediumTie});
}

// Marker of column model s of support type t.
inline int columnMarker(int type, int s) { return kColumn0 + type * 4 + s; }

class Rs17Scene : public styletest::StyleScene {
 protected:
  Rs17Scene() : StyleScene(rs17::places(), markedRoles()) {}
};

}  // namespace rs17test
