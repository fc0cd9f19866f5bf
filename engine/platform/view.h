// What the director draws into: a window (or a headless stand-in) with a size in points and in pixels.
//
// Sizes are read afresh on every call, so a resized window is followed from the next use on.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class View {
 public:
  virtual ~View() = default;

  virtual Size sizeInPoints() const = 0;
  virtual Size sizeInPixels() const = 0;
  // Pixels per point.
  float contentScaleFactor() const {
    const Size points = sizeInPoints();
    return points.width > 0 ? sizeInPixels().width / points.width : 1.0f;
  }
  // Called before each frame is drawn: a view whose framebuffer follows the window's size fits it here.
  virtual void prepareFrame() {}
  // The GL framebuffer a frame is drawn into (0: the window's own).
  virtual unsigned framebuffer() const { return 0; }
  // The framebuffer still holds the last frame presented, untouched since: the director then draws again
  // only what changed. A swapped window's back buffer does not.
  virtual bool keepsFrameContent() const { return false; }
  // Shows the frame just drawn, which drew the rectangles `drawn` of the framebuffer (whole pixels from its
  // bottom-left corner; nullopt: all of it). A frame that changed nothing is not presented: what the view
  // shows is already that frame.
  virtual void present(const std::optional<std::vector<Rect>>& drawn) = 0;
};

}  // namespace engine
