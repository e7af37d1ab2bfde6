// The common station body.

#include "styles/rs15/station_body.h"

#include <GL/gl.h>

#include <cstdint>
#include <limits>

#include "engine/lifecycle/host_context.h"
#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/animation.h"
#include "engine/track/pipeline.h"

namespace rs15 {
namespace {

using engine::Matrix4;
using engine::Model;
using engine::TrackObject;

// Station kind 0 takes the float chain-phase path in drawSingleTyres; every other kind turns the
// single tyres by the two integer station tyre phases.
constexpr int kPlainStation = 0;
// Scales frameTime times speed into degrees for the moving-station turn, together with the
// engine's single-tyre spin factor.
constexpr float kDegreesPerHalfTurn = 180.0f;

// Each tyre is drawn between a push and a pop, so its placement and rotation do not carry over
// into the next tyre or into the caller's matrix.
void drawTyre(const Model& tyre, const Matrix4& placement, float angle, bool aboutX) {
  glPushMatrix();
  glMultMatrixf(placement.data());
  if (aboutX)
    glRotatef(angle, 1.0f, 0.0f, 0.0f);
  else
    glRotatef(angle, 0.0f, 1.0f, 0.0f);
  tyre.callModelList();
  glPopMatrix();
}

void drawSingleTyres(const StationBody& body, TrackObject& track, int s, int kind, double frameTime) {
  const float speed = track.ride->segmentSpeeds[s];
  const Model& tyre = engine::styleModel(body.singleTyre);
  const Matrix4* items = track.tyreMatrices[s];
  const int count = track.tyrePairCounts[s];
  if (kind == kPlainStation) {
    const float angle = engine::advanceSpinAngle(track.chainPhases[s], frameTime, speed, engine::singleTyreSpinFactor);
    // The new angle is written back so the next frame continues from it instead of restarting at
    // the old phase.
    track.chainPhases[s] = angle;
    for (int i = 0; i < count; ++i) drawTyre(tyre, items[i], angle, true);
    return;
  }
  // Moving stations: whole degrees on the phase the mirror flag picks.
  const float turn =
      static_cast<float>(frameTime * speed * kDegreesPerHalfTurn * engine::singleTyreSpinFactor);
  // Only this phase advances: index 0 when the mirror flag is 0, otherwise index 1. The other
  // phase keeps its value.
  int& phase = track.stationTyrePhases[track.ride->mirrorFlag == 0 ? 0 : 1];
  phase = advanceStationTyrePhase(phase, engine::roundToInt(turn));
  // The items are split at count / 2. For example, with 5 items half is 2, so items 0 and 1 take
  // phase 0 and items 2 to 4 take phase 1.
  const int half = count / 2;
  for (int i = 0; i < count; ++i) {
    drawTyre(tyre, items[i], static_cast<float>(track.stationTyrePhases[i < half ? 0 : 1]), true);
  }
}

// Each pair is stored as two consecutive matrices, 2*pair and 2*pair+1. The first turns by -angle
// and the second by +angle about y, so the two tyres of a pair counter-rotate.
void drawTyrePairs(const StationBody& body, TrackObject& track, int s, double frameTime) {
  const float angle = engine::advanceSpinAngle(track.chainPhases[s], frameTime, track.ride->segmentSpeeds[s],
                                               engine::tyreSpinFactor);
  track.chainPhases[s] = angle;
  const Model& tyre = engine::styleModel(body.lists.pairTyre);
  const Matrix4* items = track.tyreMatrices[s];
  for (int pair = 0; pair < track.tyrePairCounts[s]; ++pair) {
    drawTyre(tyre, items[2 * pair], -angle, false);
    drawTyre(tyre, items[2 * pair + 1], angle, false);
  }
}

}  // namespace

int advanceStationTyrePhase(int phase, int degrees) {
  // Adding in 64 bits keeps phase + degrees from overflowing int before the wrap and the clamp.
  // For example, 350 + 20 = 370, which becomes 10, and -350 - 20 = -370, which becomes -10.
  // Exactly 360 is left as it is.
  std::int64_t next = static_cast<std::int64_t>(phase) + degrees;
  if (next > 360) next -= 360;
  if (next < -360) next += 360;
  if (next > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (next < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(next);
}

// A negative station segment means there is nothing to draw. The engine's lists are drawn at the
// level picked from distance. Tyres are drawn only when there is a host context, the segment has
// tyre matrices and that level shows tyres.
void renderStation(const StationBody& body, TrackObject& track, float distance) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  const int level = engine::detailLevel(distance);
  engine::drawStationLists(body.lists, track, s, level);

  const engine::HostContext* host = engine::hostContext();
  if (host == nullptr || track.tyreMatrices[s] == nullptr || !engine::stationTyresShown(level)) return;
  // The items are read only with the size they were written with: a single
  // tyre is one matrix, a pair two.
  const int mode = track.tyreModes[s];
  const int kind = track.track()->station.stationKind;
  // A drive mode with 1-matrix items draws singles and a lift mode with 2-matrix items draws
  // pairs. Any other mode/size combination draws no tyres.
  if (mode == engine::kTyreModeDrive && track.tyreItemSizes[s] == 1) {
    drawSingleTyres(body, track, s, kind, host->frameTime);
  } else if (mode == engine::kTyreModeLift && track.tyreItemSizes[s] == 2) {
    drawTyrePairs(body, track, s, host->frameTime);
  }
}

}  // namespace rs15
