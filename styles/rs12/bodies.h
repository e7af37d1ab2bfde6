#pragma once
// rs12's export bodies: the rebuild reloads and tints the wood texture and
// restarts the rails' grain before its passes, the track body draws without a
// specular highlight, a car shows only its two road wheels, and a colour
// change also re-tints the wood.

#include "engine/lifecycle/track_object.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "styles/rs12/wood.h"

namespace rs12 {

struct WoodRebuild {
  engine::RebuildForm form;       // the passes (rs6's: no model-phase resets)
  const WoodTexture* wood;
  engine::WoodRailState grainStart;
};

inline constexpr WoodRebuild kRebuild{engine::kRebuildWithoutPhaseResets, &kWoodTexture, kWoodRailStart};

void rebuild(const WoodRebuild& block, engine::TrackObject& track);

// The track body of rs15 (single drive tyres turning about x, lift-tyre
// pairs), after a black specular colour and no shininess for both faces.
void renderTrack(const engine::TrackBody& body, engine::TrackObject& track, int segment, float distance);

// Two road wheels on one axle, mirrored in x, each turned about x by the
// car's road-wheel angle; no wheel assembly is drawn.
struct RoadWheels {
  engine::ModelRole model;
  engine::Vector3 offset;  // the +x wheel; the other at -x
  float spinFactor;
};

inline constexpr RoadWheels kRoadWheels{engine::ModelRole::RoadWheel, {1.85f, 1.075f, 0.0f},
                                        engine::roadWheelSpinFactor};

void renderWheels(const RoadWheels& block, engine::TrackObject& track, const engine::CarRecord& car);

// The engine's colour change, then the wood texture reloaded and tinted
// (its filters left as they are).
struct WoodColors {
  engine::WheelAssemblyFiles files;
  const WoodTexture* wood;
};

inline constexpr WoodColors kChangeColors{engine::kWheelAssemblyFiles, &kWoodTexture};

void changeColors(const WoodColors& block, engine::TrackObject& track);

}  // namespace rs12
