// The window's measures for the modules below the director: scenes and layers fill the window, render
// targets and text are drawn at its content scale, touches are turned upright by its height.
//
// The director reports them, since it is the one that knows the view; until it exists (or without a view)
// the window is empty at scale 1. The size is the stage's: the part of the window the game draws in, as it
// was when the scene on stage was made (a scene keeps its layout when the window changes under it).
//   const engine::Size window = engine::windowMetrics().winSize();
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class WindowMetrics {
 public:
  virtual ~WindowMetrics() = default;
  // Window size in points: the stage's.
  virtual Size winSize() const = 0;
  // Pixels per point.
  virtual float contentScaleFactor() const = 0;
  // A scene is being made: the stage takes the window's present drawing area, which winSize() answers
  // from now on, however the window changes, until the next scene is made.
  virtual Size stageForNewScene() = 0;
};

WindowMetrics& windowMetrics();
// The director sets itself here; nullptr goes back to the empty window.
void setWindowMetrics(WindowMetrics* metrics);

}  // namespace engine
