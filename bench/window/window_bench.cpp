// Every screen's frame in a real window on an X server (Xvfb: `make bench` starts one), at 1024 × 768 and
// 1920 × 1080: drawn into the window's kept frame where it changed, copied onto the window and swapped, as
// a child's machine without a GPU shows it. Beside each size, the floor: the window's own back buffer
// cleared and swapped, the least a frame can cost to show; every frame's time is also given as a multiple
// of it (x_floor). The rasteriser's thread count is the environment's (LP_NUM_THREADS), stated beside.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "bench/rasteriser_threads.h"
#include "bench/screen_visits.h"
#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "toolkit/picture_density.h"

namespace {

constexpr int kFloorFrames = 300;
constexpr int kScreenFrames = 120;
constexpr int kSizes[][2] = {{1024, 768}, {1920, 1080}};

// The one real window of the run, at the size asked for; nullptr when no display is at hand.
engine::Window* windowOfSize(int width, int height) {
  static std::unique_ptr<engine::Window> window = [] {
    engine::WindowOptions options;
    options.title = "Plumvale benchmark";
    options.resizable = false;
    // Frames go as fast as they are drawn: the swap does not wait for the display.
    options.vsync = false;
    return engine::Window::open(options);
  }();
  if (!window) return nullptr;
  const engine::Size wanted(static_cast<float>(width), static_cast<float>(height));
  if (window->sizeInPixels() != wanted) {
    window->resize(width, height);
    // The server resizes the window in its own time.
    engine::InputQueue dropped;
    for (int tries = 0; tries < 200 && window->sizeInPixels() != wanted; ++tries) {
      window->pollEvents(dropped);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  engine::Director::instance().setView(window.get());
  return window->sizeInPixels() == wanted ? window.get() : nullptr;
}

// The floor's milliseconds a frame, by window width, measured earlier in the run.
std::map<int, double>& floors() {
  static std::map<int, double> measured;
  return measured;
}

double millisecondsSince(std::chrono::steady_clock::time_point start, int64_t frames) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(frames);
}

void BM_WindowFloor(benchmark::State& state) {
  engine::Window* window = windowOfSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!window) {
    state.SkipWithError("no window on a display");
    return;
  }
  engine::Renderer& renderer = engine::Renderer::instance();
  const auto start = std::chrono::steady_clock::now();
  int shade = 0;
  for (auto _ : state) {
    window->presentCleared({0, static_cast<float>(++shade % 2), 0, 1});
    renderer.finish();
  }
  floors()[static_cast<int>(state.range(0))] = millisecondsSince(start, state.iterations());
  state.counters["lp_threads"] = rasteriserThreads();
}

// Frames of a screen from `after` frames into it on (after `lead`), each drawn, shown and finished.
void measureWindowFrames(benchmark::State& state, const ScreenVisit& screen, int after, void (*lead)()) {
  const int width = static_cast<int>(state.range(0));
  if (!windowOfSize(width, static_cast<int>(state.range(1)))) {
    state.SkipWithError("no window on a display");
    return;
  }
  engine::Director& director = engine::Director::instance();
  director.reset();
  usePictureDensity();
  reachMoment(screen, after, lead);
  engine::Renderer& renderer = engine::Renderer::instance();
  const uint64_t drawnBefore = renderer.drawnPixelCount();
  int64_t shown = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    director.drawFrame(1.0 / 60);
    renderer.finish();
    shown += renderer.lastFrameDrew();
  }
  const double milliseconds = millisecondsSince(start, state.iterations());
  if (const auto floor = floors().find(width); floor != floors().end() && floor->second > 0)
    state.counters["x_floor"] = milliseconds / floor->second;
  // Of the window's pixels, the share a frame drew again; of the frames, the share shown.
  state.counters["drawn_share"] = static_cast<double>(renderer.drawnPixelCount() - drawnBefore) /
                                  static_cast<double>(state.iterations() * state.range(0) * state.range(1));
  state.counters["shown_share"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
  state.counters["lp_threads"] = rasteriserThreads();
  director.reset();
}

// Size by size, the floor first: the screens' ratios need it, and the window is resized only once.
void registerWindowBenchmarks() {
  for (const auto& [width, height] : kSizes) {
    benchmark::RegisterBenchmark("BM_WindowFloor", BM_WindowFloor)
        ->Args({width, height})
        ->Iterations(kFloorFrames)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    for (const ScreenVisit& screen : screenVisits())
      benchmark::RegisterBenchmark(
          (std::string("BM_WindowFrame/") + screen.name).c_str(),
          [&screen](benchmark::State& state) { measureWindowFrames(state, screen, 0, nullptr); })
          ->Args({width, height})
          ->Iterations(kScreenFrames)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    for (const ScreenMoment& moment : screenMoments())
      benchmark::RegisterBenchmark((std::string("BM_WindowMoment/") + moment.name).c_str(),
                                   [&moment](benchmark::State& state) {
                                     measureWindowFrames(state, moment.screen, moment.after, moment.lead);
                                   })
          ->Args({width, height})
          ->Iterations(moment.frames)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
  }
}

const bool kRegistered = (engine::setResourceRoot(PLUMVALE_RESOURCES), registerWindowBenchmarks(), true);

}  // namespace
