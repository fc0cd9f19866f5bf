// Toolkit speed on the headless context: the pixel point test, the blurred backdrop, and Stack Blur
// against its line-by-line reference and a plain two-pass box blur.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/rasteriser_threads.h"
#include "bench/reference_stack_blur.h"
#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/render/image.h"
#include "engine/render/pixel_probe.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/gl_context.h"
#include "toolkit/blur_backdrop.h"
#include "toolkit/pixel_collision.h"
#include "toolkit/stack_blur.h"

namespace {

// A ring of ink with a hole, like a letter's segment: opaque red on a transparent square.
engine::Sprite* segmentSprite(int side) {
  std::vector<uint8_t> pixels;
  const float centre = side / 2.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      const uint8_t alpha = distance > side * 0.3f && distance < side * 0.45f ? 255 : 0;
      pixels.insert(pixels.end(), {alpha, 0, 0, alpha});
    }
  auto* image = engine::make<engine::Image>();
  image->initWithPixels(side, side, std::move(pixels), true);
  return engine::Sprite::createWithTexture(engine::Texture::createWithImage(image));
}

// A layer holding the segment at the window's centre, in a running scene.
engine::Sprite* segmentOnScreen() {
  engine::Director& director = engine::Director::instance();
  director.reset();
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  engine::Sprite* segment = segmentSprite(600);
  segment->setPosition(960, 540);
  layer->addChild(segment);
  director.runWithScene(scene);
  director.drawFrame(1.0 / 60);
  return segment;
}

// Points across the segment's box, on and off the ink.
std::vector<engine::Vec2> probePoints() {
  std::vector<engine::Vec2> points;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) points.emplace_back(660 + x * 40.0f, 240 + y * 40.0f);
  return points;
}

// The same pass as collidesWithPoint but clearing and drawing the whole window-sized target: the
// yardstick for the scissored pass.
class FullClearPointTest {
 public:
  FullClearPointTest() : target_(engine::RenderTarget::create(1920, 1080)) {}

  bool collides(engine::Sprite* sprite, engine::Vec2 point) {
    engine::Renderer& renderer = engine::Renderer::instance();
    target_->begin({0, 0, 0, 0});
    renderer.addColorMask(sprite->globalZOrder(), true, false, false, true);
    const engine::Vec2 saved = sprite->position();
    sprite->setPosition(sprite->parent()->convertToWorldSpace(saved));
    target_->visit(sprite);
    const engine::Vec2 pixel = sprite->parent()->convertToWorldSpace(point);
    probe_.queueRead(renderer, sprite->globalZOrder(), static_cast<int>(pixel.x), static_cast<int>(pixel.y),
                     1, 1);
    target_->end();
    renderer.executeNow();
    sprite->setPosition(saved);
    return probe_.pixelAt(0, 0).r != 0;
  }

 private:
  engine::RefPtr<engine::RenderTarget> target_;
  engine::PixelProbe probe_;
};

// One point test at 1920 × 1080; `full` clears and draws the whole target instead of the read pixel.
void BM_CollidesWithPoint(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  engine::setResourceRoot(PLUMVALE_RESOURCES);
  engine::test::ensureGlContext(1920, 1080);
  engine::Sprite* segment = segmentOnScreen();
  const std::vector<engine::Vec2> points = probePoints();
  PixelCollision* scissored = PixelCollision::getInstance();
  FullClearPointTest whole;
  int hits = 0;
  for (const engine::Vec2 point : points) {
    const bool expected = whole.collides(segment, point);
    if (scissored->collidesWithPoint(segment, point) != expected) {
      state.SkipWithError("the scissored and the full pass disagree");
      return;
    }
    hits += expected;
  }
  size_t next = 0;
  for (auto _ : state) {
    const engine::Vec2 point = points[next++ % points.size()];
    benchmark::DoNotOptimize(full ? whole.collides(segment, point)
                                  : scissored->collidesWithPoint(segment, point));
  }
  state.counters["hits_of_256"] = hits;
  engine::Director::instance().reset();
}
BENCHMARK(BM_CollidesWithPoint)->ArgName("full_clear")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screen of a background and a few dozen pictures, snapshot, blurred and shown as a sprite.
void BM_CreateBlure(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  engine::test::ensureGlContext(width, height);
  engine::Director& director = engine::Director::instance();
  director.reset();
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  for (int i = 0; i < 40; ++i) {
    engine::Sprite* picture = segmentSprite(128);
    picture->setPosition(static_cast<float>((i * 197) % width), static_cast<float>((i * 131) % height));
    layer->addChild(picture);
  }
  director.runWithScene(scene);
  director.drawFrame(1.0 / 60);
  for (auto _ : state) {
    engine::Sprite* backdrop =
        createBlure(layer, layer, kBlurRadiusArgument, {width / 2.0f, height / 2.0f}, 0, 1000);
    state.PauseTiming();
    backdrop->removeFromParent();
    engine::ReleasePool::instance().drain();
    state.ResumeTiming();
  }
  state.counters["lp_threads"] = rasteriserThreads();
  director.reset();
}
BENCHMARK(BM_CreateBlure)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

std::vector<unsigned char> noisyImage(unsigned width, unsigned height) {
  std::mt19937 generator(7);
  std::vector<unsigned char> pixels(size_t{width} * height * 4);
  for (auto& byte : pixels) byte = static_cast<unsigned char>(generator());
  return pixels;
}

constexpr unsigned kBlurWidth = 1920;
constexpr unsigned kBlurHeight = 1080;

// A blur of a 1920 × 1080 RGBA buffer at the radius given, the buffer refilled before each run.
template <class Blur>
void runBlur(benchmark::State& state, Blur blur) {
  const auto radius = static_cast<unsigned>(state.range(0));
  const std::vector<unsigned char> source = noisyImage(kBlurWidth, kBlurHeight);
  std::vector<unsigned char> pixels;
  for (auto _ : state) {
    state.PauseTiming();
    pixels = source;
    state.ResumeTiming();
    blur(pixels.data(), radius);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}

// The game's blur on the calling thread, its line-by-line reference, and the game's blur on workers.
void BM_StackBlur(benchmark::State& state) {
  runBlur(state,
          [](unsigned char* pixels, unsigned radius) { stackblur(pixels, kBlurWidth, kBlurHeight, radius); });
}
void BM_StackBlurReference(benchmark::State& state) {
  runBlur(state, [](unsigned char* pixels, unsigned radius) {
    reference::stackblur(pixels, kBlurWidth, kBlurHeight, radius);
  });
}
void BM_StackBlurParallel(benchmark::State& state) {
  runBlur(state, [](unsigned char* pixels, unsigned radius) {
    stackblurParallel(pixels, kBlurWidth, kBlurHeight, radius);
  });
}
// The game's blur runs its passes on the worker pool, also when it takes one share: the calling thread's
// CPU time would leave that work out, so the times and rates are of the wall clock.
void blurRadii(benchmark::internal::Benchmark* blur) {
  blur->ArgName("radius")->Arg(2)->Arg(30)->Arg(254)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_StackBlur)->Apply(blurRadii);
BENCHMARK(BM_StackBlurReference)->Apply(blurRadii);
BENCHMARK(BM_StackBlurParallel)->Apply(blurRadii);

// One box-blur pass of `count` pixels `stride` bytes apart: a running sum over [i − r, i + r], edges
// repeated.
void boxLine(unsigned char* line, unsigned count, size_t stride, unsigned radius,
             std::vector<uint32_t>& copy) {
  copy.resize(size_t{count} * 4);
  for (unsigned i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c) copy[i * 4 + c] = line[i * stride + c];
  const int r = static_cast<int>(radius), last = static_cast<int>(count) - 1;
  const uint32_t window = 2 * radius + 1;
  for (int c = 0; c < 4; ++c) {
    uint32_t sum = 0;
    for (int k = -r; k <= r; ++k) sum += copy[std::clamp(k, 0, last) * 4 + c];
    for (int i = 0; i <= last; ++i) {
      line[i * stride + c] = static_cast<unsigned char>(sum / window);
      sum += copy[std::min(i + r + 1, last) * 4 + c];
      sum -= copy[std::max(i - r, 0) * 4 + c];
    }
  }
}

// A plain two-pass box blur of the same buffer: what one pass over the pixels costs.
void BM_BoxBlur(benchmark::State& state) {
  const auto radius = static_cast<unsigned>(state.range(0));
  const std::vector<unsigned char> source = noisyImage(kBlurWidth, kBlurHeight);
  std::vector<unsigned char> pixels;
  std::vector<uint32_t> copy;
  for (auto _ : state) {
    state.PauseTiming();
    pixels = source;
    state.ResumeTiming();
    for (unsigned y = 0; y < kBlurHeight; ++y)
      boxLine(&pixels[size_t{y} * kBlurWidth * 4], kBlurWidth, 4, radius, copy);
    for (unsigned x = 0; x < kBlurWidth; ++x)
      boxLine(&pixels[x * 4], kBlurHeight, size_t{kBlurWidth} * 4, radius, copy);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_BoxBlur)->ArgName("radius")->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
