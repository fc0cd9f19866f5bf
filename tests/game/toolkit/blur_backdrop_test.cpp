// The blurred snapshot backdrop: window-sized, centred, upright, blurred at radius 30 whatever is asked.
#include "toolkit/blur_backdrop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"

namespace {

using engine::Color4B;

// What the sprite shows, drawn alone into a window-sized target, top row first.
engine::Image* shown(engine::Sprite* sprite) {
  const engine::Size window = engine::Director::instance().winSize();
  auto* target =
      engine::RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height));
  // Starts from full transparency, so the alpha read back comes from the sprite alone.
  target->begin({0, 0, 0, 0});
  target->visit(sprite);
  target->end();
  // Has the queued drawing carried out before the pixels are read.
  engine::Renderer::instance().executeNow();
  return target->readImage();
}

class BlurBackdropTest : public engine::test::DirectorTest {
 protected:
  // A screen whose upper half is red and lower half blue, with a transparent strip along the left edge.
  engine::Layer* paintedScreen() {
    // The picture is 100 narrower than the window and starts at x = 100, which leaves columns 0 to
    // 99 empty. The tests below take their sample points from these numbers.
    engine::Layer* layer = toolkit_test::runLayer();
    const engine::Size window = engine::Director::instance().winSize();
    const auto width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    engine::Sprite* picture = toolkit_test::spriteOf(width - 100, height, [height](int, int y) {
      return y < height / 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    // With the anchor in the corner, the position is the picture's lower left corner and not its
    // middle.
    picture->setAnchorPoint({0, 0});
    picture->setPosition(100, 0);
    layer->addChild(picture);
    return layer;
  }
};

TEST_F(BlurBackdropTest, TheBackdropCoversTheWindowUprightAndBlurred) {
  // Two window sizes of different proportions show that the backdrop follows the window and not a
  // fixed size.
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    engine::test::ensureGlContext(width, height);
    engine::Layer* layer = paintedScreen();
    const engine::Vec2 centre{width / 2.0f, height / 2.0f};
    // The last two arguments are the tag and the z order, as the checks below confirm.
    engine::Sprite* backdrop = createBlure(layer, layer, 270, centre, 0, 1000);
    const std::string where = std::to_string(width) + "x" + std::to_string(height);

    EXPECT_EQ(backdrop->parent(), layer) << where;
    EXPECT_EQ(backdrop->localZOrder(), 1000);
    EXPECT_EQ(backdrop->tag(), 0);
    EXPECT_EQ(backdrop->boundingBox(),
              engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));

    const engine::Image* image = shown(backdrop);
    // Row 10 is near the top, as the image is read top row first; a snapshot turned upside down
    // would show blue here.
    EXPECT_EQ(image->pixelAt(width / 2, 10), (Color4B{255, 0, 0, 255})) << where << ": red stays on top";
    EXPECT_EQ(image->pixelAt(width / 2, height - 10), (Color4B{0, 0, 255, 255})) << where;
    // This is the first blue row of the painting, so without a blur its red would be 0.
    const Color4B seam = image->pixelAt(width / 2, height / 2);
    EXPECT_GT(seam.r, 60) << where << ": red and blue mix across the seam";
    EXPECT_GT(seam.b, 60) << where;
    // Column 40 is 60 away from the painted edge, twice the radius of 30, so no colour may reach
    // it. A blur at the 270 asked for would.
    EXPECT_EQ(image->pixelAt(40, height / 4).a, 0) << where << ": far inside the transparent strip";
    // Column 100 is the first painted one. Unblurred its alpha would be 255; with half of its
    // surroundings empty it falls to a middle value, and the wide bounds leave room for rounding.
    const uint8_t edge = image->pixelAt(100, height / 4).a;
    EXPECT_GT(edge, 60) << where << ": alpha is blurred like the colours";
    EXPECT_LT(edge, 200) << where;
  }
}

TEST_F(BlurBackdropTest, TheRadiusArgumentIsIgnored) {
  engine::test::ensureGlContext(320, 240);
  engine::Layer* layer = paintedScreen();
  std::vector<std::vector<uint8_t>> results;
  // Three requests far apart, the smallest well below the radius in use and the other two well
  // above it.
  for (const int radius : {2, 254, 270}) {
    engine::Sprite* backdrop = createBlure(layer, layer, radius, {160, 120}, 5, 0);
    const engine::Image* image = shown(backdrop);
    // The bytes are copied out, so the comparison at the end does not depend on the images.
    results.emplace_back(image->pixels(), image->pixels() + image->byteCount());
    // The next round takes its snapshot of the same layer, so a backdrop left in place would be
    // blurred into it and the results would differ.
    backdrop->removeFromParent();
  }
  EXPECT_EQ(results[0], results[2]);
  EXPECT_EQ(results[1], results[2]);
}

}  // namespace
