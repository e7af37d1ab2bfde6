// The station body.

#include "engine/track/station_drawing.h"

#include <GL/gl.h>

#include "engine/lifecycle/host_context.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/animation.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "engine/track/track_access.h"

namespace engine {
namespace {

// These values match TrackRecord::station.stationKind.
enum StationKind : int { kPlainStation = 0, kSlidingStation = 1, kRollingStation = 2, kTwoPartStation = 3 };

// One moving piece: its list under the station matrix and a move of its own.
template <typename Move>
void drawMovingPiece(const Matrix4* stationMatrix, ListName list, Move move) {
  // Without a station matrix the piece is not drawn; the push and pop keep its move off later
  // drawing.
  if (stationMatrix == nullptr) return;
  glPushMatrix();
  glMultMatrixf(stationMatrix->data());
  move();
  callDisplayList(list);
  glPopMatrix();
}

void drawTyre(const Model& tyre, const Matrix4& placement, float angle) {
  glPushMatrix();
  glMultMatrixf(placement.data());
  // Each tyre spins about its own local y axis.
  glRotatef(angle, 0.0f, 1.0f, 0.0f);
  tyre.callModelList();
  glPopMatrix();
}

void drawStationTyres(const StationBody& body, TrackObject& track, int s, int kind, int level) {
  const HostContext* host = hostContext();
  const Matrix4* items = track.tyreMatrices[s];
  if (host == nullptr || items == nullptr) return;
  // Tyres are drawn only at the detail levels the options allow, and only in drive or lift mode.
  if (!stationTyresShown(level)) return;
  const int mode = track.tyreModes[s];
  if (mode != kTyreModeDrive && mode != kTyreModeLift) return;
  // Only tyre pairs are drawn here; single-tyre items are never read as pairs.
  if (track.tyreItemSizes[s] != 2) return;

  // Moving stations leave the phase to the track body.
  if (kind == kPlainStation) {
    // The phase advances by frame time and the segment's speed, scaled by tyreSpinFactor.
    track.chainPhases[s] =
        advanceSpinAngle(track.chainPhases[s], host->frameTime, track.ride->segmentSpeeds[s], tyreSpinFactor);
  }
  const float phase = track.chainPhases[s];
  const Model& tyre = styleModel(body.pairTyre);
  for (int pair = 0; pair < track.tyrePairCounts[s]; ++pair) {
    // Items come in pairs; the first tyre of a pair turns by -phase and the second by +phase, so
    // they counter-rotate.
    drawTyre(tyre, items[2 * pair], -phase);
    drawTyre(tyre, items[2 * pair + 1], phase);
  }
}

}  // namespace

int stationSegment(const TrackObject& track) {
  const TrackRecord* record = track.track();
  // The station segment is stationIndex + 1; -1 means there is none.
  if (record == nullptr || record->stationIndex < 0 || record->stationIndex >= kMaxSegments) return -1;
  const int s = record->stationIndex + 1;
  return isTrackSegment(*record, s) ? s : -1;
}

bool stationTyresShown(int level) {
  const RenderOptions* options = renderOptions();
  if (options == nullptr) return false;
  // tyreDetail 1 shows tyres only at high detail, tyreDetail 2 at levels up to medium; any other
  // setting hides them.
  return (options->tyreDetail == 1 && level == kHighDetail) || (options->tyreDetail == 2 && level <= kMediumDetail);
}

void drawStationLists(const StationBody& body, TrackObject& track, int s, int level) {
  const TrackRecord* record = track.track();
  if (record == nullptr || !isTrackSegment(*record, s)) return;
  const RideRecord& ride = *track.ride;
  const int kind = record->station.stationKind;
  switch (kind) {
    case kPlainStation:
      callDisplayList(segmentLists(track, level)[s]);
      break;
    case kSlidingStation:
      // Each sliding half moves along x by its own slide offset under the station matrix.
      drawMovingPiece(ride.stationMatrix, track.specialLists[kSlidingStationFirst],
                      [&] { glTranslatef(ride.slideOffsets[0], 0.0f, 0.0f); });
      drawMovingPiece(ride.stationMatrix, track.specialLists[kSlidingStationSecond],
                      [&] { glTranslatef(ride.slideOffsets[1], 0.0f, 0.0f); });
      break;
    case kRollingStation: {
      callDisplayList(segmentLists(track, level)[s]);
      // rollPivotFlag 1 puts the pivot at +rollPivot, any other value at -rollPivot; each section
      // is shifted there and rolled about z.
      const float pivot = record->station.rollPivotFlag == 1 ? body.rollPivot : -body.rollPivot;
      drawMovingPiece(ride.stationMatrix, track.specialLists[kRollingSectionSecond], [&] {
        glTranslatef(0.0f, pivot, 0.0f);
        glRotatef(ride.rollAngles[0], 0.0f, 0.0f, 1.0f);
      });
      drawMovingPiece(ride.stationMatrix, track.specialLists[kRollingSectionFirst], [&] {
        glTranslatef(0.0f, pivot, 0.0f);
        glRotatef(ride.rollAngles[1], 0.0f, 0.0f, 1.0f);
      });
      break;
    }
    case kTwoPartStation:
      // The two-part station always draws its high list, whatever the level.
      callDisplayList(track.highLists[s]);
      break;
    default:
      break;
  }
}

void renderStation(const StationBody& body, TrackObject& track, float distance) {
  const int s = stationSegment(track);
  if (s < 0) return;
  const int level = detailLevel(distance);
  drawStationLists(body, track, s, level);
  drawStationTyres(body, track, s, track.track()->station.stationKind, level);
}

}  // namespace engine
