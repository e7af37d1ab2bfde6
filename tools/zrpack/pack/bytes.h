#pragma once
// Little-endian fields and whole-file helpers shared by the pack reader and writer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zrpack {

std::uint32_t readU32(const unsigned char* at);
void writeU32(unsigned char* at, std::uint32_t value);

// The zero-terminated text of a fixed field of `size` bytes, or nullopt when the
// field holds no terminator.
std::optional<std::string> readTextField(const unsigned char* field, std::size_t size);
// Copies `text` and its terminator into a zeroed field; false when it does not fit.
bool writeTextField(unsigned char* field, std::size_t size, const std::string& text);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// A file opened for reading; closing it cannot lose data.
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a path in the Windows form (backslashes) for reading.
InputFile openForReading(const std::string& path);
// The length of an open file, leaving its position at the start; nullopt on error.
std::optional<std::uint64_t> fileLength(std::FILE* file);
// Reads exactly `size` bytes; false on a short read.
bool readExactly(std::FILE* file, void* out, std::size_t size);
// Writes exactly `size` bytes; false on a short write.
bool writeExactly(std::FILE* file, const void* data, std::size_t size);
// A buffer of `size` bytes left uninitialised, or null when the memory cannot be had.
std::unique_ptr<char[]> allocateBuffer(std::size_t size);
// Removes a file named in the Windows form; a missing file is no error.
void deleteFile(const std::string& path);

}  // namespace zrpack
