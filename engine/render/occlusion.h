// What a quad hides: the opaque middle of a picture, and the framebuffer pixels a quad paints over.
//
// A quad drawn with an "over" blend and fully opaque corners paints each pixel of its picture's opaque
// middle with that picture alone: whatever lay there before is replaced to the last bit. A clipped pass
// that lies inside those pixels may start at that quad, so the software rasteriser does not shade the
// background under a large sprite only to paint over it.
//   const Rect middle = engine::opaqueMiddle(rgba, width, height);   // texels, top row first
//   if (auto pixels = engine::paintedOverPixels(quad, middle, {width, height}, viewport, points)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/render_types.h"

namespace engine {

// The largest rectangle, in blocks of 8 × 8 pixels (smaller at the right and bottom edges), whose every
// pixel has alpha 255; in pixels from the top-left, empty when no block is opaque. RGBA, top row first.
Rect opaqueMiddle(const uint8_t* rgba, int width, int height);

// The whole framebuffer pixels (from its bottom-left) that `quad` paints with texels of `middle` alone,
// filtering included; none unless the quad is a parallelogram (a sprite upright or turned) with its
// texture coordinates along its sides. `texels` is the texture's size (clamped at its edges), `viewport`
// the pixels the projection's `points` map onto.
std::optional<Rect> paintedOverPixels(const Quad& quad, const Rect& middle, Size texels, const Rect& viewport,
                                      Size points);

// `outer` less `inner`, as up to four rectangles (below, above, left, right); `inner` lies inside `outer`.
std::vector<Rect> piecesAround(const Rect& outer, const Rect& inner);

}  // namespace engine
