// The JPEG library module: ijlInit, ijlFree, ijlRead and ijlWrite over
// libjpeg-turbo. libjpeg reports fatal errors through an error-exit hook that
// would end the process by default; here it jumps back to the entry point,
// which cleans up and returns a failure code. Nothing is printed.

#include "platform/jpeg/ijl.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>

#include "platform/files.h"

#ifdef _WIN32
#define ZR_IJL_EXPORT extern "C" __declspec(dllexport)
#else
#define ZR_IJL_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

constexpr std::int32_t kDefaultQuality = 75;
constexpr JDIMENSION kRowsPerRead = 16;

// What ijlInit allocates: marks a record as initialised.
struct IjlState {
  std::uint32_t magic = 0x4A504547;  // "JPEG"
};

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void discardMessage(j_common_ptr) {}

void installErrorManager(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpOnError;
  errors.base.output_message = discardMessage;
}

bool initialised(const IjlProperties* p) {
  return p != nullptr && p->internal != nullptr &&
         static_cast<const IjlState*>(p->internal)->magic == IjlState{}.magic;
}

std::int32_t colorCode(J_COLOR_SPACE space) {
  switch (space) {
    case JCS_RGB: return kIjlColorRgb;
    case JCS_EXT_BGR: return kIjlColorBgr;
    case JCS_YCbCr: return kIjlColorYcbcr;
    case JCS_GRAYSCALE: return kIjlColorGray;
    default: return kIjlColorOther;
  }
}

// The libjpeg output space for a requested pixel colour and its channel count;
// JCS_UNKNOWN for a combination this library does not deliver.
J_COLOR_SPACE outputSpace(std::int32_t pixelColor, std::int32_t channels) {
  if (pixelColor == kIjlColorRgb && channels == 3) return JCS_RGB;
  // RGB with a fourth byte of 255 after each pixel, written as rows convert.
  if (pixelColor == kIjlColorRgb && channels == 4) return JCS_EXT_RGBA;
  if (pixelColor == kIjlColorBgr && channels == 3) return JCS_EXT_BGR;
  if (pixelColor == kIjlColorGray && channels == 1) return JCS_GRAYSCALE;
  return JCS_UNKNOWN;
}

// The address of pixel row `row` of the caller's buffer, counted in the
// picture's own order (0 = top), honouring the sign of pixelHeight.
std::uint8_t* pixelRow(const IjlProperties* p, JDIMENSION row, std::size_t stride) {
  const std::size_t height = static_cast<std::size_t>(p->pixelHeight < 0 ? -static_cast<std::int64_t>(p->pixelHeight)
                                                                          : p->pixelHeight);
  const std::size_t index = p->pixelHeight < 0 ? row : height - 1 - row;
  return p->pixels + index * stride;
}

std::size_t rowStride(const IjlProperties* p) {
  return static_cast<std::size_t>(p->pixelWidth) * static_cast<std::size_t>(p->pixelChannels) +
         static_cast<std::size_t>(p->pixelPadding);
}

bool bufferDescribed(const IjlProperties* p) {
  return p->pixels != nullptr && p->pixelWidth > 0 && p->pixelHeight != 0 &&
         p->pixelHeight != INT32_MIN && p->pixelPadding >= 0 && p->pixelChannels > 0 &&
         p->pixelChannels <= 4;
}

// Decodes the file named by the record: its parameters only, or the whole
// image into the caller's buffer. Only plain data lives in this frame, so the
// jump back from libjpeg's error hook skips no destructor.
std::int32_t decode(IjlProperties* p, bool wholeImage) {
  std::FILE* file = platform::openFile(p->fileName, "rb");
  if (file == nullptr) return kIjlCannotOpen;
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  ErrorManager errors;
  installErrorManager(errors);
  cinfo.err = &errors.base;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return kIjlBadFile;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  p->fileWidth = static_cast<std::int32_t>(cinfo.image_width);
  p->fileHeight = static_cast<std::int32_t>(cinfo.image_height);
  p->fileChannels = cinfo.num_components;
  std::int32_t result = kIjlOk;
  if (wholeImage) {
    const bool passThrough = p->fileColor == kIjlColorOther || p->pixelColor == kIjlColorOther;
    cinfo.out_color_space =
        passThrough ? cinfo.jpeg_color_space : outputSpace(p->pixelColor, p->pixelChannels);
    const std::int64_t height = p->pixelHeight < 0 ? -static_cast<std::int64_t>(p->pixelHeight)
                                                   : p->pixelHeight;
    if (!bufferDescribed(p) || cinfo.out_color_space == JCS_UNKNOWN ||
        static_cast<JDIMENSION>(p->pixelWidth) != cinfo.image_width ||
        height != static_cast<std::int64_t>(cinfo.image_height)) {
      result = kIjlInvalidArgument;
    } else {
      jpeg_start_decompress(&cinfo);
      if (cinfo.output_components != p->pixelChannels) {
        result = kIjlUnsupported;
        jpeg_abort_decompress(&cinfo);
      } else {
        // Several rows per call let the decoder write straight into the
        // caller's rows instead of through its own spare row.
        const std::size_t stride = rowStride(p);
        JSAMPROW rows[kRowsPerRead];
        while (cinfo.output_scanline < cinfo.output_height) {
          const JDIMENSION first = cinfo.output_scanline;
          const JDIMENSION count = std::min<JDIMENSION>(kRowsPerRead, cinfo.output_height - first);
          for (JDIMENSION r = 0; r < count; ++r) rows[r] = pixelRow(p, first + r, stride);
          jpeg_read_scanlines(&cinfo, rows, count);
        }
        jpeg_finish_decompress(&cinfo);
      }
    }
  } else {
    p->fileColor = colorCode(cinfo.jpeg_color_space);
  }
  jpeg_destroy_decompress(&cinfo);
  std::fclose(file);
  return result;
}

// Encodes the caller's buffer (RGB or gray rows) into the file named by the
// record. A failed write removes the partial file.
std::int32_t encode(IjlProperties* p) {
  if (!bufferDescribed(p) || outputSpace(p->pixelColor, p->pixelChannels) == JCS_UNKNOWN ||
      p->fileName == nullptr) {
    return kIjlInvalidArgument;
  }
  std::FILE* file = platform::openFile(p->fileName, "wb");
  if (file == nullptr) return kIjlCannotOpen;
  jpeg_compress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  ErrorManager errors;
  installErrorManager(errors);
  cinfo.err = &errors.base;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
    std::remove(platform::nativePath(p->fileName).c_str());
    return kIjlBadFile;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = static_cast<JDIMENSION>(p->pixelWidth);
  cinfo.image_height = static_cast<JDIMENSION>(p->pixelHeight < 0 ? -p->pixelHeight : p->pixelHeight);
  cinfo.input_components = p->pixelChannels;
  cinfo.in_color_space = outputSpace(p->pixelColor, p->pixelChannels);
  jpeg_set_defaults(&cinfo);
  const std::int32_t quality = p->quality >= 1 && p->quality <= 100 ? p->quality : kDefaultQuality;
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = rowStride(p);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = pixelRow(p, cinfo.next_scanline, stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) {
    std::remove(platform::nativePath(p->fileName).c_str());
    return kIjlBadFile;
  }
  p->fileWidth = p->pixelWidth;
  p->fileHeight = static_cast<std::int32_t>(cinfo.image_height);
  p->fileChannels = p->pixelChannels;
  return kIjlOk;
}

}  // namespace

ZR_IJL_EXPORT std::int32_t ZR_IJL_CALL ijlInit(IjlProperties* p) {
  if (p == nullptr) return kIjlInvalidArgument;
  std::memset(p, 0, sizeof *p);
  p->pixelChannels = 3;
  p->pixelColor = kIjlColorRgb;
  p->fileColor = kIjlColorYcbcr;
  p->quality = kDefaultQuality;
  p->internal = new (std::nothrow) IjlState;
  return p->internal != nullptr ? kIjlOk : kIjlOutOfMemory;
}

ZR_IJL_EXPORT std::int32_t ZR_IJL_CALL ijlFree(IjlProperties* p) {
  if (!initialised(p)) return kIjlInvalidArgument;
  delete static_cast<IjlState*>(p->internal);
  p->internal = nullptr;
  return kIjlOk;
}

ZR_IJL_EXPORT std::int32_t ZR_IJL_CALL ijlRead(IjlProperties* p, std::int32_t mode) {
  if (!initialised(p) || p->fileName == nullptr) return kIjlInvalidArgument;
  switch (mode) {
    case kIjlReadParameters: return decode(p, false);
    case kIjlReadImage: return decode(p, true);
    default: return kIjlUnsupported;
  }
}

ZR_IJL_EXPORT std::int32_t ZR_IJL_CALL ijlWrite(IjlProperties* p, std::int32_t mode) {
  if (!initialised(p)) return kIjlInvalidArgument;
  return mode == kIjlWriteImage ? encode(p) : kIjlUnsupported;
}
