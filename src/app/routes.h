// Every screen of the game by name, and the one way from screen to screen.
//
// A screen never includes another screen's header: it names its target by Route and calls goTo, which
// builds the target's scene with its createScene and replaces the running scene through a 1.0 s fade.
//   goTo(Route::AbcLevelScreen);
#pragma once

namespace engine {
class Scene;
}  // namespace engine

// One value per screen class, named after it.
enum class Route {
  SplashScreen,
  MainScreen,
  MainLevelScreen,
  AbcLevelScreen,
  NumberLevelScreen,
  AbcSelection,
  NumberSelection,
  AbcdCapital,
  AbcdSmall,
  numberTraceing,
  AbcPhonicLevelScreen,
  AbcPhoniceScreen,
  NumberPhonicLevelScreen,
  NumberPhoniceScreen,
  MatchingView,
  MatchingWord,
  TestLevelScreen,
  SpellingTest,
  TestView,
  SequenceGame,
  GrownUpsCorner,
  RestScreen,
  // No screen at all: a button that only answers the touch.
  None,
};

using SceneFactory = engine::Scene* (*)();

// The route's createScene; nullptr for Route::None.
SceneFactory sceneFactory(Route route);
// Fades from the running scene to a new scene of the route's screen; nothing for Route::None. Once the
// child playing has reached the day's time limit, every screen change but into the grown-ups' corner leads
// to the rest screen instead: the game in hand ends as it always does, and no new one starts.
void goTo(Route route);
