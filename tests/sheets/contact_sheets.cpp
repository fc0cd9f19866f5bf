// Contact sheets of the screens, shot by the game itself: walks the real plumvale binary through every
// screen over the automation protocol, keeps each shot and tiles them into one picture.
//   contact_sheets OUTPUT_DIR [WxH ...]   // OUTPUT_DIR/WxH/NAME.png and OUTPUT_DIR/contact_sheet_WxH.png
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/finger.h"
#include "e2e/plumvale_process.h"
#include "engine/render/image.h"
#include "tracing/stroke_paths.h"

namespace {

using nlohmann::json;
using tracing::Kind;

using e2e::kFade;
using e2e::kSplashAndFade;
// From the last segment to the finish fully shown: its second's pause and the reward's fade in.
constexpr int kFinishShown = 90;
// The matching cards and the phonics pictures pop in after their board comes.
constexpr int kPopIn = 120;

struct WindowSize {
  int width;
  int height;
};

std::optional<WindowSize> parseSize(const std::string& text) {
  WindowSize size{};
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &size.width, &x, &size.height) != 3 || x != 'x')
    return std::nullopt;
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

// One walk from launch at one window size, shooting as it goes.
class Walk {
 public:
  Walk(WindowSize size, std::filesystem::path shots)
      : size_(size),
        // One seed, so that the particles fall alike in every run and two runs' sheets can be compared.
        game_({"--size", std::to_string(size.width) + "x" + std::to_string(size.height), "--seed", "1"}),
        shots_(std::move(shots)) {}

  void step(int frames) { game_.command("step " + std::to_string(frames)); }
  // The back key, and the screen it leads to.
  void back(const std::string& screen) {
    game_.command("key back");
    step(kFade);
    expectScreen(screen);
  }
  void back() {
    game_.command("key back");
    step(1);
  }
  // Taps the middle of the first node drawn from `texture`, and the screen that leads to (none: the same).
  void tap(const std::string& texture, const std::string& screen = "") {
    const std::optional<json> node = find(game_.command("tree")["tree"], texture);
    if (!node) {
      fail("no " + texture + " to tap");
      return;
    }
    const json& box = (*node)["box"];
    const double x = box[0].get<double>() + box[2].get<double>() / 2;
    const double y = box[1].get<double>() + box[3].get<double>() / 2;
    game_.command("tap " + std::to_string(x) + " " + std::to_string(y));
    step(screen.empty() ? 1 : kFade);
    if (!screen.empty()) expectScreen(screen);
  }
  // Draws the first `strokes` strokes of the item the running tracing scene shows.
  void trace(Kind kind, int item, int strokes) {
    const auto paths = tracing::strokePaths(kind, item);
    for (int s = 0; s < strokes && s < static_cast<int>(paths.size()); ++s) traceStroke(kind, paths[s]);
  }
  void shot(const std::string& name) {
    const std::filesystem::path file = shots_ / (name + ".png");
    if (game_.command("shot " + file.string()).value("ok", false)) files_.push_back(file);
  }
  const std::vector<std::filesystem::path>& files() const { return files_; }
  bool failed() const { return failed_; }
  int quit() { return game_.quit(); }

 private:
  static std::optional<json> find(const json& node, const std::string& texture) {
    if (node.value("texture", "") == texture) return node;
    for (const json& child : node.value("children", json::array()))
      if (auto found = find(child, texture)) return found;
    return std::nullopt;
  }

  void fail(const std::string& why) {
    std::fprintf(stderr, "contact_sheets: %s\n", why.c_str());
    failed_ = true;
  }
  // The screen that started last since the previous look.
  void expectScreen(const std::string& screen) {
    std::string started;
    for (const json& event : game_.command("events").value("events", json::array()))
      if (event.value("type", "") == "scene") started = event.value("class", "");
    if (started != screen) fail("expected " + screen + ", came " + (started.empty() ? "nothing" : started));
  }

  // The window point (origin top left) where a scene shows a point of the stroke paths: the pictures are
  // centred on the design point the paths are centred on, at the uniform scale of the window.
  std::string windowPoint(Kind kind, double x, double y) const {
    const bool portrait = size_.width < size_.height;
    const double fx = size_.width / (portrait ? 768.0 : 1024.0);
    const double fy = size_.height / (size_.width > size_.height ? 768.0 : 1024.0);
    const double drop = kind == Kind::Small ? tracing::kSmallLetterDrop : 0;
    const double cx = tracing::kPictureCentre.x, cy = tracing::kPictureCentre.y;
    const double wx = cx * fx + (x - cx) * fy;
    const double wy = (cy - drop) * fy + (y - cy) * fy;
    return std::to_string(wx) + " " + std::to_string(size_.height - wy);
  }

  void traceStroke(Kind kind, tracing::StrokePath stroke) {
    e2e::drawStroke(
        game_, stroke, [this, kind](double x, double y) { return windowPoint(kind, x, y); },
        [this] { step(1); });
  }

  WindowSize size_;
  e2e::PlumvaleProcess game_;
  std::filesystem::path shots_;
  std::vector<std::filesystem::path> files_;
  bool failed_ = false;
};

// Every screen there is, in the order a child meets them; each road starts where the last one ended.
void walkEveryScreen(Walk& walk) {
  constexpr int kNumber = 12;
  constexpr int kCapital = 13;
  constexpr int kSmall = 7;
  walk.step(30);
  walk.shot("splash");
  walk.step(kSplashAndFade - 30);
  walk.shot("main_menu");
  walk.tap("mainButtonExit.png");
  walk.shot("exit_popup");
  walk.back();
  walk.tap("btn_play.png", "MainLevelScreen");
  walk.shot("hub_top");
  walk.tap("levelBtn_3.png", "TestLevelScreen");
  walk.shot("test_menu_animal");
  walk.tap("btn_test_animal.png", "SpellingTest");
  walk.step(kPopIn);
  walk.shot("spelling_animal");
  walk.back("TestLevelScreen");
  walk.back("MainLevelScreen");
  walk.tap("levelBtn_2.png", "NumberLevelScreen");
  walk.shot("hub_numbers");
  walk.tap("numberMenu_btn_1.png", "NumberSelection");
  walk.shot("chooser_numbers");
  walk.tap("machNumber_" + std::to_string(kNumber) + ".png", "numberTraceing");
  walk.shot("tracing_number");
  walk.trace(Kind::Number, kNumber, 2);
  walk.shot("tracing_number_part");
  walk.trace(Kind::Number, kNumber, tracing::strokeCount(Kind::Number, kNumber));
  walk.step(kFinishShown);
  walk.shot("tracing_number_done");
  walk.back("NumberSelection");
  walk.back("NumberLevelScreen");
  walk.tap("numberMenu_btn_2.png", "MatchingView");
  walk.step(kPopIn);
  walk.shot("matching_numbers");
  walk.back("NumberLevelScreen");
  walk.tap("numberMenu_btn_4.png", "NumberPhonicLevelScreen");
  walk.shot("chooser_number_phonics");
  walk.tap("phonicNumber_3.png", "NumberPhoniceScreen");
  walk.step(kPopIn);
  walk.shot("phonics_number");
  // The board screens leave by their button only.
  walk.tap("btn_back.png", "NumberPhonicLevelScreen");
  walk.back("NumberLevelScreen");
  walk.back("MainLevelScreen");
  walk.tap("levelBtn_1.png", "AbcLevelScreen");
  walk.shot("hub_letters");
  walk.tap("abcMenu_btn_1.png", "AbcSelection");
  walk.shot("chooser_capital");
  walk.tap("capital_" + std::to_string(kCapital) + ".png", "AbcdCapital");
  walk.shot("tracing_capital");
  walk.trace(Kind::Capital, kCapital, 1);
  walk.shot("tracing_capital_part");
  walk.trace(Kind::Capital, kCapital, tracing::strokeCount(Kind::Capital, kCapital));
  walk.step(kFinishShown);
  walk.shot("tracing_capital_done");
  walk.back("AbcSelection");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_2.png", "AbcSelection");
  walk.shot("chooser_small");
  walk.tap("small_" + std::to_string(kSmall) + ".png", "AbcdSmall");
  walk.shot("tracing_small");
  walk.trace(Kind::Small, kSmall, tracing::strokeCount(Kind::Small, kSmall));
  walk.step(kFinishShown);
  walk.shot("tracing_small_done");
  walk.back("AbcSelection");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_3.png", "AbcPhonicLevelScreen");
  walk.shot("chooser_letter_phonics");
  walk.tap("p_level_alpha_2.png", "AbcPhoniceScreen");
  walk.step(kPopIn);
  walk.shot("phonics_letter");
  // The board screens leave by their button only.
  walk.tap("btn_back.png", "AbcPhonicLevelScreen");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_4.png", "MatchingView");
  walk.step(kPopIn);
  walk.shot("matching_pictures");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_5.png", "MatchingView");
  walk.step(kPopIn);
  walk.shot("matching_letters");
}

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
  const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
  const int width = kColumns * cellW + (kColumns + 1) * kGap;
  const int height = rows * cellH + (rows + 1) * kGap;
  std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4, 128);
  for (size_t i = 0; i < files.size(); ++i) {
    engine::Image picture;
    if (!readPicture(files[i], picture)) continue;
    const engine::Image* shot = &picture;
    const int left = kGap + static_cast<int>(i % kColumns) * (cellW + kGap);
    const int top = kGap + static_cast<int>(i / kColumns) * (cellH + kGap);
    for (int y = 0; y < cellH && 2 * y + 1 < shot->height(); ++y) {
      for (int x = 0; x < cellW && 2 * x + 1 < shot->width(); ++x) {
        uint8_t* to = &sheet[(static_cast<size_t>(top + y) * width + left + x) * 4];
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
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
    const auto size = parseSize(name);
    if (!size) {
      std::fprintf(stderr, "contact_sheets: '%s' is no size like 1024x768\n", name.c_str());
      return 2;
    }
    const std::filesystem::path shots = out / name;
    std::filesystem::create_directories(shots);
    Walk walk(*size, shots);
    walkEveryScreen(walk);
    const bool tiled = tile(walk.files(), *size, out / ("contact_sheet_" + name + ".png"));
    if (walk.quit() != 0 || walk.failed() || !tiled) {
      std::fprintf(stderr, "contact_sheets: the walk at %s failed\n", name.c_str());
      return 1;
    }
    std::fprintf(stderr, "contact_sheets: %zu screens at %s in %s\n", walk.files().size(), name.c_str(),
                 out.c_str());
  }
  return 0;
}
