#pragma once
// The program's command line as Windows hands it to a program's entry: the text
// behind the program's own name.

#include <string>

namespace platform::win32 {

// Joins argv[1..] with single spaces; an argument holding a space or tab is put
// in double quotes, so one path with spaces stays one quoted path.
std::string commandLineTail(int argc, const char* const* argv);

}  // namespace platform::win32
