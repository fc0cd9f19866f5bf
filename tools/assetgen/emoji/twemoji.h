// Twemoji vector art (CC-BY 4.0), installed by npm at build time and rasterised with librsvg.
#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

namespace assetgen::emoji {

// Every Twemoji picture is drawn on a 36 x 36 grid; the hand-drawn pictures use the same grid.
inline constexpr double kGrid = 36;

// One fill colour of an SVG replaced by another, exactly as written in the file ("#DD2E44").
struct ColourSwap {
  std::string_view from;
  std::string_view to;
};

// Renders the Twemoji named by its code points ("1f34e", "30-20e3") into the square (x, y, size),
// sharp at any size because librsvg draws the vectors straight onto the target.
void drawTwemoji(cairo_t* cr, std::string_view codepoints, std::span<const ColourSwap> swaps, double x,
                 double y, double size);

}  // namespace assetgen::emoji
