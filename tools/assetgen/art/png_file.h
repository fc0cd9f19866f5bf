// The asset generator's one PNG encoder, on zlib, quick on pictures that are mostly empty.
#pragma once

#include <filesystem>

#include "art/canvas.h"

namespace assetgen::art {

// The smallest box of whole units holding every pixel of the canvas with any ink (alpha above zero), widened
// by `margin` units on each side as far as the canvas reaches; a 1 × 1 box at the origin when it has none.
// Found on the 1x drawing of a picture, it is the box of its every density.
UnitBox inkBox(const Canvas& canvas, int margin);

// Writes the box of the canvas as 8-bit RGBA PNG. Each row gets the best of the standard filters, tried only
// over the part of the row that has ink, and deflate looks for runs only: a fraction of the usual cost for
// pictures that are mostly transparent, at the same size. Canvas::savePng calls it.
void writePng(const Canvas& canvas, UnitBox box, const std::filesystem::path& file);

}  // namespace assetgen::art
