// The scene tree as JSON for the automation protocol's `tree` command.
#pragma once

#include "engine/scene/node.h"
#include "host/answer.h"

namespace host {

// NODE: {"class":..,"name":..,"tag":..,"z":..,"visible":..,"opacity":..,"texture":.. (sprites),
// "text":.. (labels),"box":[LEFT,TOP,WIDTH,HEIGHT],"actions":N,"children":[NODE...]}.
// The box is the node's content rectangle in window points with the origin at the top left, like touches.

// Where the scene is shown in the window: its stage (`stageHeight` points high) scaled by `scale`, the
// stage's top-left corner at `origin` in window points.
struct WindowPlacement {
  engine::Vec2 origin;
  float scale = 1;
  float stageHeight = 0;
};

Json treeJson(const engine::Node& node, const WindowPlacement& placement);

}  // namespace host
