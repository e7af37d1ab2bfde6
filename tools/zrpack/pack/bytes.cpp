/*
 * Holds the byte-level helpers shared by pack reading and writing. Numbers are stored as 32-bit
 * little-endian values, and names as fixed, zero-padded text fields. The remaining functions open,
 * measure, read and write whole files, reporting failure through null, nullopt or false rather
 * than exceptions.
 */
#include "tools/zrpack/pack/bytes.h"

#include <cstring>
#include <new>

#include "platform/files.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace zrpack {

std::uint32_t readU32(const unsigned char* at) {
  // Assembled byte by byte, so host byte order does not matter: bytes 78 56 34 12 give 0x12345678.
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void writeU32(unsigned char* at, std::uint32_t value) {
  // Least significant byte first, the reverse of readU32.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::optional<std::string> readTextField(const unsigned char* field, std::size_t size) {
  // The search never goes beyond `size`, so an unterminated field is never overrun.
  const void* end = std::memchr(field, 0, size);
  if (end == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(field),
                     static_cast<const unsigned char*>(end) - field);
}

bool writeTextField(unsigned char* field, std::size_t size, const std::string& text) {
  // Zeroing comes first, so the padding is zero and a failed write leaves an empty field. A field
  // of 8 bytes takes at most 7 characters.
  std::memset(field, 0, size);
  if (text.size() >= size) return false;
  std::memcpy(field, text.data(), text.size());
  return true;
}

InputFile openForReading(const std::string& path) {
  InputFile file(platform::openFile(path.c_str(), "rb"));
#ifdef _WIN32
  // Only disk files are read: a name Windows takes for a device, or a pipe, is not.
  if (file && GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file.get())))) !=
                  FILE_TYPE_DISK) {
    // Resetting closes the file, so the caller sees the same null as a failed open.
    file.reset();
  }
#endif
  return file;
}

std::optional<std::uint64_t> fileLength(std::FILE* file) {
#ifdef _WIN32
  // long has 32 bits on Windows: a file of 2 GiB or more is measured in 64 bits.
  if (_fseeki64(file, 0, SEEK_END) != 0) return std::nullopt;
  long long length = _ftelli64(file);
#else
  if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
  long length = std::ftell(file);
#endif
  // ftell reports failure as -1. The position is then put back to the start, as callers expect.
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

bool readExactly(std::FILE* file, void* out, std::size_t size) {
  // A zero size returns before fread is called, so `out` may then be null.
  return size == 0 || std::fread(out, 1, size, file) == size;
}

bool writeExactly(std::FILE* file, const void* data, std::size_t size) {
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

std::unique_ptr<char[]> allocateBuffer(std::size_t size) {
  // nothrow new gives null instead of throwing. A zero size is raised to 1 so that success always
  // yields a non-null buffer.
  return std::unique_ptr<char[]>(new (std::nothrow) char[size == 0 ? 1 : size]);
}

void deleteFile(const std::string& path) {
  // The result of remove is ignored, which is why a missing file counts as no error.
  std::remove(platform::nativePath(path.c_str()).c_str());
}

}  // namespace zrpack
