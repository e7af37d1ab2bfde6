/*
 * Rebuilds the Windows-style command-line tail from argv, quoting any argument that holds a blank,
 * and reads the program's own path through GetModuleFileNameA.
 */
#include "platform/win32/command_line.h"

#include <cstring>

#include "platform/win32/win32.h"

namespace platform::win32 {

std::string commandLineTail(int argc, const char* const* argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    const char* argument = argv[i];
    bool quote = std::strpbrk(argument, " \t") != nullptr;
    if (quote) line += '"';
    line += argument;
    if (quote) line += '"';
  }
  return line;
}

std::string ownProgramPath() {
  char path[4096];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A result as long as the buffer means the path was cut short, so an empty string is returned
  // instead of a truncated path.
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

}  // namespace platform::win32
