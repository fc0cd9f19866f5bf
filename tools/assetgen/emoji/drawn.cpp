// Pictures drawn with cairo on the emoji grid, in Twemoji's flat colours, for words it has no emoji for.
#include "emoji/drawn.h"

#include <array>
#include <cmath>

#include "art/canvas.h"

namespace assetgen::emoji::drawn {

namespace {

// Twemoji's own palette, so the drawn pictures sit beside the emoji without standing out.
constexpr uint32_t kRed = 0xDD2E44, kOrange = 0xF4900C, kYellow = 0xFFCC4D, kGreen = 0x77B255,
                   kLightGreen = 0xA6D388, kDarkGreen = 0x5C913B, kBlue = 0x55ACEE, kDeepBlue = 0x3B88C3,
                   kPurple = 0xAA8DD8, kWood = 0xC1694F, kDarkWood = 0x8A4B38, kMetal = 0xCCD6DD,
                   kSteel = 0x99AAB5, kDarkSteel = 0x66757F, kInk = 0x292F33, kWhite = 0xFFFFFF;

void paint(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
  art::setSource(cr, art::hex(rgb, alpha));
  cairo_fill(cr);
}

void stroke(cairo_t* cr, uint32_t rgb, double width) {
  art::setSource(cr, art::hex(rgb));
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void mallet(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t head) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  stroke(cr, kWood, 1.1);
  circle(cr, x1, y1, 1.9);
  paint(cr, head);
}

}  // namespace

void xylophone(cairo_t* cr) {
  constexpr std::array<uint32_t, 7> bars{kRed, kOrange, kYellow, kGreen, kBlue, kDeepBlue, kPurple};
  constexpr double left = 3.2, pitch = 4.4, width = 3.5, middle = 17, longest = 22, shortest = 11;
  auto length = [&](double i) { return longest - (longest - shortest) * i / (bars.size() - 1); };
  // The two rails run under the bars at a quarter of each bar's length from its ends, so they converge.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, left - 0.8, middle + side * length(-0.2) * 0.3);
    cairo_line_to(cr, left + pitch * 6 + width + 0.8, middle + side * length(6.2) * 0.3);
    stroke(cr, kDarkWood, 2.2);
  }
  for (size_t i = 0; i < bars.size(); ++i) {
    const double x = left + pitch * i, l = length(i);
    roundedRect(cr, x, middle - l / 2, width, l, 0.9);
    paint(cr, bars[i]);
    roundedRect(cr, x + 0.6, middle - l / 2 + 0.8, 0.8, l - 1.6, 0.4);
    paint(cr, kWhite, 0.35);
    for (const double side : {-1.0, 1.0}) {
      circle(cr, x + width / 2, middle + side * l * 0.3, 0.5);
      paint(cr, kMetal);
    }
  }
  mallet(cr, 16, 35, 22.5, 27.5, kRed);
  mallet(cr, 27, 35, 26, 28.5, kYellow);
}

void igloo(cairo_t* cr) {
  constexpr double cx = 18, ground = 28, radius = 14;
  ellipse(cr, cx, ground + 0.5, 17.5, 4);
  paint(cr, 0xBBDDF5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground, radius, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, 0xEAF5FC);
  // Rows of snow blocks: each row's joints sit half a block from the row below.
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground, radius, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_clip(cr);
  constexpr std::array<double, 4> rows{ground, 23.5, 19, 15};
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    cairo_move_to(cr, 0, rows[r + 1]);
    cairo_line_to(cr, 36, rows[r + 1]);
    for (double x = (r % 2 == 0 ? 2 : 5); x < 36; x += 6) {
      cairo_move_to(cr, x, rows[r]);
      cairo_line_to(cr, x, rows[r + 1]);
    }
  }
  stroke(cr, 0x9CC8E8, 0.7);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground, radius, M_PI, 2 * M_PI);
  stroke(cr, 0x9CC8E8, 0.9);
  // The entrance tunnel sticks out in front, its opening dark.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground + 1, 6.2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, 0xF5FAFE);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground + 1, 6.2, M_PI, 2 * M_PI);
  stroke(cr, 0x9CC8E8, 0.9);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, ground + 1, 3.8, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, 0x2A5C8A);
}

void jug(cairo_t* cr) {
  // Handle first, so the body covers its ends.
  cairo_move_to(cr, 23, 11);
  cairo_curve_to(cr, 33, 9, 34, 22, 24.5, 26);
  stroke(cr, kDeepBlue, 3);
  cairo_move_to(cr, 11, 6.5);
  cairo_line_to(cr, 5.5, 4.5);
  cairo_curve_to(cr, 7.5, 7.5, 8.5, 9, 9.5, 11);
  cairo_curve_to(cr, 4, 18, 5, 29, 10, 33);
  cairo_line_to(cr, 23, 33);
  cairo_curve_to(cr, 29, 28, 29, 17, 23.5, 11);
  cairo_line_to(cr, 24, 6.5);
  cairo_close_path(cr);
  paint(cr, kBlue);
  // A shade down the right side and a white band round the belly give it roundness.
  cairo_move_to(cr, 20, 11);
  cairo_curve_to(cr, 25, 17, 25.5, 27, 20.5, 33);
  cairo_line_to(cr, 23, 33);
  cairo_curve_to(cr, 29, 28, 29, 17, 23.5, 11);
  cairo_close_path(cr);
  paint(cr, kDeepBlue, 0.6);
  cairo_move_to(cr, 6.3, 19);
  cairo_curve_to(cr, 12, 21, 21, 21, 27.4, 19);
  cairo_line_to(cr, 27.6, 22.5);
  cairo_curve_to(cr, 21, 24.5, 12, 24.5, 6.2, 22.5);
  cairo_close_path(cr);
  paint(cr, kWhite, 0.85);
  ellipse(cr, 17.5, 6.5, 6.6, 1.6);
  paint(cr, 0x226699);
  cairo_move_to(cr, 9, 14);
  cairo_curve_to(cr, 7.5, 18, 7.5, 25, 10, 29);
  stroke(cr, kWhite, 1);
}

void quilt(cairo_t* cr) {
  constexpr std::array<uint32_t, 6> patches{kRed, kYellow, kBlue, kGreen, kOrange, kPurple};
  constexpr double edge = 3, cells = 4, cell = (36 - 2 * edge) / cells;
  roundedRect(cr, edge - 1.5, edge - 1.5, 36 - 2 * edge + 3, 36 - 2 * edge + 3, 2);
  paint(cr, kDeepBlue);
  for (int row = 0; row < cells; ++row) {
    for (int col = 0; col < cells; ++col) {
      const double x = edge + col * cell, y = edge + row * cell;
      cairo_rectangle(cr, x, y, cell, cell);
      paint(cr, patches[(row * 2 + col) % patches.size()]);
      // Every other patch is a polka-dot print.
      if ((row + col) % 2 == 1) {
        for (const auto& [dx, dy] : {std::pair{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}}) {
          circle(cr, x + dx * cell, y + dy * cell, 0.8);
        }
        paint(cr, kWhite, 0.8);
      }
    }
  }
  // Running stitches along the seams.
  const std::array<double, 2> dash{1.0, 0.9};
  cairo_set_dash(cr, dash.data(), dash.size(), 0);
  for (int i = 1; i < cells; ++i) {
    cairo_move_to(cr, edge + i * cell, edge);
    cairo_line_to(cr, edge + i * cell, 36 - edge);
    cairo_move_to(cr, edge, edge + i * cell);
    cairo_line_to(cr, 36 - edge, edge + i * cell);
  }
  roundedRect(cr, edge - 0.4, edge - 0.4, 36 - 2 * edge + 0.8, 36 - 2 * edge + 0.8, 1);
  stroke(cr, kWhite, 0.45);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The bottom corner folds back to show the plain lining.
  cairo_move_to(cr, 36 - edge + 1.5, 36 - edge - 7);
  cairo_line_to(cr, 36 - edge - 7, 36 - edge + 1.5);
  cairo_line_to(cr, 36 - edge - 6, 36 - edge - 6);
  cairo_close_path(cr);
  paint(cr, 0xFFE8B6);
}

void zipper(cairo_t* cr) {
  constexpr double centre = 18, slider = 17;
  // Two cloth tapes, closed above the slider and parting below it.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, centre, 1);
    cairo_line_to(cr, centre + side * 7, 1);
    cairo_line_to(cr, centre + side * 7, slider);
    cairo_line_to(cr, centre + side * 13, 35);
    cairo_line_to(cr, centre + side * 6.5, 35);
    cairo_line_to(cr, centre, slider);
    cairo_close_path(cr);
    paint(cr, side < 0 ? kRed : 0xBE1931);
  }
  for (double y = 2; y < slider; y += 1.5) {
    const double offset = (static_cast<int>(y / 1.5) % 2 == 0) ? -0.7 : 0.7;
    roundedRect(cr, centre + offset - 1.6, y, 3.2, 1.0, 0.4);
  }
  paint(cr, kMetal);
  // Teeth along each parted edge.
  for (double t = 0.08; t < 1; t += 0.1) {
    for (const double side : {-1.0, 1.0}) {
      const double x = centre + side * 6.5 * t, y = slider + (35 - slider) * t;
      roundedRect(cr, x - (side < 0 ? 1.8 : 0.2), y, 2.0, 1.0, 0.4);
    }
  }
  paint(cr, kMetal);
  cairo_move_to(cr, centre - 3, slider - 3);
  cairo_line_to(cr, centre + 3, slider - 3);
  cairo_line_to(cr, centre + 2, slider + 2);
  cairo_line_to(cr, centre - 2, slider + 2);
  cairo_close_path(cr);
  paint(cr, kSteel);
  roundedRect(cr, centre - 1.5, slider, 3, 9, 1.5);
  paint(cr, kDarkSteel);
  roundedRect(cr, centre - 0.6, slider + 5, 1.2, 2.6, 0.6);
  paint(cr, kMetal);
}

void zigzag(cairo_t* cr) {
  // A rainbow line zigzagging up the diagonal, so that it reads as a zigzag and not as a row of Ws.
  constexpr int corners = 7;
  auto path = [&](double dy) {
    for (int i = 0; i < corners; ++i) {
      // Along the rising diagonal through the centre, swinging to either side of it.
      const double along = (static_cast<double>(i) / (corners - 1) - 0.5) * 22, side = (i % 2 ? 1 : -1) * 4.3;
      cairo_line_to(cr, 18 + along + side, 18 - along + side + dy);
    }
  };
  cairo_new_path(cr);
  path(0.9);
  stroke(cr, kInk, 3.2);
  cairo_pattern_t* rainbow = cairo_pattern_create_linear(4, 30, 32, 6);
  constexpr std::array<uint32_t, 6> colours{kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
  for (size_t i = 0; i < colours.size(); ++i) {
    const auto c = art::hex(colours[i]);
    cairo_pattern_add_color_stop_rgb(rainbow, static_cast<double>(i) / (colours.size() - 1), c.r, c.g, c.b);
  }
  cairo_new_path(cr);
  path(0);
  cairo_set_source(cr, rainbow);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(rainbow);
}

void zucchini(cairo_t* cr) {
  // Lies on the diagonal; drawn along the x axis, blossom end left, stem right.
  cairo_save(cr);
  cairo_translate(cr, 18, 18);
  cairo_rotate(cr, -M_PI / 4);
  auto body = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, -14, 0, 6, M_PI / 2, 3 * M_PI / 2);
    cairo_curve_to(cr, -4, -6.4, 8, -5.6, 14, -4.6);
    cairo_arc(cr, 14, 0, 4.6, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, 8, 5.6, -4, 6.4, -14, 6);
    cairo_close_path(cr);
  };
  body();
  paint(cr, 0x2F5E1A);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  for (const double y : {-3.6, -0.6, 2.4}) {
    cairo_move_to(cr, -19, y);
    cairo_curve_to(cr, -6, y - 0.6, 8, y - 0.5, 19, y * 0.7);
  }
  stroke(cr, kDarkGreen, 1.1);
  for (int i = 0; i < 14; ++i) {
    ellipse(cr, -15 + 2.3 * i, ((i * 7) % 5 - 2) * 1.6, 0.45, 0.25);
  }
  paint(cr, kLightGreen, 0.8);
  ellipse(cr, -4, -3.6, 9, 1.1);
  paint(cr, kWhite, 0.2);
  cairo_restore(cr);
  circle(cr, -19.2, 0, 1.3);
  paint(cr, 0xC9B04A);
  roundedRect(cr, 17.5, -2.4, 3.4, 4.8, 1.2);
  paint(cr, kGreen);
  roundedRect(cr, 20.3, -1.4, 2.4, 2.8, 0.8);
  paint(cr, 0x8A7040);
  cairo_restore(cr);
}

void quail(cairo_t* cr) {
  constexpr uint32_t kFeather = 0xA27B5C, kDarkFeather = 0x6F4E37, kBelly = 0xE3C9A1, kCream = 0xFFF3D6;
  // Legs behind the round body.
  for (const double x : {15.0, 21.0}) {
    cairo_move_to(cr, x, 28);
    cairo_line_to(cr, x - 0.5, 33.5);
    cairo_move_to(cr, x - 2.5, 34);
    cairo_line_to(cr, x + 1.5, 34);
  }
  stroke(cr, 0xC1694F, 1.1);
  cairo_move_to(cr, 30, 17);
  cairo_line_to(cr, 35, 13.5);
  cairo_line_to(cr, 33.5, 20);
  cairo_close_path(cr);
  paint(cr, kDarkFeather);
  ellipse(cr, 19.5, 21, 13, 9.5, -0.12);
  paint(cr, kFeather);
  // A scaly pale belly.
  cairo_save(cr);
  ellipse(cr, 19.5, 21, 13, 9.5, -0.12);
  cairo_clip(cr);
  ellipse(cr, 15, 27, 12, 7);
  paint(cr, kBelly);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5; ++i) {
      const double x = 8 + i * 3.2 + (row % 2) * 1.6, y = 23 + row * 2.4;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.2, 0.2, M_PI - 0.2);
    }
  }
  stroke(cr, 0xA27B5C, 0.5);
  cairo_restore(cr);
  ellipse(cr, 23.5, 18.5, 8.5, 5, -0.3);
  paint(cr, kDarkFeather);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 18.5 + i * 2.4, 18.5 - i * 0.5);
    cairo_line_to(cr, 21.5 + i * 2.4, 17.6 - i * 0.6);
  }
  stroke(cr, kCream, 0.6);
  // Head: dark cap, black throat edged in white, a stripe over the eye.
  circle(cr, 10, 11.5, 5.8);
  paint(cr, kDarkFeather);
  cairo_move_to(cr, 5, 12.5);
  cairo_curve_to(cr, 6.5, 17.5, 11.5, 18.5, 14.5, 15.5);
  cairo_curve_to(cr, 11, 16, 7.5, 14.5, 6.4, 11);
  cairo_close_path(cr);
  paint(cr, kInk);
  cairo_move_to(cr, 6.4, 11);
  cairo_curve_to(cr, 7.5, 14.5, 11, 16, 14.5, 15.5);
  stroke(cr, kWhite, 0.9);
  cairo_move_to(cr, 6, 8.2);
  cairo_curve_to(cr, 8.5, 7, 11.5, 7.2, 14.5, 9.5);
  stroke(cr, kWhite, 0.8);
  circle(cr, 8.3, 10.4, 1.2);
  paint(cr, kInk);
  circle(cr, 7.9, 10, 0.35);
  paint(cr, kWhite);
  cairo_move_to(cr, 4.6, 10.6);
  cairo_line_to(cr, 2, 12);
  cairo_line_to(cr, 4.8, 13);
  cairo_close_path(cr);
  paint(cr, 0x3E3A36);
  // The forward-curling plume, a drop at its tip.
  cairo_move_to(cr, 10.6, 6);
  cairo_curve_to(cr, 10, 2.5, 7.5, 1, 5, 2);
  cairo_curve_to(cr, 7, 2.6, 8.4, 4.2, 8.8, 6.2);
  cairo_close_path(cr);
  paint(cr, kInk);
  ellipse(cr, 4.8, 2.6, 1.4, 1.1, -0.4);
  paint(cr, kInk);
}

void guava(cairo_t* cr) {
  // A whole guava behind, its cut half in front showing the pink flesh and seeds.
  ellipse(cr, 22, 14, 11.5, 10, -0.4);
  paint(cr, kLightGreen);
  ellipse(cr, 24.5, 16, 8, 7.5, -0.4);
  paint(cr, kGreen, 0.55);
  cairo_save(cr);
  cairo_translate(cr, 30.5, 6.5);
  for (int i = 0; i < 5; ++i) {
    cairo_rotate(cr, 2 * M_PI / 5);
    ellipse(cr, 0, 1.1, 0.55, 1.2);
  }
  cairo_restore(cr);
  paint(cr, kDarkWood);
  circle(cr, 13.5, 23, 11.5);
  paint(cr, kDarkGreen);
  circle(cr, 13.5, 23, 10.2);
  paint(cr, 0xFFD7DE);
  circle(cr, 13.5, 23, 8.8);
  paint(cr, 0xF7849A);
  circle(cr, 13.5, 23, 5);
  paint(cr, 0xEA596E);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9;
    ellipse(cr, 13.5 + 3.2 * std::cos(a), 23 + 3.2 * std::sin(a), 0.55, 0.85, a);
  }
  paint(cr, 0xFFE8B6);
}

void cabbage(cairo_t* cr) {
  // Loose outer leaves, then the tight round head with its pale veins.
  ellipse(cr, 10, 22, 9.5, 11, 0.5);
  ellipse(cr, 26, 22, 9.5, 11, -0.5);
  paint(cr, kGreen);
  ellipse(cr, 18, 27, 13, 7.5);
  paint(cr, kDarkGreen);
  circle(cr, 18, 18, 12);
  paint(cr, kLightGreen);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 13, 19, 10, -1.1, 1.3);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 23, 19, 10, M_PI + 1.1, M_PI - 1.3);
  stroke(cr, kGreen, 0.9);
  cairo_move_to(cr, 18, 30);
  cairo_curve_to(cr, 17, 24, 17, 16, 18, 7);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 18, 22);
    cairo_curve_to(cr, 18 + side * 3, 19, 18 + side * 6, 18, 18 + side * 8, 13);
    cairo_move_to(cr, 17.6, 15);
    cairo_curve_to(cr, 18 + side * 2, 13, 18 + side * 3.5, 11, 18 + side * 4.5, 8);
  }
  stroke(cr, 0xDCEFCF, 0.8);
  ellipse(cr, 13, 12, 3, 1.6, -0.6);
  paint(cr, kWhite, 0.35);
}

void apricot(cairo_t* cr) {
  // A whole apricot behind a halved one: small, round and orange with a red blush, the half showing the
  // brown stone, which a peach's emoji never shows.
  circle(cr, 14, 17, 11);
  paint(cr, 0xF7A541);
  cairo_save(cr);
  circle(cr, 14, 17, 11);
  cairo_clip(cr);
  circle(cr, 21, 12, 9);
  paint(cr, 0xE8772E, 0.4);
  cairo_restore(cr);
  cairo_move_to(cr, 14.5, 6.5);
  cairo_curve_to(cr, 9.5, 11, 9, 21, 12, 27.5);
  stroke(cr, 0xD9661F, 0.8);
  cairo_move_to(cr, 14.6, 6.8);
  cairo_line_to(cr, 15.6, 3.6);
  stroke(cr, kDarkWood, 1.1);
  ellipse(cr, 19.5, 4.6, 3.8, 1.7, -0.35);
  paint(cr, kGreen);
  cairo_move_to(cr, 16.2, 5.6);
  cairo_line_to(cr, 22.6, 3.4);
  stroke(cr, kDarkGreen, 0.5);
  ellipse(cr, 24, 25, 9.5, 8.5, -0.2);
  paint(cr, 0xEE8A2A);
  ellipse(cr, 24, 25, 8.2, 7.2, -0.2);
  paint(cr, 0xFFC15E);
  ellipse(cr, 24.4, 25.2, 3.3, 4.1, -0.2);
  paint(cr, 0x8A4B38);
  ellipse(cr, 23.6, 24, 1.1, 1.8, -0.2);
  paint(cr, 0xB06A4E);
}

void yakCoat(cairo_t* cr) {
  // Long hair hangs from the flank and belly in a ragged fringe, over the tops of the legs.
  cairo_move_to(cr, 9.5, 15);
  cairo_line_to(cr, 33.5, 15);
  constexpr int tufts = 13;
  for (int i = tufts; i >= 0; --i) {
    const double x = 9.5 + 24.0 * i / tufts;
    cairo_line_to(cr, x, (i % 2 == 0) ? 26 : 28.5);
  }
  cairo_close_path(cr);
  paint(cr, 0x3A2817);
  for (int i = 0; i < tufts; ++i) {
    const double x = 10.5 + 24.0 * i / tufts;
    cairo_move_to(cr, x, 19);
    cairo_line_to(cr, x + 0.4, 25.5);
  }
  stroke(cr, 0x5E4330, 0.5);
  // A hump of thick hair over the shoulders and a shaggy fringe on the brow.
  ellipse(cr, 14.5, 11.5, 5, 2.2);
  paint(cr, 0x4B3621);
  cairo_move_to(cr, 5, 12.5);
  cairo_line_to(cr, 10, 11.5);
  cairo_line_to(cr, 9.5, 15);
  cairo_line_to(cr, 8.5, 13.6);
  cairo_line_to(cr, 7.5, 15);
  cairo_line_to(cr, 6.6, 13.6);
  cairo_line_to(cr, 5.6, 14.6);
  cairo_close_path(cr);
  paint(cr, 0x3A2817);
}

void pumpkinRidges(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 6, 36, 30);
  cairo_clip(cr);
  for (const double rx : {5.5, 11.5}) {
    ellipse(cr, 18, 20.5, rx, 14.5);
    stroke(cr, 0xD67A08, 1.1);
  }
  cairo_restore(cr);
}

void beetStems(cairo_t* cr) {
  // Red stems from the root along each upper leaf's middle vein: the radish it is recoloured from has green
  // ones, and the two would otherwise differ by the root's colour alone.
  cairo_move_to(cr, 15.8, 17.4);
  cairo_curve_to(cr, 16.4, 12.8, 12.6, 8.4, 6.8, 7.9);
  cairo_move_to(cr, 17.3, 17.6);
  cairo_curve_to(cr, 18.4, 15.9, 19.8, 14.5, 21.4, 13.1);
  cairo_line_to(cr, 30.8, 3.1);
  stroke(cr, 0xB0205A, 0.9);
}

void vampireFangs(cairo_t* cr) {
  // A small dark cape collar rising behind the head, red inside.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 18 + side * 3.0, 15.4);
    cairo_line_to(cr, 18 + side * 6.6, 12.0);
    cairo_line_to(cr, 18 + side * 5.8, 16.6);
    cairo_close_path(cr);
    paint(cr, 0x3A2A4A);
    cairo_move_to(cr, 18 + side * 3.6, 15.3);
    cairo_line_to(cr, 18 + side * 6.0, 13.2);
    cairo_line_to(cr, 18 + side * 5.5, 16.0);
    cairo_close_path(cr);
    paint(cr, kRed);
  }
  // A smile under the nose with two small white fangs, and a shine in each eye: friendly, and a vampire.
  cairo_move_to(cr, 16.3, 13.9);
  cairo_curve_to(cr, 17.2, 15.1, 19.2, 15.1, 20.3, 13.9);
  stroke(cr, kInk, 0.45);
  for (const double x : {17.2, 19.4}) {
    cairo_move_to(cr, x - 0.6, 14.5);
    cairo_line_to(cr, x + 0.6, 14.5);
    cairo_line_to(cr, x, 16.3);
    cairo_close_path(cr);
    paint(cr, kWhite);
  }
  for (const double x : {16.0, 20.1}) {
    circle(cr, x, 10.9, 0.4);
    paint(cr, kWhite);
  }
}

}  // namespace assetgen::emoji::drawn
