// Writes the images of words: dark letters in the game font with a white outline and a soft shadow, so
// they read on busy backgrounds, each image cut to its word.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "art/canvas.h"
#include "emoji/word_lists.h"
#include "generator.h"
#include "phonics/phonics_boards.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace assetgen::emoji {

namespace {

// Font size and the widest the word may be in its slot; a longer word is set smaller to fit.
struct WordStyle {
  double size;
  double maxWidth;
};

// Beside a 150-point phonics picture; beside the numeral on the number board; the captions of the
// test section menu under its buttons and along its bottom edge.
constexpr WordStyle kPhonicsWord{42, 220};
constexpr WordStyle kNumberWord{84, 360};
constexpr WordStyle kMenuCaption{62, 380};
constexpr WordStyle kCategoryCaption{72, 520};

// A pixel counts as drawn from this alpha up; the letters keep this far from their picture's square.
constexpr unsigned kInkAlpha = 64;
constexpr double kPhonicsGap = 4;

art::TextStyle textStyle(double size) {
  return {.size = size,
          .fill = art::palette::ink,
          .outline = art::palette::white,
          .outlineWidth = std::max(3.0, size * 0.09),
          .shadow = true};
}

// The word in its style on a canvas cut to it. Every image of one style has the same height and baseline,
// so words line up wherever they stand.
std::unique_ptr<art::Canvas> drawWord(std::string_view word, const WordStyle& style) {
  const std::string text(word);
  const art::Canvas probe(1, 1);
  const double size = probe.fitSize(text, textStyle(style.size), style.maxWidth, style.size * 2);
  const art::TextStyle look = textStyle(size);
  double inkWidth = 0, inkHeight = 0;
  probe.measure(text, size, inkWidth, inkHeight);
  // Room for the outline and the shadow, which falls right and down.
  const double pad = look.outlineWidth + size * 0.05 + 3;
  const double shadow = size * 0.13 + 4;
  const int width = static_cast<int>(std::ceil(inkWidth + 2 * pad + shadow));
  const int height = static_cast<int>(std::ceil(style.size * 1.2 + 2 * pad + shadow));
  auto canvas = std::make_unique<art::Canvas>(width, height);
  canvas->text(text, (width - shadow) / 2, pad + style.size * 0.45, look);
  return canvas;
}

void writeWord(const std::filesystem::path& file, std::string_view word, const WordStyle& style) {
  drawWord(word, style)->savePng(file);
}

// The box of the canvas's drawn pixels, in canvas pixels (y down), right and bottom exclusive.
struct InkBox {
  int left, top, right, bottom;
};

InkBox inkOf(const art::Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  InkBox ink{canvas.width(), canvas.height(), 0, 0};
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      if ((row[x] >> 24) < kInkAlpha) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

// Rounded away from zero, so that a move always clears.
float wholeUnits(double distance) {
  return static_cast<float>(distance < 0 ? std::floor(distance) : std::ceil(distance));
}

// How far, in board units (y up), the letters of a word image centred at `word` must move to stay
// kPhonicsGap clear of the square of the picture centred at `picture`: nothing when they are clear
// already, else the shorter way out on the side where the word lies.
engine::Vec2 clearOfPicture(const art::Canvas& canvas, engine::Vec2 word, engine::Vec2 picture) {
  const InkBox ink = inkOf(canvas);
  const double half = kPhonicsPictureSide / 2.0 + kPhonicsGap;
  const double left = word.x - canvas.width() / 2.0 + ink.left, right = left + (ink.right - ink.left);
  const double top = word.y + canvas.height() / 2.0 - ink.top, bottom = top - (ink.bottom - ink.top);
  const double outLeft = picture.x - half - right, outRight = picture.x + half - left;
  const double outDown = picture.y - half - top, outUp = picture.y + half - bottom;
  if (outLeft >= 0 || outRight <= 0 || outDown >= 0 || outUp <= 0) return {};
  const double sideways = word.x < picture.x ? outLeft : outRight;
  const double upright = word.y < picture.y ? outDown : outUp;
  if (std::abs(sideways) < std::abs(upright)) return {wholeUnits(sideways), 0};
  return {0, wholeUnits(upright)};
}

// A phonics word image is drawn for its place on the board: where its letters would meet their picture,
// they are drawn further off on a wider or taller canvas, so that the image still centres on its place.
void writeBoardWord(const std::filesystem::path& file, std::string_view word, engine::Vec2 at,
                    engine::Vec2 picture) {
  const std::unique_ptr<art::Canvas> plain = drawWord(word, kPhonicsWord);
  // Found on the 1x drawing, so that the image has the same size at every density.
  const engine::Vec2 shift = [&] {
    const art::DrawingDensity oneX(1);
    return clearOfPicture(*drawWord(word, kPhonicsWord), at, picture);
  }();
  if (shift == engine::Vec2{}) {
    plain->savePng(file);
    return;
  }
  const int dx = static_cast<int>(std::abs(shift.x)), dy = static_cast<int>(std::abs(shift.y));
  art::Canvas moved(plain->width() + 2 * dx, plain->height() + 2 * dy);
  cairo_set_source_surface(moved.cr(), plain->surface(), dx + shift.x, dy - shift.y);
  cairo_paint(moved.cr());
  moved.savePng(file);
}

void writePhonicsWords(const std::filesystem::path& dir) {
  for (size_t letter = 0; letter < kPhonicsWords.size(); ++letter) {
    const phonics::LetterBoard& board = phonics::kLetterBoards[letter];
    for (size_t k = 0; k < kPhonicsWords[letter].size(); ++k) {
      const std::string name =
          fileName(asset::kPhoniceNameFormat, static_cast<int>(letter) + 1, static_cast<int>(k) + 1);
      writeBoardWord(dir / name, kPhonicsWords[letter][k], board.words[k], board.pictures[k]);
    }
  }
}

void writeNumberWords(const std::filesystem::path& dir) {
  for (size_t i = 0; i < kNumberWords.size(); ++i) {
    writeWord(dir / fileName(asset::kPhonicsNameFormat, static_cast<int>(i) + 1), kNumberWords[i],
              kNumberWord);
  }
}

struct Caption {
  std::string file;
  std::string_view text;
  const WordStyle& style;
};

void writeCaptions(const std::filesystem::path& dir) {
  const Caption captions[] = {
      {asset::kTestTitle, "Spelling", kMenuCaption},
      {asset::kMatchingTitle, "Matching", kMenuCaption},
      {fileName(asset::kCategoryTextFormat, "animal"), "All Animals", kCategoryCaption},
      {fileName(asset::kCategoryTextFormat, "vegetable"), "All Vegetables", kCategoryCaption},
      {fileName(asset::kCategoryTextFormat, "fruit"), "All Fruits", kCategoryCaption},
  };
  for (const auto& caption : captions) writeWord(dir / caption.file, caption.text, caption.style);
}

const Registration kPhonics{"phonics word images", &writePhonicsWords};
const Registration kNumbers{"number word images", &writeNumberWords};
const Registration kMenu{"test section captions", &writeCaptions};

}  // namespace

}  // namespace assetgen::emoji
