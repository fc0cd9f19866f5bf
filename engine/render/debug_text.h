// A tiny built-in text for diagnostics (the frame statistics): blocky ASCII, no font file needed.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Renderer;

// Queues `text` with its top-left corner at `topLeft` (world points), each font pixel `scale` points,
// above everything else in the frame.
void queueDebugText(Renderer& renderer, const std::string& text, Vec2 topLeft, float scale, Color4B colour);

}  // namespace engine
