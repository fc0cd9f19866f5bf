// Builds the sticker rim by stamping the art's silhouette round a circle, then paints rim, shadow and art.
#include "emoji/sticker.h"

#include <algorithm>
#include <cmath>

namespace assetgen::emoji {

namespace {

// Rim and shadow as fractions of the sticker's side: thick enough to read when small, thin when large.
constexpr double kRim = 0.035;
constexpr double kShadowDrop = 0.025;
// Stamps on a ring at most this far apart along it: further apart, a thin tip of the art (a mane, a leaf)
// stamps a saw edge into the rim.
constexpr double kMostStampGap = 1.5;
constexpr int kLeastStamps = 12;

// A surface of side × side units at the density of the picture it goes into.
cairo_surface_t* surfaceOf(cairo_format_t format, int side, double density) {
  const int pixels = static_cast<int>(std::lround(side * density));
  cairo_surface_t* surface = cairo_image_surface_create(format, pixels, pixels);
  cairo_surface_set_device_scale(surface, density, density);
  return surface;
}

// The art's silhouette grown by `rim`: copies stamped on two rings, so that thin parts (a thread, a
// stick) are covered without gaps.
cairo_surface_t* grownSilhouette(cairo_surface_t* art, int side, double density, double rim) {
  cairo_surface_t* mask = surfaceOf(CAIRO_FORMAT_A8, side, density);
  cairo_t* cr = cairo_create(mask);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_mask_surface(cr, art, 0, 0);
  for (const double radius : {rim, rim * 0.5}) {
    const int stamps = std::max(kLeastStamps, static_cast<int>(std::ceil(2 * M_PI * radius / kMostStampGap)));
    for (int i = 0; i < stamps; ++i) {
      const double angle = 2 * M_PI * i / stamps;
      // Whole-unit offsets (whole pixels at any density) keep pixman on its fast path; the art's own soft
      // edge keeps the rim smooth.
      cairo_mask_surface(cr, art, std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle)));
    }
  }
  cairo_destroy(cr);
  return mask;
}

}  // namespace

void drawSticker(cairo_t* cr, const Art& art, double cx, double cy, double size) {
  const double rim = std::max(2.0, size * kRim);
  const double drop = std::max(1.5, size * kShadowDrop);
  const int side = static_cast<int>(std::ceil(size));
  const double inset = rim + drop;

  double density = 1, unused = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &density, &unused);
  cairo_surface_t* picture = surfaceOf(CAIRO_FORMAT_ARGB32, side, density);
  cairo_t* pc = cairo_create(picture);
  drawArt(pc, art, inset, inset - drop / 2, side - 2 * inset);
  cairo_destroy(pc);
  cairo_surface_t* silhouette = grownSilhouette(picture, side, density, rim);

  const double x = std::round(cx - side / 2.0), y = std::round(cy - side / 2.0);
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0.16, 0.1, 0.2, 0.22);
  cairo_mask_surface(cr, silhouette, x, y + drop);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_mask_surface(cr, silhouette, x, y);
  cairo_set_source_surface(cr, picture, x, y);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(silhouette);
  cairo_surface_destroy(picture);
}

}  // namespace assetgen::emoji
