// The route table: every route opens a screen of that very class, and None keeps the running screen.
#include <gtest/gtest.h>

#include <iterator>

#include "app/routes.h"
#include "engine/base/log.h"
#include "shell/main_screen.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using shell_test::ShellTest;

struct RouteScreen {
  Route route;
  const char* screen;  // the class a route is named after
};

constexpr RouteScreen kRouteScreens[] = {
    {Route::SplashScreen, "SplashScreen"},
    {Route::MainScreen, "MainScreen"},
    {Route::MainLevelScreen, "MainLevelScreen"},
    {Route::AbcLevelScreen, "AbcLevelScreen"},
    {Route::NumberLevelScreen, "NumberLevelScreen"},
    {Route::AbcSelection, "AbcSelection"},
    {Route::NumberSelection, "NumberSelection"},
    {Route::AbcdCapital, "AbcdCapital"},
    {Route::AbcdSmall, "AbcdSmall"},
    {Route::numberTraceing, "numberTraceing"},
    {Route::AbcPhonicLevelScreen, "AbcPhonicLevelScreen"},
    {Route::AbcPhoniceScreen, "AbcPhoniceScreen"},
    {Route::NumberPhonicLevelScreen, "NumberPhonicLevelScreen"},
    {Route::NumberPhoniceScreen, "NumberPhoniceScreen"},
    {Route::MatchingView, "MatchingView"},
    {Route::MatchingWord, "MatchingWord"},
    {Route::TestLevelScreen, "TestLevelScreen"},
    {Route::SpellingTest, "SpellingTest"},
    {Route::TestView, "TestView"},
    {Route::SequenceGame, "SequenceGame"},
    {Route::GrownUpsCorner, "GrownUpsCorner"},
    {Route::RestScreen, "RestScreen"},
};
static_assert(std::size(kRouteScreens) == static_cast<size_t>(Route::None), "every screen's route");

class RouteTest : public ShellTest {};

TEST_F(RouteTest, EveryRouteFadesToItsOwnScreen) {
  for (const RouteScreen& line : kRouteScreens) {
    SCOPED_TRACE(line.screen);
    engine::Director::instance().reset();
    start(MainScreen::createScene());
    goTo(line.route);
    EXPECT_EQ(nextScreen(), line.screen);
    // Opened without the globals its hub would set, a screen may miss a picture; the smoke test plays each
    // as the child reaches it.
    engine::takeWarnings();
  }
}

TEST_F(RouteTest, NoneLeadsNowhere) {
  start(MainScreen::createScene());
  EXPECT_EQ(sceneFactory(Route::None), nullptr);
  goTo(Route::None);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
}

}  // namespace
