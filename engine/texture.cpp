/*
 * Loads an image file into a four-byte-per-pixel buffer and uploads it as a mipmapped OpenGL
 * texture. loadImage picks a loader by the path's last three letters, and copyRgbRows widens
 * packed RGB rows, in place or from another buffer. uploadTexture replaces any earlier GL name.
 * The JPEG library is opened per texture on demand, and its entry points are looked up by name.
 * releaseTexture and the destructor free the pixels, the library and the GL name.
 */
#include "engine/texture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>
#include <new>
#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#include "engine/host_records.h"

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif
#ifndef GL_GENERATE_MIPMAP_SGIS
#define GL_GENERATE_MIPMAP_SGIS 0x8191
#endif

namespace engine {
namespace {

// The host whose GL capabilities decide driver mipmapping; set by setResourceHost, and while it is
// null every upload builds its mipmaps through GLU.
const HostContext* gResourceHost = nullptr;

// Clearing the lowest set bit leaves zero only for a power of two: 512 & 511 is 0, but 768 & 767
// is 512. Sides above 1024 fail as well.
bool isPowerOfTwoSide(std::int32_t side) {
  return side >= 1 && side <= 1024 && (side & (side - 1)) == 0;
}

bool driverGeneratesMipmaps() {
  return gResourceHost != nullptr && gResourceHost->glCapabilities != nullptr &&
         gResourceHost->glCapabilities->autoMipmaps != 0;
}

// Pixel widening: three bytes as they stand, then alpha 255. Four pixels at a
// time are read as three 32-bit words and written as four, which keeps the
// 1024 x 1024 loads close to the cost of the decoders themselves.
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
  // With bytes b0..b11 in memory, w0 holds b0..b3 from its low end. Pixel 0 keeps b0..b2, pixel 1
  // takes b3 from w0's top and b4 and b5 from w1, pixel 2 takes b6, b7 and b8, and pixel 3 takes
  // b9..b11; kOpaque fills each fourth byte.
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
  // Each output pixel picks three consecutive source bytes. A -1 index makes the shuffle write
  // zero, which the OR with alpha turns into 255.
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i p0 = _mm_or_si128(_mm_shuffle_epi8(a, spread), alpha);
  // Pixel groups start every 12 bytes: alignr(b, a, 12) starts at byte 12, alignr(c, b, 8) at byte
  // 24 and c shifted by 4 at byte 36, each with its four pixels in the low 12 bytes.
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
  // The block size is chosen from the pixels below x, so a 21-pixel row is done as pixels 5..20,
  // then 1..4, then 0. A block writes from 4x onward, never below its own source start 3x, so it
  // leaves untouched the bytes a lower block still reads.
  for (std::size_t x = count; x > 0;) {
    const std::size_t size = widenBlockSize(x);
    x -= size;
    widenBlock(from + 3 * x, to + 4 * x, size);
  }
}

// Compares the last three characters, with A-Z lowered, against a lowercase extension. The caller
// ensures at least three characters, and no dot is required.
bool endsWith(const char* path, std::size_t length, const char* extension) {
  for (int i = 0; i < 3; ++i) {
    char c = path[length - 3 + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != extension[i]) return false;
  }
  return true;
}

// Loads the JPEG library from the folder of the module this code is linked
// into (the plug-in), then by the system's module search.
platform::ModuleHandle openJpegLibrary() {
#ifndef _WIN32
  Dl_info info;
  // dladdr names the file of the module that holds this function. On Windows only the search by
  // name below is tried.
  if (dladdr(reinterpret_cast<void*>(&openJpegLibrary), &info) != 0 && info.dli_fname != nullptr) {
    std::string beside = info.dli_fname;
    std::size_t slash = beside.find_last_of('/');
    if (slash != std::string::npos) {
      beside.resize(slash + 1);
      beside += kJpegLibraryName;
      if (platform::ModuleHandle module = platform::LoadLibraryA(beside.c_str())) return module;
    }
  }
#endif
  return platform::LoadLibraryA(kJpegLibraryName);
}

}  // namespace

void setResourceHost(const HostContext* host) { gResourceHost = host; }
const HostContext* resourceHost() { return gResourceHost; }

// Both sides must be positive, and the product is taken in unsigned 64 bits. For example, 1024 x
// 1024 gives 1,048,576, which is compared with kMaxImagePixels.
bool imageSizeAllowed(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxImagePixels;
}

Texture::Texture() = default;

Texture::~Texture() {
  freePixels();
  unloadJpegLibrary();
  if (glName != 0) glDeleteTextures(1, &glName);
}

// An already opened library is reused. The four entry points are looked up again on every call,
// success needs all four, and jpegBound is left as it is.
bool Texture::loadJpegLibrary() {
  if (jpegLibrary == nullptr) jpegLibrary = openJpegLibrary();
  if (jpegLibrary == nullptr) return false;
  jpegInit = platform::procAs<IjlInitFn>(platform::GetProcAddress(jpegLibrary, "ijlInit"));
  jpegFree = platform::procAs<IjlFreeFn>(platform::GetProcAddress(jpegLibrary, "ijlFree"));
  jpegRead = platform::procAs<IjlReadFn>(platform::GetProcAddress(jpegLibrary, "ijlRead"));
  jpegWrite = platform::procAs<IjlWriteFn>(platform::GetProcAddress(jpegLibrary, "ijlWrite"));
  return jpegInit != nullptr && jpegFree != nullptr && jpegRead != nullptr && jpegWrite != nullptr;
}

void Texture::unloadJpegLibrary() {
  if (jpegLibrary != nullptr) platform::FreeLibrary(jpegLibrary);
  jpegLibrary = nullptr;
  jpegBound = false;
  jpegInit = nullptr;
  jpegFree = nullptr;
  jpegRead = nullptr;
  jpegWrite = nullptr;
}

// Old pixels go first, so any failure leaves `pixels` null. At four bytes per pixel, 256 x 128
// needs 131,072 bytes; the nothrow new reports failure as null.
bool Texture::allocatePixels() {
  freePixels();
  if (!imageSizeAllowed(width, height)) return false;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  pixels.reset(new (std::nothrow) std::uint8_t[size]);
  return pixels != nullptr;
}

// Old pixels are freed and the path is recorded, truncated to fit `path`, before the length and
// extension checks. A failed load therefore still leaves the new path and no pixels.
bool Texture::loadImage(const char* imagePath) {
  freePixels();
  if (imagePath == nullptr) return false;
  std::strncpy(path, imagePath, sizeof path - 1);
  path[sizeof path - 1] = '\0';
  const std::size_t length = std::strlen(imagePath);
  if (length < 3) return false;
  if (endsWith(imagePath, length, "bmp")) return loadBmp(imagePath);
  if (endsWith(imagePath, length, "jpg")) return loadJpeg(imagePath);
  if (endsWith(imagePath, length, "png")) return loadPng(imagePath);
  if (endsWith(imagePath, length, "tga")) return loadTga(imagePath);
  return false;
}

// Any earlier GL texture is deleted first. With no pixels the object keeps no GL name, and
// bindTexture then does nothing.
void Texture::uploadTexture() {
  if (glName != 0) {
    glDeleteTextures(1, &glName);
    glName = 0;
  }
  if (pixels == nullptr) return;
  // Driver mipmaps need both sides to be powers of two up to 1024 and the host's autoMipmaps flag
  // set; any other image goes through gluBuild2DMipmaps.
  const bool driverMipmaps = isPowerOfTwoSide(width) && isPowerOfTwoSide(height) && driverGeneratesMipmaps();
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  const GLenum format = pixelOrder == kPixelOrderRgba ? GL_RGBA : GL_BGRA_EXT;
  const GLint internalFormat = hasAlpha != 0 ? GL_RGBA : GL_RGB;
  if (driverMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP_SGIS, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.get());
  } else {
    gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, format, GL_UNSIGNED_BYTE,
                      pixels.get());
  }
}

void Texture::bindTexture() const {
  if (glName != 0) glBindTexture(GL_TEXTURE_2D, glName);
}

void Texture::setAllAlpha(std::uint8_t value) {
  if (pixels == nullptr) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::uint8_t* p = pixels.get();
  for (std::size_t i = 0; i < count; ++i) p[i * 4 + 3] = value;
}

void Texture::copyRgbRows(const std::uint8_t* source, std::size_t rowPadding) {
  if (pixels == nullptr || source == nullptr) return;
  const std::size_t rowPixels = static_cast<std::size_t>(width);
  const std::size_t rows = static_cast<std::size_t>(height);
  // Source rows are 3 bytes per pixel plus rowPadding. Width 5 with padding 1 gives 16-byte source
  // rows written to 20-byte pixel rows.
  const std::size_t sourceRow = 3 * rowPixels + rowPadding;
  if (source != pixels.get()) {
    for (std::size_t y = 0; y < rows; ++y) {
      widenRgbRowForward(source + y * sourceRow, pixels.get() + y * rowPixels * 4, rowPixels);
    }
    return;
  }
  // Rows decoded into the start of the pixels themselves widen in place from
  // the last row back: every 4-byte pixel lands on source bytes already read
  // (the padding is at most 3 bytes, never more than the width).
  for (std::size_t y = rows; y-- > 0;) {
    widenRgbRowBackward(source + y * sourceRow, pixels.get() + y * rowPixels * 4, rowPixels);
  }
}

// Unlike the destructor, this zeroes glName, so the object is ready for another loadImage and
// uploadTexture.
void Texture::releaseTexture() {
  freePixels();
  unloadJpegLibrary();
  if (glName != 0) {
    glDeleteTextures(1, &glName);
    glName = 0;
  }
}

}  // namespace engine
