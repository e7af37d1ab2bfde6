// zorvane: the program the user starts to play.

#include "launcher/launcher.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"

int main(int argc, char** argv) {
  namespace win32 = platform::win32;
  // Read into a generous buffer; the launcher itself holds the own path to its
  // own bound and refuses a longer one.
  char ownPath[4096];
  win32::DWORD length = win32::GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
  if (length == 0 || length >= sizeof ownPath) ownPath[0] = '\0';
  std::string commandLine = win32::commandLineTail(argc, argv);
  launcher::LauncherPlatform system;
  return launcher::runLauncher(ownPath, commandLine.c_str(), system);
}
