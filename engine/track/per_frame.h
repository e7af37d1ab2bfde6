// The per-frame and per-car bodies: one segment at the detail level of its
// camera distance with its chain scrolling and tyres spinning, the whole-track
// extra list, a car's wheel assembly with its spinning wheels, and the
// wheel-assembly models of every car with their colours.
#pragma once

#include "engine/lifecycle/track_object.h"
#include "engine/track/animation.h"
#include "engine/style/style_table.h"

namespace engine {

// What the track body spins: the tyre of every tyre pair and, in the styles
// whose drive tyres are single centre tyres, that tyre.
struct TrackBody {
  ModelRole pairTyre;
  ModelRole singleTyre;  // None: drive tyres are pairs, as lift tyres always are
};

inline constexpr TrackBody kTrackBody{ModelRole::PairTyre, ModelRole::None};
// The body most styles take over: single drive tyres turning about x.
inline constexpr TrackBody kSingleTyreTrackBody{ModelRole::PairTyre, ModelRole::DriveTyre};

// One kind of car wheel: its model, how fast it spins, its axle, and where it
// sits on the car (mirrored in x and z to its four places).
struct WheelKind {
  ModelRole role;
  float spinFactor;
  bool turnsAboutY;      // guide wheels; road and upstop wheels turn about x
  Vector3 offset;
  bool oneAxle = false;  // two wheels only, mirrored in x, at z offset.z (rs11's upstop wheels)
};

// The road, upstop and guide wheels of a car, in that order.
struct WheelSet {
  WheelKind kinds[kWheelKinds];
};

inline constexpr WheelSet kWheelSet{{
    {ModelRole::RoadWheel, roadWheelSpinFactor, false, Vector3{2.0f, 0.66f, 0.5f}},
    {ModelRole::UpstopWheel, upstopWheelSpinFactor, false, Vector3{2.0f, -0.48f, 0.4f}},
    {ModelRole::GuideWheel, guideWheelSpinFactor, true, Vector3{2.626f, 0.0f, 0.4f}},
}};

// The per-car wheel-assembly models changeColors loads (path formats).
struct WheelAssemblyFiles {
  const char* high;
  const char* low;
};

inline constexpr WheelAssemblyFiles kWheelAssemblyFiles{ZR_MODEL_PATH("rs1wheelassembly1"), ZR_MODEL_PATH("rs1wam")};

// Body of dRenderTrack: draws segment `segment` (1..segmentCount-1; others draw
// nothing) from its list of the detail level of `distance`.
void renderTrack(const TrackBody& body, TrackObject& track, int segment, float distance);

// Body of dRenderExtra: calls the extra list when it exists.
void renderExtra(TrackObject& track);

// Body of dRenderWheels: the car's wheel assembly placed on the track frame at
// the car, with its road, upstop and guide wheels spun by the car's speed.
// Nothing is drawn for a car whose assembly changeColors has not created, or
// whose train or car number lies outside the tables.
void renderWheels(const WheelSet& wheels, TrackObject& track, const CarRecord& car);

// Body of dChangeColors: creates the high- and low-detail wheel-assembly
// models of every car on first use and colours them with the car's colour.
void changeColors(const WheelAssemblyFiles& files, TrackObject& track);

// Calls a display list when OpenGL says the name is one.
void callDisplayList(ListName name);

}  // namespace engine
