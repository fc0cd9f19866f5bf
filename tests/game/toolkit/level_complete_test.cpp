// The level-complete panel: where its buttons lead after each activity, the word position's wrap, the
// victory sound's timing, its deafness to keys, and the finish that slides it over a blurred screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/routes.h"
#include "engine/action/instant_actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/layout.h"
#include "toolkit/level_complite.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// Follows the level-complete panel from its route table to the screens its buttons open. The route
// and word-position tests call plain functions; the others put a bare layer on screen, let
// showLevelComplete add the panel under the tag below, and then step frames, tap and read the
// logged events. The panel's behaviour depends on the globals whichGame, whichNumber and
// spellingLevelList, which the tests set before the panel goes up. Its buttons are tapped only
// after 18 frames, when the slide has ended.
constexpr int kPanelTag = 6000;
// The finish picks one of these, so a test can only check that the sound is on the list, not which
// one it is.
const Lines kPraises = {"sound Excellent.mp3", "sound GOOD_JOB.mp3", "sound Well_Done.mp3",
                        "sound very good.mp3"};

// A finished activity stands in: a plain layer with the finish run on it.
class LevelCompleteTest : public ShellTest {
 protected:
  engine::Layer* startFinished() {
    auto* scene = engine::Scene::create();
    auto* host = engine::Layer::create();
    scene->addChild(host);
    start(scene);
    showLevelComplete(host, kPanelTag);
    // This frame counts towards the timings measured later: 88 more frames make 89, one short of
    // 1.5 s.
    runFrames(1);
    // Drops what has been logged so far, the praise included, so that a test sees only the sounds
    // that come after the finish.
    events();
    return host;
  }
  // Gives null both when no child has the tag and when the child is of another type, so a test can
  // use it to ask whether the panel is there.
  static LevelComplite* panel() { return dynamic_cast<LevelComplite*>(screen()->getChildByTag(kPanelTag)); }
  engine::Sprite* button(const std::string& file) const {
    engine::Sprite* found = find(panel(), file);
    EXPECT_NE(found, nullptr) << file;
    return found;
  }
};

TEST(PanelRoutesTest, EachFinishedActivityLeadsToItsRoundItsMenuAndTheSectionHub) {
  struct Row {
    int32_t activity;
    PanelRoutes routes;
  };
  // The values stand in the order next, home, level, nextWord. Home is the same for every
  // activity, while an activity without a panel of its own, or the value 0, has no next and no
  // level. Only the two activities of the test section step the word.
  const Row rows[] = {
      {kLetterMatching, {Route::MatchingView, Route::MainLevelScreen, Route::AbcLevelScreen, false}},
      {kNumberMatching, {Route::MatchingView, Route::MainLevelScreen, Route::NumberLevelScreen, false}},
      {kWordMatching, {Route::MatchingWord, Route::MainLevelScreen, Route::TestLevelScreen, true}},
      {kSpellingTest, {Route::SpellingTest, Route::MainLevelScreen, Route::TestLevelScreen, true}},
      {kCapitalTracing, {Route::None, Route::MainLevelScreen, Route::None, false}},
      {0, {Route::None, Route::MainLevelScreen, Route::None, false}},
  };
  for (const Row& row : rows) {
    const PanelRoutes routes = panelRoutes(row.activity);
    EXPECT_EQ(routes.next, row.routes.next) << row.activity;
    EXPECT_EQ(routes.home, row.routes.home) << row.activity;
    EXPECT_EQ(routes.level, row.routes.level) << row.activity;
    EXPECT_EQ(routes.nextWord, row.routes.nextWord) << row.activity;
  }
}

TEST(PanelRoutesTest, TheWordPositionWrapsAtTheEndOfTheList) {
  struct Row {
    int32_t position;
    size_t count;
    int32_t next;
  };
  // The last position goes back to the first: 4 of 5 gives 0, while 3 of 5 gives 4. An empty list
  // also gives 0, a case in which a bare remainder would divide by zero.
  const Row rows[] = {{0, 5, 1}, {3, 5, 4}, {4, 5, 0}, {17, 18, 0}, {9, 10, 0}, {0, 1, 0}, {0, 0, 0}};
  for (const Row& row : rows)
    EXPECT_EQ(nextWordPosition(row.position, row.count), row.next) << row.position << " of " << row.count;
}

TEST_F(LevelCompleteTest, TheFinishPraisesBlursCelebratesAndSlidesThePanelDown) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // Clears the scene of the previous size before the window changes, so that the new host is
    // built and laid out entirely in the new one.
    engine::Director::instance().reset();
    engine::test::ensureGlContext(width, height);
    auto* scene = engine::Scene::create();
    auto* host = engine::Layer::create();
    scene->addChild(host);
    start(scene);
    events();
    // Called directly and not through startFinished, which would drop the praise and run a frame;
    // the checks below need both the sound and the panel's position before it moves.
    showLevelComplete(host, kPanelTag);

    const Lines sounds = events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(std::find(kPraises.begin(), kPraises.end(), sounds[0]), kPraises.end()) << sounds[0];
    const float scale = baseScale();
    std::vector<engine::Node*> backdrops, celebrations;
    for (engine::Node* child : host->children()) {
      // The blurred backdrop is recognised by having no texture file, unlike sprites loaded from a
      // picture.
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->textureFile().empty())
        backdrops.push_back(sprite);
      if (dynamic_cast<engine::ParticleSystem*>(child)) celebrations.push_back(child);
    }
    ASSERT_EQ(backdrops.size(), 1u);
    EXPECT_EQ(backdrops[0]->localZOrder(), 1000);
    EXPECT_EQ(backdrops[0]->tag(), 0);
    // The backdrop has to cover the whole window, whatever its shape, so its size is the window's
    // own and not a scaled design size.
    EXPECT_EQ(backdrops[0]->contentSize(), engine::Size(width, height));
    EXPECT_EQ(backdrops[0]->position(), engine::Vec2(width / 2.0f, height / 2.0f));
    ASSERT_EQ(celebrations.size(), 1u);
    EXPECT_EQ(celebrations[0]->localZOrder(), 1000);
    EXPECT_FLOAT_EQ(celebrations[0]->scale(), scale);
    EXPECT_EQ(celebrations[0]->position(), layoutPoint(512, 384));

    ASSERT_NE(panel(), nullptr);
    // Above the backdrop and the particles, which share z-order 1000, so the panel is drawn over
    // both.
    EXPECT_EQ(panel()->localZOrder(), 5000);
    // Starts out of sight: 900 is above the 768 design height, and at 1920 x 1080 it becomes
    // 1265.625, above the window's 1080.
    EXPECT_FLOAT_EQ(panel()->positionY(), 900 * scale);
    // The slide takes no longer than these 18 frames, 0.3 s, and must end exactly at the origin,
    // because the panel's children are placed in window coordinates.
    runFrames(18);
    EXPECT_EQ(panel()->position(), engine::Vec2(0, 0));
    engine::Sprite* board = find(panel(), "bg_completed.png");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->position(), layoutPoint(512, 384));
    EXPECT_FLOAT_EQ(board->scale(), scale);
  }
}

TEST_F(LevelCompleteTest, VictoryStartsAfterOneAndAHalfSecondsAndIsCutAfterTwo) {
  startFinished();
  // With the frame already run by startFinished this is frame 89; two more pass the 90 that make
  // 1.5 s.
  runFrames(88);
  EXPECT_EQ(events("sound"), Lines{});
  runFrames(2);
  EXPECT_EQ(events("sound"), Lines{"sound victory.mp3"});
  // Reaches frame 207. The sound is stopped 2 s after its start, at about frame 210, so nothing is
  // logged yet, and four more frames take the test past the stop.
  runFrames(116);
  EXPECT_EQ(events(), Lines{});
  runFrames(4);
  EXPECT_EQ(events(), Lines{"sound-stop"});
}

TEST_F(LevelCompleteTest, ButtonsRouteByTheActivityAndNextStepsTheWordInTheTestSection) {
  struct Row {
    int32_t activity;
    const char* button;
    // Becomes the length of spellingLevelList, which decides where the word position wraps.
    size_t words;
    int32_t numberBefore;
    int32_t numberAfter;
    const char* opens;  // the screen the button leads to
  };
  const char* const matching = "MatchingView";
  const char* const home = "MainLevelScreen";
  const char* const testMenu = "TestLevelScreen";
  // With 5 words, next takes position 4 back to 0 and position 1 on to 2. Home and level leave the
  // position alone, and so does next in the two matching activities outside the test section.
  const Row rows[] = {
      {kLetterMatching, "btn_next.png", 0, 1, 1, matching},
      {kLetterMatching, "btn_home.png", 0, 1, 1, home},
      {kLetterMatching, "btn_level.png", 0, 1, 1, "AbcLevelScreen"},
      {kNumberMatching, "btn_next.png", 0, 1, 1, matching},
      {kNumberMatching, "btn_home.png", 0, 1, 1, home},
      {kNumberMatching, "btn_level.png", 0, 1, 1, "NumberLevelScreen"},
      // Word matching does not read the word position, but next steps it all the same.
      {kWordMatching, "btn_next.png", 18, 2, 3, "MatchingWord"},
      {kWordMatching, "btn_home.png", 18, 2, 2, home},
      {kWordMatching, "btn_level.png", 18, 2, 2, testMenu},
      {kSpellingTest, "btn_next.png", 5, 4, 0, "SpellingTest"},
      {kSpellingTest, "btn_next.png", 5, 1, 2, "SpellingTest"},
      {kSpellingTest, "btn_home.png", 5, 4, 4, home},
      {kSpellingTest, "btn_level.png", 5, 4, 4, testMenu},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.activity) + " " + row.button);
    // Each row needs a new start, since the tap of the row before has already led to another
    // screen.
    engine::Director::instance().reset();
    whichGame = row.activity;
    whichNumber = row.numberBefore;
    // The length is what the wrap depends on, so the entries can all be zero.
    spellingLevelList.assign(row.words, 0);
    startFinished();
    // Lets the slide finish first, so that the button is at its final place when it is tapped.
    runFrames(18);
    engine::Sprite* touched = button(row.button);
    tap(*touched);
    EXPECT_EQ(whichNumber, row.numberAfter);
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
    // Only next pulses.
    EXPECT_EQ(touched->numberOfRunningActions(), row.button == std::string("btn_next.png") ? 1 : 0);
    EXPECT_EQ(nextScreen(), row.opens);
  }
  // The list is global and would otherwise carry the last row's five entries into later tests.
  spellingLevelList.clear();
}

TEST_F(LevelCompleteTest, OutsideTheButtonsAndOnEveryKeyNothingHappens) {
  whichGame = kLetterMatching;
  startFinished();
  runFrames(18);
  tapAt({5, 5});
  pressBack();
  runFrames(1);
  EXPECT_EQ(events("sound"), Lines{});
  // "Layer" is the bare host itself, so neither the tap in the corner nor the back key has led
  // anywhere.
  EXPECT_EQ(nextScreen(), "Layer");
  EXPECT_NE(panel(), nullptr);
}

}  // namespace
