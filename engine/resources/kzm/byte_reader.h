#pragma once
// Bounded little-endian reading of fixed-width file fields, shared by the kzm
// reader and the image readers. Every read checks the bytes that remain; a read
// past the end fails and leaves the reader at the end, so callers may read a
// whole record and test ok() once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return size_ - position_; }
  // The next unread byte (valid while remaining() > 0 or for a zero-length view).
  const std::uint8_t* current() const { return data_ + position_; }

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  float f32();
  // Copies `count` bytes into `out`; on failure `out` is left zero-filled.
  bool bytes(void* out, std::size_t count);
  bool skip(std::size_t count);
  // Moves to an absolute offset within the data; past the end fails.
  bool seek(std::uint64_t offset);
  // True when `count` records of `recordSize` bytes each remain, without overflow.
  bool has(std::uint64_t count, std::uint64_t recordSize) const;

 private:
  bool take(std::size_t count);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// Little-endian field at `p` (the caller has checked the bounds).
inline std::uint16_t loadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t loadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Reads a whole file (the path in the Windows form is accepted) into `out`.
// Fails on a missing or unreadable file, or one larger than `maxSize` bytes.
bool readWholeFile(const char* path, std::vector<std::uint8_t>& out,
                   std::size_t maxSize = std::size_t{1} << 30);

}  // namespace engine
