// zorvane: the program the user starts to play.

#include <string>

#include "launcher/launcher.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"

namespace {

// The program's own path, or empty when it cannot be had. Read into a generous
// buffer: the launcher holds it to its own bound and refuses a longer one.
std::string ownProgramPath() {
  char path[4096];
  platform::win32::DWORD length = platform::win32::GetModuleFileNameA(nullptr, path, sizeof path);
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

}  // namespace

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  launcher::LauncherPlatform system;
  return launcher::runLauncher(ownProgramPath(), commandLine, system);
}
#else
int main(int argc, char** argv) {
  std::string commandLine = platform::win32::commandLineTail(argc, argv);
  launcher::LauncherPlatform system;
  return launcher::runLauncher(ownProgramPath(), commandLine.c_str(), system);
}
#endif
