// Pixel read-backs queued among the drawing commands.
#include "engine/render/pixel_probe.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

PixelProbe::PixelProbe() : pixels_(std::make_shared<std::vector<uint8_t>>()) {}

void PixelProbe::queueRead(Renderer& renderer, float globalZ, int x, int y, int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The buffer only grows: a probe read once a frame allocates nothing after the first time.
  if (pixels_->size() < byteCount()) pixels_->resize(byteCount());
  std::fill_n(pixels_->begin(), byteCount(), uint8_t{0});
  renderer.addCustom(globalZ, [pixels = pixels_, x, y, width = width_, height = height_] {
    GLint previousAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    glPixelStorei(GL_PACK_ALIGNMENT, previousAlignment);
  });
}

Color4B PixelProbe::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* pixel = pixels() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace engine
