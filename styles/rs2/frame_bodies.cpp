// rs2's per-frame bodies.

#include "styles/rs2/frame_bodies.h"

#include <GL/gl.h>

#include "engine/lifecycle/host_context.h"
#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/animation.h"
#include "engine/track/per_frame.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/track_access.h"
#include "styles/rs15/station_body.h"

namespace rs2 {
namespace {

using engine::Matrix4;
using engine::Model;
using engine::TrackObject;

constexpr int kPlainStation = 0;
constexpr float kDegreesPerHalfTurn = 180.0f;

void drawTyre(const Model& tyre, const Matrix4& placement, float angle) {
  glPushMatrix();
  glMultMatrixf(placement.data());
  glRotatef(angle, 0.0f, 1.0f, 0.0f);
  tyre.callModelList();
  glPopMatrix();
}

// Tyre detail 1 shows the tyres at level 0 only, 2 at levels 0 and 1.
bool tyresShownAt(int level) {
  const engine::RenderOptions* options = engine::renderOptions();
  if (options == nullptr) return false;
  return (options->tyreDetail == 1 && level == engine::kHighDetail) ||
         (options->tyreDetail == 2 && level <= engine::kMediumDetail);
}

// Whether segment s has tyres to spin at `level`.
bool spinsTyres(const TrackObject& track, int s, int level) {
  if (track.tyreMatrices[s] == nullptr || !tyresShownAt(level)) return false;
  const int mode = track.tyreModes[s];
  return mode == engine::kTyreModeDrive || mode == engine::kTyreModeLift;
}

// The tyre pairs the segment's array holds: its count is in matrices (an item
// of one matrix); an array stored in pairs of matrices is read as such, so no
// reader passes its end.
int pairCount(const TrackObject& track, int s) {
  const int count = track.tyrePairCounts[s];
  const int size = track.tyreItemSizes[s];
  if (count <= 0 || size < 1 || size > 2) return 0;
  return count * size / 2;
}

void drawPairs(const Model& tyre, const Matrix4* items, int from, int to, float angle) {
  for (int pair = from; pair < to; ++pair) {
    drawTyre(tyre, items[2 * pair], -angle);
    drawTyre(tyre, items[2 * pair + 1], angle);
  }
}

// The chain list under a texture matrix scrolled by the chain's phase.
void drawScrollingChain(TrackObject& track, int segment, const engine::SegmentRecord& record, double frameTime) {
  const engine::RideRecord& ride = *track.ride;
  const float speed = engine::chainSpeed(record.liftSpeed, record.chainDirection, ride.segmentSpeeds[segment],
                                         ride.liftStopped != 0);
  track.chainPhases[segment] = engine::advanceChainPhase(track.chainPhases[segment], frameTime, speed);
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(0.0f, track.chainPhases[segment], 0.0f);
  engine::callDisplayList(track.chainLists[segment]);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void renderTrack(const TrackBody& body, TrackObject& track, int segment, float distance) {
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
  const engine::HostContext* host = engine::hostContext();
  const engine::TrackRecord* record = track.track();
  if (host == nullptr || record == nullptr || !engine::isTrackSegment(*record, segment)) return;

  const int level = engine::detailLevel(distance);
  engine::callDisplayList(engine::segmentLists(track, level)[segment]);
  const engine::SegmentRecord& own = record->segments[segment];
  if (engine::isChainLift(own.type, own.kind)) drawScrollingChain(track, segment, own, host->frameTime);

  if (!spinsTyres(track, segment, level)) return;
  const float angle = engine::advanceSpinAngle(track.chainPhases[segment], host->frameTime,
                                               track.ride->segmentSpeeds[segment], engine::tyreSpinFactor);
  track.chainPhases[segment] = angle;
  drawPairs(engine::styleModel(body.pairTyre), track.tyreMatrices[segment], 0, pairCount(track, segment), angle);
}

void renderStation(const StationBody& body, TrackObject& track, float distance) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  const int level = engine::detailLevel(distance);
  engine::drawStationLists(body.lists, track, s, level);

  const engine::HostContext* host = engine::hostContext();
  if (host == nullptr || !spinsTyres(track, s, level)) return;
  const float speed = track.ride->segmentSpeeds[s];
  const Model& tyre = engine::styleModel(body.pairTyre);
  const Matrix4* items = track.tyreMatrices[s];
  const int pairs = pairCount(track, s);
  if (track.track()->station.stationKind == kPlainStation) {
    const float angle = engine::advanceSpinAngle(track.chainPhases[s], host->frameTime, speed, engine::tyreSpinFactor);
    track.chainPhases[s] = angle;
    drawPairs(tyre, items, 0, pairs, angle);
    return;
  }
  // Moving stations: whole degrees on the phase the mirror flag picks; the
  // first quarter of the matrices turns with the first phase, the rest
  // (mirrored) with the second.
  const double turn = host->frameTime * speed * kDegreesPerHalfTurn * engine::singleTyreSpinFactor;
  int& phase = track.stationTyrePhases[track.ride->mirrorFlag == 0 ? 0 : 1];
  phase = rs15::advanceStationTyrePhase(phase, engine::roundToInt(static_cast<float>(turn)));
  const int half = pairs / 2;
  drawPairs(tyre, items, 0, half, static_cast<float>(track.stationTyrePhases[0]));
  drawPairs(tyre, items, half, pairs, -static_cast<float>(track.stationTyrePhases[1]));
}

}  // namespace rs2
