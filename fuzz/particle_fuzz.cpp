// libFuzzer target: particle descriptions from hostile bytes, read, checked, then run and drawn as a system.
//
// Opt-in, with clang; not part of `make test`. From the repository root:
//   cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLUMVALE_FUZZ=ON
//   cmake --build build-fuzz --target particle_fuzz -j8
//   mkdir -p build-fuzz/corpus && cp build/resources/*.plist build-fuzz/corpus/
//   build-fuzz/fuzz/particle_fuzz build-fuzz/corpus -dict=fuzz/particle.dict -max_len=65536 \
//       -max_total_time=300 -close_fd_mask=2
// It runs on the headless GL context (SDL offscreen, Mesa llvmpipe). A crash, a sanitizer report or a
// broken bound below stops it and leaves the input in crash-*; rerun one with `particle_fuzz crash-...`.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/director.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/particle_system.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool finite(std::initializer_list<float> values) {
  for (const float value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

// Draws a system from the description for a few frames of a quarter second.
void run(const engine::ParticleDescription& description) {
  const engine::RefPtr<engine::ParticleSystem> system(
      engine::ParticleSystem::createWithDescription(description));
  system->setPosition(128, 128);
  for (int frame = 0; frame < 4; ++frame) {
    system->update(0.25f);
    require(system->particleCount() <= engine::kMaxParticles);
    system->visit(engine::Renderer::instance(), engine::AffineTransform::identity());
    engine::Renderer::instance().executeNow();
  }
}

void checkBounds(const engine::ParticleDescription& d) {
  require(d.maxParticles >= 0 && d.maxParticles <= engine::kMaxParticles);
  require(finite({d.duration,
                  d.lifespan,
                  d.lifespanVariance,
                  d.angle,
                  d.angleVariance,
                  d.startSize,
                  d.startSizeVariance,
                  d.finishSize,
                  d.finishSizeVariance,
                  d.rotationStart,
                  d.rotationEnd,
                  d.gravity.x,
                  d.gravity.y,
                  d.speed,
                  d.speedVariance,
                  d.radialAcceleration,
                  d.tangentialAcceleration,
                  d.maxRadius,
                  d.minRadius,
                  d.rotatePerSecond,
                  d.emissionRate(),
                  d.sourcePosition.x,
                  d.sourcePositionVariance.y,
                  d.startColor.r,
                  d.finishColorVariance.a}));
  require(d.startSize >= 0 && d.startSize <= 2048 && d.lifespan >= 0);
  require(d.texturePng.size() <= engine::kMaxTextureBytes);
}

}  // namespace

// Mesa's driver is unloaded at exit with allocations of its own still held; libFuzzer's check after each
// input still catches leaks of ours.
extern "C" const char* __asan_default_options() {
  return "leak_check_at_exit=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::WindowOptions options;
  options.title = "particle fuzz";
  options.width = 256;
  options.height = 256;
  options.headless = true;
  static std::unique_ptr<engine::Window> window = engine::Window::open(options);
  require(window != nullptr);
  engine::Director::instance().setView(window.get());
  // Mesa compiles its shaders and JIT code on the first draw and keeps them: done here, the leak checker
  // between inputs does not count them.
  engine::ParticleDescription warmUp;
  warmUp.maxParticles = 10;
  warmUp.lifespan = 1;
  warmUp.startSize = 8;
  run(warmUp);
  engine::ReleasePool::instance().drain();
  engine::takeWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ParticleDescription description =
      engine::parseParticleDescription(std::string_view(reinterpret_cast<const char*>(data), size));
  checkBounds(description);
  // Texture files would read whatever the bytes name; the embedded picture is what comes from the input.
  description.textureFile.clear();
  run(description);
  engine::ReleasePool::instance().drain();
  engine::takeWarnings();
  return 0;
}
