// The colour buffer a window's frames are drawn into and kept in from one frame to the next.
//
// A window's own back buffer holds nothing defined once swapped, so every frame would be drawn whole. Drawn
// into this buffer instead, a frame is drawn again only where it changed (the renderer compares it with the
// last one), and shown by one unblended copy of the whole buffer into the window's framebuffer.
//   engine::KeptFrame frame;
//   frame.fit({1920, 1080});              // reallocated, and empty, when the size differs
//   ... draw into frame.framebuffer() ...
//   frame.copyToWindow({{0, 0, 1920, 1080}});   // then swap
//   frame.markShown();
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class GLProgram;

class KeptFrame final {
 public:
  KeptFrame();
  ~KeptFrame();
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;

  // Makes the buffer `pixels` large; a new size allocates it afresh, holding no frame. False (and a warning)
  // when the framebuffer cannot be made.
  bool fit(Size pixels);
  unsigned framebuffer() const { return framebuffer_; }
  unsigned texture() const { return texture_; }
  Size pixels() const { return pixels_; }
  // The buffer holds the last frame shown, so the next one need only draw what changed.
  bool holdsFrame() const { return holdsFrame_; }
  void markShown() { holdsFrame_ = true; }
  // Copies the rectangles (whole pixels from the bottom-left) of the buffer, unblended, into the window's
  // framebuffer (0) of the same size, leaving the buffer bound again afterwards.
  void copyToWindow(const std::vector<Rect>& rectangles);
  // Lets the GL objects go, as the destructor does: call it while their context is still current.
  void release();

 private:
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned corners_ = 0;  // the copy's vertex buffer: WebGL draws from buffers only
  Size pixels_;
  bool holdsFrame_ = false;
  RefPtr<GLProgram> copy_;
};

}  // namespace engine
