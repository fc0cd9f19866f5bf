// Drawn letter and number tiles of the phonics screens: the choosers' tiles, the letter titles and the
// numerals.
#include <string>

#include "generator.h"
#include "pictures/mascot.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace assetgen::pictures {
namespace {

namespace palette = art::palette;

constexpr int kLetters = 26;
constexpr int kPhonicsNumbers = 9;

std::string letterPair(int n) {
  return {static_cast<char>('A' + n - 1), static_cast<char>('a' + n - 1)};
}

// The letter phonics chooser's tiles lie on a white layer in the letter grid (rows 109 to 130 apart), each
// letter shown as capital and small. Tile A's centre is 49 design units right of the back button's: at 96 px
// its box keeps clear of that button's centre.
void writePhonicLetterTiles(const std::filesystem::path& dir) {
  constexpr int kSide = 96;
  for (int n = 1; n <= kLetters; ++n) {
    Canvas c(kSide, kSide);
    cardButton(c, 2, 2, kSide - 4, kSide - 4, 22, kTileColours[(n - 1) % kTileColours.size()]);
    label(c, letterPair(n), kSide / 2.0, kSide / 2.0 - 6, kSide - 22, 50);
    save(c, dir, fileName(asset::kPLevelAlphaFormat, n));
  }
}

// The letter's title on the phonics board, over the middle picture and between the top corner pictures.
void writeLetterTitles(const std::filesystem::path& dir) {
  for (int n = 1; n <= kLetters; ++n) {
    Canvas c(320, 180);
    titleLettering(c, letterPair(n), 160, 92, 140, 300, n - 1);
    save(c, dir, fileName(asset::kPhoniceFormat, n));
  }
}

// The number phonics chooser's tiles: the numeral and as many dots, on tiles far enough apart for 170 px.
void writePhonicNumberTiles(const std::filesystem::path& dir) {
  constexpr int kSide = 170;
  for (int n = 1; n <= kPhonicsNumbers; ++n) {
    Canvas c(kSide, kSide);
    const Rgba colour = kTileColours[(n - 1) % kTileColours.size()];
    cardButton(c, 2, 2, kSide - 4, kSide - 4, 32, colour);
    c.roundedRect(16, 16, kSide - 32, kSide - 42, 22);
    c.fillOutlined(art::hex(0xffffff, 0.9), art::lighter(colour, -0.3), 3);
    stickerText(c, std::to_string(n), kSide / 2.0, 58, 78, colour);
    const int perRow = n > 5 ? (n + 1) / 2 : n;
    for (int i = 0; i < n; ++i) {
      const int row = i / perRow, column = i % perRow;
      const int inRow = row == 0 ? perRow : n - perRow;
      const double x = kSide / 2.0 + (column - (inRow - 1) / 2.0) * 20;
      const double y = (n > 5 ? 113 : 122) + row * 18;
      c.circle(x, y, 7.5);
      c.fillOutlined(colour, palette::ink, 2.5);
    }
    save(c, dir, fileName(asset::kPhonicNumberFormat, n));
  }
}

// The numeral stands on its own on the phonics board, beside the word and clear of the picture, and at 0.9
// inside a matching frame (300 x 224).
void writeNumerals(const std::filesystem::path& dir) {
  constexpr int kSide = 160;
  for (int n = 1; n <= kPhonicsNumbers; ++n) {
    Canvas c(kSide, kSide);
    stickerText(c, std::to_string(n), kSide / 2.0, kSide / 2.0 + 2, 140,
                kTileColours[(n + 2) % kTileColours.size()]);
    save(c, dir, fileName(asset::kPhonicsNumFormat, n));
  }
}

const Registration kPhonicLetterTiles{"phonics letter tiles", writePhonicLetterTiles};
const Registration kLetterTitles{"phonics letter titles", writeLetterTitles};
const Registration kPhonicNumberTiles{"phonics number tiles", writePhonicNumberTiles};
const Registration kNumerals{"phonics numerals", writeNumerals};

}  // namespace
}  // namespace assetgen::pictures
