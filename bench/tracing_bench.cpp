// Tracing speed on the headless context at 1920 × 1080: one touch-moved event of a drag along the strokes
// (median and 99th percentile), and building a tracing scene from a cold and from a warm texture cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/globals.h"
#include "engine/base/event_log.h"
#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/gl_context.h"
#include "toolkit/layout.h"
#include "toolkit/picture_density.h"
#include "tracing/abcd_capital.h"
#include "tracing/number_traceing.h"
#include "tracing/stroke_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// A child's finger at 60 events a second moves a few design units per event: eight events a segment.
constexpr int kMovesPerSegment = 8;

// The window point under a design point of a capital's stroke, as the scene places its pictures.
engine::Vec2 windowPoint(tracing::PathPoint p, double t, tracing::PathPoint q) {
  const engine::Vec2 centre = layoutPoint(tracing::kPictureCentre.x, tracing::kPictureCentre.y);
  const float s = baseScale();
  const double x = p.x + (q.x - p.x) * t - tracing::kPictureCentre.x;
  const double y = p.y + (q.y - p.y) * t - tracing::kPictureCentre.y;
  return {centre.x + static_cast<float>(x) * s, centre.y + static_cast<float>(y) * s};
}

// Every capital's strokes as touch points (GL coordinates), stroke by stroke.
std::vector<std::vector<engine::Vec2>> strokeTouches(int letter) {
  std::vector<std::vector<engine::Vec2>> strokes;
  int stroke = 0;
  for (const tracing::StrokePath path : tracing::strokePaths(tracing::Kind::Capital, letter)) {
    ++stroke;
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i)
      length += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    const double step = std::max(
        1.0, length / (tracing::strokeSegments(tracing::Kind::Capital, letter, stroke) * kMovesPerSegment));
    std::vector<engine::Vec2> points{windowPoint(path[0], 0, path[0])};
    for (size_t i = 1; i < path.size(); ++i) {
      const double piece = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
      for (double along = step; along < piece + step; along += step)
        points.push_back(windowPoint(path[i - 1], std::min(1.0, along / piece), path[i]));
    }
    strokes.push_back(points);
  }
  return strokes;
}

// The headless window at 1920 × 1080 with the generated pictures chosen as the game chooses them (the
// dense set at this size), and no scene yet.
void openWindow() {
  engine::setResourceRoot(PLUMVALE_RESOURCES);
  engine::test::ensureGlContext(1920, 1080);
  engine::Director::instance().reset();
  usePictureDensity();
}

void sendTouch(engine::TouchPhase phase, engine::Vec2 gl) {
  engine::EventDispatcher::instance().dispatchTouch(phase, 0, {gl.x, 1080 - gl.y});
}

void reportMedianAndTail(benchmark::State& state, std::vector<double>& millis) {
  if (millis.empty()) return;
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  state.counters["max_ms"] = millis.back();
}

// One touch-moved event of drags along every capital's strokes in turn, A to Z and round again; the
// touch-downs, touch-ups and the building of each letter's scene are not timed.
void BM_TracingTouchMoved(benchmark::State& state) {
  openWindow();
  engine::Director& director = engine::Director::instance();
  std::vector<double> millis;
  int letter = 0;
  std::vector<std::vector<engine::Vec2>> strokes;
  size_t stroke = 0;
  size_t point = 0;
  const auto nextLetter = [&] {
    letter = letter % 26 + 1;
    whichNumber = letter;
    director.runWithScene(AbcdCapital::createScene());
    director.drawFrame(1.0 / 60);
    engine::EventLog::instance().clear();
    strokes = strokeTouches(letter);
    stroke = 0;
    point = 0;
    sendTouch(engine::TouchPhase::Began, strokes[0][0]);
  };
  nextLetter();
  for (auto _ : state) {
    if (++point == strokes[stroke].size()) {
      state.PauseTiming();
      sendTouch(engine::TouchPhase::Ended, strokes[stroke].back());
      point = 1;
      if (++stroke == strokes.size()) {
        nextLetter();
      } else {
        sendTouch(engine::TouchPhase::Began, strokes[stroke][0]);
      }
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    sendTouch(engine::TouchPhase::Moved, strokes[stroke][point]);
    engine::Renderer::instance().finish();
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  reportMedianAndTail(state, millis);
  director.reset();
}
BENCHMARK(BM_TracingTouchMoved)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// Building the scene of capital M (26 segments, 4 guide lines) or number 20 (27 segments, 4 guide lines),
// from an empty texture cache (argument 0) or a warm one (argument 1).
void BM_BuildTracingScene(benchmark::State& state, engine::Scene* (*createScene)(), int item) {
  const bool warm = state.range(0) == 1;
  openWindow();
  whichNumber = item;
  engine::TextureCache::instance().clear();
  engine::RefPtr<engine::Scene> kept(createScene());
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) {
      kept.reset();
      engine::ReleasePool::instance().drain();
      engine::TextureCache::instance().clear();
    }
    whichNumber = item;
    state.ResumeTiming();
    const auto start = Clock::now();
    engine::RefPtr<engine::Scene> scene(createScene());
    engine::Renderer::instance().finish();
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.PauseTiming();
    scene.reset();
    engine::ReleasePool::instance().drain();
    state.ResumeTiming();
  }
  reportMedianAndTail(state, millis);
  kept.reset();
  engine::Director::instance().reset();
}
BENCHMARK_CAPTURE(BM_BuildTracingScene, capital_M, &AbcdCapital::createScene, 13)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_BuildTracingScene, number_20, &numberTraceing::createScene, 20)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
