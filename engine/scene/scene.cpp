// Scenes: full-window roots.
#include "engine/scene/scene.h"

#include "engine/director.h"

namespace engine {

bool Scene::init() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().winSize());
  return true;
}

}  // namespace engine
