// A real window shows, at every moment of a walk through every screen, exactly what the headless game
// shows there: the window's frames, drawn again only where they changed and copied onto the screen, leave
// the same pixels as frames drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/plumvale_process.h"
#include "e2e/screen_walk.h"
#include "e2e/virtual_display.h"
#include "engine/render/image.h"

namespace {

using e2e::WindowSize;

// The server may not have taken in the window's last frame when the answer to the step comes.
constexpr auto kSettleTimeout = std::chrono::seconds(3);

// The headless game walked through every screen beside the window's walk, on a thread of its own: each
// moment's picture (RGB) is there to take once that walk has reached it.
class HeadlessMoments final {
 public:
  HeadlessMoments(const std::vector<std::string>& arguments, WindowSize size)
      : walker_([this, arguments, size] { walk(arguments, size); }) {}
  ~HeadlessMoments() { walker_.join(); }

  // The moment's picture, once the headless walk has shot it; empty if that walk ended without it.
  std::vector<uint8_t> take(const std::string& moment) {
    std::unique_lock lock(mutex_);
    shot_.wait(lock, [&] { return ended_ || moments_.contains(moment); });
    const auto found = moments_.find(moment);
    if (found == moments_.end()) return {};
    std::vector<uint8_t> picture = std::move(found->second);
    moments_.erase(found);
    return picture;
  }

 private:
  void walk(const std::vector<std::string>& arguments, WindowSize size) {
    e2e::PlumvaleProcess game(arguments);
    e2e::ScreenWalk walk(game, size, [&](const std::string& moment) {
      const std::string file = game.scratchDir() + "/" + moment + ".png";
      engine::Image shot;
      if (!game.command("shot " + file).value("ok", false) || !shot.initWithFile(file)) return;
      const std::lock_guard lock(mutex_);
      moments_[moment] = e2e::rgbOf(shot.pixels(), static_cast<size_t>(shot.width()) * shot.height());
      shot_.notify_all();
    });
    e2e::walkEveryScreen(walk);
    EXPECT_FALSE(walk.failed());
    EXPECT_EQ(game.quit(), 0);
    const std::lock_guard lock(mutex_);
    ended_ = true;
    shot_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable shot_;
  std::map<std::string, std::vector<uint8_t>> moments_;
  bool ended_ = false;
  std::thread walker_;
};

// How many pixels differ between two pictures of `width` pixels a row, and the box round them.
std::string differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
  size_t count = 0;
  int left = width, right = -1, top = -1, bottom = -1;
  for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
    if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
    ++count;
    const int x = static_cast<int>(i / 3) % width, y = static_cast<int>(i / 3) / width;
    left = std::min(left, x), right = std::max(right, x), bottom = std::max(bottom, y);
    if (top < 0) top = y;
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, within x " + std::to_string(left) + ".." +
         std::to_string(right) + ", y " + std::to_string(top) + ".." + std::to_string(bottom);
}

class WindowShows : public ::testing::TestWithParam<WindowSize> {};

TEST_P(WindowShows, EveryScreenAsTheHeadlessGameDoes) {
  const WindowSize size = GetParam();
  const std::vector<std::string> arguments{
      "--size", std::to_string(size.width) + "x" + std::to_string(size.height), "--seed", "1"};
  const e2e::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  HeadlessMoments headless(arguments, size);
  e2e::PlumvaleProcess game(arguments, "", PLUMVALE_BINARY, display.name());
  size_t compared = 0;
  e2e::ScreenWalk walk(game, size, [&](const std::string& moment) {
    SCOPED_TRACE(moment);
    const std::vector<uint8_t> wanted = headless.take(moment);
    ASSERT_FALSE(wanted.empty()) << "the headless game has no such moment";
    const auto deadline = std::chrono::steady_clock::now() + kSettleTimeout;
    std::vector<uint8_t> shown = display.windowPixels(size.width, size.height);
    while (shown != wanted && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      shown = display.windowPixels(size.width, size.height);
    }
    ASSERT_EQ(shown.size(), wanted.size()) << "the window is not on the display";
    EXPECT_EQ(differences(shown, wanted, size.width), "");
    ++compared;
  });
  e2e::walkEveryScreen(walk);
  EXPECT_FALSE(walk.failed());
  EXPECT_GT(compared, 0u);
  EXPECT_EQ(game.quit(), 0);
}

// Closing the window frees its display: what sent frames to it must be gone by then, or the game dies on
// the way out with its heap corrupted. The game's C library fills freed memory with a pattern (the game
// inherits the setting; this process read its own at start), so that a use of the freed display fails
// every time rather than now and then.
TEST(WindowEnds, TheGameQuitsCleanlyAfterPlayingInARealWindow) {
  const e2e::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  setenv("MALLOC_PERTURB_", "165", 1);
  e2e::PlumvaleProcess game({"--size", "1024x768", "--seed", "1"}, "", PLUMVALE_BINARY, display.name());
  unsetenv("MALLOC_PERTURB_");
  game.command("step 400");
  game.command("tap 512 330");
  game.command("step 200");
  EXPECT_EQ(game.quit(), 0) << game.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShows, ::testing::Values(WindowSize{1024, 768}, WindowSize{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
