// Particle speed on the headless context: the game's five systems at once in a 1920 × 1080 frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "tests/support/gl_context.h"

namespace {

// Where the screens put them, in 1920 × 1080 points (design point × 1.875 across, × 1.40625 up).
struct Placement {
  const char* file;
  // The scene position is set straight from these, so the file's 1.875 and 1.40625 factors are
  // already worked in: the centre, design point (512, 384), becomes (960, 540).
  float x, y;
};
constexpr Placement kPlacements[] = {{"mathsBGParticle.plist", 960, 540},
                                     {"connectPartical.plist", 480, 700},
                                     {"levelDone.plist", 960, 540},
                                     {"mathsPlace.plist", 1400, 350},
                                     {"trainSmak.plist", 300, 420}};
// This is 1.40625, the vertical factor. It is applied to both axes, so a system keeps its
// proportions although positions stretch further across than up.
constexpr float kBaseScale = 1080.0f / 768;

// Plain pointers that keep nothing alive: both benchmarks use them for the last time before they
// reset the Director.
struct FiveSystems {
  engine::Scene* scene;
  std::vector<engine::ParticleSystem*> systems;
};

FiveSystems startFiveSystems() {
  // The resource root and the GL context are set up before any system is created from its file
  // name, and the Director is reset before it is given the new scene.
  engine::setResourceRoot(PLUMVALE_RESOURCES);
  engine::test::ensureGlContext(1920, 1080);
  engine::Director::instance().reset();
  FiveSystems five{engine::Scene::create(), {}};
  for (const Placement& p : kPlacements) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(p.file);
    system->setPosition(p.x, p.y);
    system->setScale(kBaseScale);
    five.scene->addChild(system);
    five.systems.push_back(system);
  }
  engine::Director::instance().runWithScene(five.scene);
  return five;
}

// The bursts start again when they end, so that every frame has all five at work.
void keepBursting(const FiveSystems& five) {
  for (engine::ParticleSystem* system : five.systems)
    if (!system->isActive()) system->resetSystem();
}

int particlesAlive(const FiveSystems& five) {
  int count = 0;
  for (const engine::ParticleSystem* system : five.systems) count += system->particleCount();
  return count;
}

// One whole frame (update, draw, present) with the five systems running.
void BM_FrameOfTheFiveParticleSystems(benchmark::State& state) {
  const FiveSystems five = startFiveSystems();
  engine::Director& director = engine::Director::instance();
  // Two seconds of game time run untimed, so that measuring starts with particles already in
  // flight rather than with empty systems.
  for (int frame = 0; frame < 120; ++frame) {
    keepBursting(five);
    director.drawFrame(1.0 / 60);
  }
  // Waits for the warm-up's drawing, which would otherwise be charged to the first timed frame.
  engine::Renderer::instance().finish();
  // The renderer's count keeps running, so the frames' own calls are found by subtracting this
  // start value.
  const uint64_t drawCallsBefore = engine::Renderer::instance().drawCallCount();
  double particles = 0;
  for (auto _ : state) {
    keepBursting(five);
    director.drawFrame(1.0 / 60);
    // Inside the timed loop, so that a frame's time includes its rendering and not just its
    // submission.
    engine::Renderer::instance().finish();
    // Summed every frame because the number changes as bursts end and restart; the counter below
    // reports the mean.
    particles += particlesAlive(five);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["particles"] = benchmark::Counter(particles / frames);
  state.counters["draw_calls_per_frame"] = benchmark::Counter(
      static_cast<double>(engine::Renderer::instance().drawCallCount() - drawCallsBefore) / frames);
  director.reset();
}
BENCHMARK(BM_FrameOfTheFiveParticleSystems)->Unit(benchmark::kMillisecond);

// The simulation alone: the five systems' update(dt) for one frame, without drawing.
void BM_UpdateOfTheFiveParticleSystems(benchmark::State& state) {
  const FiveSystems five = startFiveSystems();
  for (int frame = 0; frame < 120; ++frame) {
    keepBursting(five);
    // Calls the systems directly instead of through drawFrame, with the same two-second warm-up.
    for (engine::ParticleSystem* system : five.systems) system->update(1.0f / 60);
  }
  for (auto _ : state) {
    keepBursting(five);
    for (engine::ParticleSystem* system : five.systems) system->update(1.0f / 60);
  }
  // A single count after the last update, not a mean over the frames as in the benchmark above.
  state.counters["particles"] = benchmark::Counter(particlesAlive(five));
  engine::Director::instance().reset();
}
BENCHMARK(BM_UpdateOfTheFiveParticleSystems)->Unit(benchmark::kMicrosecond);

}  // namespace
