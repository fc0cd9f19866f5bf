// The root of a screen: a full-window node that the director runs and replaces.
//
// A scene is laid out for the window as it is when the scene is made, and keeps that size: when the window
// changes under it, the director shows it scaled to fit, and the next scene made takes the new size.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  // Takes the window's present drawing area as the stage's size; the anchor is ignored for its position.
  bool init() override;
};

}  // namespace engine
