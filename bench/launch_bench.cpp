// Launch speed of the real program, headless: from starting the process to its first frame, and to the
// main menu running (the splash's 3 s and the fade's 1 s of game time pass as fast as frames can be drawn).
// Each ends with a screenshot, whose read-back waits until the software rasteriser has drawn every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "e2e/plumvale_process.h"

namespace {

// The splash and the fade into the main menu, in frames.
constexpr int kFramesToMenu = 4 * 60 + 2;

void BM_LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    e2e::PlumvaleProcess game;
    game.send("step 1");
    benchmark::DoNotOptimize(game.send("shot " + game.scratchDir() + "/first.png"));
    state.PauseTiming();
    game.quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    e2e::PlumvaleProcess game;
    game.send("step " + std::to_string(kFramesToMenu));
    benchmark::DoNotOptimize(game.send("shot " + game.scratchDir() + "/menu.png"));
    state.PauseTiming();
    if (game.command("tree")["tree"]["children"][0]["class"] != "MainScreen")
      state.SkipWithError("no main menu");
    game.quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
