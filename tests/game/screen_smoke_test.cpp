// Every screen entered headless and played with seeded random touches and back keys for a few seconds,
// wherever they lead: no crash, not one warning (a missing file, a GL error), and the window, drawn again
// only where frames changed, always as a whole redraw of the same moment would leave it. And on every screen,
// each picture a child can tap answers a tap on its centre, and on every part of it that shows, with its own
// action, no other picture lies over that centre, and no two of them draw on one pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/render/image.h"
#include "tests/game/support/screen_cases.h"
#include "tests/game/support/shell_fixture.h"
#include "tests/game/support/tap_targets.h"
#include "toolkit/screen_frame.h"

namespace {

using screen_cases::kScreens;
using screen_cases::Screen;
using shell_test::ShellTest;

// Frames cost real time on the software rasteriser, so game time moves at 30 frames a second.
constexpr double kFrame = 1.0 / 30;
// One gesture in this many is a back key instead of a touch, one touch in this many ends in a cancel.
constexpr unsigned kBackKeyOdds = 12;
constexpr unsigned kCancelOdds = 16;
// Game seconds between two comparisons of the window with a whole redraw.
constexpr double kCompareEvery = 0.5;

struct WindowSize {
  int width, height;
};

constexpr WindowSize kSizes[] = {{1024, 768}, {1920, 1080}};

void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

using SmokeCase = std::tuple<Screen, WindowSize>;

class ScreenSmoke : public ShellTest, public ::testing::WithParamInterface<SmokeCase> {
 protected:
  // One frame; any warning it gives is kept with the screen that was running.
  void frame() {
    runFrames(1, kFrame);
    for (const std::string& warning : engine::takeWarnings())
      warnings_.push_back((screen() ? engine::className(*screen()) : "no scene") + ": " + warning);
  }

  // Half the touches land on a random picture of the running scene (so buttons get pressed), half
  // anywhere in the window.
  engine::Vec2 randomPoint() {
    const engine::Size window = engine::Director::instance().winSize();
    if (random_() % 2 == 0) {
      const auto* scene = engine::Director::instance().runningScene();
      const auto pictures = scene ? sprites(scene) : std::vector<engine::Sprite*>{};
      if (!pictures.empty()) return centreInView(*pictures[random_() % pictures.size()]);
    }
    std::uniform_real_distribution<float> x(0, window.width), y(0, window.height);
    return {x(random_), y(random_)};
  }

  // A touch down, a few moves towards another point, and up (or now and then a cancel); one event a
  // frame. Now and then a back key instead.
  void gesture() {
    auto& input = engine::Director::instance().inputQueue();
    if (random_() % kBackKeyOdds == 0) {
      input.pushKey(engine::kKeyBack, true);
      frame();
      input.pushKey(engine::kKeyBack, false);
      frame();
      return;
    }
    const engine::Vec2 from = randomPoint(), to = randomPoint();
    const int moves = static_cast<int>(random_() % 8);
    input.pushTouch(engine::TouchPhase::Began, 0, from);
    frame();
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      input.pushTouch(engine::TouchPhase::Moved, 0,
                      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      frame();
    }
    input.pushTouch(random_() % kCancelOdds == 0 ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended,
                    0, to);
    frame();
  }

  // The window as the frames left it against the same moment drawn whole; a difference is kept with the
  // screen that was running.
  void compareWithWholeRedraw(const WindowSize& size) {
    engine::Director& director = engine::Director::instance();
    engine::RefPtr<engine::Image> kept(engine::test::ensureGlContext(size.width, size.height).screenshot());
    engine::RefPtr<engine::Image> whole(director.screenshot());
    const size_t bytes = static_cast<size_t>(kept->width()) * static_cast<size_t>(kept->height()) * 4;
    if (kept->width() != whole->width() || kept->height() != whole->height() ||
        !std::equal(kept->pixels(), kept->pixels() + bytes, whole->pixels()))
      differences_.push_back((screen() ? engine::className(*screen()) : "no scene") + " at " +
                             std::to_string(director.gameTime()) + " s");
  }

  std::mt19937 random_;
  std::vector<std::string> warnings_;
  std::vector<std::string> differences_;
};

TEST_P(ScreenSmoke, PlaysForAWhileWithoutWarnings) {
  const auto& [screen, size] = GetParam();
  engine::test::ensureGlContext(size.width, size.height);
  // A seed of its own for every case, the same on every run.
  random_.seed(static_cast<unsigned>(std::hash<std::string>{}(screen.name)) + size.width);
  whichGame = screen.whichGame;
  whichNumber = screen.whichNumber;
  engine::Director::instance().runWithScene(screen.scene());
  for (double nextComparison = kCompareEvery; engine::Director::instance().gameTime() < screen.seconds;) {
    gesture();
    if (engine::Director::instance().gameTime() < nextComparison) continue;
    compareWithWholeRedraw(size);
    nextComparison += kCompareEvery;
  }
  for (const std::string& warning : warnings_) ADD_FAILURE() << screen.name << " → " << warning;
  for (const std::string& difference : differences_)
    ADD_FAILURE() << screen.name << " → the window differs from a whole redraw: " << difference;
  engine::Director::instance().reset();
  for (const std::string& warning : engine::takeWarnings())
    ADD_FAILURE() << screen.name << " → leaving: " << warning;
}

std::string caseName(const ::testing::TestParamInfo<SmokeCase>& info) {
  const auto& [screen, size] = info.param;
  return std::string(screen.name) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSmoke,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kSizes)),
                         caseName);

// Long enough for pop-ins and slides to end (the matching boards settle 1.5 s in), short of the hubs' first
// idle pulse.
constexpr double kSettleSeconds = 1.75;
constexpr double kSettleFrame = 0.25;
constexpr uint64_t kProbeSeed = 18;
constexpr int64_t kProbeClock = 1'000'000;
// Points tried across a tappable picture's box, a side, for the parts of it that others' boxes reach.
constexpr int kSamplesASide = 16;

float area(const engine::Rect& box) {
  return box.size.width * box.size.height;
}

class ScreenTargets : public tap_targets::TapTest, public ::testing::WithParamInterface<SmokeCase> {
 protected:
  // The screen as a child first sees it, built the same way every time.
  std::vector<tap_targets::Picture> open(const Screen& screen) {
    engine::Director::instance().reset();
    engine::Clock::instance().useVirtual(kProbeClock);
    engine::Random::instance().seed(kProbeSeed);
    std::filesystem::remove_all(storeFolder_);
    engine::Store::instance().open(storeFolder_);
    resetGlobals();
    whichGame = screen.whichGame;
    whichNumber = screen.whichNumber;
    engine::Director::instance().runWithScene(screen.scene());
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) runFrames(1, kSettleFrame);
    engine::takeWarnings();
    return tap_targets::visiblePictures(*engine::Director::instance().runningScene());
  }

  // Pictures often share a centre (a letter's outline, segments and guides): each point is tapped once.
  tap_targets::Answer tapOnce(const Screen& screen, engine::Vec2 point) {
    const auto key = std::pair{point.x, point.y};
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;
    return answers_[key] = tapAndListen(point, open(screen));
  }

  void TearDown() override {
    engine::Clock::instance().useSystem();
    TapTest::TearDown();
  }

 private:
  std::map<std::pair<float, float>, tap_targets::Answer> answers_;
};

TEST_P(ScreenTargets, EveryTappablePictureAnswersAllOverWhatShowsOfItAndNothingCoversIt) {
  using tap_targets::centre;
  const auto& [screen, size] = GetParam();
  engine::test::ensureGlContext(size.width, size.height);
  const std::vector<tap_targets::Picture> pictures = open(screen);
  // A picture is tappable when a tap on a point of its own, in no other picture but those it lies on,
  // clicks; one with no such point when its centre clicks.
  std::vector<size_t> tappable;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const tap_targets::Picture& picture = pictures[i];
    const tap_targets::Answer atCentre = tapOnce(screen, centre(picture.box));
    if (!atCentre.clicks()) continue;
    std::vector<engine::Rect> others;
    for (const tap_targets::Picture& other : pictures)
      if (&other != &picture && !tap_targets::liesOn(picture.box, other.box)) others.push_back(other.box);
    const auto own = tap_targets::pointOfItsOwn(picture.box, others);
    if (!own) {
      tappable.push_back(i);
      continue;
    }
    const tap_targets::Answer itsOwn = tapOnce(screen, *own);
    if (!itsOwn.clicks()) continue;
    tappable.push_back(i);
    EXPECT_EQ(atCentre, itsOwn) << picture.name << " answers at its centre with "
                                << tap_targets::describe(atCentre) << " but its own action is "
                                << tap_targets::describe(itsOwn);
  }
  // No other tappable picture, nor one drawn over it, holds a tappable picture's centre, and where two
  // overlap, the overlap stays in one corner: of the larger of two tappable ones, of the tappable one under
  // another picture. A picture that lies on another is a part of it.
  const auto isTappable = [&](size_t i) { return std::ranges::find(tappable, i) != tappable.end(); };
  for (const size_t t : tappable) {
    const tap_targets::Picture& target = pictures[t];
    for (size_t p = 0; p < pictures.size(); ++p) {
      const tap_targets::Picture& other = pictures[p];
      if (p == t || tap_targets::related(other, target) || tap_targets::liesOn(other.box, target.box) ||
          tap_targets::liesOn(target.box, other.box))
        continue;
      const bool bothTappable = isTappable(p);
      if (!bothTappable && other.drawOrder < target.drawOrder) continue;
      EXPECT_FALSE(other.box.containsPoint(centre(target.box)))
          << other.name << " holds the centre of " << target.name;
      const bool targetIsLarger = area(target.box) >= area(other.box);
      if (bothTappable && !targetIsLarger) continue;
      EXPECT_TRUE(tap_targets::coversAtMostACorner(other.box, target.box))
          << other.name << " covers more than a corner of " << target.name;
    }
  }

  // What shows of a tappable picture is its own, all over: no two tappable pictures draw on one pixel, and
  // every point that one draws, where nothing drawn over it hides it, answers as its centre does. Only
  // points inside another picture's box can answer otherwise, since buttons answer to their boxes; they
  // are found on the screen opened afresh, whose nodes are alive, and tapped afterwards.
  const std::vector<tap_targets::Picture> live = open(screen);
  const auto apart = [&](size_t a, size_t b) {
    return a != b && !tap_targets::related(live[a], live[b]) &&
           !tap_targets::liesOn(live[a].box, live[b].box) && !tap_targets::liesOn(live[b].box, live[a].box);
  };
  std::vector<std::pair<size_t, engine::Vec2>> contested;
  for (const size_t t : tappable) {
    for (const size_t o : tappable) {
      if (o > t && apart(t, o)) {
        EXPECT_FALSE(tap_targets::drawOnOnePixel(live[t], live[o]))
            << live[t].name << " and " << live[o].name << " draw on one pixel";
      }
    }
    for (const engine::Vec2 point : tap_targets::samplePoints(live[t].box, kSamplesASide)) {
      bool inAnotherBox = false, hidden = false;
      for (size_t p = 0; p < live.size() && !hidden; ++p) {
        if (!apart(t, p) || !live[p].box.containsPoint(point)) continue;
        inAnotherBox = true;
        hidden = live[p].drawOrder > live[t].drawOrder && tap_targets::draws(live[p], point);
      }
      if (inAnotherBox && !hidden && tap_targets::draws(live[t], point)) contested.emplace_back(t, point);
    }
  }
  for (const auto& [t, point] : contested) {
    const tap_targets::Answer atCentre = tapOnce(screen, centre(pictures[t].box));
    const tap_targets::Answer there = tapOnce(screen, point);
    EXPECT_EQ(there, atCentre) << pictures[t].name << " shows at (" << point.x << ", " << point.y
                               << ") and answers there with " << tap_targets::describe(there)
                               << " instead of its own " << tap_targets::describe(atCentre);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTargets,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kSizes)),
                         caseName);

}  // namespace
