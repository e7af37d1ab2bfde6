#include "engine/track/per_frame.h"

#include <GL/gl.h>

#include <new>

#include "engine/track/animation.h"
#include "engine/resources/model.h"
#include "engine/track/pipeline.h"
#include "engine/lifecycle/plugin.h"
#include "engine/track/segment_setup.h"
#include "engine/resources/style_resources.h"
#include "engine/style/style_table.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"

namespace engine {

namespace {

// Scrolls the chain texture of a chain-lift segment and draws its chain list.
void drawScrollingChain(TrackObject& track, int segment, const SegmentRecord& record, double frameTime) {
  const RideRecord& ride = *track.ride;
  const float speed =
      chainSpeed(record.liftSpeed, record.chainDirection, ride.segmentSpeeds[segment], ride.liftStopped != 0);
  const float phase = advanceChainPhase(track.chainPhases[segment], frameTime, speed);
  track.chainPhases[segment] = phase;

  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(0.0f, phase, 0.0f);
  callDisplayList(track.chainLists[segment]);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// Tyre detail 1 shows the spinning tyres at level 0 only, 2 at levels 0 and 1.
bool tyresShownAt(int tyreDetail, int level) {
  return (tyreDetail == 1 && level == kHighDetail) || (tyreDetail == 2 && level <= kMediumDetail);
}

enum class SpinAxis { X, Y };

void drawTyreAt(const Model& tyre, const Matrix4& placement, float angle, SpinAxis axis) {
  glPushMatrix();
  glMultMatrixf(placement.data());
  if (axis == SpinAxis::X) {
    glRotatef(angle, 1.0f, 0.0f, 0.0f);
  } else {
    glRotatef(angle, 0.0f, 1.0f, 0.0f);
  }
  tyre.callModelList();
  glPopMatrix();
}

// Spins the segment's tyres by the train's speed. Pairs: the two tyres of a
// pair turn in opposite senses about their own y axes. Single drive tyres (in
// a body that has them): each turns about its own x axis.
void drawSpinningTyres(const TrackBody& body, TrackObject& track, int segment, int level, double frameTime) {
  const RenderOptions* options = renderOptions();
  if (!options || !tyresShownAt(options->tyreDetail, level)) return;
  const int mode = track.tyreModes[segment];
  if (mode != kTyreModeDrive && mode != kTyreModeLift) return;
  const bool single = mode == kTyreModeDrive && body.singleTyre != ModelRole::None;
  // Items of the other size (another builder's) are never read.
  if (track.tyreItemSizes[segment] != (single ? 1 : 2)) return;

  const float angle = advanceSpinAngle(track.chainPhases[segment], frameTime, track.ride->segmentSpeeds[segment],
                                       single ? singleTyreSpinFactor : tyreSpinFactor);
  track.chainPhases[segment] = angle;
  const Matrix4* items = track.tyreMatrices[segment];
  if (single) {
    const Model& tyre = styleModel(body.singleTyre);
    for (int i = 0; i < track.tyrePairCounts[segment]; ++i) drawTyreAt(tyre, items[i], angle, SpinAxis::X);
    return;
  }
  const Model& tyre = styleModel(body.pairTyre);
  for (int pair = 0; pair < track.tyrePairCounts[segment]; ++pair) {
    drawTyreAt(tyre, items[2 * pair], -angle, SpinAxis::Y);
    drawTyreAt(tyre, items[2 * pair + 1], angle, SpinAxis::Y);
  }
}

// Draws one kind of wheel at its four places, each turned about its own axis
// by `angle` before it is moved to its place on the car frame.
void drawWheels(const WheelKind& kind, const Matrix4& carFrame, float angle) {
  Model& model = styleModel(kind.role);
  const Vector3& offset = kind.offset;
  Matrix4 spin;
  if (kind.turnsAboutY)
    rotationMatrixY(spin, angle);
  else
    rotationMatrixX(spin, angle);
  const float sides[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};  // x and z signs, in drawing order
  for (const auto& side : sides) {
    if (kind.oneAxle && side[1] < 0) continue;
    Matrix4 place, local, placement;
    translationMatrix(place, side[0] * offset.x, offset.y, side[1] * offset.z);
    multiplyMatrix(local, place, spin);
    multiplyMatrix(placement, carFrame, local);
    model.setModelMatrix(placement);
    model.drawModel();
  }
}

// Creates and loads a car's two wheel-assembly models. False, with nothing
// kept, when a model cannot be allocated.
bool createWheelAssemblies(const WheelAssemblyFiles& files, Model*& high, Model*& low, const char* folder) {
  Model* newHigh = new (std::nothrow) Model();
  Model* newLow = new (std::nothrow) Model();
  if (!newHigh || !newLow) {
    delete newHigh;
    delete newLow;
    return false;
  }
  high = newHigh;
  low = newLow;
  char path[kPathBufferSize];
  if (formatDataPath(path, files.high, folder)) high->loadModel(path);
  if (formatDataPath(path, files.low, folder)) low->loadModel(path);
  return true;
}

}  // namespace

void callDisplayList(ListName name) {
  if (name != kNoList && glIsList(static_cast<GLuint>(name))) glCallList(static_cast<GLuint>(name));
}

void renderTrack(const TrackBody& body, TrackObject& track, int segment, float distance) {
  const HostContext* host = hostContext();
  const TrackRecord* record = track.track();
  if (!host || !record || !isTrackSegment(*record, segment)) return;

  const int level = detailLevel(distance);
  callDisplayList(segmentLists(track, level)[segment]);
  const SegmentRecord& own = record->segments[segment];
  if (isChainLift(own.type, own.kind)) drawScrollingChain(track, segment, own, host->frameTime);
  if (track.tyreMatrices[segment]) drawSpinningTyres(body, track, segment, level, host->frameTime);
}

void renderExtra(TrackObject& track) { callDisplayList(track.extraList); }

void renderWheels(const WheelSet& wheels, TrackObject& track, const CarRecord& car) {
  const HostContext* host = hostContext();
  if (!host) return;
  const int level = detailLevel(car.distance);
  if (level >= kLowDetail) return;
  const int t = car.train;
  const int c = car.car;
  if (t < 0 || t >= kMaxTrains || c < 0 || c >= kMaxCarsPerTrain) return;

  track.pathFlag = car.pathFlag;
  if (!trackFrameAt(track, car.segment, car.point)) return;  // a car off the track
  Matrix4 carFrame;
  matrixFromFrame(track.currentFrame, carFrame);

  Model* high = track.wheelAssemblies[t][c];
  if (!high) return;
  Model* body = level == kHighDetail ? high : track.wheelAssemblies[t][kMaxCarsPerTrain + c];
  if (body) {
    body->setModelMatrix(carFrame);
    body->drawModel();
  }

  for (int k = 0; k < kWheelKinds; ++k) {
    const WheelKind& kind = wheels.kinds[k];
    float& angle = track.wheelAngles[t][c][k];
    angle = advanceSpinAngle(angle, host->frameTime, car.speed, kind.spinFactor);
    drawWheels(kind, carFrame, angle);
  }
}

void changeColors(const WheelAssemblyFiles& files, TrackObject& track) {
  const TrackRecord* record = track.track();
  if (!hostContext() || !record) return;
  const int trains = record->trainCount;
  const int cars = record->carsPerTrain;
  if (trains < 0 || trains > kMaxTrains || cars < 0 || cars > kMaxCarsPerTrain) return;

  const char* folder = dataFolder();
  for (int t = 0; t < trains; ++t) {
    for (int c = 0; c < cars; ++c) {
      Model*& high = track.wheelAssemblies[t][c];
      Model*& low = track.wheelAssemblies[t][kMaxCarsPerTrain + c];
      if (!high && !createWheelAssemblies(files, high, low, folder)) continue;
      const float* color = record->trains[t][c].color;
      high->recolorModelGroup(0, color);
      if (low) low->recolorModelGroup(0, color);
    }
  }
}

}  // namespace engine
