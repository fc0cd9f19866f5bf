// PNG output for the tracing pictures, which are large and mostly transparent.
#pragma once

#include <filesystem>

#include "art/canvas.h"

namespace assetgen::tracing_art {

// A rectangle of a canvas in units (its pixels at 1x), origin top-left.
struct UnitBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The smallest box of whole units holding every pixel of the canvas with any ink (alpha above zero), widened
// by `margin` units on each side as far as the canvas reaches; a 1 × 1 box at the origin when it has none.
// Found on the 1x drawing of a picture, it is the box of its every density.
UnitBox inkBox(const art::Canvas& canvas, int margin);

// Writes the canvas as 8-bit RGBA PNG. Each row gets the best of the standard filters, tried only over the
// part of the row that has ink, and deflate looks for runs only: a fraction of the usual cost for pictures
// that are mostly transparent, at the same size.
void savePng(const art::Canvas& canvas, const std::filesystem::path& file);
// Writes only the box of the canvas.
void savePng(const art::Canvas& canvas, UnitBox box, const std::filesystem::path& file);

}  // namespace assetgen::tracing_art
