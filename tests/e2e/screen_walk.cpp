// The walk through every screen: its taps, back keys and traced strokes, and the road it takes.
#include "e2e/screen_walk.h"

#include <cstdio>

#include "e2e/finger.h"

namespace e2e {
namespace {

using nlohmann::json;
using tracing::Kind;

// From the last segment to the finish fully shown: its second's pause and the reward's fade in.
constexpr int kFinishShown = 90;
// The matching cards and the phonics pictures pop in after their board comes.
constexpr int kPopIn = 120;

// Looks depth first, a node before its children, and gives back a copy, so its box stays as it was
// when the tree was read. Nodes without a texture count as "", so an empty name would match the
// first of them.
std::optional<json> find(const json& node, const std::string& texture) {
  if (node.value("texture", "") == texture) return node;
  for (const json& child : node.value("children", json::array()))
    if (auto found = find(child, texture)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<WindowSize> parseSize(const std::string& text) {
  WindowSize size{};
  char x = 0;
  // All three parts must be read and the middle one must be an x: "1024x768" gives 1024, 'x' and
  // 768, while "1024" stops after one and "1024*768" fails on the separator.
  if (std::sscanf(text.c_str(), "%d%c%d", &size.width, &x, &size.height) != 3 || x != 'x')
    return std::nullopt;
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

// Leaves the events unread; they wait for the next expectScreen.
void ScreenWalk::step(int frames) {
  game_.command("step " + std::to_string(frames));
}

void ScreenWalk::back(const std::string& screen) {
  game_.command("key back");
  // The fade has to run before the look at the events, or the new screen may not have started yet.
  step(kFade);
  expectScreen(screen);
}

// For a back key that starts no new screen, such as closing the exit popup: one frame, and nothing
// is checked.
void ScreenWalk::back() {
  game_.command("key back");
  step(1);
}

void ScreenWalk::tap(const std::string& texture, const std::string& screen) {
  const std::optional<json> node = find(game_.command("tree")["tree"], texture);
  if (!node) {
    // The failure is noted and the walk goes on from the same screen, so one missing node can
    // bring further messages after it.
    fail("no " + texture + " to tap");
    return;
  }
  const json& box = (*node)["box"];
  // A box is left, top, width, height: 100, 50, 40, 20 is tapped at 120, 60.
  const double x = box[0].get<double>() + box[2].get<double>() / 2;
  const double y = box[1].get<double>() + box[3].get<double>() / 2;
  game_.command("tap " + std::to_string(x) + " " + std::to_string(y));
  // With no screen named, one frame is enough to take the tap in; otherwise the whole fade is
  // waited out before the check.
  step(screen.empty() ? 1 : kFade);
  if (!screen.empty()) expectScreen(screen);
}

void ScreenWalk::trace(Kind kind, int item, int strokes) {
  const auto paths = tracing::strokePaths(kind, item);
  // Starts at the first stroke on every call, and a count beyond the item's strokes is cut to what
  // there is.
  for (int s = 0; s < strokes && s < static_cast<int>(paths.size()); ++s) traceStroke(kind, paths[s]);
}

void ScreenWalk::fail(const std::string& why) {
  std::fprintf(stderr, "screen walk: %s\n", why.c_str());
  // Never reset, so one failure marks the whole walk.
  failed_ = true;
}

void ScreenWalk::expectScreen(const std::string& screen) {
  // Reads all waiting events and keeps the class of the last scene among them, so screens passed
  // on the way do not count. It stays empty when no scene started, which is reported as "nothing".
  std::string started;
  for (const json& event : game_.command("events").value("events", json::array()))
    if (event.value("type", "") == "scene") started = event.value("class", "");
  if (started != screen) fail("expected " + screen + ", came " + (started.empty() ? "nothing" : started));
}

// The pictures are centred on the design point the paths are centred on, at the uniform scale of the window.
std::string ScreenWalk::windowPoint(Kind kind, double x, double y) const {
  const bool portrait = size_.width < size_.height;
  // The design is 1024 x 768 in landscape and 768 x 1024 in portrait. A square window is not
  // portrait here, yet fy divides by 1024 as well, so both scales are then equal.
  const double fx = size_.width / (portrait ? 768.0 : 1024.0);
  const double fy = size_.height / (size_.width > size_.height ? 768.0 : 1024.0);
  const double drop = kind == Kind::Small ? tracing::kSmallLetterDrop : 0;
  const double cx = tracing::kPictureCentre.x, cy = tracing::kPictureCentre.y;
  // The centre moves with the width, but the distance from it uses the height's scale, so strokes
  // are not stretched. At 2048 x 768, fx is 2 and fy is 1: a point 10 right of the centre lands 10
  // right of 2 * cx.
  const double wx = cx * fx + (x - cx) * fy;
  const double wy = (cy - drop) * fy + (y - cy) * fy;
  // Design y grows upwards and window y downwards, hence the flip: in a 768 high window, wy 700
  // becomes 68.
  return std::to_string(wx) + " " + std::to_string(size_.height - wy);
}

void ScreenWalk::traceStroke(Kind kind, tracing::StrokePath stroke) {
  // drawStroke is given two callbacks: one turns stroke points into window points for this kind of
  // picture, the other runs a frame.
  drawStroke(
      game_, stroke, [this, kind](double x, double y) { return windowPoint(kind, x, y); },
      [this] { step(1); });
}

void walkEveryScreen(ScreenWalk& walk) {
  // Each of these numbers names both the picture tapped in the chooser and the item whose strokes
  // are traced, so the two cannot drift apart.
  constexpr int kNumber = 12;
  constexpr int kCapital = 13;
  constexpr int kSmall = 7;
  walk.step(30);
  walk.moment("splash");
  // Together with the first 30 frames this makes kSplashAndFade, the time from launch to the menu.
  walk.step(kSplashAndFade - 30);
  walk.moment("main_menu");
  walk.tap("mainButtonExit.png");
  walk.moment("exit_popup");
  walk.back();
  walk.tap("btn_play.png", "MainLevelScreen");
  walk.moment("hub_top");
  walk.tap("levelBtn_3.png", "TestLevelScreen");
  walk.moment("test_menu_animal");
  walk.tap("btn_test_animal.png", "SpellingTest");
  walk.step(kPopIn);
  walk.moment("spelling_animal");
  walk.back("TestLevelScreen");
  walk.back("MainLevelScreen");
  walk.tap("levelBtn_2.png", "NumberLevelScreen");
  walk.moment("hub_numbers");
  walk.tap("numberMenu_btn_1.png", "NumberSelection");
  walk.moment("chooser_numbers");
  walk.tap("machNumber_" + std::to_string(kNumber) + ".png", "numberTraceing");
  walk.moment("tracing_number");
  walk.trace(Kind::Number, kNumber, 2);
  walk.moment("tracing_number_part");
  // Traces from the first stroke again, including the two already drawn for the part picture.
  walk.trace(Kind::Number, kNumber, tracing::strokeCount(Kind::Number, kNumber));
  walk.step(kFinishShown);
  walk.moment("tracing_number_done");
  walk.back("NumberSelection");
  walk.back("NumberLevelScreen");
  walk.tap("numberMenu_btn_2.png", "MatchingView");
  walk.step(kPopIn);
  walk.moment("matching_numbers");
  walk.back("NumberLevelScreen");
  walk.tap("numberMenu_btn_4.png", "NumberPhonicLevelScreen");
  walk.moment("chooser_number_phonics");
  walk.tap("phonicNumber_3.png", "NumberPhoniceScreen");
  walk.step(kPopIn);
  walk.moment("phonics_number");
  // The board screens leave by their button only.
  walk.tap("btn_back.png", "NumberPhonicLevelScreen");
  walk.back("NumberLevelScreen");
  walk.back("MainLevelScreen");
  walk.tap("levelBtn_1.png", "AbcLevelScreen");
  walk.moment("hub_letters");
  walk.tap("abcMenu_btn_1.png", "AbcSelection");
  walk.moment("chooser_capital");
  walk.tap("capital_" + std::to_string(kCapital) + ".png", "AbcdCapital");
  walk.moment("tracing_capital");
  walk.trace(Kind::Capital, kCapital, 1);
  walk.moment("tracing_capital_part");
  walk.trace(Kind::Capital, kCapital, tracing::strokeCount(Kind::Capital, kCapital));
  walk.step(kFinishShown);
  walk.moment("tracing_capital_done");
  walk.back("AbcSelection");
  walk.back("AbcLevelScreen");
  // Capital and small letters share the class AbcSelection, so the screen check cannot tell them
  // apart; the button tapped here decides which one comes. MatchingView is shared in the same way.
  walk.tap("abcMenu_btn_2.png", "AbcSelection");
  walk.moment("chooser_small");
  walk.tap("small_" + std::to_string(kSmall) + ".png", "AbcdSmall");
  walk.moment("tracing_small");
  walk.trace(Kind::Small, kSmall, tracing::strokeCount(Kind::Small, kSmall));
  walk.step(kFinishShown);
  walk.moment("tracing_small_done");
  walk.back("AbcSelection");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_3.png", "AbcPhonicLevelScreen");
  walk.moment("chooser_letter_phonics");
  walk.tap("p_level_alpha_2.png", "AbcPhoniceScreen");
  walk.step(kPopIn);
  walk.moment("phonics_letter");
  // The board screens leave by their button only.
  walk.tap("btn_back.png", "AbcPhonicLevelScreen");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_4.png", "MatchingView");
  walk.step(kPopIn);
  walk.moment("matching_pictures");
  walk.back("AbcLevelScreen");
  walk.tap("abcMenu_btn_5.png", "MatchingView");
  walk.step(kPopIn);
  // The walk ends on this board without going back, so a second walk needs a fresh game.
  walk.moment("matching_letters");
}

}  // namespace e2e
