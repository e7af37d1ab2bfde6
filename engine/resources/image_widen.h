#pragma once
// Widening packed 3-byte pixels to 4 bytes: the three bytes as they stand,
// then alpha 255. The readers' rows go through it once per load, so it works
// several pixels at a time (sixteen with SSSE3).

#include <cstddef>
#include <cstdint>

namespace engine {

// Widens `height` rows of `width` 3-byte pixels at `source`, each row followed
// by `rowPadding` bytes (at most 3), into the 4-byte pixels at `pixels`.
// `source` may equal `pixels` (rows read into the start of the pixel buffer):
// the rows then widen in place, from the last pixel back.
void widenRgbRows(const std::uint8_t* source, std::size_t rowPadding, std::uint8_t* pixels, std::size_t width,
                  std::size_t height);

}  // namespace engine
