// Writes the pictures of things: tracing rewards, phonics pictures, counting groups, category pictures.
#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "art/canvas.h"
#include "emoji/catalogue.h"
#include "emoji/sticker.h"
#include "emoji/word_lists.h"
#include "generator.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace assetgen::emoji {

namespace {

void writeSticker(const std::filesystem::path& file, std::string_view word, int side) {
  art::Canvas canvas(side, side);
  drawSticker(canvas.cr(), thingFor(word).art, side / 2.0, side / 2.0, side);
  canvas.savePng(file);
}

// A list of words written under the file names of their numbers, each picture a square of `side` pixels. The
// sides follow the slots: the tracing reward stands alone over the blurred letter (about half the screen's
// height), the spelling board and word-matching card shrink what is larger than their frames, and the picture
// view shows its small pictures at a quarter to a third of their size and the chosen one at 0.7.
struct PictureList {
  std::string_view job;
  std::string (*file)(int number);
  std::span<const std::string_view> words;
  int side;
  // The most any screen enlarges the picture beyond the layout's scale.
  float largestScale;
};

// A 1080p screen, the commonest that takes the dense set, covers this many pixels with a point.
constexpr double kFullHdPixelsPerPoint = 1080.0 / 768;

// A dense twin costs four times the memory, so it is written only where a 1080p screen would draw the
// usual picture larger than its pixels. A picture drawn at most at 0.7 is enlarged 1.4 times at most even
// on two pixels a point, which the stickers' flat colours hide.
constexpr bool needsDenseTwin(const PictureList& list) {
  return list.largestScale * kFullHdPixelsPerPoint > 1;
}

// Largest scales: the reward stands at the layout's scale, the spelling board shows an animal whole in
// its room; the picture view's pictures grow to 0.7 at most (0.23 to 0.33 small, 0.3 more at the top of
// their pop-in), and on the spelling board and word card vegetables and fruits are shrunk to fit.
constexpr std::array<PictureList, 5> kPictureLists{{
    {"tracing reward pictures", [](int n) { return fileName(asset::kImgFormat, n); }, kTracingWords, 400, 1},
    {"animal pictures", [](int n) { return fileName(asset::kCategoryPictureFormat, "animal", n); }, kAnimals,
     300, 1},
    {"animal picture-view pictures", [](int n) { return fileName(asset::kLevelAnimalFormat, n); }, kAnimals,
     640, 0.7f},
    {"vegetable pictures", [](int n) { return fileName(asset::kVegetableFormat, n); }, kVegetables, 600,
     0.7f},
    {"fruit pictures", [](int n) { return fileName(asset::kFruitFormat, n); }, kFruits, 500, 0.7f},
}};

void writeList(const PictureList& list, const std::filesystem::path& dir) {
  for (size_t i = 0; i < list.words.size(); ++i) {
    writeSticker(dir / list.file(static_cast<int>(i) + 1), list.words[i], list.side);
  }
}

void writePhonicsPictures(const std::filesystem::path& dir) {
  for (size_t letter = 0; letter < kPhonicsWords.size(); ++letter) {
    for (size_t k = 0; k < kPhonicsWords[letter].size(); ++k) {
      const std::string name =
          fileName(asset::kPhonicePictureFormat, static_cast<int>(letter) + 1, static_cast<int>(k) + 1);
      writeSticker(dir / name, kPhonicsWords[letter][k], kPhonicsPictureSide);
    }
  }
}

// n things in centred rows, with the row count from `fewestRows` up that lets each thing be largest;
// fuller rows on top.
void drawGroup(art::Canvas& canvas, std::string_view word, int count, int fewestRows) {
  const Art& art = thingFor(word).art;
  int bestRows = fewestRows;
  double bestCell = 0;
  for (int rows = fewestRows; rows <= count; ++rows) {
    const int perRow = (count + rows - 1) / rows;
    const double cell =
        std::min(static_cast<double>(canvas.width()) / perRow, static_cast<double>(canvas.height()) / rows);
    if (cell > bestCell) {
      bestCell = cell;
      bestRows = rows;
    }
  }
  const int perRow = (count + bestRows - 1) / bestRows;
  const double top = (canvas.height() - bestCell * bestRows) / 2;
  for (int row = 0, placed = 0; row < bestRows; ++row) {
    const int inRow = std::min(perRow, count - placed);
    const double left = (canvas.width() - bestCell * inRow) / 2;
    for (int i = 0; i < inRow; ++i, ++placed) {
      drawSticker(canvas.cr(), art, left + bestCell * (i + 0.5), top + bestCell * (row + 0.5), bestCell);
    }
  }
}

// The number phonics board has room for a wide picture beside or below the word and numeral; the
// matching board's right card holds its group inside its frame at the picture's own size.
struct GroupList {
  const char* format;  // of the number
  int width;
  int height;
  // Of each number's group; more rows make it narrower.
  std::array<int, 9> fewestRows;
};

// On the number board the three stands close left of its group, which keeps clear of it in two rows.
constexpr std::array<GroupList, 2> kGroupLists{{
    {asset::kPhonicsImgFormat, 460, 280, {1, 1, 2, 1, 1, 1, 1, 1, 1}},
    {asset::kObjFormat, 260, 170, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
}};

void writeGroups(const std::filesystem::path& dir) {
  for (const auto& list : kGroupLists) {
    for (size_t i = 0; i < kCountingThings.size(); ++i) {
      art::Canvas canvas(list.width, list.height);
      drawGroup(canvas, kCountingThings[i], static_cast<int>(i) + 1, list.fewestRows[i]);
      canvas.savePng(dir / fileName(list.format, static_cast<int>(i) + 1));
    }
  }
}

// One job per list, so that the large category pictures spread over the cores.
const bool kRegistered = [] {
  for (const auto& list : kPictureLists) {
    registry().push_back({std::string(list.job),
                          [&list](const std::filesystem::path& dir) { writeList(list, dir); },
                          needsDenseTwin(list) ? Output::Pictures : Output::Files});
  }
  registry().push_back({"phonics pictures", &writePhonicsPictures});
  registry().push_back({"counting pictures", &writeGroups});
  return true;
}();

}  // namespace

}  // namespace assetgen::emoji
