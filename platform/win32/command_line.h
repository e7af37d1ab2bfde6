#pragma once
// What a program's entry needs from the system: the command line as Windows
// hands it over (the text behind the program's own name) and the own path.

#include <string>

namespace platform::win32 {

// Joins argv[1..] with single spaces; an argument holding a space or tab is put
// in double quotes, so one path with spaces stays one quoted path.
std::string commandLineTail(int argc, const char* const* argv);

// The program's own path, or empty when it cannot be had. Read into a generous
// buffer: each program holds it to its own bound and refuses a longer one.
std::string ownProgramPath();

}  // namespace platform::win32
