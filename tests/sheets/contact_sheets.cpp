// Contact sheets of the screens, shot by the game itself: walks the real plumvale binary through every
// screen over the automation protocol, keeps each shot and tiles them into one picture.
//   contact_sheets OUTPUT_DIR [WxH ...]   // OUTPUT_DIR/WxH/NAME.png and OUTPUT_DIR/contact_sheet_WxH.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"
#include "e2e/screen_walk.h"
#include "engine/render/image.h"

namespace {

using e2e::WindowSize;

// Starts the game once per requested window size, walks it through its screens and saves a PNG at
// each moment the walk reports. The shots that the game confirms are collected in walk order, then
// decoded, halved and laid out in a grid. A wrong argument ends the run with exit code 2, and a
// failed walk, sheet or game exit with code 1. Sizes are handled one after another, so a failure
// leaves the sheets of earlier sizes on disk.
bool readPicture(const std::filesystem::path& file, engine::Image& image) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !bytes.empty() &&
         image.initWithEncodedData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The shots at half size, four to a row, on grey.
bool tile(const std::vector<std::filesystem::path>& files, WindowSize size,
          const std::filesystem::path& out) {
  constexpr int kColumns = 4;
  constexpr int kGap = 8;
  const int cellW = size.width / 2, cellH = size.height / 2;
  // Rounds up, so a last row that is not full still gets its space: 10 files give (10 + 3) / 4 = 3
  // rows.
  const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
  // There is one gap more than there are columns, which gives a margin on both sides: 1024-wide
  // shots make 4 * 512 + 5 * 8 = 2088.
  const int width = kColumns * cellW + (kColumns + 1) * kGap;
  const int height = rows * cellH + (rows + 1) * kGap;
  std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4, 128);
  for (size_t i = 0; i < files.size(); ++i) {
    engine::Image picture;
    // An unreadable shot leaves its cell grey and does not fail the sheet.
    if (!readPicture(files[i], picture)) continue;
    const engine::Image* shot = &picture;
    // With 1024x768 shots, file 5 lands in column 1 of row 1: left is 8 + 520 = 528 and top is 8 +
    // 392 = 400.
    const int left = kGap + static_cast<int>(i % kColumns) * (cellW + kGap);
    const int top = kGap + static_cast<int>(i / kColumns) * (cellH + kGap);
    // Bounded by the cell and by the shot, so a picture smaller than expected is not read past its
    // end.
    for (int y = 0; y < cellH && 2 * y + 1 < shot->height(); ++y) {
      for (int x = 0; x < cellW && 2 * x + 1 < shot->width(); ++x) {
        uint8_t* to = &sheet[(static_cast<size_t>(top + y) * width + left + x) * 4];
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          // k runs over a 2x2 block, k / 2 giving the row and k % 2 the column. Four bytes sum to
          // 1020 at most, so the mean fits a byte again.
          for (int k = 0; k < 4; ++k)
            sum += shot->pixels()[((2 * y + k / 2) * shot->width() + 2 * x + k % 2) * 4 + c];
          to[c] = static_cast<uint8_t>(sum / 4);
        }
      }
    }
  }
  engine::Image image;
  return image.initWithPixels(width, height, std::move(sheet), true) && image.saveToPng(out.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contact_sheets OUTPUT_DIR [WxH ...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::vector<std::string> sizes(argv + 2, argv + argc);
  if (sizes.empty()) sizes = {"1024x768"};
  for (const std::string& name : sizes) {
    const auto size = e2e::parseSize(name);
    if (!size) {
      std::fprintf(stderr, "contact_sheets: '%s' is no size like 1024x768\n", name.c_str());
      return 2;
    }
    const std::filesystem::path shots = out / name;
    // The directory must exist before the game is asked to write into it; one left from an earlier
    // run is no error.
    std::filesystem::create_directories(shots);
    // One seed, so that the particles fall alike in every run and two runs' sheets can be compared.
    e2e::PlumvaleProcess game({"--size", name, "--seed", "1"});
    // Declared before the walk because its callback fills this list by reference.
    std::vector<std::filesystem::path> files;
    e2e::ScreenWalk walk(game, *size, [&](const std::string& moment) {
      const std::filesystem::path file = shots / (moment + ".png");
      if (game.command("shot " + file.string()).value("ok", false)) files.push_back(file);
    });
    e2e::walkEveryScreen(walk);
    const bool tiled = tile(files, *size, out / ("contact_sheet_" + name + ".png"));
    // Asking the game to quit comes first in the condition, so it happens whether or not the walk
    // or the tiling went well.
    if (game.quit() != 0 || walk.failed() || !tiled) {
      std::fprintf(stderr, "contact_sheets: the walk at %s failed\n", name.c_str());
      return 1;
    }
    std::fprintf(stderr, "contact_sheets: %zu screens at %s in %s\n", files.size(), name.c_str(),
                 out.c_str());
  }
  return 0;
}
