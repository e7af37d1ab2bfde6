/*
 * Drives a loaded plug-in through the core's call sequence and logs what each call returns.
 * runDemo creates the out folder, loads the module and sets the data folder. It then builds the
 * sample ride and hands everything to runLifecycle, which makes the calls in a fixed order with an
 * optional stage while the track exists. describeStyleInfo and describeRide turn records into
 * readable lines. The whole log is buffered, then echoed to the output stream and written to
 * lifecycle.txt.
 */
#include "host/core/lifecycle.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

// A text field of the style record up to its terminator or its end.
std::string fieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// colors is an array of RGB triples, and count comes from the caller's constant, so it must match
// that array's length.
void describeColors(const char* label, const float (*colors)[3], int count, std::ostream& log) {
  log << "  " << label << ":";
  for (int i = 0; i < count; ++i) log << " (" << colors[i][0] << ", " << colors[i][1] << ", " << colors[i][2] << ")";
  log << "\n";
}

}  // namespace

void describeStyleInfo(const engine::StyleInfo& info, std::ostream& log) {
  log << "  structure styles: " << info.structureStyleCount;
  // Empty option names are left out, while the resource names below print even when empty so every
  // slot shows.
  for (const auto& name : info.optionNames) {
    const std::string text = fieldText(name, sizeof name);
    if (!text.empty()) log << " \"" << text << "\"";
  }
  log << "\n  style flags:";
  for (std::int32_t flag : info.styleFlags) log << " " << flag;
  log << "\n  resources:";
  for (const auto& name : info.resourceNames) log << " \"" << fieldText(name, sizeof name) << "\"";
  log << "\n";
  describeColors("first colours", info.firstColors, engine::kFirstColorCount, log);
  describeColors("second colours", info.secondColors, engine::kSecondColorCount, log);
  log << "  tuning: " << info.firstTuning << ", " << info.secondTuning << ", " << info.thirdTuning << "\n";
}

void describeRide(const RideRecords& ride, std::ostream& log) {
  const engine::TrackRecord& track = ride.track();
  // Segment 0 is the core's unused first record, so the counts shown subtract one.
  log << "ride: " << track.segmentCount - 1 << " segments (1.." << track.segmentCount - 1 << "), "
      << ride.distinctPointCount() << " track points, " << ride.supports().size() << " supports, "
      << track.trainCount << " train of " << track.carsPerTrain << " cars\n";
  for (int s = 1; s < track.segmentCount; ++s) {
    const engine::SegmentRecord& segment = track.segments[s];
    // Segments with no points, or a null point array, are skipped rather than read.
    if (segment.pointCount <= 0 || segment.points == nullptr) continue;
    const engine::TrackPoint& first = segment.points[0];
    const engine::TrackPoint& last = segment.points[segment.pointCount - 1];
    log << "  segment " << s << ": type " << int(segment.type) << ", " << segment.pointCount << " points, from ("
        << first.position.x << ", " << first.position.y << ", " << first.position.z << ") to (" << last.position.x
        << ", " << last.position.y << ", " << last.position.z << "), bank " << first.bank + 0.0f << ".."
        << last.bank + 0.0f << "\n";  // + 0 prints -0 as 0
  }
}

bool runLifecycle(const PluginExports& plugin, HostEnvironment& environment, RideRecords& ride, std::ostream& log,
                  const TrackStage& stage) {
  bool ok = true;
  // dInit's result is only logged and never affects ok.
  log << "dInit() -> " << plugin.dInit() << "\n";

  const engine::StyleInfo* info = plugin.dGetInfo();
  log << "dGetInfo() -> " << (info ? "style information" : "null") << "\n";
  if (info) {
    describeStyleInfo(*info, log);
  } else {
    ok = false;
  }

  engine::HostContext* context = environment.context();
  // dUpdate sees the data folder that runDemo set; its result is only logged.
  log << "dUpdate(data folder \"" << fieldText(context->dataFolder, sizeof context->dataFolder) << "\") -> "
      << plugin.dUpdate(context) << "\n";

  // A null track fails the run, but dShutDown still follows.
  ZrTrack track = plugin.dNewTrack(ride.ride());
  log << "dNewTrack(ride of " << ride.track().segmentCount - 1 << " segments) -> "
      << (track ? "a track object" : "null") << "\n";
  if (!track) ok = false;

  // The stage is called before ok is read, so a false result fails the run without skipping the
  // deletion below.
  if (track && stage) ok = stage(plugin, track, log) && ok;

  // Only an existing track is deleted, while dShutDown runs in every case.
  if (track) {
    plugin.dDeleteTrack(track);
    log << "dDeleteTrack(track)\n";
  }
  plugin.dShutDown();
  log << "dShutDown()\n";
  return ok;
}

bool parseDemoArguments(const std::vector<std::string>& arguments, DemoOptions& options, std::string& error) {
  // The first argument must be the command word; the flags after it come in pairs.
  if (arguments.empty() || arguments[0] != "demo") {
    error = "expected the command \"demo\"";
    return false;
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    std::string* target = flag == "--plugin" ? &options.plugin
                          : flag == "--out"  ? &options.outFolder
                          : flag == "--data" ? &options.dataFolder
                                             : nullptr;
    if (!target) {
      error = "unknown argument \"" + flag + "\"";
      return false;
    }
    // A flag given as the last argument has no value to take.
    if (i + 1 >= arguments.size()) {
      error = flag + " needs a value";
      return false;
    }
    *target = arguments[++i];
  }
  if (options.plugin.empty()) {
    error = "--plugin FILE is required";
    return false;
  }
  // An explicit empty --out also falls back to "demo-out".
  if (options.outFolder.empty()) options.outFolder = "demo-out";
  return true;
}

int runDemo(const DemoOptions& options, std::ostream& out, std::ostream& err, const TrackStage& stage) {
  std::error_code failure;
  // The error_code form reports failure instead of throwing, and an already existing folder is not
  // a failure.
  std::filesystem::create_directories(options.outFolder, failure);
  if (failure) {
    err << "zrhost: cannot create " << options.outFolder << ": " << failure.message() << "\n";
    return 1;
  }

  std::string error;
  std::unique_ptr<PluginModule> module = PluginModule::load(options.plugin, error);
  if (!module) {
    err << "zrhost: " << error << "\n";
    return 1;
  }

  HostEnvironment environment;
  // The default data folder is <outFolder>/data. Returning on a too-long path releases the module
  // already loaded through its unique_ptr.
  const std::string dataFolder =
      options.dataFolder.empty() ? (std::filesystem::path(options.outFolder) / "data").string() : options.dataFolder;
  if (!environment.setDataFolder(dataFolder)) {
    err << "zrhost: data folder path too long: " << dataFolder << "\n";
    return 1;
  }

  std::ostringstream log;
  // Reaching this line means every export resolved, since load returns null otherwise.
  log << "module " << options.plugin << ": all " << engine::kExportCount << " exports resolved\n";
  std::unique_ptr<RideRecords> ride = makeSampleRide();
  describeRide(*ride, log);
  const bool ok = runLifecycle(module->exports(), environment, *ride, log, stage);
  log << (ok ? "lifecycle complete\n" : "lifecycle FAILED\n");

  // The log reaches the output stream before the file is opened, so it is shown even when writing
  // fails.
  out << log.str();
  const std::filesystem::path logFile = std::filesystem::path(options.outFolder) / "lifecycle.txt";
  std::ofstream file(logFile);
  file << log.str();
  // A failed open and a failed write both end here with status 1, even when the lifecycle
  // succeeded.
  if (!file) {
    err << "zrhost: cannot write " << logFile.string() << "\n";
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace host
