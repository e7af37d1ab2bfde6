// The wheel assembly of one car.

#include "styles/rs4/wheels.h"

#include "engine/lifecycle/host_context.h"
#include "engine/resources/model.h"
#include "engine/track/pipeline.h"
#include "engine/track/track_frames.h"

namespace rs4 {

void renderWheels(engine::TrackObject& track, const engine::CarRecord& car) {
  // The level comes from the car's distance alone; kLowDetail and above draw nothing.
  const int level = engine::detailLevel(car.distance);
  if (level >= engine::kLowDetail) return;
  const int t = car.train;
  const int c = car.car;
  // t and c index track.wheelAssemblies, which keeps a car's low model kMaxCarsPerTrain slots
  // after its high one.
  if (t < 0 || t >= engine::kMaxTrains || c < 0 || c >= engine::kMaxCarsPerTrain) return;

  track.pathFlag = car.pathFlag;
  if (!engine::trackFrameAt(track, car.segment, car.point)) return;  // a car off the track
  // Clearing secondAngle before building the matrix keeps that angle out of the placement.
  track.currentFrame.secondAngle = 0.0f;
  engine::Matrix4 placement;
  engine::matrixFromFrame(track.currentFrame, placement);

  engine::Model* high = track.wheelAssemblies[t][c];
  // The high model must exist even at the low level, so a car with only a low model draws nothing.
  if (high == nullptr) return;
  engine::Model* body = level == engine::kHighDetail ? high : track.wheelAssemblies[t][engine::kMaxCarsPerTrain + c];
  if (body == nullptr) return;
  body->setModelMatrix(placement);
  body->drawModel();
}

}  // namespace rs4
