// PNG output for the tracing pictures, which are large and mostly transparent.
#pragma once

#include <filesystem>

#include "art/canvas.h"

namespace assetgen::tracing_art {

// Writes the canvas as 8-bit RGBA PNG. Each row gets the best of the standard filters, tried only over the
// part of the row that has ink, and deflate looks for runs only: a fraction of the usual cost for pictures
// that are mostly transparent, at the same size.
void savePng(const art::Canvas& canvas, const std::filesystem::path& file);

}  // namespace assetgen::tracing_art
