// Every screen entered headless and played with seeded random touches and back keys for a few seconds,
// wherever they lead: no crash and not one warning (a missing file, a GL error).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/globals.h"
#include "engine/base/log.h"
#include "engine/director.h"
#include "matching/matching_view.h"
#include "phonics/abc_phonic_level_screen.h"
#include "phonics/abc_phonice_screen.h"
#include "phonics/number_phonic_level_screen.h"
#include "phonics/number_phonice_screen.h"
#include "shell/abc_level_screen.h"
#include "shell/exit_screen.h"
#include "shell/main_level_screen.h"
#include "shell/main_screen.h"
#include "shell/number_level_screen.h"
#include "shell/splash_screen.h"
#include "spelling/spelling_test.h"
#include "spelling/test_level_screen.h"
#include "tests/game/shell_fixture.h"
#include "toolkit/screen_frame.h"
#include "tracing/abc_selection.h"
#include "tracing/abcd_capital.h"
#include "tracing/abcd_small.h"
#include "tracing/number_selection.h"
#include "tracing/number_traceing.h"

namespace {

using shell_test::ShellTest;

constexpr double kSeconds = 2.5;
// Frames cost real time on the software rasteriser, so game time moves at 30 frames a second.
constexpr double kFrame = 1.0 / 30;
// One gesture in this many is a back key instead of a touch, one touch in this many ends in a cancel.
constexpr unsigned kBackKeyOdds = 12;
constexpr unsigned kCancelOdds = 16;

struct Screen {
  const char* name;
  engine::Scene* (*scene)();
  int32_t whichGame;
  int32_t whichNumber;
  // Game time to play for.
  double seconds = kSeconds;
};

// The exit pop-up lives only on the main menu, where its exit button puts it.
engine::Scene* mainScreenWithExitPopup() {
  engine::Scene* scene = MainScreen::createScene();
  scene->children().front()->addChild(ExitScreen::create(), kPopupTag, kPopupTag);
  return scene;
}

// Letter matching's two games, and a finished board under its panel.
engine::Scene* matchingWithWords() {
  isWordMatching = true;
  return MatchingView::createScene();
}
engine::Scene* matchingWithSmallLetters() {
  isWordMatching = false;
  return MatchingView::createScene();
}
engine::Scene* matchingUnderThePanel() {
  engine::Scene* scene = MatchingView::createScene();
  static_cast<MatchingView*>(scene->children().front())->GameDone();
  return scene;
}

// The test section's screens on a category, its words in list order.
constexpr char kAnimal[] = "animal";
constexpr char kVegetable[] = "vegetable";
constexpr char kFruit[] = "fruit";
template <const char* Category, engine::Scene* (*Screen)()>
engine::Scene* inCategory() {
  spTest = Category;
  spellingList.clear();
  spellingLevelList.clear();
  TestLevelScreen::setSpellings();
  return Screen();
}
engine::Scene* spellingUnderThePanel() {
  engine::Scene* scene = inCategory<kFruit, SpellingTest::createScene>();
  static_cast<SpellingTest*>(scene->children().front())->GameDone();
  return scene;
}

constexpr Screen kScreens[] = {
    // Past its 3 s and the fade into the main menu.
    {"Splash", SplashScreen::createScene, kCapitalTracing, 1, 6},
    {"Main", MainScreen::createScene, kCapitalTracing, 1},
    {"ExitPopup", mainScreenWithExitPopup, kCapitalTracing, 1},
    {"MainLevel", MainLevelScreen::createScene, kCapitalTracing, 1},
    {"AbcLevel", AbcLevelScreen::createScene, kCapitalTracing, 1},
    {"NumberLevel", NumberLevelScreen::createScene, kNumberTracing, 1},
    {"AbcSelectionCapitals", AbcSelection::createScene, kCapitalTracing, 1},
    {"AbcSelectionSmall", AbcSelection::createScene, kSmallTracing, 1},
    {"NumberSelection", NumberSelection::createScene, kNumberTracing, 1},
    {"CapitalA", AbcdCapital::createScene, kCapitalTracing, 1},
    {"CapitalM", AbcdCapital::createScene, kCapitalTracing, 13},
    {"CapitalZ", AbcdCapital::createScene, kCapitalTracing, 26},
    {"SmallA", AbcdSmall::createScene, kSmallTracing, 1},
    {"SmallM", AbcdSmall::createScene, kSmallTracing, 13},
    {"SmallZ", AbcdSmall::createScene, kSmallTracing, 26},
    {"Number1", numberTraceing::createScene, kNumberTracing, 1},
    {"Number10", numberTraceing::createScene, kNumberTracing, 10},
    {"Number20", numberTraceing::createScene, kNumberTracing, 20},
    {"MatchingSmallLetters", matchingWithSmallLetters, kLetterMatching, 1},
    {"MatchingPictures", matchingWithWords, kLetterMatching, 1},
    {"MatchingNumbers", MatchingView::createScene, kNumberMatching, 1},
    {"MatchingPanel", matchingUnderThePanel, kNumberMatching, 1},
    {"AnimalMenu", inCategory<kAnimal, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"VegetableMenu", inCategory<kVegetable, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"FruitMenu", inCategory<kFruit, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"SpellingAnt", inCategory<kAnimal, SpellingTest::createScene>, kSpellingTest, 0},
    {"SpellingCauliflower", inCategory<kVegetable, SpellingTest::createScene>, kSpellingTest, 6},
    {"SpellingBanana", inCategory<kFruit, SpellingTest::createScene>, kSpellingTest, 9},
    {"SpellingPanel", spellingUnderThePanel, kSpellingTest, 0},
    // Nothing to spell: whichNumber past the end of the lists.
    {"SpellingPastTheWords", inCategory<kFruit, SpellingTest::createScene>, kSpellingTest, 10},
    {"LetterPhonicsChooser", AbcPhonicLevelScreen::createScene, kCapitalTracing, 1},
    {"LetterPhonicsA", AbcPhoniceScreen::createScene, kCapitalTracing, 1},
    {"LetterPhonicsZ", AbcPhoniceScreen::createScene, kCapitalTracing, 26},
    {"NumberPhonicsChooser", NumberPhonicLevelScreen::createScene, kNumberTracing, 1},
    {"NumberPhonics1", NumberPhoniceScreen::createScene, kNumberTracing, 1},
    {"NumberPhonics9", NumberPhoniceScreen::createScene, kNumberTracing, 9},
};

struct WindowSize {
  int width, height;
};

constexpr WindowSize kSizes[] = {{1024, 768}, {1920, 1080}};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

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

  std::mt19937 random_;
  std::vector<std::string> warnings_;
};

TEST_P(ScreenSmoke, PlaysForAWhileWithoutWarnings) {
  const auto& [screen, size] = GetParam();
  engine::test::ensureGlContext(size.width, size.height);
  // A seed of its own for every case, the same on every run.
  random_.seed(static_cast<unsigned>(std::hash<std::string>{}(screen.name)) + size.width);
  whichGame = screen.whichGame;
  whichNumber = screen.whichNumber;
  engine::Director::instance().runWithScene(screen.scene());
  while (engine::Director::instance().gameTime() < screen.seconds) gesture();
  for (const std::string& warning : warnings_) ADD_FAILURE() << screen.name << " → " << warning;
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

}  // namespace
