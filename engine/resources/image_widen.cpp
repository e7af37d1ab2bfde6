#include "engine/resources/image_widen.h"

#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t loadWord(const std::uint8_t* p) {
  std::uint32_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

void storeWord(std::uint8_t* p, std::uint32_t value) { std::memcpy(p, &value, sizeof value); }

void widenPixel(const std::uint8_t* from, std::uint8_t* to) {
  const std::uint8_t pixel[4] = {from[0], from[1], from[2], 255};
  std::memcpy(to, pixel, sizeof pixel);
}

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Widens four pixels: 12 bytes at `from` into 16 at `to`. All 12 are read
// before anything is written, so `to` may overlap them.
void widenFourPixels(const std::uint8_t* from, std::uint8_t* to) {
  const std::uint32_t w0 = loadWord(from);
  const std::uint32_t w1 = loadWord(from + 4);
  const std::uint32_t w2 = loadWord(from + 8);
  storeWord(to, (w0 & 0x00FFFFFFu) | kOpaque);
  storeWord(to + 4, (w0 >> 24) | ((w1 & 0xFFFFu) << 8) | kOpaque);
  storeWord(to + 8, (w1 >> 16) | ((w2 & 0xFFu) << 16) | kOpaque);
  storeWord(to + 12, (w2 >> 8) | kOpaque);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZR_WIDEN_SSSE3 1
// Sixteen pixels: 48 bytes at `from` into 64 at `to`, all read before any is
// written, so `to` may overlap them.
__attribute__((target("ssse3"))) void widenSixteenPixels(const std::uint8_t* from, std::uint8_t* to) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 32));
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i p0 = _mm_or_si128(_mm_shuffle_epi8(a, spread), alpha);
  const __m128i p1 = _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread), alpha);
  const __m128i p2 = _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread), alpha);
  const __m128i p3 = _mm_or_si128(_mm_shuffle_epi8(_mm_srli_si128(c, 4), spread), alpha);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), p0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), p1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 32), p2);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 48), p3);
}

bool hasSsse3() {
  static const bool available = __builtin_cpu_supports("ssse3");
  return available;
}
#endif

// How many pixels the processor widens at once, at most `remaining`: 16 with
// SSSE3, else 4 (little-endian), else 1.
std::size_t widenBlockSize(std::size_t remaining) {
#ifdef ZR_WIDEN_SSSE3
  if (remaining >= 16 && hasSsse3()) return 16;
#endif
  if (kLittleEndian && remaining >= 4) return 4;
  return 1;
}

void widenBlock(const std::uint8_t* from, std::uint8_t* to, std::size_t size) {
#ifdef ZR_WIDEN_SSSE3
  if (size == 16) return widenSixteenPixels(from, to);
#endif
  if (size == 4) return widenFourPixels(from, to);
  widenPixel(from, to);
}

void widenRgbRowForward(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
  for (std::size_t x = 0; x < count;) {
    const std::size_t size = widenBlockSize(count - x);
    widenBlock(from + 3 * x, to + 4 * x, size);
    x += size;
  }
}

// From the row's end back: each block reads its source bytes before writing,
// and writes only over source bytes at or after its own.
void widenRgbRowBackward(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
  for (std::size_t x = count; x > 0;) {
    const std::size_t size = widenBlockSize(x);
    x -= size;
    widenBlock(from + 3 * x, to + 4 * x, size);
  }
}

}  // namespace

void widenRgbRows(const std::uint8_t* source, std::size_t rowPadding, std::uint8_t* pixels, std::size_t width,
                  std::size_t height) {
  const std::size_t sourceRow = 3 * width + rowPadding;
  if (source != pixels) {
    for (std::size_t y = 0; y < height; ++y) widenRgbRowForward(source + y * sourceRow, pixels + y * width * 4, width);
    return;
  }
  // Every 4-byte pixel lands on source bytes already read: row y's pixels
  // start at 4 * width * y, its source at (3 * width + padding) * y, and the
  // padding is never more than the width.
  for (std::size_t y = height; y-- > 0;) widenRgbRowBackward(source + y * sourceRow, pixels + y * width * 4, width);
}

}  // namespace engine
