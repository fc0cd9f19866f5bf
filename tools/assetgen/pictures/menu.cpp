// The main menu's pieces: hanging title board and title, Plum, the two trees with their plank buttons.
#include <array>
#include <cmath>

#include "generator.h"
#include "pictures/mascot.h"
#include "pictures/scenery.h"
#include "shell/menu_layouts.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

// The title board hangs from its top edge above the screen: ropes in the upper part, the sign below, the
// title placed by the game at kTitleOnBoard from the board's bottom left, i.e. the middle of the sign.
constexpr int kBoardW = 546, kBoardH = 290;
constexpr double kSignTop = 130;

void rope(Canvas& c, double x0, double y0, double x1, double y1) {
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  c.outline(palette::ink, 12);
  const double dash[] = {7, 7};
  cairo_set_dash(c.cr(), dash, 2, 0);
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  c.outline(art::hex(0xe8c48a), 6);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
}

void writeTitle(const std::filesystem::path& dir) {
  {
    Canvas c(kBoardW, kBoardH);
    rope(c, 110, 0, 110, kSignTop + 20);
    rope(c, kBoardW - 110, 0, kBoardW - 110, kSignTop + 20);
    board(c, 4, kSignTop, kBoardW - 8, kBoardH - kSignTop - 4, 18, palette::wood, palette::cream);
    save(c, dir, asset::kTitleBg);
  }
  {
    // Small enough that its 1.2x pulse stays inside the sign.
    Canvas c(410, 112);
    titleLettering(c, "Plumvale", 205, 58, 96, 390);
    save(c, dir, asset::kTitle);
  }
  {
    Canvas c(240, 240);
    plum(c, 120, 120, 230);
    save(c, dir, asset::kCharTitle);
  }
}

// Trees stand on the bottom edge, anchored at their bottom centre; the game places the plank buttons and the
// exit sign on them in the tree's own pixels (y up from the tree's bottom).
constexpr int kTreeW = 300, kTreeH = 790;

// Plank n of the left tree, where the game places it and its icon (kTreeButtonPlaces).
struct Plank {
  Icon icon;
  Rgba colour;
  const char* text;
};

constexpr std::array kPlanks{
    Plank{Icon::Music, palette::pink, "Music"},  Plank{Icon::Sound, palette::orange, "Sound"},
    Plank{Icon::Star, palette::green, "Rate"},   Plank{Icon::Share, palette::blue, "Share"},
    Plank{Icon::Info, palette::purple, "About"},
};
static_assert(kPlanks.size() == std::size(kTreeButtonPlaces));
// The top planks stand 53 tree pixels apart, the Rate and Share icons 52: at 50 they leave a gap.
constexpr int kPlankW = 190, kPlankH = 50, kIconSide = 50;
constexpr int kExitW = 150, kExitH = 124, kExitRopes = 34;

double down(double treeY) {
  return kTreeH - treeY;
}

void branch(Canvas& c, double x0, double y0, double x1, double y1, double thickness) {
  for (const auto& [colour, width] : {std::pair{art::lighter(palette::woodDark, -0.3), thickness + 6},
                                      std::pair{palette::woodDark, thickness}}) {
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), x0, y0);
    cairo_curve_to(c.cr(), (x0 + x1) / 2, y0, (x0 + x1) / 2, y1, x1, y1);
    c.outline(colour, width);
  }
}

void leaves(Canvas& c, double x, double y, double r) {
  auto shape = [&] {
    c.circle(x, y, r);
    c.circle(x + r * 0.8, y - r * 0.4, r * 0.7);
    c.circle(x - r * 0.6, y - r * 0.6, r * 0.6);
  };
  shape();
  c.outline(art::hex(0x2f7d32), 8);
  shape();
  c.fill(art::hex(0x5cbf4a));
}

// A trunk with its crown; `mirror` makes the right-hand tree, whose open side faces left.
void tree(Canvas& c, bool mirror) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  if (mirror) {
    cairo_translate(cr, kTreeW, 0);
    cairo_scale(cr, -1, 1);
  }
  const double trunk = 95;
  cairo_new_path(cr);
  cairo_move_to(cr, trunk - 55, kTreeH);
  cairo_curve_to(cr, trunk - 30, kTreeH - 30, trunk - 26, kTreeH - 200, trunk - 22, 240);
  cairo_line_to(cr, trunk + 22, 240);
  cairo_curve_to(cr, trunk + 26, kTreeH - 200, trunk + 30, kTreeH - 30, trunk + 55, kTreeH);
  cairo_close_path(cr);
  c.fillLinear(trunk - 40, 0, trunk + 40, 0, {{0, palette::wood}, {1, art::lighter(palette::wood, -0.15)}},
               true);
  c.outline(art::lighter(palette::woodDark, -0.3), 6);
  for (const double y : {420.0, 540.0, 660.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, trunk - 4, y, 9, 0.2 * M_PI, 1.1 * M_PI);
    c.outline(palette::woodDark, 4);
  }
  // The crown keeps clear of the middle of the screen, where the title board swings.
  const double blobs[][3] = {{70, 120, 100}, {165, 80, 90},  {215, 180, 70}, {40, 240, 80},
                             {120, 250, 95}, {190, 270, 60}, {100, 40, 70}};
  auto crown = [&] {
    for (const auto& b : blobs) c.circle(b[0], b[1], b[2]);
  };
  crown();
  c.outline(art::hex(0x2f7d32), 10);
  crown();
  c.fill(art::hex(0x5cbf4a));
  for (const auto& b : blobs) {
    c.circle(b[0] - b[2] * 0.3, b[1] - b[2] * 0.35, b[2] * 0.35);
    c.fill(art::hex(0xffffff, 0.12));
  }
  const double plums[][2] = {{60, 150}, {150, 120}, {210, 210}, {100, 270}, {30, 60}, {170, 40}, {60, 300}};
  for (const auto& p : plums) {
    c.ellipse(p[0], p[1], 13, 15);
    c.fillOutlined(palette::purple, palette::ink, 3);
    c.circle(p[0] - 4, p[1] - 5, 4);
    c.fill(art::hex(0xffffff, 0.5));
  }
  cairo_restore(cr);
  // Grass round the foot hides where the trunk meets the screen's edge.
  for (int i = 0; i < 9; ++i) {
    const double x = (mirror ? kTreeW - trunk : trunk) - 80 + i * 20;
    c.ellipse(x, kTreeH - 4, 16, 12);
  }
  c.fillOutlined(art::hex(0x6cc24a), art::hex(0x3f8f3a), 4);
}

void writeLeftTree(const std::filesystem::path& dir) {
  Canvas c(kTreeW, kTreeH);
  // Each plank rests on its own branch, which shows under the plank and ends in leaves past its right end.
  for (const TreeButtonPlace& place : kTreeButtonPlaces) {
    const double y = down(place.button.y) + kPlankH / 2.0 - 2;
    branch(c, 110, y + 26, place.button.x + kPlankW / 2.0 - 6, y, 12);
  }
  tree(c, false);
  for (const TreeButtonPlace& place : kTreeButtonPlaces) {
    leaves(c, place.button.x + kPlankW / 2.0 - 8, down(place.button.y) + kPlankH / 2.0 - 6, 13);
  }
  save(c, dir, asset::kTreeLeft);
}

void writeRightTree(const std::filesystem::path& dir) {
  Canvas c(kTreeW, kTreeH);
  const double ropeTop = down(kExitOnTree.y) - kExitH / 2.0 + 4;
  branch(c, 190, ropeTop + 40, kExitOnTree.x - kExitW / 2.0 + 8, ropeTop, 14);
  tree(c, true);
  leaves(c, kExitOnTree.x - kExitW / 2.0 + 14, ropeTop - 4, 14);
  save(c, dir, asset::kTreeRight);
}

void writePlanks(const std::filesystem::path& dir) {
  for (size_t i = 0; i < kPlanks.size(); ++i) {
    const Plank& plank = kPlanks[i];
    const TreeButtonPlace& place = kTreeButtonPlaces[i];
    const int n = static_cast<int>(i + 1);
    {
      Canvas c(kPlankW, kPlankH);
      cardButton(c, 1, 1, kPlankW - 2, kPlankH - 2, 18, plank.colour);
      // The text takes the part of the plank right of the icon that the game lays over its left end.
      const double left = place.icon.x - place.button.x + kPlankW / 2.0 + kIconSide / 2.0 + 2;
      const double right = kPlankW - 12;
      label(c, plank.text, (left + right) / 2, kPlankH / 2.0 - 3, right - left, 28);
      save(c, dir, fileName(kTreeButtonFormat, n));
    }
    for (const bool off : {false, true}) {
      if (off && n > kTreeSwitches) continue;
      Canvas c(kIconSide, kIconSide);
      const double r = kIconSide / 2.0 - 3;
      c.circle(kIconSide / 2.0, kIconSide / 2.0, r);
      c.fillOutlined(art::lighter(plank.colour, -0.3), palette::ink, 4);
      icon(c, plank.icon, kIconSide / 2.0, kIconSide / 2.0, r * 1.25, off);
      save(c, dir, fileName(off ? kTreeIconOffFormat : kTreeIconFormat, n));
    }
  }
  Canvas c(kExitW, kExitH);
  rope(c, 30, 0, 36, kExitRopes + 14);
  rope(c, kExitW - 30, 0, kExitW - 36, kExitRopes + 14);
  cardButton(c, 2, kExitRopes, kExitW - 4, kExitH - kExitRopes - 2, 20, palette::red);
  const double cy = kExitRopes + (kExitH - kExitRopes) / 2.0 - 4;
  icon(c, Icon::Door, 38, cy, 46);
  label(c, "Exit", 98, cy, 70, 34);
  save(c, dir, asset::kMainButtonExit);
}

const Registration kTitle{"main menu title", writeTitle};
const Registration kLeftTree{"left tree", writeLeftTree};
const Registration kRightTree{"right tree", writeRightTree};
const Registration kPlankButtons{"tree buttons", writePlanks};

}  // namespace
}  // namespace assetgen::pictures
