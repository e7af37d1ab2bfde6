#pragma once
// File access for paths written in the Windows form ("%sStyles\Textures\a.png").

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

// The path with every '\' turned into '/' on POSIX (unchanged on Windows).
std::string nativePath(const char* path);

// The native form of `path`. On POSIX, when it names nothing, each component from
// the first one that does not exist on is looked up without regard to case, as
// Windows does: a component that differs only in case from an entry of its folder
// becomes that entry's name. Components with no such entry are kept as they are.
// On Windows, the native form unchanged.
std::string resolvePath(const char* path);

// fopen on resolvePath(path). Returns null on failure or a null path. On POSIX a
// file is opened for reading only when it is a regular file: a named pipe, a
// device or a folder counts as missing, and opening it never blocks.
std::FILE* openFile(const char* path, const char* mode);

// snprintf into a fixed buffer that reports whether the whole result fitted.
// On false the buffer holds an empty string, so a truncated path is never used.
bool formatPath(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace platform
