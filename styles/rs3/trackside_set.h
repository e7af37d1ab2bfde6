#pragma once
// The trackside set of the later styles: brakes, drive tyres and combined
// brake-and-tyre pieces at samples of about 80 points (the engine's
// trackside walk, engine/track/trackside.h). Brakes stand at two samples of
// every three; the combined pieces run a cycle of four with the brake at
// phase 0 and the wheel base at phase 2; the high drive tyres put a wheel base
// at every second sample. Each wheel base of the high pieces gets one single
// drive tyre at the style's tyre offset from the sample frame, turned by the
// sample's point.
//
// A style carries the set with its own models (its list names its files
// under the roles below) and its tyre offset.

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "engine/track/trackside.h"

namespace rs3 {

using engine::ModelRole;
using engine::TrackObject;
using engine::TracksideRecipe;

// A style's files for the set's roles, and its tyre offset.
struct TracksideFiles {
  const char* brakes[3];       // grade 0 / 1 / 2: BrakeLow, BrakeMedium, BrakeHigh
  const char* wheelBaseHigh;   // DriveWheelBase
  const char* wheelBaseMedium; // DriveWheelMedium (none where the style has no such piece)
  const char* wheelBaseLow;    // DriveWheelLow
  engine::Vector3 tyreOffset;
};

inline constexpr TracksideFiles kRs3Trackside{
    {"rs3brkm", "rs3brkm", "rs3brkh"}, "rs3awhb", "rs3awm", "rs3awl", {0, -1.425f, 3}};
// rs7, rs9, rs10 and rs11 carry rs3's files.
inline constexpr TracksideFiles kRs17Trackside{
    {"rs17brkm", "rs17brkm", "rs17brkh"}, "rs17awhb", "rs17awm", "rs17awl", {0, -0.925f, 3}};
inline constexpr TracksideFiles kRs8Trackside{
    {"rs8brkm", "rs8brkm", "rs8brkh"}, "rs8awhb", "rs8awm", "rs8awl", {0, 1.425f, 3}};
inline constexpr TracksideFiles kRs19Trackside{
    {"rs19brkm", "rs19brkm", "rs19brkh"}, "rs19awhb", "rs19awm", "rs19awl", {0, 0.075f, 3}};
inline constexpr TracksideFiles kRs16Trackside{
    {"rs16brkm", "rs16brkm", "rs16brkh"}, "rs15awhb", "rs16awm", "rs16awl", {0, 0.425f, 3}};
inline constexpr TracksideFiles kRs18Trackside{
    {"rs18brkm", "rs18brkm", "rs18brkh"}, "rs18awhb", "rs18awm", "rs18awl", {0, -2.425f, 3}};
// rs12 carries only the two high pieces.
inline constexpr TracksideFiles kRs12Trackside{
    {"rs12brkl", "rs12brkm", "rs12brkh"}, "rs12awhb", nullptr, nullptr, {0.75f, -0.6f, 1.5f}};

constexpr int kTracksideSpacing = 80;

// The five pieces of the set for one tyre offset.
struct TracksideSet {
  TracksideRecipe brakes;
  TracksideRecipe driveWheelsHigh;
  TracksideRecipe brakesAndWheelsHigh;
  TracksideRecipe brakesAndWheelsMedium;
  TracksideRecipe brakesAndWheelsLow;
};

constexpr TracksideSet tracksideSet(const engine::Vector3& tyreOffset) {
  using engine::gradedModel;
  using engine::tracksideModel;
  using engine::tracksideRun;
  const engine::TracksideModel brakeAt0 =
      gradedModel(0, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh);
  const engine::TracksideModel brakeAt1 =
      gradedModel(1, ModelRole::BrakeLow, ModelRole::BrakeMedium, ModelRole::BrakeHigh);
  const engine::TyreItems tyreAt0{0, engine::kTyreModeDrive, 1, {tyreOffset, {}}};
  const engine::TyreItems tyreAt2{2, engine::kTyreModeDrive, 1, {tyreOffset, {}}};
  return {
      tracksideRun(kTracksideSpacing, 2, brakeAt0, brakeAt1),
      tracksideRun(kTracksideSpacing, 1, tracksideModel(0, ModelRole::DriveWheelBase), engine::kNoTracksideModel,
                   tyreAt0),
      tracksideRun(kTracksideSpacing, 3, brakeAt0, tracksideModel(2, ModelRole::DriveWheelBase), tyreAt2),
      tracksideRun(kTracksideSpacing, 3, brakeAt0, tracksideModel(2, ModelRole::DriveWheelMedium)),
      tracksideRun(kTracksideSpacing, 3, brakeAt0, tracksideModel(2, ModelRole::DriveWheelLow)),
  };
}

inline constexpr TracksideSet kRs3TracksideSet = tracksideSet(kRs3Trackside.tyreOffset);

// The high tyre pieces of the set: the engine's walk, and a segment left
// without tyre matrices (no wheel base counted) also has no tyre count.
void drawTyreRun(const TracksideRecipe& recipe, TrackObject& track, const engine::TrackPoint* points, int count);
void drawGradedTyreRun(const TracksideRecipe& recipe, TrackObject& track, const engine::TrackPoint* points,
                       int count, int grade);

// The set's five places.
constexpr void bindTracksideSet(engine::StylePlaces& p, const TracksideSet& set) {
  using engine::bind;
  p.drawBrakes = bind<engine::drawTrackside>(set.brakes);
  p.drawDriveWheelsHigh = bind<drawTyreRun>(set.driveWheelsHigh);
  p.drawBrakesAndWheelsHigh = bind<drawGradedTyreRun>(set.brakesAndWheelsHigh);
  p.drawBrakesAndWheelsMedium = bind<engine::drawTrackside>(set.brakesAndWheelsMedium);
  p.drawBrakesAndWheelsLow = bind<engine::drawTrackside>(set.brakesAndWheelsLow);
}

}  // namespace rs3
