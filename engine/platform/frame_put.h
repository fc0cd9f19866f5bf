// Putting rectangles of the kept frame on an X11 window straight from memory, where the GL driver is a
// software rasteriser (Mesa's llvmpipe or softpipe).
//
// Such a driver keeps the frame in the process's own memory: reading a rectangle back is a plain copy,
// where copying it into the window's back buffer would shade every pixel of it once more. The rectangles
// go to the window as X images, in memory shared with the X server where it is on this machine and offers
// that (else through its socket); the back buffer is not used. With a GPU, or off X11, there is no putter and
// the back buffer is used as usual.
//   auto putter = engine::FramePutter::forWindow(sdlWindow);   // nullptr: copy into the back buffer
//   glBindFramebuffer(GL_FRAMEBUFFER, keptFrame);
//   putter->put({{0, 0, 1920, 1080}}, 1080);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine {

class FramePutter final {
 public:
  // nullptr unless the window is on X11 with 8 bits a colour in 32-bit pixels and the current GL context
  // is a software rasteriser's.
  static std::unique_ptr<FramePutter> forWindow(SDL_Window* window);
  ~FramePutter();
  FramePutter(const FramePutter&) = delete;
  FramePutter& operator=(const FramePutter&) = delete;

  // Reads the rectangles (whole pixels from the bottom-left) of the bound framebuffer, `height` pixels
  // tall, and puts each on the window at the same place.
  void put(const std::vector<Rect>& rectangles, float height);

  struct Connection;
  explicit FramePutter(std::unique_ptr<Connection> connection);

 private:
  std::unique_ptr<Connection> connection_;
  std::vector<uint32_t> read_;    // a rectangle as GL reads it: RGBA bytes, bottom row first
  std::vector<uint32_t> pixels_;  // the same as the window's pixels, top row first, unless shared
};

}  // namespace engine
