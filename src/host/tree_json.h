// The scene tree as JSON for the automation protocol's `tree` command.
#pragma once

#include "engine/scene/node.h"
#include "host/answer.h"

namespace host {

// NODE: {"class":..,"name":..,"tag":..,"z":..,"visible":..,"opacity":..,"texture":.. (sprites),
// "text":.. (labels),"box":[LEFT,TOP,WIDTH,HEIGHT],"actions":N,"children":[NODE...]}.
// The box is the node's content rectangle in window points with the origin at the top left, like touches;
// `windowHeight` is the window's height in points.
Json treeJson(const engine::Node& node, float windowHeight);

}  // namespace host
