#pragma once
// Trackside models: brakes, linear motors, drive tyres and lift tyres placed
// along a segment at samples about every 40 (or 80) points. The track object's
// model phase, carried from sample to sample and segment to segment, decides
// which samples get a model, so a run of brake segments keeps one spacing.
//
// The high tyre builders also fill the segment's tyre matrices: one pair of
// placements (the -x tyre, then the +x tyre) per wheel base, which the
// per-frame track body spins.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

// Grades of the brake and linear-motor models: 0 low, 1 medium, 2 high; any
// other grade draws no model (the model phase still advances).
void drawBrakes(TrackObject& track, const TrackPoint* points, int count, int grade);
void drawLinearMotors(TrackObject& track, const TrackPoint* points, int count, int grade);

void drawDriveWheelsHigh(TrackObject& track, const TrackPoint* points, int count);
void drawDriveWheelsMedium(TrackObject& track, const TrackPoint* points, int count);
void drawDriveWheelsLow(TrackObject& track, const TrackPoint* points, int count);

void drawBrakesAndWheelsHigh(TrackObject& track, const TrackPoint* points, int count, int grade);
void drawBrakesAndWheelsMedium(TrackObject& track, const TrackPoint* points, int count, int grade);
void drawBrakesAndWheelsLow(TrackObject& track, const TrackPoint* points, int count, int grade);

void drawLiftWheelsHigh(TrackObject& track, const TrackPoint* points, int count);
void drawLiftWheelsMedium(TrackObject& track, const TrackPoint* points, int count);
void drawLiftWheelsLow(TrackObject& track, const TrackPoint* points, int count);

}  // namespace engine
