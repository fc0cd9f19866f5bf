// The tiles of the tracing choosers: capital and small letters, and the numbers 1 to 20, which the
// matching and sequence games use as their cards too.
#include <string>

#include "generator.h"
#include "pictures/building_blocks.h"
#include "toolkit/file_names.h"
#include "tracing/chooser_tiles.h"

namespace assetgen::tracing_art {

namespace {

namespace palette = art::palette;

// The letter chooser's rows are 109 design units apart at the closest, the number chooser's 175; the
// sequence game's wagons are 170 apart. Each tile leaves a margin in its slot. The first tile of each
// chooser stands right of the back button's box (tracing/chooser_tiles.h, toolkit/letter_grid.h): a larger
// tile moves that row.
constexpr int kLetterTile = 96;
constexpr int kNumberTile = 116;

// Capitals, numbers: the colours in turn. Small letters step one colour further at every turn round the
// colours, starting one on: a small letter never wears its capital's colour, and capitals of one colour
// have small letters of different colours, so that colour alone solves no capital-small matching board.
// Neighbours still differ.
size_t colourIndex(bool small, int index) {
  const auto position = static_cast<size_t>(index);
  return small ? position + 1 + position / pictures::kTileColours.size() : position;
}

void writeTile(const std::string& text, size_t colour, int side, const std::filesystem::path& file) {
  art::Canvas c(side, side);
  const double inset = 2;
  pictures::cardButton(c, inset, inset, side - 2 * inset, side - 2 * inset, side * 0.2,
                       pictures::kTileColours[colour % pictures::kTileColours.size()]);
  // The card's face is the part above its rim; the glyph sits in the middle of it. Letters of one set share
  // their font size (the face's height decides it), so small letters keep their natural heights.
  const double face = side - 2 * inset - std::min(10.0, side * 0.07);
  pictures::label(c, text, side / 2.0, inset + face / 2, side * 0.74, face * 0.84, palette::white,
                  art::VerticalCentre::Ink);
  c.savePng(file);
}

void writeTracingLetterTiles(bool capital, const std::filesystem::path& dir) {
  for (int letter = 1; letter <= 26; ++letter) {
    const char glyph = static_cast<char>((capital ? 'A' : 'a') + letter - 1);
    const char* format = capital ? tracing::kCapitalTileFormat : tracing::kSmallTileFormat;
    writeTile(std::string(1, glyph), colourIndex(!capital, letter - 1), kLetterTile,
              dir / fileName(format, letter));
  }
}

void writeTracingNumberTiles(const std::filesystem::path& dir) {
  for (int number = 1; number <= 20; ++number) {
    writeTile(std::to_string(number), colourIndex(false, number - 1), kNumberTile,
              dir / fileName(tracing::kNumberTileFormat, number));
  }
}

const Registration kCapitalTiles{"tracing: capital tiles",
                                 [](const auto& dir) { writeTracingLetterTiles(true, dir); }};
const Registration kSmallTiles{"tracing: small tiles",
                               [](const auto& dir) { writeTracingLetterTiles(false, dir); }};
const Registration kTracingNumberTiles{"tracing: number tiles", writeTracingNumberTiles};

}  // namespace

}  // namespace assetgen::tracing_art
