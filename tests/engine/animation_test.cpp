// Frame animations on a sprite: each picture on its frame, the one-frame change after a delay, the reverse.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/action/animation.h"
#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "tests/engine/action_fixture.h"
#include "tests/support/gl_context.h"

namespace engine::test {
namespace {

// Fixture that writes four square PNGs of 2 to 5 pixels, so files_[i] is i + 2 pixels wide. The
// tests start a sprite on files_[0] and animate through the others, which makes any change of
// picture visible.
class AnimationTest : public ActionTest {
 protected:
  void SetUp() override {
    ensureGlContext();
    ActionTest::SetUp();
    const auto folder = std::filesystem::temp_directory_path() / "plumvale_animation_test";
    std::filesystem::create_directories(folder);
    // Pictures of different sizes, so the content size tells which one shows.
    for (int size : {2, 3, 4, 5}) {
      auto* image = make<Image>();
      // Four bytes per pixel, all 255, give an opaque white square.
      image->initWithPixels(size, size, std::vector<uint8_t>(size * size * 4, 255), true);
      files_.push_back((folder / ("frame_" + std::to_string(size) + ".png")).string());
      image->saveToPng(files_.back());
    }
  }

  Sprite* runningSprite() {
    Sprite* sprite = Sprite::create(files_[0]);
    // The sprite is in no scene here, so it is entered by hand before it runs actions.
    sprite->onEnter();
    nodes_.emplace_back(sprite);
    return sprite;
  }

  std::vector<std::string> files_;
};

TEST_F(AnimationTest, EachFrameShowsFromItsMoment) {
  Sprite* sprite = runningSprite();
  sprite->runAction(Animate::create(Animation::create({files_[1], files_[2], files_[3]}, 0.1f)));
  const struct {
    int frames;
    size_t file;
  } kSteps[] = {{1, 1}, {4, 1}, {1, 2}, {5, 2}, {1, 3}};
  // The frame counts add up to 1, 5, 6, 11 and 12. At 60 frames a second 0.1 s is six frames, so
  // the picture changes exactly on frames 6 and 12.
  for (const auto& step : kSteps) {
    runFrames(step.frames);
    EXPECT_EQ(sprite->textureFile(), files_[step.file]) << "frame " << frame_;
  }
  // Three pictures of six frames each; the last one also gets its full delay.
  EXPECT_EQ(frameWhenIdle(sprite), 18);
  EXPECT_EQ(sprite->textureFile(), files_[3]);  // the last frame stays
  EXPECT_EQ(sprite->contentSize(), Size(5, 5));
}

TEST_F(AnimationTest, OneFrameAnimationChangesThePictureAfterADelay) {
  Sprite* sprite = runningSprite();
  sprite->runAction(
      Sequence::create({DelayTime::create(0.5f), Animate::create(Animation::create({files_[2]}, 0.1f))}));
  // The 0.5 s delay covers 30 frames, so frame 29 still shows the starting picture.
  runFrames(29);
  EXPECT_EQ(sprite->textureFile(), files_[0]);
  runFrames(1);
  EXPECT_EQ(sprite->textureFile(), files_[2]);
  // 30 frames of delay plus six for the single picture.
  EXPECT_EQ(frameWhenIdle(sprite), 36);
}

TEST_F(AnimationTest, ReverseRunsTheFramesBackwardsAndPlainNodesAreLeftAlone) {
  const RefPtr<Animate> forward = Animate::create(Animation::create({files_[1], files_[2]}, 0.5f));
  Sprite* sprite = runningSprite();
  sprite->runAction(forward->reverse());
  runFrames(1);
  EXPECT_EQ(sprite->textureFile(), files_[2]);
  // This reaches frame 31, just past the change at frame 30.
  runFrames(30);
  EXPECT_EQ(sprite->textureFile(), files_[1]);

  const int before = frame_;
  node_->runAction(forward->clone());
  // A plain node has no picture to change, yet the action still takes its whole 2 x 0.5 s, or 60
  // frames.
  EXPECT_EQ(frameWhenIdle(node_), before + 60);
  EXPECT_EQ(Animation::create({}, -1), nullptr);
}

}  // namespace
}  // namespace engine::test
