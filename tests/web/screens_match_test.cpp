// The page against the desktop program: one walk through ten screens, the same commands to both, and each
// screen's shot equal within a small tolerance (the browser's software WebGL filters a little differently
// from Mesa's llvmpipe, never by more than a few levels on a few pixels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "e2e/plumvale_process.h"
#include "engine/render/image.h"
#include "tracing/stroke_paths.h"

namespace {

using e2e::PlumvaleProcess;
using nlohmann::json;

// A pixel differs when one of its channels is more than this many levels away (2%)...
constexpr int kChannelTolerance = 5;
// ...and at most this share of a shot's pixels may.
constexpr double kDifferingShare = 0.001;
constexpr int kFade = 60 + 2;
constexpr int kSplashAndFade = 4 * 60 + 2;
constexpr double kTraceStep = 4;

const std::vector<std::string> kArguments = {"--size", "1024x768", "--seed", "1"};

std::optional<json> find(const json& node, const std::string& texture) {
  if (node.value("texture", "") == texture) return node;
  for (const json& child : node.value("children", json::array()))
    if (auto found = find(child, texture)) return found;
  return std::nullopt;
}

// The desktop program and the page, told the same things.
class Twins {
 public:
  Twins() : desktop_(kArguments, "", PLUMVALE_DESKTOP_BINARY), page_(kArguments) {}

  // Both answer alike; the desktop's answer.
  json both(const std::string& line) {
    const json answer = desktop_.command(line);
    EXPECT_EQ(page_.command(line), answer) << line;
    return answer;
  }
  void step(int frames) { both("step " + std::to_string(frames)); }
  void tap(const std::string& texture, int frames = kFade) {
    const std::optional<json> node = find(both("tree")["tree"], texture);
    ASSERT_TRUE(node) << texture;
    const json& box = (*node)["box"];
    const double x = box[0].get<double>() + box[2].get<double>() / 2;
    const double y = box[1].get<double>() + box[3].get<double>() / 2;
    both("tap " + std::to_string(x) + " " + std::to_string(y));
    step(frames);
  }
  // A's first stroke, as a finger draws it on a 1024 x 768 window.
  void traceFirstStroke() {
    const auto stroke = tracing::strokePaths(tracing::Kind::Capital, 1)[0];
    const auto at = [](double x, double y) { return std::to_string(x) + " " + std::to_string(768 - y); };
    both("down " + at(stroke[0].x, stroke[0].y));
    for (size_t i = 1; i < stroke.size(); ++i) {
      const double dx = stroke[i].x - stroke[i - 1].x, dy = stroke[i].y - stroke[i - 1].y;
      const int steps = std::max(1, static_cast<int>(std::hypot(dx, dy) / kTraceStep));
      for (int k = 1; k <= steps; ++k) {
        both("move " + at(stroke[i - 1].x + dx * k / steps, stroke[i - 1].y + dy * k / steps));
        step(1);
      }
    }
    both("up " + at(stroke.back().x, stroke.back().y));
    step(30);
  }
  void expectAlike(const std::string& screen) {
    SCOPED_TRACE(screen);
    const std::string desktopShot = desktop_.scratchDir() + "/" + screen + ".png";
    const std::string pageShot = page_.scratchDir() + "/" + screen + ".png";
    ASSERT_EQ(desktop_.command("shot " + desktopShot)["ok"], true);
    ASSERT_EQ(page_.command("shot " + pageShot)["ok"], true);
    engine::Image a, b;
    ASSERT_TRUE(a.initWithFile(desktopShot) && b.initWithFile(pageShot));
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    size_t differing = 0;
    const size_t pixels = a.byteCount() / 4;
    for (size_t p = 0; p < pixels; ++p)
      for (int c = 0; c < 4; ++c)
        if (std::abs(a.pixels()[p * 4 + c] - b.pixels()[p * 4 + c]) > kChannelTolerance) {
          ++differing;
          break;
        }
    EXPECT_LE(differing, static_cast<size_t>(kDifferingShare * pixels))
        << differing << " of " << pixels << " pixels differ; shots kept in " << desktopShot << " and "
        << pageShot;
  }
  int quit() { return desktop_.quit() == 0 && page_.quit() == 0 ? 0 : 1; }

 private:
  PlumvaleProcess desktop_;
  PlumvaleProcess page_;
};

TEST(PageAndDesktop, TenScreensLookAlike) {
  Twins twins;
  twins.step(30);
  twins.expectAlike("splash");
  twins.step(kSplashAndFade - 30);
  twins.expectAlike("main_menu");
  twins.tap("btn_play.png");
  twins.expectAlike("hub");
  twins.tap("levelBtn_2.png");
  twins.expectAlike("numbers");
  twins.tap("numberMenu_btn_1.png");
  twins.expectAlike("number_chooser");
  twins.both("key back");
  twins.step(kFade);
  twins.both("key back");
  twins.step(kFade);
  twins.tap("levelBtn_3.png");
  twins.expectAlike("spelling_levels");
  twins.both("key back");
  twins.step(kFade);
  twins.tap("levelBtn_1.png");
  twins.expectAlike("letters");
  twins.tap("abcMenu_btn_1.png");
  twins.expectAlike("letter_chooser");
  twins.tap("capital_1.png");
  twins.expectAlike("tracing_A");
  twins.traceFirstStroke();
  twins.expectAlike("tracing_A_half");
  EXPECT_EQ(twins.quit(), 0);
}

}  // namespace
