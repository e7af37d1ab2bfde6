/*
 * Computes chain and spin animation steps as pure functions of their arguments.
 */
#include "engine/track/animation.h"

#include <cmath>

namespace engine {

namespace {
constexpr float feetPerMile = 5280.0f;
constexpr float hoursPerSecond = 0.00027777778f;
constexpr float chainOffsetPerUnit = 3.3333333f;
constexpr float degreesPerHalfTurn = 180.0f;
}  // namespace

float chainSpeed(int liftSpeedMph, int chainDirection, float trainSpeed, bool liftStopped) {
  if (liftStopped) return 0.0f;
  // This is the lift speed in feet per second: 5 mph gives 5 × 5280 / 3600 ≈ 7.33.
  const float liftSpeed = static_cast<float>(liftSpeedMph) * feetPerMile * hoursPerSecond;
  if (trainSpeed == 0.0f) return chainDirection == 1 ? -1.0f : 1.0f;
  // Above the lift speed the positive lift speed is returned, even for a reversing train.
  if (std::fabs(trainSpeed) <= liftSpeed) return trainSpeed;
  return liftSpeed;
}

float advanceChainPhase(float phase, double frameTime, float chainSpeed) {
  float next = static_cast<float>(phase + frameTime * chainSpeed * chainOffsetPerUnit);
  // A single subtraction or addition wraps the value: 0.9 with a 0.3 step gives 0.2. A step larger
  // than 2 stays out of range.
  if (next > 1.0f) next -= 1.0f;
  if (next < -1.0f) next += 1.0f;
  return next;
}

float advanceSpinAngle(float angle, double frameTime, double speed, float spinFactor) {
  float next = static_cast<float>(angle + frameTime * speed * degreesPerHalfTurn * spinFactor);
  if (next > 360.0f) next -= 360.0f;
  if (next < -360.0f) next += 360.0f;
  return next;
}

}  // namespace engine
