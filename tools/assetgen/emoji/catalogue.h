// The pictures of things: for every word a child sees as a picture, the art that shows it.
#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

#include "emoji/twemoji.h"

namespace assetgen::emoji {

// Draws on the 36 x 36 grid of the Twemoji art.
using Drawing = void (*)(cairo_t* cr);

// A Twemoji picture with optional colour swaps, a drawing laid over it, or a drawing alone where the
// emoji set has nothing a child would name with the word.
struct Art {
  std::string_view twemoji = {};
  std::span<const ColourSwap> swaps = {};
  Drawing drawing = nullptr;
};

struct Thing {
  std::string_view word;
  Art art;
};

// Every known thing, for the pictures and for the report of what is drawn by hand.
std::span<const Thing> catalogue();

// The art for a word, compared without case ("ICE CREAM" finds "Ice cream"); throws for an unknown word
// so that a word list and the catalogue cannot drift apart silently.
const Thing& thingFor(std::string_view word);

// Draws the art into the square (x, y, size).
void drawArt(cairo_t* cr, const Art& art, double x, double y, double size);

}  // namespace assetgen::emoji
