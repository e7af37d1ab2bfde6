// zrpack: the add-on pack tool.

#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"
#include "tools/zrpack/app/pack_tool.h"

int main(int argc, char** argv) {
  namespace win32 = platform::win32;
  // Read into a generous buffer; the tool holds the own path to its own bound
  // and refuses a longer one.
  char ownPath[4096];
  win32::DWORD length = win32::GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
  if (length == 0 || length >= sizeof ownPath) ownPath[0] = '\0';
  std::string commandLine = win32::commandLineTail(argc, argv);
  return zrpack::app::runPackTool(ownPath, commandLine.c_str());
}
