// The texture memory of every screen variant that shows pictures of its own (each category, board, letter,
// panel and finish), at 1920 × 1080 and at 1024 × 768 with two pixels a point: the most the screen holds
// while it is played, an enlarged picture or a finish included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/globals.h"
#include "engine/base/file_utils.h"
#include "engine/director.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/texture.h"
#include "engine/render/truetype_font.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "tests/game/support/screen_cases.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "toolkit/picture_density.h"
#include "toolkit/pixel_collision.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
// Big steps: only the screens' actions need to run their course.
constexpr double kFrame = 1.0 / 15;
constexpr double kPopInSeconds = 1;
constexpr double kEnlargedSeconds = 1;
constexpr int kTracedMoves = 8;
constexpr double kFinishSeconds = 4;

// A screen case, and for a tracing item the kind it is traced to its finish as.
struct Variant {
  screen_cases::Screen screen;
  std::optional<tracing::Kind> tracedAs;
};

// Every cache that holds textures starts empty, so that a variant counts its own alone.
void forgetTextures() {
  engine::TextureCache::instance().clear();
  engine::BitmapFont::clearCache();
  engine::TrueTypeFont::clearCache();
  engine::ParticleSystem::clearCache();
  PixelCollision::destroyInstance();
}

double liveMegabytes() {
  return static_cast<double>(engine::Texture::liveBytes()) / kMegabyte;
}

// Runs the screen for `seconds`, returning the most texture memory it held at the end of a frame.
double peakOver(double seconds, double peak) {
  for (double t = 0; t < seconds; t += kFrame) {
    engine::Director::instance().drawFrame(kFrame);
    peak = std::max(peak, liveMegabytes());
  }
  return peak;
}

void tap(const engine::Node& node) {
  engine::Director& director = engine::Director::instance();
  const engine::Size size = node.contentSize();
  const engine::Vec2 at = director.convertToUI(node.convertToWorldSpace({size.width / 2, size.height / 2}));
  director.inputQueue().pushTouch(engine::TouchPhase::Began, 0, at);
  director.drawFrame(kFrame);
  director.inputQueue().pushTouch(engine::TouchPhase::Ended, 0, at);
}

// The picture view is watched again with a picture enlarged, a tracing item with its finish.
double playFor(const Variant& variant) {
  const double played = peakOver(variant.screen.seconds, liveMegabytes());
  const int item = variant.screen.whichNumber;
  if (const auto* view =
          dynamic_cast<TestView*>(engine::Director::instance().runningScene()->children().front())) {
    const double poppedIn = peakOver(kPopInSeconds, played);
    tap(*view->picture(1));
    return peakOver(kEnlargedSeconds, poppedIn);
  }
  if (variant.tracedAs) {
    for (int s = 1; s <= tracing::strokeCount(*variant.tracedAs, item); ++s)
      tracing::test::drag(tracing::test::strokeTouches(*variant.tracedAs, item, s, kTracedMoves));
    return peakOver(kFinishSeconds, played);
  }
  return played;
}

// Counter: the most texture memory the variant held; a single pass, its time is not the point.
void BM_ScreenTextures(benchmark::State& state, Variant variant) {
  engine::setResourceRoot(PLUMVALE_RESOURCES);
  engine::test::ensureGlContext(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                static_cast<float>(state.range(2)));
  engine::Director& director = engine::Director::instance();
  director.reset();
  usePictureDensity();
  forgetTextures();
  for (auto _ : state) {
    whichGame = variant.screen.whichGame;
    whichNumber = variant.screen.whichNumber;
    director.runWithScene(variant.screen.scene());
    state.counters["texture_mb"] = playFor(variant);
    director.reset();
    forgetTextures();
  }
}

// Each screen case as it is played, and the tracing items with the largest pictures traced to the finish.
void registerScreenTextures() {
  using tracing::Kind;
  const Variant finishes[] = {
      {{"CapitalMFinished", AbcdCapital::createScene, kCapitalTracing, 13}, Kind::Capital},
      {{"SmallMFinished", AbcdSmall::createScene, kSmallTracing, 13}, Kind::Small},
      {{"Number20Finished", numberTraceing::createScene, kNumberTracing, 20}, Kind::Number},
  };
  const auto add = [](const Variant& variant) {
    benchmark::RegisterBenchmark((std::string("BM_ScreenTextures/") + variant.screen.name).c_str(),
                                 BM_ScreenTextures, variant)
        ->Args({1920, 1080, 1})
        ->Args({1024, 768, 2})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  };
  for (const screen_cases::Screen& screen : screen_cases::kScreens) add({screen, std::nullopt});
  for (const Variant& finish : finishes) add(finish);
}
const bool kRegistered = (registerScreenTextures(), true);

}  // namespace
