// The pictures that come without a dense twin are the ones no screen needs it for: played on a 1080p
// screen, which takes the dense set, every screen draws each such picture at most at its own pixels, an
// enlarged picture of the picture view included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/director.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "tests/game/support/screen_cases.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/picture_density.h"

namespace {

namespace fs = std::filesystem;
using screen_cases::Screen;

constexpr double kFrame = 1.0 / 15;
constexpr double kPopInSeconds = 1;
constexpr double kEnlargedSeconds = 0.5;
// Rounding of the layout's scales.
constexpr float kTolerance = 1e-3f;

bool hasDenseTwin(const std::string& file) {
  return fs::is_regular_file(fs::path(PLUMVALE_RESOURCES) / kDensePictureFolder / file);
}

// Screen pixels a pixel of the sprite's picture covers, on a window of one pixel a point.
float enlargement(const engine::Sprite& sprite) {
  const engine::AffineTransform world = sprite.nodeToWorldTransform();
  return std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
}

class DenseTwins : public shell_test::ShellTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::test::ensureGlContext(1920, 1080);
    usePictureDensity();
  }
  void TearDown() override {
    engine::TextureCache::instance().setDenseSet({});
    engine::test::ensureGlContext();
    ShellTest::TearDown();
  }

  // Plays on for `seconds`, failing for each picture without a twin that a frame draws enlarged.
  void watch(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      runFrames(1, kFrame);
      for (const engine::Sprite* sprite : sprites(screen())) {
        const std::string& file = sprite->textureFile();
        if (file.empty() || file.starts_with('/') || hasDenseTwin(file)) continue;
        if (enlargement(*sprite) > 1 + kTolerance && enlarged_.insert(file).second)
          ADD_FAILURE() << file << " drawn at " << enlargement(*sprite) << " times its pixels";
      }
    }
  }

  // Each told once.
  std::set<std::string> enlarged_;
};

TEST_P(DenseTwins, NoPictureWithoutATwinIsDrawnLargerThanItsPixels) {
  const Screen& screen = GetParam();
  whichGame = screen.whichGame;
  whichNumber = screen.whichNumber;
  start(screen.scene());
  watch(screen.seconds);
  if (auto* view = screenAs<TestView>()) {
    watch(kPopInSeconds);
    tap(*view->picture(1));
    watch(kEnlargedSeconds);
    EXPECT_NE(view->enlarged(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DenseTwins, ::testing::ValuesIn(screen_cases::kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
