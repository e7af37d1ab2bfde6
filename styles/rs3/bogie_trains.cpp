// Bogie trains and their track object.

#include "styles/rs3/bogie_trains.h"

#include <new>

#include "engine/lifecycle/host_context.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/pipeline.h"
#include "engine/track/track_frames.h"
#include "styles/rs3/side_tube_rails.h"

namespace rs3 {

using engine::kMaxCarsPerTrain;
using engine::kMaxTrains;
using engine::Model;

// All release work is done by cleanUpBogieTrack, so the destructor and any explicit clean-up share
// one order.
BogieTrack::~BogieTrack() { cleanUpBogieTrack(); }

void BogieTrack::cleanUpBogieTrack() {
  // Only these special-list slots are deleted here, in this order.
  for (const int slot : {0, 1, 2, 5, 6, 7, 13, 12, 10, 14}) engine::deleteDisplayList(specialLists[slot]);
  engine::deleteDisplayList(extraList);
  for (int s = 0; s < engine::kMaxSegments; ++s) {
    engine::deleteDisplayList(highLists[s]);
    engine::deleteDisplayList(mediumLists[s]);
    engine::deleteDisplayList(lowLists[s]);
    engine::deleteDisplayList(chainLists[s]);
    freeTyreMatrices(s);
    // Zeroed along with the freed matrices, so no segment keeps a pair count for matrices it no
    // longer has.
    tyrePairCounts[s] = 0;
  }
  const BogieSlots& b = kBogieSlots;
  for (auto& train : wheelAssemblies) {
    for (int c = 0; c < kMaxCarsPerTrain; ++c) {
      // A car's four models sit at c plus each offset. With the header's 20, car 3 uses slots 3,
      // 23, 43 and 63.
      for (const int offset : {b.backHigh, b.backLow, b.frontHigh, b.frontLow}) engine::destroyModel(train[c + offset]);
    }
  }
  // Whatever the engine keeps beyond that is its own to release.
  cleanUpTrack();
}

// Uses nothrow new, so a failed allocation returns null instead of throwing.
TrackObject* newBogieTrack() { return new (std::nothrow) BogieTrack(); }

namespace {

bool slotsFit(const BogieSlots& slots) {
  for (const int offset : {slots.backHigh, slots.backLow, slots.frontHigh, slots.frontLow}) {
    // Each offset plus kMaxCarsPerTrain must fit the per-train table, so c + offset stays in range
    // for any car index the callers accept.
    if (offset < 0 || offset + kMaxCarsPerTrain > engine::kWheelAssembliesPerTrain) return false;
  }
  return true;
}

void drawBogie(Model* model, const engine::Matrix4& placement) {
  if (model == nullptr) return;
  model->setModelMatrix(placement);
  model->drawModel();
}

}  // namespace

void renderWheels(const BogieSlots& slots, TrackObject& track, const engine::CarRecord& car) {
  const engine::TrackRecord* record = track.track();
  const int t = car.train, c = car.car;
  // Every index used below is checked here, so the table reads cannot go out of bounds.
  if (record == nullptr || !slotsFit(slots) || t < 0 || t >= kMaxTrains || c < 0 || c >= kMaxCarsPerTrain) return;
  const int level = engine::detailLevel(car.distance);
  // Low detail draws neither bogie.
  if (level == engine::kLowDetail) return;
  // Set on the track before the frame lookup.
  track.pathFlag = car.pathFlag;
  if (!engine::trackFrameAt(track, car.segment, car.point)) return;

  // Neither bogie tilts with the second angle; it only lowers the front one.
  engine::TrackPoint& frame = track.currentFrame;
  const float secondAngle = frame.secondAngle;
  // Zeroed so neither placement matrix carries the second angle. The saved value is used only on
  // the copy that works out the drop.
  frame.secondAngle = 0.0f;
  engine::Matrix4 placement;
  engine::matrixFromFrame(frame, placement);
  Model** models = track.wheelAssemblies[t];
  // An empty back-high slot means changeColors has not made this car's models yet, so nothing is
  // drawn.
  if (models[c + slots.backHigh] == nullptr) return;
  // Any level other than high or low takes the low model.
  drawBogie(models[c + (level == engine::kHighDetail ? slots.backHigh : slots.backLow)], placement);

  // The last car of its train has no front bogie (c + 1 cannot overflow).
  if (c + 1 >= record->carsPerTrain) return;
  engine::TrackPoint dropped = frame;
  dropped.secondAngle = secondAngle;
  engine::Vector3 down{0.0f, -hangerDrop(dropped), 0.0f};
  // The drop is turned by the frame's bank before it moves the position. This changes
  // track.currentFrame itself, not a copy.
  engine::toWorldDirection(frame, down, frame.bank);
  frame.position = frame.position + down;
  engine::matrixFromFrame(frame, placement);
  drawBogie(models[c + (level == engine::kHighDetail ? slots.frontHigh : slots.frontLow)], placement);
}

void changeColors(const BogieFiles& files, TrackObject& track) {
  const engine::TrackRecord* record = track.track();
  const char* folder = engine::dataFolder();
  if (record == nullptr || folder == nullptr || !slotsFit(files.slots)) return;
  const int trains = record->trainCount, cars = record->carsPerTrain;
  // Counts outside the table bounds give up before anything is allocated.
  if (trains < 0 || trains > kMaxTrains || cars < 0 || cars > kMaxCarsPerTrain) return;

  const BogieSlots& s = files.slots;
  const int offsets[4] = {s.backHigh, s.backLow, s.frontHigh, s.frontLow};
  const char* paths[4] = {files.back, files.back, files.front, files.front};
  for (int t = 0; t < trains; ++t) {
    for (int c = 0; c < cars; ++c) {
      Model** models = track.wheelAssemblies[t];
      // The back-high slot serves as the sign that this car's models have not been made.
      if (models[c + s.backHigh] == nullptr) {
        // Only empty slots get a new model: one left from an earlier failed
        // allocation is kept, not lost.
        for (int i = 0; i < 4; ++i) {
          Model*& slot = models[c + offsets[i]];
          if (slot != nullptr) continue;
          slot = new (std::nothrow) Model();
          char path[engine::kPathBufferSize];
          // If formatting the path fails, the model stays allocated but unloaded, and a later call
          // does not retry, because the slot is no longer null.
          if (slot != nullptr && engine::formatDataPath(path, paths[i], folder)) slot->loadModel(path);
        }
      }
      const engine::CarEntry& entry = record->trains[t][c];
      // Colours are applied on every call, to new and existing models alike, so a colour change
      // reaches models already loaded.
      for (const int offset : offsets) {
        Model* model = models[c + offset];
        if (model == nullptr) continue;
        model->recolorModelGroup(0, entry.color);
        model->recolorModelGroup(1, entry.secondColor);
      }
    }
  }
}

}  // namespace rs3
