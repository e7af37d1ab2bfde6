/*
 * Gives a TrackObject its start values and releases what it owns. The constructor runs setUpTrack
 * with a null ride and the destructor runs cleanUpTrack, so every list name starts at kNoList and
 * every pointer at null before anything is built. Releasing goes through deleteDisplayList and
 * freeTyreMatrices, which reset each slot they free. newTrackObject is the factory, and it reports
 * allocation failure as null rather than throwing.
 */
#include "engine/lifecycle/track_object.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"

namespace engine {

TrackObject::TrackObject() { setUpTrack(nullptr); }

TrackObject::~TrackObject() { cleanUpTrack(); }

void TrackObject::setUpTrack(RideRecord* rideRecord) {
  ride = rideRecord;
  ringCarryPoint = nullptr;
  frameCarryPoint = nullptr;
  buildStatePoint = nullptr;
  buildStateWord = 0;
  ringCarry = 0;
  highPlateCount = 0;
  mediumPlateCount = 0;
  frameCarry = 0;
  modelPhase = 0;
  pieceKind = 0;
  liftTiePhase = 0;
  currentSegment = 0;
  // Names are overwritten here, not deleted: cleanUpTrack must run first on an object that already
  // holds lists, or those lists can no longer be reached.
  std::fill(std::begin(specialLists), std::end(specialLists), kNoList);
  std::fill(std::begin(highLists), std::end(highLists), kNoList);
  std::fill(std::begin(mediumLists), std::end(mediumLists), kNoList);
  std::fill(std::begin(lowLists), std::end(lowLists), kNoList);
  std::fill(std::begin(chainLists), std::end(chainLists), kNoList);
  // Null tyre pointers make the std::free in freeTyreMatrices a no-op for segments that never got
  // matrices.
  std::fill(std::begin(tyreMatrices), std::end(tyreMatrices), nullptr);
  std::fill(std::begin(tyrePairCounts), std::end(tyrePairCounts), 0);
  std::fill(std::begin(tyreModes), std::end(tyreModes), 0);
  std::fill(std::begin(tyreItemSizes), std::end(tyreItemSizes), 0);
  extraList = kNoList;
  std::fill(std::begin(chainPhases), std::end(chainPhases), 0.0f);
  std::fill(std::begin(segmentFlags), std::end(segmentFlags), 0);
  currentFrame = TrackPoint{};
  colorRamp = ColorRamp{};
  liftRunStart = Vector3{};
  liftRunEnd = Vector3{};
  liftRunOpen = 0;
  liftRunEndKnown = 0;
  limFlag = 0;
  lastLiftSegment = 0;
  shadowFlag = 0;
  tunnelStyleIndex = 0;
  for (auto& train : wheelAssemblies) std::fill(std::begin(train), std::end(train), nullptr);
  std::memset(wheelAngles, 0, sizeof wheelAngles);
  stationTyrePhases[0] = stationTyrePhases[1] = 0;
  pathFlag = 0;
  structureStyle = 0;
  bracePhase = 0;
  woodRails = WoodRailState{};
}

void TrackObject::cleanUpTrack() {
  for (ListName& name : specialLists) deleteDisplayList(name);
  deleteDisplayList(extraList);
  // Every segment slot up to kMaxSegments is released, not just the ride's current segment count.
  for (int s = 0; s < kMaxSegments; ++s) {
    deleteDisplayList(highLists[s]);
    deleteDisplayList(mediumLists[s]);
    deleteDisplayList(lowLists[s]);
    deleteDisplayList(chainLists[s]);
    freeTyreMatrices(s);
    // The count is zeroed with its pointer so no later reader sees items in a freed block.
    tyrePairCounts[s] = 0;
  }
  for (auto& train : wheelAssemblies) {
    for (int c = 0; c < kMaxCarsPerTrain; ++c) {
      // Each car has two models, at index c and at kMaxCarsPerTrain + c.
      destroyModel(train[c]);
      destroyModel(train[kMaxCarsPerTrain + c]);
    }
    // Styles with bogie trains keep two more models per car after these.
    for (int i = 2 * kMaxCarsPerTrain; i < kWheelAssembliesPerTrain; ++i) destroyModel(train[i]);
  }
}

void TrackObject::freeTyreMatrices(int segment) {
  // Segments outside 0..kMaxSegments-1 are ignored.
  if (segment < 0 || segment >= kMaxSegments) return;
  std::free(tyreMatrices[segment]);
  tyreMatrices[segment] = nullptr;
}

int TrackObject::segmentCount() const {
  const TrackRecord* record = track();
  // Without a ride or track record the count is 0.
  return record != nullptr ? trackSegmentCount(*record) : 0;
}

SegmentRecord* TrackObject::segment(int index) const {
  TrackRecord* record = track();
  // The index is checked against the table size, not against segmentCount, so a slot past the
  // ride's last segment is still returned.
  if (record == nullptr || index < 0 || index >= kMaxSegments) return nullptr;
  return &record->segments[index];
}

// std::nothrow turns an allocation failure into a null result instead of an exception.
TrackObject* newTrackObject() { return new (std::nothrow) TrackObject(); }

void deleteDisplayList(ListName& name) {
  // A name of kNoList was never generated: no need to ask OpenGL about it.
  if (name != kNoList && glIsList(static_cast<GLuint>(name))) glDeleteLists(static_cast<GLuint>(name), 1);
  // The name is reset even when glIsList says no, so a second call never asks OpenGL again.
  name = kNoList;
}

}  // namespace engine
