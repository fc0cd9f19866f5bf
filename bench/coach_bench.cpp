// The tracing coach's and the writing score's cost, paid once when a finger lifts and once per writing:
// reading a long touch against the item with the most control points (capital C, 76), and scoring a
// writing of four strokes (capital E) and of the longest curve (capital C).
#include <benchmark/benchmark.h>

#include <vector>

#include "tracing/coach_rules.h"
#include "tracing/ink_map.h"
#include "tracing/stroke_paths.h"
#include "tracing/writing_score.h"

namespace {

// At 1920 x 1080: the pictures' centre and scale of a full-HD window.
constexpr engine::Vec2 kCentre{960, 540};
constexpr float kScale = 1080.0f / 768;

// The whole stroke backwards, a point every two design units: a slow finger's touch of about 600 events.
tracing::TouchTrack reversedC(const tracing::InkMap& ink) {
  tracing::TouchTrack track;
  const double length = ink.length(1);
  const int points = static_cast<int>(length / (2 * kScale));
  for (int i = points; i >= 0; --i) track.points.push_back(ink.pointAt(1, static_cast<double>(i) / points));
  return track;
}

void BM_ClassifyALongTouch(benchmark::State& state) {
  const tracing::InkMap ink(tracing::Kind::Capital, 3, kCentre, kScale);
  const tracing::TouchTrack track = reversedC(ink);
  for (auto _ : state) benchmark::DoNotOptimize(tracing::classifyTouch(ink, track));
  state.counters["points"] = static_cast<double>(track.points.size());
}
BENCHMARK(BM_ClassifyALongTouch);

void BM_ScoreAWriting(benchmark::State& state) {
  const int item = static_cast<int>(state.range(0));
  const tracing::Writing model = tracing::modelWriting(tracing::Kind::Capital, item);
  tracing::Writing written = model;
  for (tracing::WrittenStroke& stroke : written)
    for (engine::Vec2& p : stroke) p = p * 0.8f + engine::Vec2{40, -20};
  for (auto _ : state) benchmark::DoNotOptimize(tracing::scoreWriting(model, written));
}
BENCHMARK(BM_ScoreAWriting)->Arg(5)->Arg(3);

}  // namespace
