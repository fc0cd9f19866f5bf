// The phonics boards on landscape windows from 4:3 to 2:1, checked on the real pictures at the layout
// tables' places: no two things on a board meet, no touchable box overlaps another (so none holds another's
// centre), and everything stays inside the window, a jumping picture included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "phonics/phonics_boards.h"
#include "tests/support/gl_context.h"
#include "toolkit/layout.h"

namespace {

// A pixel counts as drawn from this alpha up: a soft shadow's fringe may touch, letters and outlines not.
constexpr uint8_t kDrawn = 64;
constexpr engine::Vec2 kBoardAt{512, 384};
constexpr engine::Vec2 kBackAt{55, 713};
// A number's word further than this from its picture (board units) reads as a thing of its own.
constexpr float kBesideNumberPicture = 200;

const engine::Image& picture(const std::string& file) {
  static std::map<std::string, engine::Image> loaded;
  auto [at, added] = loaded.try_emplace(file);
  if (added) at->second.initWithFile((std::filesystem::path(PLUMVALE_RESOURCES) / file).string());
  return at->second;
}

// A picture centred at `at` in board units (the board's own space, y up).
struct Placed {
  std::string file;
  engine::Vec2 at;
  bool touchable;
  float rise = 0;  // how far it jumps above its place

  engine::Rect box() const {
    const engine::Image& image = picture(file);
    return {at.x - image.width() / 2.0f, at.y - image.height() / 2.0f, static_cast<float>(image.width()),
            image.height() + rise};
  }
};

// The window, in board units: everything on the board, and the buttons beside it, scale alike.
class BoardView {
 public:
  BoardView() {
    scale_ = baseScale();
    const engine::Size board(static_cast<float>(picture("phonics_bord.png").width()),
                             static_cast<float>(picture("phonics_bord.png").height()));
    origin_ = layoutPoint(kBoardAt.x, kBoardAt.y) - engine::Vec2(board.width, board.height) * (scale_ / 2);
  }
  // A button straight on the screen, at its window point.
  engine::Vec2 onBoard(engine::Vec2 windowPoint) const { return (windowPoint - origin_) / scale_; }
  engine::Rect window(engine::Size size) const {
    const engine::Vec2 low = onBoard({0, 0});
    return {low, engine::Size(size.width / scale_, size.height / scale_)};
  }

 private:
  float scale_ = 1;
  engine::Vec2 origin_;
};

bool inside(const engine::Rect& box, const engine::Rect& window) {
  return box.minX() >= window.minX() && box.minY() >= window.minY() && box.maxX() <= window.maxX() &&
         box.maxY() <= window.maxY();
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Every way the placed pictures fail the board's rules, one line each.
std::vector<std::string> faults(const std::vector<Placed>& placed, const engine::Rect& window) {
  std::vector<std::string> found;
  std::map<std::pair<int, int>, size_t> drawnBy;
  std::map<std::pair<size_t, size_t>, int> meetings;
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    const engine::Image& image = picture(p.file);
    if (image.width() == 0) found.push_back(p.file + " does not load");
    if (!inside(p.box(), window)) found.push_back(p.file + " leaves the window");
    for (size_t j = 0; j < i; ++j) {
      if (p.touchable && placed[j].touchable && overlap(p.box(), placed[j].box()))
        found.push_back(p.file + " and " + placed[j].file + " overlap where they are touched");
    }
    const int left = static_cast<int>(std::floor(p.at.x - image.width() / 2.0f));
    const int top = static_cast<int>(std::floor(p.at.y + image.height() / 2.0f));
    for (int row = 0; row < image.height(); ++row) {
      for (int column = 0; column < image.width(); ++column) {
        if (image.pixelAt(column, row).a < kDrawn) continue;
        const auto [owner, first] = drawnBy.try_emplace({left + column, top - row}, i);
        if (!first) ++meetings[{owner->second, i}];
      }
    }
  }
  for (const auto& [pair, pixels] : meetings) {
    found.push_back(placed[pair.first].file + " and " + placed[pair.second].file + " meet on " +
                    std::to_string(pixels) + " pixels");
  }
  return found;
}

std::string numbered(const char* prefix, int n, int k = 0) {
  return prefix + std::to_string(n) + (k > 0 ? "_" + std::to_string(k) : "") + ".png";
}

std::vector<Placed> buttons(const BoardView& view, engine::Vec2 nextWindowPoint) {
  return {{"btn_back.png", view.onBoard(layoutPoint(kBackAt.x, kBackAt.y)), true},
          {"btn_back.png", view.onBoard(layoutPoint(phonics::kPreviousAt.x, phonics::kPreviousAt.y)), true},
          {"btn_next.png", view.onBoard(nextWindowPoint), true}};
}

std::vector<Placed> letterBoard(int n, const BoardView& view) {
  const phonics::LetterBoard& board = phonics::kLetterBoards[n - 1];
  std::vector<Placed> placed =
      buttons(view, {layoutFromRight(phonics::kLetterNextFromRight), layoutY(phonics::kPreviousAt.y)});
  placed.push_back({numbered("phonice_", n), board.title, true});
  for (int k = 1; k <= phonics::kWordsPerLetter; ++k) {
    placed.push_back({numbered("phonice_name_", n, k), board.words[k - 1], false});
    placed.push_back({numbered("phonice_", n, k), board.pictures[k - 1], true, phonics::kJumpHeight});
  }
  return placed;
}

// The number board's picture, word and numeral do not answer touches; only its buttons do.
std::vector<Placed> numberBoard(int n, const BoardView& view) {
  const phonics::NumberBoard& board = phonics::kNumberBoards[n - 1];
  std::vector<Placed> placed = buttons(view, layoutPoint(phonics::kNumberNextAt.x, phonics::kNumberNextAt.y));
  placed.push_back({numbered("phonics_img_", n), board.picture, false});
  placed.push_back({numbered("phonics_name_", n), board.word, false});
  placed.push_back({numbered("phonics_num_", n), board.numeral, false});
  return placed;
}

class PhonicsLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PhonicsLayout, NothingMeetsAndNothingLeavesTheWindow) {
  const auto [width, height] = GetParam();
  engine::test::ensureGlContext(width, height);
  const BoardView view;
  const engine::Rect window =
      view.window(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  for (int n = 1; n <= phonics::kLetters; ++n) {
    EXPECT_EQ(faults(letterBoard(n, view), window), std::vector<std::string>{}) << "letter " << n;
  }
  for (int n = 1; n <= phonics::kNumbers; ++n) {
    EXPECT_EQ(faults(numberBoard(n, view), window), std::vector<std::string>{}) << "number " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Landscape, PhonicsLayout,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1920, 1080},
                                           std::pair{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The drawn pixels' box of a picture centred at `at` (board units, y up); empty when nothing is drawn.
engine::Rect inkBox(const std::string& file, engine::Vec2 at) {
  const engine::Image& image = picture(file);
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (image.pixelAt(column, row).a < kDrawn) continue;
      left = std::min(left, column), right = std::max(right, column);
      top = std::min(top, row), bottom = std::max(bottom, row);
    }
  }
  if (right < 0) return {};
  const float x0 = at.x - image.width() / 2.0f, y0 = at.y + image.height() / 2.0f;
  return {x0 + left, y0 - bottom - 1, static_cast<float>(right - left + 1),
          static_cast<float>(bottom - top + 1)};
}

// The shortest distance between two boxes; 0 when they meet.
float gapBetween(const engine::Rect& a, const engine::Rect& b) {
  const float dx = std::max({0.0f, b.minX() - a.maxX(), a.minX() - b.maxX()});
  const float dy = std::max({0.0f, b.minY() - a.maxY(), a.minY() - b.maxY()});
  return std::hypot(dx, dy);
}

// A child reads a word as the caption of the picture nearest to it: on every letter board each word image
// is nearest to its own picture (of the five and the title), and stands under it as a caption does.
TEST(PhonicsCaptions, EachWordImageStandsUnderItsOwnPicture) {
  engine::test::ensureGlContext(1024, 768);
  for (int n = 1; n <= phonics::kLetters; ++n) {
    const phonics::LetterBoard& board = phonics::kLetterBoards[n - 1];
    std::vector<engine::Rect> pictures;
    for (int k = 1; k <= phonics::kWordsPerLetter; ++k)
      pictures.push_back(inkBox(numbered("phonice_", n, k), board.pictures[k - 1]));
    pictures.push_back(inkBox(numbered("phonice_", n), board.title));
    for (int k = 1; k <= phonics::kWordsPerLetter; ++k) {
      SCOPED_TRACE(numbered("phonice_name_", n, k));
      const engine::Rect word = inkBox(numbered("phonice_name_", n, k), board.words[k - 1]);
      const engine::Rect& own = pictures[k - 1];
      ASSERT_GT(word.size.width, 0);
      ASSERT_GT(own.size.width, 0);
      for (size_t other = 0; other < pictures.size(); ++other) {
        if (other == static_cast<size_t>(k - 1)) continue;
        EXPECT_LT(gapBetween(word, own), gapBetween(word, pictures[other]))
            << "nearer to picture " << other + 1;
      }
      EXPECT_LE(word.maxY(), own.minY()) << "above its picture";
      EXPECT_GE(word.midX(), own.minX()) << "left of its picture";
      EXPECT_LE(word.midX(), own.maxX()) << "right of its picture";
    }
  }
}

// A number board holds one picture, and its word stands next to it rather than across the board.
TEST(PhonicsCaptions, EachNumberWordStandsBesideItsPicture) {
  engine::test::ensureGlContext(1024, 768);
  for (int n = 1; n <= phonics::kNumbers; ++n) {
    const phonics::NumberBoard& board = phonics::kNumberBoards[n - 1];
    const engine::Rect word = inkBox(numbered("phonics_name_", n), board.word);
    const engine::Rect own = inkBox(numbered("phonics_img_", n), board.picture);
    EXPECT_LT(gapBetween(word, own), kBesideNumberPicture) << "number " << n;
  }
}

// The checker itself: a word laid over its picture, and a picture pushed off the board, are both found.
TEST(PhonicsLayoutRules, FindsAWordOnItsPictureAndAPictureOffTheWindow) {
  engine::test::ensureGlContext(1024, 768);
  const BoardView view;
  const engine::Rect window = view.window(engine::Size(1024, 768));
  const std::vector<Placed> clashing = {{"phonice_1_1.png", {500, 300}, true},
                                        {"phonice_name_1_1.png", {500, 300}, false},
                                        {"phonice_1_2.png", {1000, 300}, true}};
  const std::vector<std::string> found = faults(clashing, window);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], "phonice_1_2.png leaves the window");
  EXPECT_EQ(found[1].rfind("phonice_1_1.png and phonice_name_1_1.png meet on ", 0), 0u) << found[1];
}

}  // namespace
