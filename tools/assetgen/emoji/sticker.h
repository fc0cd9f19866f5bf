// Pictures of things as stickers: the art with a white rim round its outline and a soft shadow, so it
// reads on any background, board or blurred backdrop.
#pragma once

#include <cairo.h>

#include "emoji/catalogue.h"

namespace assetgen::emoji {

// Draws the art as a sticker filling the square of side `size` centred on (cx, cy); the rim and shadow
// stay inside the square.
void drawSticker(cairo_t* cr, const Art& art, double cx, double cy, double size);

}  // namespace assetgen::emoji
