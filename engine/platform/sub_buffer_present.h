// Showing parts of a window's back buffer on the screen without swapping, where the GL driver offers it:
// GLX on X11 with GLX_MESA_copy_sub_buffer, as Mesa's software rasteriser does.
//
// A back buffer that is never swapped keeps its pixels: each frame need only copy into it the rectangles it
// drew again, and send those to the screen, rather than copy and send the whole window.
//   auto presenter = engine::SubBufferPresenter::forWindow(sdlWindow);   // nullptr: swap as usual
//   presenter->show({0, 0, 1920, 1080});
#pragma once

#include <memory>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine {

class SubBufferPresenter final {
 public:
  // nullptr where the window's GL context cannot show part of its back buffer.
  static std::unique_ptr<SubBufferPresenter> forWindow(SDL_Window* window);

  // Sends the rectangle of the back buffer (whole pixels from its bottom-left corner) to the screen.
  void show(const Rect& pixels) const;

  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  SubBufferPresenter(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

 private:
  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace engine
