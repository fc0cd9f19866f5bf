// The tracing choosers: which tiles they show, what a touched tile opens, and their exits.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "shell/abc_level_screen.h"
#include "shell/number_level_screen.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "tracing/abc_selection.h"
#include "tracing/number_selection.h"

namespace tracing::test {
namespace {

using ChooserTest = engine::test::DirectorTest;

// The tiles of the running chooser in the order they were added, the background first.
std::vector<engine::Sprite*> tilesOf(const engine::Node& chooser, const char* format, int count) {
  // Entry k - 1 holds the sprite drawn from picture number k, so tile 13 is tiles[12]. A picture
  // found not at all or more than once gives nullptr, which the tests assert against before they
  // use a tile.
  std::vector<engine::Sprite*> tiles;
  for (int k = 1; k <= count; ++k) {
    const auto found = spritesOf(chooser, fileName(format, k));
    tiles.push_back(found.size() == 1 ? found.front() : nullptr);
  }
  return tiles;
}

// A tap or key only leaves a pending scene; the frame drawn here makes it the running one, so
// runningLayer finds the new screen only afterwards.
void nextFrame() {
  engine::Director::instance().drawFrame(1.0 / 60);
}

// game goes into whichGame, tiles is the pattern of the picture names, and capitals tells which
// tracing screen must open.
struct LetterCase {
  int32_t game;
  const char* tiles;
  bool capitals;
};

class LetterChooser : public ChooserTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LetterChooser, ShowsItsLettersAndTile13OpensTracingAtM) {
  const LetterCase c = GetParam();
  // Set before the scene is created, because the expected tile pictures depend on it.
  whichGame = c.game;
  engine::Director::instance().runWithScene(AbcSelection::createScene());
  auto* chooser = runningLayer<AbcSelection>();
  ASSERT_NE(chooser, nullptr);
  const auto tiles = tilesOf(*chooser, c.tiles, 26);
  for (engine::Sprite* tile : tiles) {
    ASSERT_NE(tile, nullptr);
    EXPECT_FLOAT_EQ(tile->scale(), baseScale());
  }
  EXPECT_EQ(tiles[12]->position(), layoutPoint(725, 435));
  EXPECT_EQ(tiles[25]->position(), layoutPoint(624, 86));
  tap(tiles[12]->position());
  // The number is set by the touch itself, before any frame; 13 counts from A = 1, which gives M.
  EXPECT_EQ(whichNumber, 13);
  EXPECT_EQ(soundsPlayed().back(), "btn_click.mp3");
  nextFrame();
  if (c.capitals) {
    ASSERT_NE(runningLayer<AbcdCapital>(), nullptr);
  } else {
    ASSERT_NE(runningLayer<AbcdSmall>(), nullptr);
  }
  EXPECT_EQ(runningLayer<TracingLayer>()->item(), 13);
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
}

// Games 2 and 7 must show the same small letters and open the same screen.
INSTANTIATE_TEST_SUITE_P(ByActivity, LetterChooser,
                         ::testing::Values(LetterCase{1, "capital_%d.png", true},
                                           LetterCase{2, "small_%d.png", false},
                                           LetterCase{7, "small_%d.png", false}));

TEST_F(ChooserTest, NumberTilesPulseAndOpenNumberTracing) {
  engine::Director::instance().runWithScene(NumberSelection::createScene());
  auto* chooser = runningLayer<NumberSelection>();
  ASSERT_NE(chooser, nullptr);
  const auto tiles = tilesOf(*chooser, "machNumber_%d.png", 20);
  for (engine::Sprite* tile : tiles) ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tiles[11]->position(), layoutPoint(320.5f, 297.5f));
  tap(tiles[12]->position());
  EXPECT_EQ(whichNumber, 13);
  // The pulse is read before the next frame, which replaces the chooser that owns the tile.
  EXPECT_EQ(tiles[12]->numberOfRunningActions(), 1);
  nextFrame();
  auto* tracing = runningLayer<numberTraceing>();
  ASSERT_NE(tracing, nullptr);
  EXPECT_EQ(tracing->item(), 13);
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
}

TEST_F(ChooserTest, BetweenTilesNothingHappens) {
  // A tap that hit tile 5 would leave this value unchanged, so the pending scene and the sounds
  // are checked as well.
  whichNumber = 5;
  engine::Director::instance().runWithScene(AbcSelection::createScene());
  tap(layoutPoint(206, 674));
  tap(layoutPoint(512, 384));
  EXPECT_EQ(whichNumber, 5);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(ChooserTest, BackButtonAndBackKeyLeadToTheirHubsAndTheKeyFirstClosesAPopUp) {
  engine::Director::instance().runWithScene(AbcSelection::createScene());
  tap(layoutPoint(55, 713));
  nextFrame();
  EXPECT_NE(runningLayer<AbcLevelScreen>(), nullptr);

  engine::Director::instance().runWithScene(NumberSelection::createScene());
  // A scene is already running here, so frames are drawn before the new chooser is looked up.
  runTo(engine::Director::instance().gameTime() + 1.0);
  nextFrame();
  auto* chooser = runningLayer<NumberSelection>();
  ASSERT_NE(chooser, nullptr);
  // An empty layer plays the pop-up; the second 5000 is the tag looked up below.
  chooser->addChild(engine::Layer::create(), 5000, 5000);
  // The first press may only remove the pop-up; the second finds none and leaves for the hub.
  pressBack();
  EXPECT_EQ(chooser->getChildByTag(5000), nullptr);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  pressBack();
  nextFrame();
  EXPECT_NE(runningLayer<NumberLevelScreen>(), nullptr);
}

}  // namespace
}  // namespace tracing::test
