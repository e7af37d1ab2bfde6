// zrpack: the add-on pack tool.

#include <string>

#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"
#include "tools/zrpack/app/pack_tool.h"

namespace {

// The program's own path, or empty when it cannot be had. Read into a generous
// buffer: the tool holds it to its own bound and refuses a longer one.
std::string ownProgramPath() {
  char path[4096];
  platform::win32::DWORD length = platform::win32::GetModuleFileNameA(nullptr, path, sizeof path);
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

}  // namespace

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  return zrpack::app::runPackTool(ownProgramPath(), commandLine, instance);
}
#else
int main(int argc, char** argv) {
  std::string commandLine = platform::win32::commandLineTail(argc, argv);
  return zrpack::app::runPackTool(ownProgramPath(), commandLine.c_str());
}
#endif
