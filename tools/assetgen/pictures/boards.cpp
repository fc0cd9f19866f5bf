// Boards and panels: the exit pop-up, the level-complete panel, the matching frames, the spelling board and
// letter shelf, the phonics layout board and the matching line.
#include <array>
#include <cmath>

#include "generator.h"
#include "pictures/mascot.h"
#include "pictures/scenery.h"
#include "toolkit/asset_files.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

// The pop-up's buttons sit at (258.5, 154) and (389.5, 154) from its bottom left, so it is 648 wide with the
// buttons in the lower half and the question above them.
void writeExitPopup(const std::filesystem::path& dir) {
  constexpr int kW = 648, kH = 400;
  Canvas c(kW, kH);
  board(c, 0, 0, kW, kH - 6, 22, palette::purple, palette::cream);
  label(c, "Leave Plumvale?", kW / 2.0, 112, 440, 56, palette::white);
  plum(c, 100, kH - 154 - 6, 150);
  // Stars, not a third round shape, balance Plum: nothing but the two buttons may look touchable.
  for (const auto& [x, y, size] :
       {std::array{kW - 110.0, 215.0, 54.0}, {kW - 70.0, 290.0, 34.0}, {kW - 140.0, 305.0, 30.0}}) {
    icon(c, Icon::Star, x, y, size);
  }
  save(c, dir, asset::kBgExitPopup);
}

void balloon(Canvas& c, double cx, double cy, double r, const Rgba& colour, double stringEndX,
             double stringEndY) {
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), cx, cy + r * 1.2);
  cairo_curve_to(c.cr(), cx - 25, cy + r * 2, stringEndX + 25, stringEndY - 60, stringEndX, stringEndY);
  c.outline(palette::ink, 3);
  c.polygon({cx - 9, cy + r * 1.28, cx + 9, cy + r * 1.28, cx, cy + r * 1.12});
  c.fillOutlined(colour, palette::ink, 3);
  c.ellipse(cx, cy, r, r * 1.2);
  c.fillOutlined(colour, palette::ink, kLine);
  c.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.2, r * 0.32);
  c.fill(art::hex(0xffffff, 0.45));
}

// The panel's buttons sit at x 326.5, 487.5 and 648.5, 335.5 from its bottom; the picture is 975 wide so that
// balloons fill the sides, and Plum cheers under the board.
void writeLevelComplete(const std::filesystem::path& dir) {
  constexpr int kW = 975, kH = 600;
  constexpr double kButtonsY = kH - 335.5;
  Canvas c(kW, kH);
  balloon(c, 95, 170, 58, palette::red, 170, 470);
  balloon(c, 185, 300, 44, palette::yellow, 210, 520);
  balloon(c, kW - 95, 170, 58, palette::blue, kW - 170, 470);
  balloon(c, kW - 185, 300, 44, palette::green, kW - 210, 520);
  plum(c, 487.5, 475, 220);
  board(c, 190, 50, 595, 330, 22, palette::orange, palette::cream);
  ribbon(c, 487.5, 58, 560, 96, palette::red, "Well done!");
  const double starY = 160;
  for (const auto& [x, r] : {std::pair{397.5, 36.0}, {487.5, 46.0}, {577.5, 36.0}}) {
    c.dropShadow(
        [&] {
          cairo_new_sub_path(c.cr());
          for (int i = 0; i < 10; ++i) {
            const double rr = i % 2 == 0 ? r : r * 0.45;
            const double a = -M_PI / 2 + i * M_PI / 5;
            cairo_line_to(c.cr(), x + rr * std::cos(a), starY + rr * std::sin(a) - (r > 40 ? 8 : 0));
          }
          cairo_close_path(c.cr());
        },
        0, 4, 8);
    icon(c, Icon::Star, x, starY - (r > 40 ? 8 : 0), r * 2.05);
  }
  // A soft well behind the three buttons ties them together.
  c.roundedRect(487.5 - 240, kButtonsY - 62, 480, 124, 60);
  c.fill(art::hex(0xf6dfb4));
  save(c, dir, asset::kBgCompleted);
}

// The matching frame holds a letter tile, a numeral at 0.9, a group of objects (260 x 170 at most) or a
// picture of up to 260 x 150 with its word centred 30 units above the picture's bottom edge: the frame is
// kept thin enough that the word's letters stand clear of it.
void writeMatchingBoard(const std::filesystem::path& dir) {
  constexpr int kW = 300, kH = 224;
  Canvas c(kW, kH);
  board(c, 0, 0, kW, kH - 4, 10, palette::orange, palette::white);
  save(c, dir, asset::kMBord);
}

void writeSpellingBoards(const std::filesystem::path& dir) {
  {
    // Holds a picture of up to 450 x 300.
    constexpr int kW = 520, kH = 360;
    Canvas c(kW, kH);
    board(c, 0, 0, kW, kH - 6, 24, palette::teal, palette::white);
    save(c, dir, asset::kBordSpelling);
  }
  {
    // The letter shelf: the longest word, CAULIFLOWER, puts 11 tiles 91 apart on it.
    constexpr int kW = 1012, kH = 124;
    Canvas c(kW, kH);
    board(c, 0, 0, kW, kH - 4, 12, palette::wood, art::hex(0xfdf0d5));
    save(c, dir, asset::kSPanal);
  }
}

// The phonics screens only use the board for its size: it is never seen, so it is left clear.
void writePhonicsBoard(const std::filesystem::path& dir) {
  Canvas c(1024, 768);
  save(c, dir, asset::kPhonicsBord);
}

// The matching line hangs from its top centre and is stretched to its length over 768 units, so its look
// must not change along its length: a plum cord with a light stripe.
void writeLine(const std::filesystem::path& dir) {
  constexpr int kW = 20, kH = 768;
  Canvas c(kW, kH);
  cairo_rectangle(c.cr(), 1, 0, kW - 2, kH);
  c.fillLinear(1, 0, kW - 1, 0,
               {{0, palette::ink},
                {0.2, palette::ink},
                {0.21, palette::pink},
                {0.45, art::lighter(palette::pink, 0.5)},
                {0.79, palette::pink},
                {0.8, palette::ink},
                {1, palette::ink}});
  save(c, dir, asset::kLine);
}

const Registration kExit{"exit pop-up board", writeExitPopup};
const Registration kComplete{"level-complete board", writeLevelComplete};
const Registration kMatching{"matching board", writeMatchingBoard};
const Registration kSpelling{"spelling boards", writeSpellingBoards};
const Registration kPhonics{"phonics board", writePhonicsBoard};
const Registration kMatchingLine{"matching line", writeLine};

}  // namespace
}  // namespace assetgen::pictures
