#pragma once
// Bogie trains: each car rides on a back bogie at its track point and a front
// bogie lowered by the hanger drop of that point (none on a train's last
// car), each as a high and a low model loaded per car. The bogies never tilt
// with the point's second angle and no wheels are spun.
//
// The track object keeps the four models of car c of train t in its
// wheel-assembly table: back high [t][c], back low [t][c + 20], front high
// [t][c + 40], front low [t][c + 60].

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs3 {

using engine::TrackObject;

// The track object of the bogie styles: the engine's, releasing its lists
// and its bogie models in their own order.
class BogieTrack : public TrackObject {
 public:
  ~BogieTrack() override;
  // Deletes the special lists 0, 1, 2, 5, 6, 7, 13, 12, 10 and 14 and the
  // extra list, each segment's lists and tyre matrices, then each car's four
  // bogie models (back high, back low, front high, front low).
  void cleanUpBogieTrack();
};

// The style's track factory (the createTrack place): null when out of memory.
TrackObject* newBogieTrack();

// Which model slots hold a car's bogies, from the car's index c.
struct BogieSlots {
  int backHigh, backLow, frontHigh, frontLow;  // c + these
};
inline constexpr BogieSlots kBogieSlots{0, engine::kMaxCarsPerTrain, 2 * engine::kMaxCarsPerTrain,
                                        3 * engine::kMaxCarsPerTrain};

struct BogieFiles {
  const char* back;   // path formats; high and low load the same file
  const char* front;
  BogieSlots slots;
};

inline constexpr BogieFiles kBogieFiles{ZR_MODEL_PATH("rs3wab1"), ZR_MODEL_PATH("rs3waf1"), kBogieSlots};

// Body of dRenderWheels.
void renderWheels(const BogieSlots& slots, TrackObject& track, const engine::CarRecord& car);
// Body of dChangeColors: creates and loads each car's four bogie models on
// first use, then colours groups 0 and 1 of each with the car's two colours.
void changeColors(const BogieFiles& files, TrackObject& track);

}  // namespace rs3
