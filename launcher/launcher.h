#pragma once
// The game launcher: loads the game core "zrcore.dzr" from the launcher's own
// folder and runs it for as long as it asks to be run again.

#include <string_view>

#include "platform/module.h"

namespace launcher {

// The own path, cut behind its folder, and the core path with "zrcore.dzr"
// behind the folder: buffers of these sizes, terminator included.
constexpr int kOwnPathSize = 398;
constexpr int kCorePathSize = 260;

// Results of the core that ask for another run.
constexpr int kRunAgain = 1;
constexpr int kRunAgainAfterRestart = 88;

constexpr const char* kCoreModuleName = "zrcore.dzr";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kLoadFailureText = "Error loading the game!";
constexpr const char* kFreeFailureText = "Error freeing the game!";

using RunGameFn = int (*)();
using RunCommandLineFn = int (*)(const char* commandLine);

// What the launcher needs of the system. The defaults are the real services;
// tests override single operations (a release that fails, a recorded box).
class LauncherPlatform {
 public:
  virtual ~LauncherPlatform() = default;
  virtual platform::ModuleHandle loadLibrary(const char* path);
  virtual platform::ProcAddress getProcAddress(platform::ModuleHandle module, const char* name);
  virtual bool freeLibrary(platform::ModuleHandle module);
  virtual void messageBox(const char* text, const char* caption, unsigned type);
};

enum class CorePath { Built, NoFolder, TooLong };

// Builds the core path from the own path: the own path cut right behind its
// last '\' or '/', then "zrcore.dzr". An own path without a folder is refused
// (the system loader would search its own places for the bare name), and so is
// an own path or core path that does not fit its buffer.
CorePath corePathFor(std::string_view ownPath, char (&corePath)[kCorePathSize]);

// Loads, runs and releases the core. `commandLine` is the text behind the
// program's name (empty when none was given). Returns the exit code, 0 on
// every path.
int runLauncher(std::string_view ownPath, const char* commandLine, LauncherPlatform& platform);

}  // namespace launcher
