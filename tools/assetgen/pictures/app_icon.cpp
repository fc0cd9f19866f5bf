// The desktop icon: a sunny badge with a yellow rim and a meadow, and Plum standing on it.
#include "pictures/app_icon.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "pictures/mascot.h"

namespace assetgen::pictures {

namespace {

namespace palette = art::palette;

// Drawn on a square of side `side`; every length is a share of it so that the small sizes keep the shape.
void drawIcon(Canvas& c, double side) {
  const double k = side / 512;
  const double cx = 256 * k, cy = 256 * k;
  const double outer = 236 * k, inner = 198 * k;
  c.dropShadow([&] { c.circle(cx, cy + 6 * k, outer); }, 0, 4 * k, 12 * k);
  c.circle(cx, cy, outer);
  c.fillRadial(cx - 60 * k, cy - 90 * k, 20 * k, outer * 1.3,
               {{0, art::lighter(palette::yellow, 0.4)}, {1, palette::orange}}, true);
  c.outline(palette::ink, 12 * k);

  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.circle(cx, cy, inner);
  cairo_clip_preserve(cr);
  c.fillLinear(0, cy - inner, 0, cy + inner, {{0, art::hex(0x7ccbf2)}, {1, art::hex(0xe2f5ff)}});
  c.ellipse(cx - 40 * k, cy + 250 * k, 300 * k, 120 * k);
  c.fill(palette::lime);
  c.ellipse(cx + 110 * k, cy + 260 * k, 220 * k, 110 * k);
  c.fill(palette::green);
  cairo_restore(cr);
  c.circle(cx, cy, inner);
  c.outline(palette::ink, 8 * k);

  plum(c, cx + 4 * k, cy + 6 * k, 350 * k);
  // A soft gloss across the rim's top catches the light like the game's buttons.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, (outer + inner) / 2, M_PI * 1.12, M_PI * 1.45);
  c.outline(art::hex(0xffffff, 0.55), 14 * k);
}

void writeSvg(const std::filesystem::path& file) {
#if CAIRO_HAS_SVG_SURFACE
  Canvas c(512, 512, file);
  drawIcon(c, 512);
  c.saveSvg();
#else
  throw std::runtime_error("this cairo cannot write " + file.string());
#endif
}

}  // namespace

int writeAppIcons(const std::filesystem::path& outputDir, const std::vector<int>& sizes, bool svg) {
  try {
    std::filesystem::create_directories(outputDir);
    for (const int size : sizes) {
      Canvas c(size, size);
      drawIcon(c, size);
      c.savePng(outputDir / ("plumvale-" + std::to_string(size) + ".png"));
    }
    if (svg) writeSvg(outputDir / "plumvale.svg");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: the icons failed: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace assetgen::pictures
