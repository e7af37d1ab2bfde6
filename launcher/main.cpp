// zorvane: the program the user starts to play.

#include <string>

#include "launcher/launcher.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"

#ifdef _WIN32
// On Windows the system hands over the text after the program's name directly, and the default
// LauncherPlatform supplies the real services.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  launcher::LauncherPlatform system;
  return launcher::runLauncher(platform::win32::ownProgramPath(), commandLine, system);
}
#else
int main(int argc, char** argv) {
  // On other systems the same tail is rebuilt from argv.
  std::string commandLine = platform::win32::commandLineTail(argc, argv);
  launcher::LauncherPlatform system;
  return launcher::runLauncher(platform::win32::ownProgramPath(), commandLine.c_str(), system);
}
#endif
