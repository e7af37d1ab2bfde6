// zrpack: the add-on pack tool.

#include <string>

#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"
#include "tools/zrpack/app/pack_tool.h"

#ifdef _WIN32
// Windows entry: the system hands over the command line without the program's name, and the
// instance is passed on for loading the dialogs.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  return zrpack::app::runPackTool(platform::win32::ownProgramPath(), commandLine, instance);
}
#else
int main(int argc, char** argv) {
  // The text is held in a local string because its c_str() must stay valid for the whole run.
  std::string commandLine = platform::win32::commandLineTail(argc, argv);
  return zrpack::app::runPackTool(platform::win32::ownProgramPath(), commandLine.c_str());
}
#endif
