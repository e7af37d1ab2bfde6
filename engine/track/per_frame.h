// The per-frame and per-car bodies: one segment at the detail level of its
// camera distance with its chain scrolling and tyres spinning, the whole-track
// extra list, a car's wheel assembly with its spinning wheels, and the
// wheel-assembly models of every car with their colours.
#pragma once

#include "engine/lifecycle/track_object.h"

namespace engine {

// Body of dRenderTrack: draws segment `segment` (1..segmentCount-1; others draw
// nothing) from its list of the detail level of `distance`.
void renderTrack(TrackObject& track, int segment, float distance);

// Body of dRenderExtra: calls the extra list when it exists.
void renderExtra(TrackObject& track);

// Body of dRenderWheels: the car's wheel assembly placed on the track frame at
// the car, with its road, upstop and guide wheels spun by the car's speed.
// Nothing is drawn for a car whose assembly changeColors has not created, or
// whose train or car number lies outside the tables.
void renderWheels(TrackObject& track, const CarRecord& car);

// Body of dChangeColors: creates the high- and low-detail wheel-assembly
// models of every car on first use and colours them with the car's colour.
void changeColors(TrackObject& track);

// Calls a display list when OpenGL says the name is one.
void callDisplayList(ListName name);

}  // namespace engine
