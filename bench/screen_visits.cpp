// The screens and moments the frame benchmarks visit, and the way there.
#include "bench/screen_visits.h"

#include "app/globals.h"
#include "engine/base/random.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "spelling/test_level_screen.h"
#include "tests/game/tracing/tracing_driver.h"

namespace {

// Items count from 1, so M, the thirteenth letter, is 13.
constexpr int kLetterM = 13;
constexpr int kSettleFrames = 3;
// At 1/60 s a frame, 61 frames run just past one second, so the fade has ended before the settling
// frames begin.
constexpr int kFadeFrames = 61;

// The test section's screens stand on a category's words, as its menu loads them.
void animalWords() {
  // The category is set and both lists are emptied before setSpellings runs, so words from an
  // earlier visit are not carried over.
  spTest = "animal";
  spellingList.clear();
  spellingLevelList.clear();
  TestLevelScreen::setSpellings();
}

// The menu must stay first: the memory benchmarks take entry 0 as the menu, and screenNamed falls
// back to it. An entry without a choose function leaves the other globals as the previous visit
// set them. Being constexpr, the table is ready when screen_bench.cpp registers its benchmarks
// during static initialisation.
constexpr ScreenVisit kScreens[] = {
    {"MainScreen", Route::MainScreen, 1},
    {"MainLevelScreen", Route::MainLevelScreen, 1},
    {"AbcLevelScreen", Route::AbcLevelScreen, 1},
    {"NumberLevelScreen", Route::NumberLevelScreen, 1},
    {"AbcSelection", Route::AbcSelection, 1, [] { whichGame = kCapitalTracing; }},
    {"NumberSelection", Route::NumberSelection, 1, [] { whichGame = kNumberTracing; }},
    {"AbcdCapital_M", Route::AbcdCapital, kLetterM},
    {"AbcdSmall_m", Route::AbcdSmall, kLetterM},
    {"numberTraceing_20", Route::numberTraceing, 20},
    {"AbcPhonicLevelScreen", Route::AbcPhonicLevelScreen, 1, [] { whichGame = kCapitalTracing; }},
    {"AbcPhoniceScreen", Route::AbcPhoniceScreen, 1},
    {"NumberPhonicLevelScreen", Route::NumberPhonicLevelScreen, 1, [] { whichGame = kNumberTracing; }},
    {"NumberPhoniceScreen", Route::NumberPhoniceScreen, 1},
    {"MatchingView", Route::MatchingView, 1,
     [] {
       isWordMatching = true;
       whichGame = kLetterMatching;
     }},
    {"MatchingWord", Route::MatchingWord, 1,
     [] {
       animalWords();
       whichGame = kWordMatching;
     }},
    {"TestLevelScreen", Route::TestLevelScreen, 1, [] { spTest = "animal"; }},
    {"SpellingTest", Route::SpellingTest, 1,
     [] {
       animalWords();
       whichGame = kSpellingTest;
     }},
    {"TestView", Route::TestView, 1, animalWords},
    {"SequenceGame", Route::SequenceGame, 1,
     [] {
       randStartNo = 1;
       whichGame = kLetterSequence;
     }},
};

}  // namespace

std::span<const ScreenVisit> screenVisits() {
  return kScreens;
}

const ScreenVisit& screenNamed(std::string_view name) {
  for (const ScreenVisit& screen : kScreens)
    if (screen.name == name) return screen;
  return kScreens[0];
}

std::span<const ScreenMoment> screenMoments() {
  // Built on the first call and kept for the whole run, so the returned span stays valid.
  static const ScreenMoment moments[] = {
      // The bubbles have built up to as many as ever drift at once.
      {"MainScreen_settled", screenNamed("MainScreen"), 15 * 60, 300},
      // The train drives in for four seconds: its first two and a half.
      {"SequenceGame_driving", screenNamed("SequenceGame"), 0, 150},
      // The letter is traced: praise, the blurred backdrop, the celebration's sparks, the panel sliding down.
      {"AbcdCapital_M_finished", screenNamed("AbcdCapital_M"), 0, 180, traceCapitalM},
  };
  return moments;
}

void visit(const ScreenVisit& screen) {
  // The globals are set before the scene is built, because building it reads them.
  whichNumber = screen.item;
  if (screen.choose) screen.choose();
  engine::Director& director = engine::Director::instance();
  // After a director reset no scene is running, so the first screen starts directly. Both ways
  // then run the same 61 + 3 = 64 frames.
  if (director.runningScene())
    goTo(screen.route);
  else
    director.runWithScene(sceneFactory(screen.route)());
  for (int i = 0; i < kFadeFrames + kSettleFrames; ++i) director.drawFrame(1.0 / 60);
  // Waits for the drawing still queued, so that it does not count towards a caller's first
  // measured frame.
  engine::Renderer::instance().finish();
}

void traceCapitalM() {
  constexpr int kMovesPerSegment = 8;
  // Strokes are numbered from 1, hence the inclusive end.
  for (int s = 1; s <= tracing::strokeCount(tracing::Kind::Capital, kLetterM); ++s)
    tracing::test::drag(tracing::test::strokeTouches(tracing::Kind::Capital, kLetterM, s, kMovesPerSegment));
}

void reachMoment(const ScreenVisit& screen, int after, void (*lead)()) {
  engine::TextureCache::instance().clear();
  // Seeded before the visit, so that random numbers drawn while the scene is built repeat too.
  engine::Random::instance().seed(1);
  visit(screen);
  // Runs only once the screen is open and its fade is over, as traceCapitalM needs; with `after`
  // at 0, measuring starts right behind the last stroke.
  if (lead) lead();
  engine::Director& director = engine::Director::instance();
  for (int i = 0; i < after; ++i) director.drawFrame(1.0 / 60);
  engine::Renderer::instance().finish();
}
