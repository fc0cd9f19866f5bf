// The root of a screen: a full-window node that the director runs and replaces.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  // Takes the window's size in points; the anchor is ignored for its position.
  bool init() override;
};

}  // namespace engine
