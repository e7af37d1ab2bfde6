#pragma once
// The JPEG library interface the texture reader loads by name at run time: a
// properties record that describes a JPEG file and a caller's pixel buffer, and
// four entry points. Our own module ("ijl15.so" on Linux, "ijl15.dll" on
// Windows) implements it over libjpeg-turbo.

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define ZR_IJL_CALL __stdcall
#else
#define ZR_IJL_CALL
#endif

extern "C" {

// Colour-space codes of the record.
enum IjlColorSpace : std::int32_t {
  kIjlColorRgb = 1,
  kIjlColorBgr = 2,
  kIjlColorYcbcr = 3,
  kIjlColorGray = 4,
  kIjlColorOther = 255,  // any other space: samples are passed through unconverted
};

// Modes of ijlRead and ijlWrite.
enum IjlMode : std::int32_t {
  kIjlReadParameters = 0,  // fill in the file's size, channel count and colour space
  kIjlReadImage = 2,       // decode the whole file into the pixel buffer
  kIjlWriteImage = 3,      // encode the whole pixel buffer into the file
};

// Results: 0 is success, every failure is negative.
enum IjlResult : std::int32_t {
  kIjlOk = 0,
  kIjlInvalidArgument = -1,
  kIjlCannotOpen = -2,
  kIjlBadFile = -3,
  kIjlUnsupported = -4,
  kIjlOutOfMemory = -5,
};

struct IjlProperties {
  // The caller's pixel buffer: width × |height| pixels of `pixelChannels`
  // 8-bit samples in `pixelColor`, each row followed by `pixelPadding` bytes.
  // A negative height means the top row comes first, a positive one the bottom.
  // RGB pixels of 4 channels carry a fourth byte of 255 (ignored when writing).
  std::uint8_t* pixels;
  std::int32_t pixelWidth;
  std::int32_t pixelHeight;
  std::int32_t pixelPadding;
  std::int32_t pixelChannels;
  std::int32_t pixelColor;

  // The JPEG file (a path in the Windows form is accepted), its size, channel
  // count and colour space; ijlRead with kIjlReadParameters fills the last four.
  const char* fileName;
  std::int32_t fileWidth;
  std::int32_t fileHeight;
  std::int32_t fileChannels;
  std::int32_t fileColor;

  std::int32_t quality;  // 1..100, for writing
  void* internal;        // the library's own state between ijlInit and ijlFree
};

using IjlInitFn = std::int32_t(ZR_IJL_CALL*)(IjlProperties*);
using IjlFreeFn = std::int32_t(ZR_IJL_CALL*)(IjlProperties*);
using IjlReadFn = std::int32_t(ZR_IJL_CALL*)(IjlProperties*, std::int32_t mode);
using IjlWriteFn = std::int32_t(ZR_IJL_CALL*)(IjlProperties*, std::int32_t mode);

}  // extern "C"
