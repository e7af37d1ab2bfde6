#pragma once
// Drives a loaded plug-in through its lifecycle as the core does, and the
// zrhost demo built on it.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/core/ride_records.h"

namespace host {

// Work done with a live track object between dNewTrack and dDeleteTrack
// (rebuilding, drawing...). Returns false on failure.
using TrackStage = std::function<bool(const PluginExports& plugin, ZrTrack track, std::ostream& log)>;

// Calls dInit, dGetInfo, dUpdate, dNewTrack, `stage` (when given),
// dDeleteTrack and dShutDown in that order, printing each call and what came
// back. Returns false when dGetInfo gives no record, dNewTrack no track object
// or the stage fails; the track is deleted and the module shut down anyway.
bool runLifecycle(const PluginExports& plugin, HostEnvironment& environment, RideRecords& ride, std::ostream& log,
                  const TrackStage& stage = nullptr);

void describeStyleInfo(const engine::StyleInfo& info, std::ostream& log);
void describeRide(const RideRecords& ride, std::ostream& log);

struct DemoOptions {
  std::string plugin;      // module file
  std::string outFolder;   // where the demo writes its output
  std::string dataFolder;  // the game's data folder; empty: <outFolder>/data
};

// Reads "demo --plugin FILE [--out FOLDER] [--data FOLDER]". Returns false
// with a message in `error` for anything else.
bool parseDemoArguments(const std::vector<std::string>& arguments, DemoOptions& options, std::string& error);

// Loads the module, builds the sample ride and runs the lifecycle, printing
// to `out` and writing the same log to <outFolder>/lifecycle.txt. Returns the
// process exit status: 0 when everything answered as expected.
int runDemo(const DemoOptions& options, std::ostream& out, std::ostream& err, const TrackStage& stage = nullptr);

}  // namespace host
