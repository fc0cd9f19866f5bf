// Plum the mascot and the bouncy title lettering, shared by the splash and the main menu.
#include "pictures/mascot.h"

#include <cmath>
#include <vector>

namespace assetgen::pictures {

namespace palette = art::palette;

// A sticker letter's dark rim reaches this far past its ink, as a fraction of its size.
constexpr double kStickerRim = 0.13;
constexpr double kStickerCounterRim = 0.04;

// Every place below is in units of half the height, measured from the centre with y downwards, so
// the figure scales with `height`. Parts are painted back to front, and later ones cover earlier
// ones.
void plum(Canvas& c, double cx, double cy, double height) {
  cairo_t* cr = c.cr();
  const double u = height / 2;
  auto X = [&](double x) { return cx + x * u; };
  auto Y = [&](double y) { return cy + y * u; };
  // Below a height of 120 the line stops thinning and stays 3 wide.
  const double o = std::max(3.0, u * 0.05);
  const Rgba bodyDark = art::lighter(palette::plum, -0.1);

  // The wide ink stroke must come first: the narrower one on top leaves a rim of `o` on each side.
  // With both control points at (x1, y1) the limb bends towards that point without reaching it.
  auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2) {
    for (const auto& [colour, width] :
         {std::pair{palette::ink, u * 0.14 + 2 * o}, std::pair{bodyDark, u * 0.14}}) {
      cairo_new_path(cr);
      cairo_move_to(cr, X(x0), Y(y0));
      cairo_curve_to(cr, X(x1), Y(y1), X(x1), Y(y1), X(x2), Y(y2));
      c.outline(colour, width);
    }
    c.circle(X(x2), Y(y2), u * 0.1);
    c.fillOutlined(palette::purple, palette::ink, o);
  };

  // Feet and arms go behind the body.
  for (const double side : {-1.0, 1.0}) {
    c.ellipse(X(side * 0.26), Y(0.9), u * 0.2, u * 0.09);
    c.fillOutlined(bodyDark, palette::ink, o);
  }
  // Both arms start inside the body's 0.62 radius, so the body painted next hides their shoulder
  // ends.
  limb(-0.5, 0.3, -0.85, 0.15, -0.86, -0.2);
  limb(0.5, 0.35, 0.8, 0.45, 0.86, 0.62);

  c.dropShadow([&] { c.ellipse(X(0), Y(0.25), u * 0.62, u * 0.62); }, 0, u * 0.04, u * 0.08);
  c.ellipse(X(0), Y(0.25), u * 0.62, u * 0.62);
  // The final `true` keeps the ellipse as the current path for the outline that follows.
  c.fillRadial(X(-0.2), Y(0.0), u * 0.1, u * 0.9,
               {{0, art::lighter(palette::purple, 0.25)}, {1, palette::plum}}, true);
  c.outline(palette::ink, o);
  // The crease down the side makes the ball a plum.
  cairo_new_path(cr);
  cairo_move_to(cr, X(-0.05), Y(-0.33));
  cairo_curve_to(cr, X(-0.42), Y(-0.1), X(-0.45), Y(0.45), X(-0.25), Y(0.7));
  c.outline(art::hex(0x3b2a4a, 0.35), o);
  c.ellipse(X(-0.28), Y(-0.08), u * 0.16, u * 0.09);
  c.fill(art::hex(0xffffff, 0.35));

  cairo_new_path(cr);
  cairo_move_to(cr, X(0), Y(-0.36));
  cairo_curve_to(cr, X(0.02), Y(-0.5), X(0.06), Y(-0.58), X(0.1), Y(-0.64));
  c.outline(palette::ink, u * 0.08 + 2 * o);
  cairo_move_to(cr, X(0), Y(-0.36));
  cairo_curve_to(cr, X(0.02), Y(-0.5), X(0.06), Y(-0.58), X(0.1), Y(-0.64));
  c.outline(palette::woodDark, u * 0.08);
  // Cairo stores path points already transformed, and restoring the state leaves the path alone,
  // so the leaf stays tilted when it is filled afterwards.
  cairo_save(cr);
  cairo_translate(cr, X(0.3), Y(-0.6));
  cairo_rotate(cr, -0.35);
  c.ellipse(0, 0, u * 0.24, u * 0.1);
  cairo_restore(cr);
  c.fillOutlined(palette::green, palette::ink, o);

  for (const double side : {-1.0, 1.0}) {
    c.ellipse(X(side * 0.2), Y(0.12), u * 0.14, u * 0.17);
    c.fillOutlined(palette::white, palette::ink, o);
    // The sideways shift is not multiplied by `side`, so both eyes look the same way.
    c.circle(X(side * 0.2 + 0.03), Y(0.16), u * 0.08);
    c.fill(palette::ink);
    c.circle(X(side * 0.2 + 0.06), Y(0.12), u * 0.028);
    c.fill(palette::white);
    c.ellipse(X(side * 0.4), Y(0.38), u * 0.09, u * 0.055);
    c.fill(art::hex(0xff7eb6, 0.75));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, X(-0.17), Y(0.35));
  cairo_curve_to(cr, X(-0.12), Y(0.56), X(0.12), Y(0.56), X(0.17), Y(0.35));
  cairo_close_path(cr);
  c.fillOutlined(art::hex(0x8c1d40), palette::ink, o);
  c.ellipse(X(0), Y(0.47), u * 0.07, u * 0.035);
  c.fill(palette::pink);
}

void titleLettering(Canvas& c, const std::string& text, double cx, double cy, double size, double maxWidth,
                    int firstColour) {
  constexpr Rgba kColours[] = {palette::red,  palette::orange, palette::yellow, palette::green,
                               palette::blue, palette::purple, palette::pink,   palette::teal};
  // Letters stand further apart than a rim reaches, so that no rim covers a neighbour's colour and a thin
  // letter (the l of "Plumvale") never hides behind the others.
  const double gapFactor = kStickerRim + 0.04;
  auto widths = [&](double s) {
    std::vector<double> w;
    double total = 0;
    for (const char ch : text) {
      double iw = 0, ih = 0;
      c.measure(std::string(1, ch), s, iw, ih);
      if (ch == ' ') iw = s * 0.25;
      w.push_back(iw);
      total += iw + s * gapFactor;
    }
    return std::pair{w, total - s * gapFactor + s * 0.2};
  };
  auto [w, total] = widths(size);
  if (total > maxWidth) {
    size *= maxWidth / total;
    std::tie(w, total) = widths(size);
  }
  double x = cx - (total - size * 0.2) / 2;
  cairo_t* cr = c.cr();
  for (size_t i = 0; i < text.size(); ++i) {
    const double centre = x + w[i] / 2;
    x += w[i] + size * gapFactor;
    if (text[i] == ' ') continue;
    const std::string glyph(1, text[i]);
    cairo_save(cr);
    cairo_translate(cr, centre, cy + (i % 2 == 0 ? -1 : 1) * size * 0.035);
    cairo_rotate(cr, (i % 2 == 0 ? -4 : 4) * M_PI / 180);
    stickerText(c, glyph, 0, 0, size, kColours[(i + firstColour) % 8]);
    cairo_restore(cr);
  }
}

void stickerText(Canvas& c, const std::string& text, double cx, double cy, double size, const Rgba& colour) {
  // Inside the holes of a letter or digit the rims are thinner, so that an 8 or a 6 stays open when small.
  c.text(text, cx, cy,
         {.size = size,
          .fill = palette::ink,
          .outline = palette::ink,
          .outlineWidth = size * kStickerRim,
          .shadow = true,
          .counterOutlineWidth = size * kStickerCounterRim});
  c.text(text, cx, cy,
         {.size = size,
          .fill = palette::white,
          .outline = palette::white,
          .outlineWidth = size * 0.07,
          .counterOutlineWidth = size * kStickerCounterRim / 2});
  c.text(text, cx, cy, {.size = size, .fill = colour});
}

}  // namespace assetgen::pictures
