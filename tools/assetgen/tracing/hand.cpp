// The demonstration hand: a friendly cartoon hand pointing up and to the left, its fingertip on the
// picture's centre, so that the sprite's position is where the finger points.
#include <cmath>
#include <functional>

#include "art/canvas.h"
#include "generator.h"
#include "toolkit/asset_files.h"

namespace assetgen::tracing_art {

namespace {

namespace palette = art::palette;

// The hand is drawn at kScale of the size its parts are given in: it then reaches 94 design units below
// its fingertip, which keeps it inside the window on the lowest point of any letter (small i's foot, 100
// above the bottom edge).
constexpr double kScale = 0.56;
constexpr int kSide = 200;
constexpr double kTilt = -28;  // degrees; the finger points up and to the left
// Line widths are given at the picture's own size, as the letters' outlines.
constexpr double kOutline = 4 / kScale;
constexpr double kCrease = 3 / kScale;
constexpr art::Rgba kSkin = art::hex(0xffd2a6);
constexpr art::Rgba kSkinShade = art::hex(0xeea878);
constexpr art::Rgba kNail = art::hex(0xffeee6);

// The hand is built with the finger pointing straight up from its tip at (0, 0), in pixels, y down.
void rounded(art::Canvas& c, double x0, double y0, double x1, double y1, double radius) {
  c.roundedRect(x0, y0, x1 - x0, y1 - y0, radius);
}

// Paints a part as the usual cartoon shape: ink edge first, then the colour inside it.
void part(art::Canvas& c, const std::function<void()>& shape, const art::Rgba& colour) {
  shape();
  c.outline(palette::ink, 2 * kOutline);
  shape();
  c.fill(colour);
}

void drawHand(art::Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, kSide / 2.0, kSide / 2.0);
  cairo_rotate(cr, kTilt * M_PI / 180);
  cairo_scale(cr, kScale, kScale);
  // The centre falls just inside the tip, on the pad of the finger.
  cairo_translate(cr, 0, -12);

  const auto sleeve = [&] { rounded(c, -32, 140, 68, 178, 10); };
  const auto fist = [&] { rounded(c, -28, 58, 66, 150, 30); };
  const auto finger = [&] { rounded(c, -17, 0, 17, 104, 17); };
  const auto thumb = [&] { rounded(c, -36, 104, 26, 132, 14); };
  c.dropShadow(
      [&] {
        sleeve();
        fist();
        finger();
      },
      4, 5, 7, art::hex(0x000000, 0.25));
  part(c, sleeve, palette::blue);
  rounded(c, -26, 147, 62, 157, 5);
  c.fill(art::lighter(palette::blue, 0.35));
  part(c, fist, kSkin);
  // The curled fingers show as creases across the fist, beside the pointing one.
  for (const double y : {82.0, 104.0}) {
    cairo_move_to(cr, 66, y);
    cairo_curve_to(cr, 52, y - 4, 34, y - 3, 24, y);
    c.outline(palette::ink, kCrease);
  }
  part(c, finger, kSkin);
  part(c, thumb, kSkin);
  // The nail and a knuckle crease make it read as a hand, not a mitten.
  rounded(c, -10, 7, 10, 27, 9);
  c.fill(kNail);
  cairo_move_to(cr, -8, 66);
  cairo_line_to(cr, 8, 66);
  c.outline(kSkinShade, kCrease);
  cairo_restore(cr);
}

void writeHand(const std::filesystem::path& dir) {
  art::Canvas c(kSide, kSide);
  drawHand(c);
  c.savePng(dir / asset::kHand);
}

const Registration kHand{"tracing: hand", writeHand};

}  // namespace

}  // namespace assetgen::tracing_art
