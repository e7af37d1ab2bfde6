/*
 * Finds the core module beside the launcher and loads it through the LauncherPlatform virtuals. It
 * then looks up the core's two entry points, runs it until it stops asking for another run, and
 * releases it. Every failure is reported in a message box, and the launcher still returns 0.
 */
#include "launcher/launcher.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/win32/win32.h"

namespace launcher {

// Constants unqualified: on Windows they are the system's macros.
using namespace platform::win32;

platform::ModuleHandle LauncherPlatform::loadLibrary(const char* path) {
  return platform::LoadLibraryA(path);
}

platform::ProcAddress LauncherPlatform::getProcAddress(platform::ModuleHandle module,
                                                       const char* name) {
  return platform::GetProcAddress(module, name);
}

bool LauncherPlatform::freeLibrary(platform::ModuleHandle module) {
  return platform::FreeLibrary(module);
}

void LauncherPlatform::messageBox(const char* text, const char* caption, unsigned type) {
  // No owner window, so the box stands on its own.
  MessageBoxA(nullptr, text, caption, type);
}

CorePath corePathFor(std::string_view ownPath, char (&corePath)[kCorePathSize]) {
  // Cleared first, so a refused path leaves an empty string.
  corePath[0] = '\0';
  if (ownPath.size() >= static_cast<std::size_t>(kOwnPathSize)) return CorePath::TooLong;
  std::size_t separator = ownPath.find_last_of("\\/");
  if (separator == std::string_view::npos) return CorePath::NoFolder;
  std::string folder(ownPath.substr(0, separator + 1));
  bool fits =
      platform::formatPath(corePath, sizeof corePath, "%s%s", folder.c_str(), kCoreModuleName);
  return fits ? CorePath::Built : CorePath::TooLong;
}

namespace {

void showLoadFailure(LauncherPlatform& platform, const std::string& reason) {
  std::string text = std::string(kLoadFailureText) + "\n\n" + reason;
  platform.messageBox(text.c_str(), kErrorCaption, MB_OK | MB_ICONERROR);
}

bool asksToRunAgain(int result) { return result == kRunAgain || result == kRunAgainAfterRestart; }

// Runs the core until its result no longer asks for another run. The command
// line goes to the core once, on the first run, when one was given.
void runCore(RunGameFn runGame, RunCommandLineFn runCommandLine, const char* commandLine,
             LauncherPlatform& platform) {
  // Starting at kRunAgain makes the loop run the core at least once; any result other than 1 or 88
  // ends it.
  int result = kRunAgain;
  bool firstRun = true;
  while (asksToRunAgain(result)) {
    if (runGame == nullptr) {
      showLoadFailure(platform, std::string(kCoreModuleName) + " has no entry point zrRunGame.");
      return;
    }
    // firstRun is cleared only here, so zrRunCommandLine is needed only when a command line was
    // given, and every later run goes to zrRunGame.
    if (firstRun && commandLine[0] != '\0') {
      firstRun = false;
      if (runCommandLine == nullptr) {
        showLoadFailure(platform,
                        std::string(kCoreModuleName) + " has no entry point zrRunCommandLine.");
        return;
      }
      result = runCommandLine(commandLine);
    } else {
      result = runGame();
    }
  }
}

}  // namespace

int runLauncher(std::string_view ownPath, const char* commandLine, LauncherPlatform& platform) {
  // A null command line is treated as none.
  if (commandLine == nullptr) commandLine = "";
  char corePath[kCorePathSize];
  switch (corePathFor(ownPath, corePath)) {
    case CorePath::Built:
      break;
    case CorePath::NoFolder:
      showLoadFailure(platform, "The game's folder could not be found.");
      return 0;
    case CorePath::TooLong:
      showLoadFailure(platform, "The path of the game's folder is too long.");
      return 0;
  }
  platform::ModuleHandle core = platform.loadLibrary(corePath);
  if (core == nullptr) {
    showLoadFailure(platform, std::string("The game module could not be loaded:\n") + corePath);
    return 0;
  }
  auto runGame = platform::procAs<RunGameFn>(platform.getProcAddress(core, "zrRunGame"));
  auto runCommandLine =
      platform::procAs<RunCommandLineFn>(platform.getProcAddress(core, "zrRunCommandLine"));
  runCore(runGame, runCommandLine, commandLine, platform);
  // A release failure gets a plain box without the error icon, and the result is still 0.
  if (!platform.freeLibrary(core)) platform.messageBox(kFreeFailureText, kErrorCaption, MB_OK);
  return 0;
}

}  // namespace launcher
