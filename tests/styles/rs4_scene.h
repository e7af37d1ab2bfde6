#pragma once
// rs4's places on the shared style scene, with marked models behind the roles
// its structure, support and trackside pieces draw.

#include "engine/track/pipeline.h"
#include "styles/rs4/places.h"
#include "tests/styles/style_scene.h"

namespace rs4test {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;
using styletest::at;
using styletest::expectNear;

// Marker of each role: its position in this list.
enum Marker : int {
  kTubeTieHigh,
  kBoxTie,
  kTubeTieLow,
  kBrakeLow,
  kBrakeMedium,
  kBrakeHigh,
  kLimLow,
  kLimMedium,
  kLimHigh,
  kDriveWheelMedium,
  kConnector0
};

inline std::vector<ModelRole> markedRoles() {
  return styletest::withConnectorRoles({rs4::kTubeTieHigh, rs4::kBoxTie, rs4::kTubeTieLow, ModelRole::BrakeLow,
                                        ModelRole::BrakeMedium, ModelRole::BrakeHigh, ModelRole::LinearMotorLow,
                                        ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh,
                                        ModelRole::DriveWheelMedium});
}

inline int connectorMarker(int type, int s) { return kConnector0 + type * 4 + s; }

class Rs4Scene : public styletest::StyleScene {
 protected:
  Rs4Scene() : StyleScene(rs4::places(), markedRoles()) { scene.options.supportDetail = 1; }
};

}  // namespace rs4test
