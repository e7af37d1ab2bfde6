// rs12's export bodies.

#include "styles/rs12/bodies.h"

#include <GL/gl.h>

#include "engine/lifecycle/host_context.h"
#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"

namespace rs12 {

// Does nothing without a track record with a usable segment count. The wood reload passes true
// here, while changeColors passes false.
void rebuild(const WoodRebuild& block, engine::TrackObject& track) {
  const engine::TrackRecord* record = track.track();
  if (record == nullptr || !engine::hasUsableSegmentCount(*record)) return;
  reloadWoodTexture(*block.wood, track, true);
  // This is set before the passes, so every rebuild draws the rails starting from kWoodRailStart
  // rather than from wherever the last rebuild left the grain.
  track.woodRails = block.grainStart;
  engine::rebuild(block.form, track);
}

void renderTrack(const engine::TrackBody& body, engine::TrackObject& track, int segment, float distance) {
  const engine::TrackRecord* record = track.track();
  if (!engine::hostContext() || !record || !engine::isTrackSegment(*record, segment)) return;
  // This GL material state is not restored afterwards, so whatever draws next inherits it.
  const GLfloat noSpecular[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, noSpecular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
  engine::renderTrack(body, track, segment, distance);
}

void renderWheels(const RoadWheels& block, engine::TrackObject& track, const engine::CarRecord& car) {
  const engine::HostContext* host = engine::hostContext();
  // Returns with nothing drawn in any of these cases: no host, a car at or past low detail, a
  // train or car index outside the arrays, no frame at the car's address, or no wheel assembly for
  // that car. The assembly is only checked, never drawn.
  if (!host || engine::detailLevel(car.distance) >= engine::kLowDetail) return;
  const int t = car.train;
  const int c = car.car;
  if (t < 0 || t >= engine::kMaxTrains || c < 0 || c >= engine::kMaxCarsPerTrain) return;
  track.pathFlag = car.pathFlag;
  if (!engine::trackFrameAt(track, car.segment, car.point)) return;
  engine::Matrix4 carFrame;
  engine::matrixFromFrame(track.currentFrame, carFrame);
  if (track.wheelAssemblies[t][c] == nullptr) return;

  // The angle persists in the car's first wheel-angle slot between frames. Each frame advances it
  // from frame time, speed and spinFactor.
  float& angle = track.wheelAngles[t][c][0];
  angle = engine::advanceSpinAngle(angle, host->frameTime, car.speed, block.spinFactor);
  engine::Matrix4 spin;
  engine::rotationMatrixX(spin, angle);
  engine::Model& wheel = engine::styleModel(block.model);
  // The placement is carFrame × offset × spin, so each wheel turns about its own axle. With
  // kRoadWheels the wheels sit at x = +1.85 and -1.85, both 1.075 up.
  for (const float side : {1.0f, -1.0f}) {
    engine::Matrix4 place, local, placement;
    engine::translationMatrix(place, side * block.offset.x, block.offset.y, block.offset.z);
    engine::multiplyMatrix(local, place, spin);
    engine::multiplyMatrix(placement, carFrame, local);
    wheel.setModelMatrix(placement);
    wheel.drawModel();
  }
}

// The engine's colour change runs even without a track record; only the wood re-tint needs one.
void changeColors(const WoodColors& block, engine::TrackObject& track) {
  engine::changeColors(block.files, track);
  if (track.track() == nullptr) return;
  reloadWoodTexture(*block.wood, track, false);
}

}  // namespace rs12
