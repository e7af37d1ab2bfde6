/*
 * Bounded little-endian reads over a borrowed byte range, plus a whole-file loader that fills the
 * vector such readers run over. Every fixed-width read goes through one take check, and its
 * failure is sticky: once ok_ is false, every later read returns zero and the position stays at
 * the end.
 */
#include "engine/resources/kzm/byte_reader.h"

#include <cstring>

#include "platform/files.h"

namespace engine {

// Compares with size_ - position_ rather than adding count to position_, so a huge count cannot
// wrap, and position_ never exceeds size_.
bool ByteReader::take(std::size_t count) {
  if (!ok_ || count > size_ - position_) {
    ok_ = false;
    position_ = size_;
    return false;
  }
  return true;
}

std::uint8_t ByteReader::u8() {
  if (!take(1)) return 0;
  return data_[position_++];
}

std::uint16_t ByteReader::u16() {
  if (!take(2)) return 0;
  std::uint16_t value = loadU16(data_ + position_);
  position_ += 2;
  return value;
}

std::uint32_t ByteReader::u32() {
  if (!take(4)) return 0;
  std::uint32_t value = loadU32(data_ + position_);
  position_ += 4;
  return value;
}

float ByteReader::f32() {
  std::uint32_t bits = u32();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool ByteReader::bytes(void* out, std::size_t count) {
  if (!take(count)) {
    std::memset(out, 0, count);
    return false;
  }
  if (count != 0) std::memcpy(out, data_ + position_, count);
  position_ += count;
  return true;
}

bool ByteReader::skip(std::size_t count) {
  if (!take(count)) return false;
  position_ += count;
  return true;
}

bool ByteReader::seek(std::uint64_t offset) {
  if (!ok_ || offset > size_) {
    ok_ = false;
    position_ = size_;
    return false;
  }
  position_ = static_cast<std::size_t>(offset);
  return true;
}

// Divides the remaining bytes instead of multiplying count by recordSize, so no product can
// overflow; e.g. with 100 bytes left and recordSize 44, a count of 2 passes and 3 fails.
bool ByteReader::has(std::uint64_t count, std::uint64_t recordSize) const {
  if (!ok_) return false;
  if (recordSize == 0) return true;
  return count <= (size_ - position_) / recordSize;
}

// Size comes from ftell after seeking to the end. A failed seek, tell or read, or a size over
// maxSize, returns false with out empty; an empty file succeeds with out empty.
bool readWholeFile(const char* path, std::vector<std::uint8_t>& out, std::size_t maxSize) {
  out.clear();
  std::FILE* file = platform::openFile(path, "rb");
  if (file == nullptr) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && static_cast<unsigned long>(size) <= maxSize &&
       std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    out.resize(static_cast<std::size_t>(size));
    ok = out.empty() || std::fread(out.data(), 1, out.size(), file) == out.size();
  }
  std::fclose(file);
  if (!ok) out.clear();
  return ok;
}

}  // namespace engine
