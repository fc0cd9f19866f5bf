// Drawing speed on the headless context: a frame of many sprites, and one off-screen point read.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/pixel_probe.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/gl_context.h"

namespace {

engine::Texture* checkerTexture() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint8_t value = ((x / 8 + y / 8) % 2) ? 255 : 64;
      pixels.insert(pixels.end(), {value, 128, 32, 255});
    }
  auto* image = engine::make<engine::Image>();
  image->initWithPixels(64, 64, std::move(pixels), true);
  return engine::Texture::createWithImage(image);
}

// One frame (input, update, draw, present) of 1,000 sprites on one texture at 1920 × 1080.
void BM_FrameOfThousandSprites(benchmark::State& state) {
  engine::test::ensureGlContext(1920, 1080);
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::Scene* scene = engine::Scene::create();
  engine::Texture* texture = checkerTexture();
  for (int i = 0; i < 1000; ++i) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(static_cast<float>((i * 37) % 1920), static_cast<float>((i * 53) % 1080));
    sprite->setRotation(static_cast<float>(i % 360));
    sprite->setOpacity(static_cast<uint8_t>(128 + i % 128));
    scene->addChild(sprite, i % 7);
  }
  director.runWithScene(scene);
  director.drawFrame(1.0 / 60);
  engine::Renderer::instance().finish();
  const uint64_t drawCallsBefore = engine::Renderer::instance().drawCallCount();
  for (auto _ : state) {
    director.drawFrame(1.0 / 60);
    engine::Renderer::instance().finish();
  }
  state.counters["draw_calls_per_frame"] =
      benchmark::Counter(static_cast<double>(engine::Renderer::instance().drawCallCount() - drawCallsBefore) /
                         static_cast<double>(state.iterations()));
  director.reset();
}
BENCHMARK(BM_FrameOfThousandSprites)->Unit(benchmark::kMillisecond);

// Begin and clear a window-sized target, draw one sprite, read one pixel while bound, end: run at once.
// The argument 1 limits the pass to a 2 × 2 point area round the pixel read.
void BM_RenderTargetPointRead(benchmark::State& state) {
  const bool scissored = state.range(0) == 1;
  engine::test::ensureGlContext(1920, 1080);
  engine::RefPtr<engine::RenderTarget> target(engine::RenderTarget::create(1920, 1080));
  engine::RefPtr<engine::Sprite> sprite(engine::Sprite::createWithTexture(checkerTexture()));
  sprite->setPosition(960, 540);
  engine::PixelProbe probe;
  engine::Renderer& renderer = engine::Renderer::instance();
  for (auto _ : state) {
    target->begin({0, 0, 0, 0}, scissored ? std::optional<engine::Rect>({959, 539, 2, 2}) : std::nullopt);
    target->visit(sprite.get());
    probe.queueRead(renderer, 0, 960, 540, 1, 1);
    target->end();
    renderer.executeNow();
    benchmark::DoNotOptimize(probe.pixels()[0]);
  }
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_RenderTargetPointRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
