// The headless window and GL context that drawing tests share, and a fixture for tests that run frames.
//
// ensureGlContext opens an offscreen window (SDL offscreen driver, Mesa llvmpipe) on its first call and
// hands it to the director; later calls resize it when another size is asked for. The context lives until
// the test binary ends.
//   TEST_F(DirectorTest, ...) { engine::test::ensureGlContext(1920, 1080); runFrames(60); }
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace engine::test {

// The shared headless window, `width` × `height` points at `contentScale` pixels a point.
Window& ensureGlContext(int width = 1024, int height = 768, float contentScale = 1);

// Each case starts with a GL context of 1024 × 768, a reset director (no scene, game time 0), an empty
// event log and no pending warnings; the director is reset again afterwards.
class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs `frames` frames of `dt` seconds each.
  static void runFrames(int frames, double dt = 1.0 / 60);
};

}  // namespace engine::test
