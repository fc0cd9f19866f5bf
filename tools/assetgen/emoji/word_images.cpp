// Writes the images of words: dark letters in the game font with a white outline and a soft shadow, so
// they read on busy backgrounds, each image cut to its word.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "art/canvas.h"
#include "emoji/word_lists.h"
#include "generator.h"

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

art::TextStyle textStyle(double size) {
  return {.size = size,
          .fill = art::palette::ink,
          .outline = art::palette::white,
          .outlineWidth = std::max(3.0, size * 0.09),
          .shadow = true};
}

// Every image of one style has the same height and baseline, so words line up wherever they stand.
void writeWord(const std::filesystem::path& file, std::string_view word, const WordStyle& style) {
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
  art::Canvas canvas(width, height);
  canvas.text(text, (width - shadow) / 2, pad + style.size * 0.45, look);
  canvas.savePng(file);
}

void writePhonicsWords(const std::filesystem::path& dir) {
  for (size_t letter = 0; letter < kPhonicsWords.size(); ++letter) {
    for (size_t k = 0; k < kPhonicsWords[letter].size(); ++k) {
      const std::string name =
          "phonice_name_" + std::to_string(letter + 1) + "_" + std::to_string(k + 1) + ".png";
      writeWord(dir / name, kPhonicsWords[letter][k], kPhonicsWord);
    }
  }
}

void writeNumberWords(const std::filesystem::path& dir) {
  for (size_t i = 0; i < kNumberWords.size(); ++i) {
    writeWord(dir / ("phonics_name_" + std::to_string(i + 1) + ".png"), kNumberWords[i], kNumberWord);
  }
}

struct Caption {
  std::string_view file;
  std::string_view text;
  const WordStyle& style;
};

constexpr std::array<Caption, 5> kCaptions{{
    {"test_title.png", "Spelling", kMenuCaption},
    {"matching_title.png", "Matching", kMenuCaption},
    {"animal_text.png", "All Animals", kCategoryCaption},
    {"vegetable_text.png", "All Vegetables", kCategoryCaption},
    {"fruit_text.png", "All Fruits", kCategoryCaption},
}};

void writeCaptions(const std::filesystem::path& dir) {
  for (const auto& caption : kCaptions) writeWord(dir / caption.file, caption.text, caption.style);
}

const Registration kPhonics{"phonics word images", &writePhonicsWords};
const Registration kNumbers{"number word images", &writeNumberWords};
const Registration kMenu{"test section captions", &writeCaptions};

}  // namespace

}  // namespace assetgen::emoji
