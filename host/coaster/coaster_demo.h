#pragma once
// The coaster demo: the sample coaster rebuilt by a plug-in on an offscreen
// Mesa context and drawn from a fixed camera at the three detail levels, plus
// a strip of animation frames around the train on the lift.

#include <ostream>
#include <string>

namespace coaster {

struct DemoSettings {
  std::string plugin;      // the plug-in module (rs5.zrd)
  std::string dataFolder;  // the game's data folder; empty: sample data written to <outFolder>/data
  std::string outFolder;   // where the images go
};

// Writes coaster-high.png, coaster-medium.png, coaster-low.png,
// coaster-shadows.png (the shadow pass on the ground) and coaster-animation.png
// into the out folder, logging every call to `log`.
// Returns the process exit status: 0 when everything was drawn without an
// OpenGL error and written.
int runCoasterDemo(const DemoSettings& settings, std::ostream& log, std::ostream& err);

}  // namespace coaster
