// Every screen at 1024 × 768 and 1920 × 1080 on the headless context: a frame forced to finish (drawn again
// where it changed, as the headless window keeps its pixels), the share of the window it drew, the rasteriser
// threads it ran on, the texture memory it holds; the same at moments of screens whose animation changes over
// time (the menu once its bubbles have built up, the train while it drives in, a traced letter's finish);
// resident memory over a tour of every screen, after a traced finish and over ten visits to capital M.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/globals.h"
#include "app/routes.h"
#include "bench/rasteriser_threads.h"
#include "engine/base/file_utils.h"
#include "engine/base/random.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "spelling/test_level_screen.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "toolkit/picture_density.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kLetterM = 13;
constexpr int kSettleFrames = 3;
constexpr int kFadeFrames = 61;

struct ScreenVisit {
  const char* name;
  Route route;
  int item;                    // whichNumber while the scene is built
  void (*choose)() = nullptr;  // the other globals, set as the button that opens the screen sets them
};

// The test section's screens stand on a category's words, as its menu loads them.
void animalWords() {
  spTest = "animal";
  spellingList.clear();
  spellingLevelList.clear();
  TestLevelScreen::setSpellings();
}

// Every built screen but the splash, which leaves for the menu by itself.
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

// The screen of that name in kScreens.
constexpr const ScreenVisit& screenNamed(std::string_view name) {
  for (const ScreenVisit& screen : kScreens)
    if (screen.name == name) return screen;
  throw "no such screen";
}

double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// What the C library's heap holds in use, all threads' arenas and mapped blocks together: resident memory
// beyond it is code, the driver's own mappings and free pages not yet returned.
double heapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// The window at its size, with the picture set the game would take there.
void openWindow(int width, int height) {
  engine::setResourceRoot(PLUMVALE_RESOURCES);
  engine::test::ensureGlContext(width, height);
  engine::Director::instance().reset();
  usePictureDensity();
}

// Goes to the screen as its buttons do (through the fade) and runs a few frames of it.
void visit(const ScreenVisit& screen) {
  whichNumber = screen.item;
  if (screen.choose) screen.choose();
  engine::Director& director = engine::Director::instance();
  if (director.runningScene())
    goTo(screen.route);
  else
    director.runWithScene(sceneFactory(screen.route)());
  for (int i = 0; i < kFadeFrames + kSettleFrames; ++i) director.drawFrame(1.0 / 60);
  engine::Renderer::instance().finish();
}

// Capital M traced stroke by stroke on its open screen, which then finishes.
void traceCapitalM() {
  constexpr int kMovesPerSegment = 8;
  for (int s = 1; s <= tracing::strokeCount(tracing::Kind::Capital, kLetterM); ++s)
    tracing::test::drag(tracing::test::strokeTouches(tracing::Kind::Capital, kLetterM, s, kMovesPerSegment));
}

// One frame of the screen, drawn and finished, from `after` frames into it on (after `lead`, when given);
// the counter is the texture memory of the screen alone. The same seed each time: the same bubbles drift
// in every run.
void measureFrames(benchmark::State& state, ScreenVisit screen, int after, void (*lead)() = nullptr) {
  openWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::TextureCache::instance().clear();
  engine::Random::instance().seed(1);
  visit(screen);
  if (lead) lead();
  engine::Director& director = engine::Director::instance();
  engine::Renderer& renderer = engine::Renderer::instance();
  for (int i = 0; i < after; ++i) director.drawFrame(1.0 / 60);
  renderer.finish();
  const uint64_t drawnBefore = renderer.drawnPixelCount();
  for (auto _ : state) {
    director.drawFrame(1.0 / 60);
    renderer.finish();
  }
  state.counters["texture_mb"] = static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
  // Of the window's pixels, the share a frame cleared and drew again.
  state.counters["drawn_share"] = static_cast<double>(renderer.drawnPixelCount() - drawnBefore) /
                                  static_cast<double>(state.iterations() * state.range(0) * state.range(1));
  state.counters["lp_threads"] = rasteriserThreads();
  director.reset();
}

void BM_ScreenFrame(benchmark::State& state, ScreenVisit screen) {
  measureFrames(state, screen, 0);
}

// A screen whose animation changes over time, at a given moment: as many frames as the benchmark takes
// would otherwise average different moments from run to run.
struct ScreenMoment {
  const char* name;
  ScreenVisit screen;
  int after;                 // frames into the screen, once its fade has ended (and `lead` done)
  int frames;                // measured
  void (*lead)() = nullptr;  // what the child does first
};

constexpr ScreenMoment kMoments[] = {
    // The bubbles have built up to as many as ever drift at once.
    {"MainScreen_settled", screenNamed("MainScreen"), 15 * 60, 300},
    // The train drives in for four seconds: its first two and a half.
    {"SequenceGame_driving", screenNamed("SequenceGame"), 0, 150},
    // The letter is traced: praise, the blurred backdrop, the celebration's sparks, the panel sliding down.
    {"AbcdCapital_M_finished", screenNamed("AbcdCapital_M"), 0, 180, traceCapitalM},
};

void registerScreenFrames() {
  for (const ScreenVisit& screen : kScreens)
    benchmark::RegisterBenchmark((std::string("BM_ScreenFrame/") + screen.name).c_str(), BM_ScreenFrame,
                                 screen)
        ->Args({1024, 768})
        ->Args({1920, 1080})
        ->Unit(benchmark::kMillisecond);
}
const bool kRegistered = (registerScreenFrames(), true);

void BM_ScreenMoment(benchmark::State& state, ScreenMoment moment) {
  measureFrames(state, moment.screen, moment.after, moment.lead);
}

void registerScreenMoments() {
  for (const ScreenMoment& moment : kMoments)
    benchmark::RegisterBenchmark((std::string("BM_ScreenMoment/") + moment.name).c_str(), BM_ScreenMoment,
                                 moment)
        ->Args({1024, 768})
        ->Args({1920, 1080})
        ->Iterations(moment.frames)
        ->Unit(benchmark::kMillisecond);
}
const bool kMomentsRegistered = (registerScreenMoments(), true);

// The menu, every screen once, the menu again, at 1920 × 1080; one pass.
void BM_MemoryTour(benchmark::State& state) {
  openWindow(1920, 1080);
  for (auto _ : state) {
    visit(kScreens[0]);
    const double menuFirst = residentMegabytes();
    state.counters["menu_first_heap_mb"] = heapMegabytes();
    double peak = menuFirst;
    for (const ScreenVisit& screen : kScreens) {
      visit(screen);
      peak = std::max(peak, residentMegabytes());
    }
    visit(kScreens[0]);
    state.counters["menu_first_mb"] = menuFirst;
    state.counters["peak_mb"] = peak;
    state.counters["menu_after_mb"] = residentMegabytes();
    state.counters["menu_after_heap_mb"] = heapMegabytes();
    state.counters["menu_after_texture_mb"] = static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
  }
  engine::Director::instance().reset();
}
BENCHMARK(BM_MemoryTour)->Unit(benchmark::kMillisecond)->Iterations(1);

// The menu, capital M traced to its finish (pixel hit tests, the blurred backdrop, the voices) and the menu
// again, at 1920 × 1080: what a finished screen leaves behind once it has gone.
void BM_MemoryAfterAFinish(benchmark::State& state) {
  constexpr int kFinishFrames = 4 * 60;
  openWindow(1920, 1080);
  const ScreenVisit letterM = screenNamed("AbcdCapital_M");
  for (auto _ : state) {
    visit(kScreens[0]);
    const double menuFirst = residentMegabytes();
    const double texturesFirst = static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
    visit(letterM);
    traceCapitalM();
    for (int i = 0; i < kFinishFrames; ++i) engine::Director::instance().drawFrame(1.0 / 60);
    const double finished = residentMegabytes();
    visit(kScreens[0]);
    state.counters["menu_first_mb"] = menuFirst;
    state.counters["finished_mb"] = finished;
    state.counters["menu_after_mb"] = residentMegabytes();
    state.counters["menu_first_texture_mb"] = texturesFirst;
    state.counters["menu_after_texture_mb"] = static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
  }
  engine::Director::instance().reset();
}
BENCHMARK(BM_MemoryAfterAFinish)->Unit(benchmark::kMillisecond)->Iterations(1);

// Capital M ten times in a row, each visit a new scene, at 1920 × 1080.
void BM_TenVisitsToM(benchmark::State& state) {
  openWindow(1920, 1080);
  const ScreenVisit letterM = screenNamed("AbcdCapital_M");
  for (auto _ : state) {
    std::vector<double> resident;
    for (int i = 0; i < 10; ++i) {
      visit(letterM);
      resident.push_back(residentMegabytes());
    }
    state.counters["first_mb"] = resident.front();
    state.counters["second_mb"] = resident[1];
    state.counters["tenth_mb"] = resident.back();
    state.counters["growth_mb"] = resident.back() - resident.front();
  }
  engine::Director::instance().reset();
}
BENCHMARK(BM_TenVisitsToM)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
