// Scenes: full-window roots.
#include "engine/scene/scene.h"

#include "engine/base/window_metrics.h"

namespace engine {

bool Scene::init() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint({0.5f, 0.5f});
  // The stage is measured once, at creation; nothing here follows later changes of the window.
  setContentSize(windowMetrics().stageForNewScene());
  return true;
}

}  // namespace engine
