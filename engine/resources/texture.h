#pragma once
// Texture: an image file read into 32-bit pixels and the OpenGL texture made
// from them. loadImage picks the reader by the path's last three letters (bmp,
// jpg, png, tga); uploadTexture makes the texture with mipmaps; bindTexture
// binds it when there is one. BMP and TGA pixels are blue, green, red, alpha
// with the bottom row first; JPEG and PNG pixels red, green, blue, alpha with
// the top row first: the texture coordinates of models and track pieces are
// made for exactly these orders.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/jpeg/ijl.h"
#include "platform/module.h"

namespace engine {

struct HostContext;

// The OpenGL enumerants the texture keeps (from the OpenGL 1.1 headers).
constexpr std::int32_t kGlRepeat = 0x2901;
constexpr std::int32_t kGlLinear = 0x2601;
constexpr std::int32_t kGlLinearMipmapLinear = 0x2703;
constexpr std::int32_t kGlNearest = 0x2600;
constexpr std::int32_t kGlNearestMipmapNearest = 0x2700;
constexpr std::int32_t kGlLinearMipmapNearest = 0x2701;
constexpr std::int32_t kGlNearestMipmapLinear = 0x2702;

// Byte order of the pixels.
enum PixelOrder : std::int32_t {
  kPixelOrderBgra = 0,  // BMP, TGA
  kPixelOrderRgba = 1,  // JPEG, PNG
};

// Largest image the readers accept, in pixels (8192 × 8192): larger sizes are
// refused before anything is allocated.
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{1} << 26;

// The file name of the JPEG library module, loaded from beside the plug-in
// module or, failing that, by the system's module search.
#ifdef _WIN32
constexpr const char* kJpegLibraryName = "ijl15.dll";
#else
constexpr const char* kJpegLibraryName = "ijl15.so";
#endif

class Texture {
 public:
  Texture();
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Loads the JPEG library and looks up its four entry points; true only when
  // all are found. The module stays loaded when an entry point is missing.
  bool loadJpegLibrary();
  // Frees the current pixels, then reads the file at `path` with the reader
  // its last three letters pick. False, with no pixels, on any failure.
  bool loadImage(const char* path);
  // Deletes the old OpenGL texture and, when there are pixels, makes a new one
  // with mipmaps; the new texture stays bound.
  void uploadTexture();
  // Binds the texture when it has one; otherwise changes nothing.
  void bindTexture() const;
  // Writes `value` into the alpha byte of every pixel.
  void setAllAlpha(std::uint8_t value);
  // Fills the pixels from packed 3-byte pixels, each followed by alpha 255,
  // skipping `rowPadding` source bytes after each row of `width` pixels. The
  // source may be the pixel buffer itself (rows read into its start, padding
  // at most the width): the rows then widen in place.
  void copyRgbRows(const std::uint8_t* source, std::size_t rowPadding);
  // Frees the pixels, unloads the JPEG library, deletes the OpenGL texture.
  void releaseTexture();
  // Keeps the filters the next upload sets. Minification: GL_NEAREST and the
  // four mipmap filters stay, anything else becomes GL_LINEAR; magnification:
  // GL_NEAREST stays, anything else becomes GL_LINEAR. The filters outlive
  // releases and reloads.
  void setTextureFilters(std::int32_t minification, std::int32_t magnification);
  // Mixes a colour into blue-green-red pixels by their alpha (255: the full
  // colour, 0: the pixel's own), leaving red-green-blue pixels, every alpha
  // 255 and the order flag RGBA. Components outside 0..1 may push a channel
  // past its range: it is held at 0..255.
  void tintTexture(float red, float green, float blue);

  // The readers loadImage picks (each fills width, height and pixels).
  bool loadBmp(const char* path);
  bool loadTga(const char* path);
  bool loadJpeg(const char* path);
  bool loadPng(const char* path);

  std::uint32_t glName = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bitsPerPixel = 0;
  std::int32_t pixelOrder = kPixelOrderRgba;
  char path[260] = {};
  std::int32_t hasAlpha = 0;  // 1: the upload keeps the alpha bytes (PNG with alpha)
  std::unique_ptr<std::uint8_t[]> pixels;  // width × height × 4 bytes, or null
  std::uint8_t palette[256][4] = {};  // BMP colour table: blue, green, red, reserved
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  std::int32_t wrapS = kGlRepeat;
  std::int32_t wrapT = kGlRepeat;
  std::int32_t minFilter = kGlLinearMipmapLinear;
  std::int32_t magFilter = kGlLinear;
  std::int32_t dataSize = 0;  // image-data bytes the BMP and TGA readers take

  bool jpegBound = false;
  IjlInitFn jpegInit = nullptr;
  IjlFreeFn jpegFree = nullptr;
  IjlReadFn jpegRead = nullptr;
  IjlWriteFn jpegWrite = nullptr;
  platform::ModuleHandle jpegLibrary = nullptr;

  // Allocates width × height × 4 bytes of pixels for the current size; false
  // (no pixels) when the size is not positive, too large or memory runs out.
  bool allocatePixels();
  void freePixels() { pixels.reset(); }

 private:
  void unloadJpegLibrary();
};

// Channel helpers of the 16-bit BMP reader.
std::int32_t lowestSetBit(std::uint32_t mask);
std::int32_t countSetBits(std::uint32_t mask);
std::uint8_t expandToByte(std::uint32_t value, std::int32_t bitWidth);

// True when `size` pixels of 4 bytes fit the readers' limit.
bool imageSizeAllowed(std::int64_t width, std::int64_t height);

}  // namespace engine
