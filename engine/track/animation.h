// Per-frame animation rules of a track: how fast a lift chain's texture scrolls
// and how chain phases and spin angles advance and wrap. Pure functions, so the
// rules can be checked apart from drawing.
#pragma once

namespace engine {

// Speed in world units per second at which a chain lift's chain moves: one unit
// per second in the chain's direction with no train on the segment, the train's
// speed while that is within the lift speed, the lift speed (positive) above it,
// and nothing while the lift is stopped.
float chainSpeed(int liftSpeedMph, int chainDirection, float trainSpeed, bool liftStopped);

// The chain texture offset after one frame at the given chain speed, kept within -1..1.
float advanceChainPhase(float phase, double frameTime, float chainSpeed);

// A tyre or wheel angle in degrees after one frame at the given speed, turned by
// spinFactor half turns per world unit and kept within -360..360.
float advanceSpinAngle(float angle, double frameTime, double speed, float spinFactor);

// Spin factors of the spinning tyres and the three kinds of car wheel.
constexpr float tyreSpinFactor = 0.42442572f;
constexpr float singleTyreSpinFactor = 0.25465542f;
constexpr float roadWheelSpinFactor = 0.7957982f;
constexpr float upstopWheelSpinFactor = 1.273277f;
constexpr float guideWheelSpinFactor = 0.9094837f;

}  // namespace engine
