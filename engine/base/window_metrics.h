// The window's measures for the modules below the director: scenes and layers fill the window, render
// targets and text are drawn at its content scale, touches are turned upright by its height.
//
// The director reports them, since it is the one that knows the view; until it exists (or without a view)
// the window is empty at scale 1.
//   const engine::Size window = engine::windowMetrics().winSize();
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class WindowMetrics {
 public:
  virtual ~WindowMetrics() = default;
  // Window size in points.
  virtual Size winSize() const = 0;
  // Pixels per point.
  virtual float contentScaleFactor() const = 0;
};

const WindowMetrics& windowMetrics();
// The director sets itself here; nullptr goes back to the empty window.
void setWindowMetrics(const WindowMetrics* metrics);

}  // namespace engine
