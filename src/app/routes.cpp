// The route table: the one place that knows every screen's class.
#include "app/routes.h"

#include <array>
#include <cstddef>

#include "corner/grown_ups_corner.h"
#include "corner/rest_screen.h"
#include "engine/director.h"
#include "matching/matching_view.h"
#include "matching/matching_word.h"
#include "phonics/abc_phonic_level_screen.h"
#include "phonics/abc_phonice_screen.h"
#include "phonics/number_phonic_level_screen.h"
#include "phonics/number_phonice_screen.h"
#include "progress/progress.h"
#include "sequence/sequence_game.h"
#include "shell/abc_level_screen.h"
#include "shell/main_level_screen.h"
#include "shell/main_screen.h"
#include "shell/number_level_screen.h"
#include "shell/splash_screen.h"
#include "spelling/spelling_test.h"
#include "spelling/test_level_screen.h"
#include "spelling/test_view.h"
#include "tracing/abc_selection.h"
#include "tracing/abcd_capital.h"
#include "tracing/abcd_small.h"
#include "tracing/number_selection.h"
#include "tracing/number_traceing.h"

namespace {

// Turns a Route into a scene and fades the director over to it. The route's enum value is the
// index into the table, and a compile-time check keeps the two in step. goTo may first swap the
// wanted route for the rest screen, then looks up the factory and calls it. None has a null
// factory, so going there changes nothing.
constexpr float kFadeSeconds = 1.0f;

struct RouteScene {
  // Read only by the order check; the lookup goes by position.
  Route route;
  // Null for None, so callers test it unless their route is known to have a scene.
  SceneFactory scene;
};

// One line a screen, in the order of Route.
constexpr RouteScene kRouteScenes[] = {
    {Route::SplashScreen, &SplashScreen::createScene},
    {Route::MainScreen, &MainScreen::createScene},
    {Route::MainLevelScreen, &MainLevelScreen::createScene},
    {Route::AbcLevelScreen, &AbcLevelScreen::createScene},
    {Route::NumberLevelScreen, &NumberLevelScreen::createScene},
    {Route::AbcSelection, &AbcSelection::createScene},
    {Route::NumberSelection, &NumberSelection::createScene},
    {Route::AbcdCapital, &AbcdCapital::createScene},
    {Route::AbcdSmall, &AbcdSmall::createScene},
    {Route::numberTraceing, &numberTraceing::createScene},
    {Route::AbcPhonicLevelScreen, &AbcPhonicLevelScreen::createScene},
    {Route::AbcPhoniceScreen, &AbcPhoniceScreen::createScene},
    {Route::NumberPhonicLevelScreen, &NumberPhonicLevelScreen::createScene},
    {Route::NumberPhoniceScreen, &NumberPhoniceScreen::createScene},
    {Route::MatchingView, &MatchingView::createScene},
    {Route::MatchingWord, &MatchingWord::createScene},
    {Route::TestLevelScreen, &TestLevelScreen::createScene},
    {Route::SpellingTest, &SpellingTest::createScene},
    {Route::TestView, &TestView::createScene},
    {Route::SequenceGame, &SequenceGame::createScene},
    {Route::GrownUpsCorner, &GrownUpsCorner::createScene},
    {Route::RestScreen, &RestScreen::createScene},
    {Route::None, nullptr},
};

// Adding a Route means adding its line at the same position, or the build stops at the assertion
// below.
constexpr bool inRouteOrder() {
  for (size_t i = 0; i < std::size(kRouteScenes); ++i)
    if (kRouteScenes[i].route != static_cast<Route>(i)) return false;
  // The loop alone would accept a table that ends too early. None is the last value, 22, so the
  // table must have 23 lines.
  return std::size(kRouteScenes) == static_cast<size_t>(Route::None) + 1;
}
static_assert(inRouteOrder(), "one line per Route, in the order of the enum");

}  // namespace

SceneFactory sceneFactory(Route route) {
  const auto index = static_cast<size_t>(route);
  // A value outside the enum gives nullptr instead of reading past the table; a negative one
  // becomes a huge index and fails the same test.
  return index < std::size(kRouteScenes) ? kRouteScenes[index].scene : nullptr;
}

void goTo(Route route) {
  // Once time is up, every route leads to the rest screen except the grown-ups' corner, which
  // stays reachable, and None, which must go on doing nothing.
  if (route != Route::GrownUpsCorner && route != Route::None && progress::timeIsUp())
    route = Route::RestScreen;
  // The scene is built only here, after any redirect, so a screen that is refused is never
  // created.
  if (SceneFactory scene = sceneFactory(route))
    engine::Director::instance().replaceScene(scene(), kFadeSeconds);
}
