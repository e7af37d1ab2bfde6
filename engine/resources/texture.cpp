/*
 * Reads an image file into a buffer of width × height × 4 bytes and turns it into an OpenGL 2D
 * texture. loadImage frees the old pixels, keeps the path and hands off to a reader chosen by the
 * extension. uploadTexture then applies the wrap and filter fields and builds mipmaps, either in
 * the driver or through GLU. The JPEG library is opened on demand and its entry points are looked
 * up by name. releaseTexture and the destructor free the pixels, the module and the texture name.
 * setAllAlpha, copyRgbRows and tintTexture edit the pixels before an upload.
 */
#include "engine/resources/texture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>
#include <new>
#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include "engine/lifecycle/host_context.h"
#include "engine/abi/host_records.h"
#include "engine/resources/image_widen.h"

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif
#ifndef GL_GENERATE_MIPMAP_SGIS
#define GL_GENERATE_MIPMAP_SGIS 0x8191
#endif

namespace engine {
namespace {


// A power of two has one set bit, so side & (side - 1) clears it to zero: 256 & 255 == 0, but 300
// & 299 != 0. Sides above 1024 also fail, which sends the upload down the GLU path.
bool isPowerOfTwoSide(std::int32_t side) {
  return side >= 1 && side <= 1024 && (side & (side - 1)) == 0;
}

// A missing host context or capability record counts as no driver mipmaps, so the upload falls
// back to gluBuild2DMipmaps.
bool driverGeneratesMipmaps() {
  const HostContext* host = hostContext();
  return host != nullptr && host->glCapabilities != nullptr && host->glCapabilities->autoMipmaps != 0;
}

// The caller must ensure length >= 3. Only ASCII capitals are folded, so "JPG" matches "jpg", and
// `extension` must be given in lower case.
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
  // dladdr names the file of the module holding this function. Its folder is tried first, so a
  // copy shipped beside the plug-in wins over one on the search path.
  if (dladdr(reinterpret_cast<void*>(&openJpegLibrary), &info) != 0 && info.dli_fname != nullptr) {
    std::string beside = info.dli_fname;
    std::size_t slash = beside.find_last_of('/');
    if (slash != std::string::npos) {
      // Keeps everything up to and including the last slash: "dir/plugin.so" becomes "dir/" and
      // then "dir/ijl15.so".
      beside.resize(slash + 1);
      beside += kJpegLibraryName;
      if (platform::ModuleHandle module = platform::LoadLibraryA(beside.c_str())) return module;
    }
  }
#endif
  // Reached when dladdr fails, the name has no slash or the copy beside the plug-in does not load;
  // on Windows this is the only attempt.
  return platform::LoadLibraryA(kJpegLibraryName);
}

}  // namespace

bool imageSizeAllowed(std::int64_t width, std::int64_t height) {
  // Both sides must be positive, so a zero or negative size is refused. The product is taken in 64
  // bits: 8192 × 8192 equals the limit and passes, while 8193 × 8192 is refused.
  return width > 0 && height > 0 && static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxImagePixels;
}

Texture::Texture() = default;

Texture::~Texture() {
  freePixels();
  unloadJpegLibrary();
  if (glName != 0) glDeleteTextures(1, &glName);
}

bool Texture::loadJpegLibrary() {
  // An open module is reused. The four lookups run again on every call, and jpegBound is not set
  // here.
  if (jpegLibrary == nullptr) jpegLibrary = openJpegLibrary();
  if (jpegLibrary == nullptr) return false;
  jpegInit = platform::procAs<IjlInitFn>(platform::GetProcAddress(jpegLibrary, "ijlInit"));
  jpegFree = platform::procAs<IjlFreeFn>(platform::GetProcAddress(jpegLibrary, "ijlFree"));
  jpegRead = platform::procAs<IjlReadFn>(platform::GetProcAddress(jpegLibrary, "ijlRead"));
  jpegWrite = platform::procAs<IjlWriteFn>(platform::GetProcAddress(jpegLibrary, "ijlWrite"));
  return jpegInit != nullptr && jpegFree != nullptr && jpegRead != nullptr && jpegWrite != nullptr;
}

void Texture::unloadJpegLibrary() {
  // Every entry point is cleared along with the handle, so none is left pointing into the freed
  // module.
  if (jpegLibrary != nullptr) platform::FreeLibrary(jpegLibrary);
  jpegLibrary = nullptr;
  jpegBound = false;
  jpegInit = nullptr;
  jpegFree = nullptr;
  jpegRead = nullptr;
  jpegWrite = nullptr;
}

bool Texture::allocatePixels() {
  freePixels();
  if (!imageSizeAllowed(width, height)) return false;
  // For example, 640 × 480 × 4 gives 1,228,800 bytes. The size check above keeps this at most 2^28
  // bytes.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // With nothrow, an allocation failure yields null instead of an exception, and the method
  // returns false.
  pixels.reset(new (std::nothrow) std::uint8_t[size]);
  return pixels != nullptr;
}

bool Texture::loadImage(const char* imagePath) {
  // Pixels are freed first so that every failing path below leaves none.
  freePixels();
  if (imagePath == nullptr) return false;
  // strncpy does not terminate a source of 259 or more characters, so the last byte is set by
  // hand. The path is kept even when no reader matches.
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

void Texture::uploadTexture() {
  // The old name is deleted even when there are no pixels. glName then stays 0 and bindTexture
  // does nothing.
  if (glName != 0) {
    glDeleteTextures(1, &glName);
    glName = 0;
  }
  if (pixels == nullptr) return;
  // For example, 512 × 256 with driver support uses the driver path. 640 × 480 goes to
  // gluBuild2DMipmaps, which scales the image to power-of-two sides.
  const bool driverMipmaps = isPowerOfTwoSide(width) && isPowerOfTwoSide(height) && driverGeneratesMipmaps();
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  const GLenum format = pixelOrder == kPixelOrderRgba ? GL_RGBA : GL_BGRA_EXT;
  // Without hasAlpha the alpha bytes are dropped inside OpenGL, even though every pixel still
  // carries one.
  const GLint internalFormat = hasAlpha != 0 ? GL_RGBA : GL_RGB;
  if (driverMipmaps) {
    // The flag is set before level 0 is uploaded, so the driver builds the smaller levels from
    // that upload.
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
  // Alpha is byte 3 of each 4-byte pixel, whichever pixel order is in use.
  for (std::size_t i = 0; i < count; ++i) p[i * 4 + 3] = value;
}

void Texture::copyRgbRows(const std::uint8_t* source, std::size_t rowPadding) {
  if (pixels == nullptr || source == nullptr) return;
  widenRgbRows(source, rowPadding, pixels.get(), static_cast<std::size_t>(width), static_cast<std::size_t>(height));
}

void Texture::releaseTexture() {
  freePixels();
  unloadJpegLibrary();
  if (glName != 0) {
    glDeleteTextures(1, &glName);
    glName = 0;
  }
}

void Texture::setTextureFilters(std::int32_t minification, std::int32_t magnification) {
  switch (minification) {
    case kGlNearest:
    case kGlNearestMipmapNearest:
    case kGlLinearMipmapNearest:
    case kGlNearestMipmapLinear:
    case kGlLinearMipmapLinear:
      minFilter = minification;
      break;
    default:
      minFilter = kGlLinear;
  }
  magFilter = magnification == kGlNearest ? kGlNearest : kGlLinear;
}

namespace {

// A tinted channel: the product truncated toward zero, held within a byte.
std::uint8_t tintedChannel(std::uint8_t value, float factor) {
  // For example, 200 × 1.5 = 300 gives 255, 100 × 0.5 gives 50, and 3 × 0.9 = 2.7 truncates to 2.
  const float product = static_cast<float>(value) * factor;
  if (!(product > 0.0f)) return 0;  // negatives and NaN
  if (product >= 255.0f) return 255;
  return static_cast<std::uint8_t>(product);
}

}  // namespace

void Texture::tintTexture(float red, float green, float blue) {
  if (pixels == nullptr) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::uint8_t* p = pixels.get();
  for (std::size_t i = 0; i < count; ++i, p += 4) {
    // The factor is (1 − a) + a·c: alpha 255 with red 0.5 halves that channel, and alpha 0 gives
    // 1, leaving it unchanged.
    const float alpha = static_cast<float>(p[3]) / 255.0f;
    const float keep = 1.0f - alpha;
    const std::uint8_t b = p[0];
    const std::uint8_t g = p[1];
    const std::uint8_t r = p[2];
    // Blue, green and red are read from bytes 0..2 and written back as red, green, blue. That swap
    // is why pixelOrder becomes RGBA below.
    p[0] = tintedChannel(r, keep + alpha * red);
    p[1] = tintedChannel(g, keep + alpha * green);
    p[2] = tintedChannel(b, keep + alpha * blue);
    p[3] = 255;
  }
  pixelOrder = kPixelOrderRgba;
}

}  // namespace engine
