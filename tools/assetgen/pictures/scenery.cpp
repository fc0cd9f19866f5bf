// Landscape and room pieces for the backgrounds, drawn softer than the foreground pictures.
#include "pictures/scenery.h"

#include <cmath>

namespace assetgen::pictures {

namespace palette = art::palette;

namespace {

// Backgrounds use thin outlines in a darker shade of the fill instead of ink, so they stay behind.
void soft(Canvas& c, const Rgba& fill, double width = 3) {
  c.fillOutlined(fill, art::lighter(fill, -0.22), width);
}

// A scatter's count for the whole picture, `count` being the frame's share.
int spreadCount(const Canvas& c, int count) {
  // Scales by width so that the density stays the same on wider pictures: a count of 30 on a span
  // of 1820 gives 30 * 1820 / 1366 = 39.97, rounded to 40.
  return static_cast<int>(std::lround(count * across(c).width() / kFrameW));
}

}  // namespace

// Reads the edges from cairo's clip in user space, so a translation or scale in force is already
// accounted for. With the origin moved to kFrameLeft (227) on a 1820-wide picture the result is
// -227 to 1593. A narrower clip narrows it too, so pieces that run edge to edge have to be drawn
// before such a clip is set.
Span across(const Canvas& c) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(c.cr(), &left, &top, &right, &bottom);
  return {left, right};
}

void sky(Canvas& c, const Rgba& top, const Rgba& bottom, double height) {
  const Span span = across(c);
  cairo_rectangle(c.cr(), span.left, 0, span.width(), c.height());
  c.fillLinear(0, 0, 0, height, {{0, top}, {1, bottom}});
}

// Painted from back to front: the glow from r out to 1.9 r, the rays from 1.15 r to 1.55 r, then
// the disc and its highlight. For r = 100 the rays run from 115 to 155, well inside the glow's end
// at 190.
void sun(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r * 1.9);
  c.fillRadial(cx, cy, r, r * 1.9, {{0, art::hex(0xfff3b0, 0.6)}, {1, art::hex(0xfff3b0, 0)}});
  cairo_t* cr = c.cr();
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart; the 0.1 radians to either side set the width of a ray's foot.
    // They gather in one path that is filled once after the loop.
    const double a = i * M_PI / 6;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + r * 1.15 * std::cos(a - 0.1), cy + r * 1.15 * std::sin(a - 0.1));
    cairo_line_to(cr, cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a));
    cairo_line_to(cr, cx + r * 1.15 * std::cos(a + 0.1), cy + r * 1.15 * std::sin(a + 0.1));
    cairo_close_path(cr);
  }
  c.fill(art::hex(0xffd23f, 0.8));
  c.circle(cx, cy, r);
  soft(c, palette::yellow, 4);
  c.circle(cx - r * 0.3, cy - r * 0.3, r * 0.35);
  c.fill(art::hex(0xffffff, 0.35));
}

void cloud(Canvas& c, double cx, double cy, double scale, double alpha) {
  // Offset x, offset y and radius of the puffs at scale 1. Together they reach from -94 to 100
  // across and from -70 to 54 down, so the cloud is about 194 * scale wide.
  const double puffs[][3] = {{-60, 8, 34}, {-22, -14, 44}, {24, -20, 50}, {64, 4, 36}, {0, 14, 40}};
  auto shape = [&] {
    for (const auto& p : puffs) c.circle(cx + p[0] * scale, cy + p[1] * scale, p[2] * scale);
    c.roundedRect(cx - 62 * scale, cy, 126 * scale, 40 * scale, 20 * scale);
  };
  // The outline goes first and the fill over it, which hides the strokes where puffs overlap and
  // leaves the outer half of the line as a rim. The path is built again because stroking uses it
  // up. At a low alpha the inner strokes show through.
  shape();
  c.outline(art::hex(0xc9def0, alpha), 5);
  shape();
  c.fill(art::hex(0xffffff, alpha));
}

void hills(Canvas& c, double top, double wave, double phase, const Rgba& colour) {
  cairo_t* cr = c.cr();
  const Span span = across(c);
  // Snapped to a multiple of 20 and one step further out, so the samples fall on the same x
  // whatever the picture's edge, and the outline's side lies outside. A left edge of -227 gives
  // -240 - 20 = -260.
  const double first = std::floor(span.left / 20) * 20 - 20;
  cairo_new_path(cr);
  cairo_move_to(cr, first, c.height() + 10);
  double x = first;
  for (; x <= span.right + 20; x += 20) {
    // The weights add up to 1, so the crest stays within `wave` of `top`: 500 and 30 keep it
    // between 470 and 530. The second sine has half the wavelength and its own phase, which makes
    // the hills uneven.
    const double y = top + wave * (0.6 * std::sin(x / 260 + phase) + 0.4 * std::sin(x / 130 + phase * 2.3));
    cairo_line_to(cr, x, y);
  }
  // The loop leaves x one step past the last sample, hence the 20 taken off to drop straight down.
  // Both lower corners lie 10 below the picture, which keeps the bottom outline out of sight.
  cairo_line_to(cr, x - 20, c.height() + 10);
  cairo_close_path(cr);
  soft(c, colour, 4);
}

// Every tuft draws x, y and height from the dice in that order, so another draw or a changed order
// moves all later tufts. A higher count keeps the earlier tufts in place and adds new ones after
// them.
void grassTufts(Canvas& c, double y0, double y1, int count, const Rgba& colour, uint32_t seed) {
  Dice dice(seed);
  cairo_t* cr = c.cr();
  const Span span = across(c);
  for (int i = 0, n = spreadCount(c, count); i < n; ++i) {
    const double x = dice.range(span.left, span.right);
    const double y = dice.range(y0, y1);
    const double h = dice.range(10, 20);
    cairo_new_path(cr);
    for (const double dx : {-8.0, 0.0, 8.0}) {
      cairo_move_to(cr, x + dx * 0.5, y);
      cairo_line_to(cr, x + dx, y - h * (dx == 0 ? 1.0 : 0.7));
    }
    c.outline(colour, 3.5);
  }
}

void flowers(Canvas& c, double y0, double y1, int count, uint32_t seed, double size) {
  Dice dice(seed);
  const Rgba petals[] = {palette::pink, palette::yellow, palette::white, palette::orange, palette::purple};
  const Span span = across(c);
  for (int i = 0, n = spreadCount(c, count); i < n; ++i) {
    const double x = dice.range(span.left, span.right);
    const double y = dice.range(y0, y1);
    const double r = size * dice.range(0.8, 1.2);
    // next() stays below 1, so the product truncates to an index from 0 to 4.
    const Rgba petal = petals[static_cast<int>(dice.next() * 5) % 5];
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      // Petal centres lie r from the middle and 72 degrees apart, about 1.18 r from their
      // neighbours; with a radius of 0.75 r they overlap into a closed ring.
      c.circle(x + r * std::cos(a), y + r * std::sin(a), r * 0.75);
    }
    soft(c, petal, 2);
    c.circle(x, y, r * 0.55);
    c.fill(palette::orange);
  }
}

// Everything scales with the height. At 200 the crown's main circle has a radius of 60 and spans
// 200 to 80 above baseY, while the trunk ends at 100, so the crown, drawn later, hides its top.
void roundTree(Canvas& c, double x, double baseY, double height, const Rgba& crown) {
  const double trunkW = height * 0.12;
  c.roundedRect(x - trunkW / 2, baseY - height * 0.5, trunkW, height * 0.5, trunkW * 0.3);
  soft(c, palette::wood);
  const double r = height * 0.3;
  auto shape = [&] {
    c.circle(x, baseY - height + r, r);
    c.circle(x - r * 0.6, baseY - height + r * 1.6, r * 0.75);
    c.circle(x + r * 0.6, baseY - height + r * 1.6, r * 0.75);
  };
  shape();
  c.outline(art::lighter(crown, -0.22), 6);
  shape();
  c.fill(crown);
  c.circle(x - r * 0.35, baseY - height + r * 0.7, r * 0.3);
  c.fill(art::hex(0xffffff, 0.18));
}

void bunting(Canvas& c, double y, double sag, std::initializer_list<Rgba> colours) {
  cairo_t* cr = c.cr();
  // The rope hangs in three loops across the frame, and on in loops of the same length beyond it.
  const double loop = kFrameW / 3.0;
  // floor rather than a truncating remainder keeps the offset positive left of the frame: x = -100
  // lies 355.3 into its loop of 455.3.
  const auto along = [loop](double x) { return x - std::floor(x / loop) * loop; };
  auto ropeY = [&](double x) {
    const double t = along(x) / loop;
    // A parabola that is 0 at both ends of a loop and 1 at its middle, so the rope hangs exactly
    // `sag` below y there.
    return y + sag * 4 * t * (1 - t);
  };
  const Span span = across(c);
  const double first = std::floor(span.left / loop) * loop;
  cairo_new_path(cr);
  // The path is empty at first, so cairo takes the first line_to as a move_to.
  for (double x = first; x <= span.right; x += 8) cairo_line_to(cr, x, ropeY(x));
  c.outline(palette::woodDark, 3);
  int i = 0;
  for (double x = first + 20; x < span.right; x += 56, ++i) {
    // Leaves out flags near a knot. They reach 18 to either side, so the margins of 24 and 30 keep
    // both upper corners on the same loop.
    if (along(x) < 24 || along(x) > loop - 30) continue;
    // i also counts the places skipped above, so a gap uses up a colour. The list must hold at
    // least one colour, since its size is the divisor.
    const Rgba& colour = *(colours.begin() + i % colours.size());
    c.polygon({x - 18, ropeY(x - 18), x + 18, ropeY(x + 18), x, ropeY(x) + 40});
    soft(c, colour, 2.5);
  }
}

void stars(Canvas& c, double y0, double y1, int count, const Rgba& colour, uint32_t seed) {
  Dice dice(seed);
  cairo_t* cr = c.cr();
  const Span span = across(c);
  for (int i = 0, n = spreadCount(c, count); i < n; ++i) {
    const double x = dice.range(span.left, span.right);
    const double y = dice.range(y0, y1);
    const double r = dice.range(4, 10);
    cairo_new_sub_path(cr);
    for (int k = 0; k < 10; ++k) {
      // Ten corners alternate between the tip radius and 0.45 of it, starting straight up. All
      // stars share one path and one fill, so a translucent colour does not darken where two
      // overlap.
      const double rr = k % 2 == 0 ? r : r * 0.45;
      const double a = -M_PI / 2 + k * M_PI / 5;
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
  }
  c.fill(colour);
}

// With edges at -227 and 1593 the two strips are -227 to 261 and 1105 to 1593. The count is still
// scaled by the full width, so the strips are denser than an even scatter would be.
void bubbles(Canvas& c, int count, uint32_t seed) {
  Dice dice(seed);
  const Span span = across(c);
  for (int i = 0, n = spreadCount(c, count); i < n; ++i) {
    // Bubbles keep to the sides, where they do not sit under a tile.
    const double side = dice.next() < 0.5 ? dice.range(span.left, kSafeLeft + 90)
                                          : dice.range(kFrameW - kSafeLeft - 90, span.right);
    const double y = dice.range(20, c.height() - 60);
    const double r = dice.range(6, 22);
    c.circle(side, y, r);
    c.fillOutlined(art::hex(0xffffff, 0.18), art::hex(0xffffff, 0.6), 2.5);
    c.circle(side - r * 0.35, y - r * 0.35, r * 0.25);
    c.fill(art::hex(0xffffff, 0.7));
  }
}

void window(Canvas& c, double x, double y, double w, double h) {
  c.roundedRect(x - 12, y - 12, w + 24, h + 24, 14);
  soft(c, palette::wood, 3);
  cairo_save(c.cr());
  c.roundedRect(x, y, w, h, 6);
  cairo_clip(c.cr());
  // cairo_clip uses up the path, so the pane is laid down again for the sky.
  c.roundedRect(x, y, w, h, 6);
  c.fillLinear(0, y, 0, y + h, {{0, art::hex(0x7cc8f0)}, {1, art::hex(0xd4efff)}});
  cloud(c, x + w * 0.35, y + h * 0.3, w / 420);
  // Both hills are centred below the pane's lower edge; the clip cuts them off there and leaves
  // their tops.
  c.ellipse(x + w * 0.3, y + h * 1.05, w * 0.6, h * 0.3);
  c.fill(palette::lime);
  c.ellipse(x + w * 0.9, y + h * 1.1, w * 0.5, h * 0.32);
  c.fill(palette::green);
  cairo_restore(c.cr());
  // The glazing bars come after the restore, so the pane's clip does not cut their outlines where
  // they meet the frame.
  c.roundedRect(x + w / 2 - 5, y, 10, h, 2);
  c.roundedRect(x, y + h / 2 - 5, w, 10, 2);
  soft(c, palette::wood, 2);
}

void floorBoards(Canvas& c, double top) {
  constexpr double kSkirting = 16;
  const Span span = across(c);
  const double boards = top + kSkirting;
  cairo_rectangle(c.cr(), span.left, boards, span.width(), c.height() - boards);
  soft(c, art::hex(0xd9a066), 3);
  for (double y = boards + 28; y < c.height(); y += 28) {
    cairo_move_to(c.cr(), span.left, y);
    cairo_line_to(c.cr(), span.right, y);
  }
  c.outline(art::hex(0xbf8550), 2);
  // The skirting goes on last and covers the upper outline of the boards.
  cairo_rectangle(c.cr(), span.left, top, span.width(), kSkirting);
  soft(c, palette::woodDark, 2);
}

void fence(Canvas& c, double y, double height, const Rgba& colour) {
  const Span span = across(c);
  // Pickets keep to x = 6 + 46 k, so they stand in the same places for any picture width. A left
  // edge of -227 starts them at -270, and the next one, at -224, is the first in view.
  for (double x = 6 + std::floor((span.left - 6) / 46) * 46; x < span.right; x += 46) {
    c.polygon({x, y + height, x, y + 10, x + 15, y, x + 30, y + 10, x + 30, y + height});
    soft(c, colour, 3);
  }
  c.roundedRect(span.left, y + height * 0.3, span.width(), 12, 4);
  c.roundedRect(span.left, y + height * 0.7, span.width(), 12, 4);
  soft(c, colour, 3);
}

void bigLeaf(Canvas& c, double x, double y, double length, double angleDegrees, const Rgba& colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDegrees * M_PI / 180);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.3, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.32, 0, 0);
  cairo_close_path(cr);
  // cairo keeps the current path across a restore and resets just the transform, so the turned
  // leaf is painted in the caller's coordinates. The midrib below needs the transform set up
  // again.
  cairo_restore(cr);
  soft(c, colour, 4);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDegrees * M_PI / 180);
  cairo_new_path(cr);
  cairo_move_to(cr, length * 0.05, 0);
  cairo_line_to(cr, length * 0.9, 0);
  cairo_restore(cr);
  c.outline(art::lighter(colour, -0.25), 4);
}

void vignette(Canvas& c, double strength) {
  const Span span = across(c);
  const double cx = (span.left + span.right) / 2, cy = c.height() / 2.0;
  cairo_rectangle(c.cr(), span.left, 0, span.width(), c.height());
  // Clear inside 0.45 of the height, then rising to full strength at 1024.5. On a 1820 x 768
  // picture the corners are about 988 from the centre, so they get some 95 percent of `strength`.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, c.height() * 0.45, cx, cy, kFrameW * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.3, strength);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  // The context holds its own reference to the pattern, so this gives up the one from its
  // creation.
  cairo_pattern_destroy(p);
}

}  // namespace assetgen::pictures
