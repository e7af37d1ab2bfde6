/*
 * Keeps an OSMesa RGBA context with a 24-bit depth buffer that renders straight into pixels_,
 * which the constructor sizes to width × height × 4 bytes.
 */
#include "host/offscreen/offscreen.h"

#include <GL/osmesa.h>

namespace offscreen {

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
  context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
  // A context that cannot be bound is destroyed here, so ok() reports false.
  if (context_ != nullptr && !makeCurrent()) {
    OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
    context_ = nullptr;
  }
}

OffscreenContext::~OffscreenContext() {
  if (context_ != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::makeCurrent() {
  return context_ != nullptr && OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), pixels_.data(),
                                                  GL_UNSIGNED_BYTE, width_, height_) == GL_TRUE;
}

}  // namespace offscreen
