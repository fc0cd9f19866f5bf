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
#include <vector>

#include "bench/rasteriser_threads.h"
#include "bench/screen_visits.h"
#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/gl_context.h"
#include "toolkit/picture_density.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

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

// One frame of the screen, drawn and finished, from `after` frames into it on (after `lead`, when given);
// the counter is the texture memory of the screen alone. The same seed each time: the same bubbles drift
// in every run.
void measureFrames(benchmark::State& state, ScreenVisit screen, int after, void (*lead)() = nullptr) {
  openWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  reachMoment(screen, after, lead);
  engine::Director& director = engine::Director::instance();
  engine::Renderer& renderer = engine::Renderer::instance();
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

void registerScreenFrames() {
  for (const ScreenVisit& screen : screenVisits())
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
  for (const ScreenMoment& moment : screenMoments())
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
    visit(screenVisits()[0]);
    const double menuFirst = residentMegabytes();
    state.counters["menu_first_heap_mb"] = heapMegabytes();
    double peak = menuFirst;
    for (const ScreenVisit& screen : screenVisits()) {
      visit(screen);
      peak = std::max(peak, residentMegabytes());
    }
    visit(screenVisits()[0]);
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
  const ScreenVisit& letterM = screenNamed("AbcdCapital_M");
  for (auto _ : state) {
    visit(screenVisits()[0]);
    const double menuFirst = residentMegabytes();
    const double texturesFirst = static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
    visit(letterM);
    traceCapitalM();
    for (int i = 0; i < kFinishFrames; ++i) engine::Director::instance().drawFrame(1.0 / 60);
    const double finished = residentMegabytes();
    visit(screenVisits()[0]);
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
  const ScreenVisit& letterM = screenNamed("AbcdCapital_M");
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
