// Reading pixels back in the middle of a drawing pass, e.g. to test a touch against what a sprite draws.
//
// A probe queues a read of a rectangle of whatever framebuffer is bound when the renderer reaches it (a
// render target's, between its begin and end); the pixels are in the probe once the queue has run. The
// read leaves no GL state behind. Together with Renderer::addColorMask this is all a pixel hit test needs.
//   engine::PixelProbe probe;
//   target->begin({0, 0, 0, 0});
//   renderer.addColorMask(z, true, false, false, true);  // red and alpha only, up to end()
//   target->visit(sprite);
//   probe.queueRead(renderer, z, 30, 30, 1, 1);
//   target->end();
//   renderer.executeNow();
//   bool onTheSprite = probe.pixelAt(0, 0).r != 0;
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"

namespace engine {

class Renderer;

class PixelProbe final {
 public:
  PixelProbe();

  // Queues reading `width` × `height` pixels from (x, y), origin bottom-left, at `globalZ` in the current
  // queue or group. Until the read runs the probe holds that many transparent black pixels.
  void queueRead(Renderer& renderer, float globalZ, int x, int y, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA, 4 bytes a pixel, bottom row first.
  const uint8_t* pixels() const { return pixels_->data(); }
  size_t byteCount() const { return static_cast<size_t>(width_) * height_ * 4; }
  // (0, 0) is the bottom-left pixel of the rectangle read.
  Color4B pixelAt(int x, int y) const;

 private:
  // Shared with the queued read, which may outlive a probe dropped before the queue runs.
  std::shared_ptr<std::vector<uint8_t>> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
