// Render targets: read-back upright, their own order and clear inside a frame, pixel probes while bound.
#include <gtest/gtest.h>

#include "engine/render/pixel_probe.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

using RenderTargetTest = DirectorTest;

TEST_F(RenderTargetTest, ReadBackIsUprightAndOfTheTargetSize) {
  RefPtr<RenderTarget> target(RenderTarget::create(64, 32));
  Sprite* top = solidSprite(kRed, {64, 8}, {32, 28});      // near the top edge
  Sprite* bottom = solidSprite(kGreen, {64, 8}, {32, 4});  // near the bottom edge
  target->begin({0, 0, 0, 0});
  target->visit(top);
  target->visit(bottom);
  target->end();
  Renderer::instance().executeNow();
  RefPtr<Image> image(target->readImage());
  ASSERT_EQ(image->width(), 64);
  ASSERT_EQ(image->height(), 32);
  EXPECT_EQ(image->pixelAt(10, 0), kRed);  // top row first
  EXPECT_EQ(image->pixelAt(10, 31), kGreen);
  EXPECT_EQ(image->pixelAt(10, 16), kClear);
  EXPECT_TRUE(Renderer::instance().isEmpty());
}

TEST_F(RenderTargetTest, TargetTextureShowsUprightOnASprite) {
  RefPtr<RenderTarget> target(RenderTarget::create(40, 40));
  target->begin({0, 0, 0, 0});
  target->visit(solidSprite(kRed, {40, 20}, {20, 30}));  // upper half red
  target->end();
  Renderer::instance().executeNow();
  Sprite* shown = Sprite::createWithTexture(target->texture());
  EXPECT_EQ(shown->contentSize(), Size(40, 40));
  shown->setPosition(100, 100);
  runEmptyScene()->addChild(shown);
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 100, 110), kRed);
  EXPECT_EQ(pixelAtGl(*shot, 100, 90), (Color4B{0, 0, 0, 255}));
}

// Draws into a target during the frame's visit: the target keeps its own clear and order.
class SnapshotNode final : public Node {
 public:
  bool init() override {
    target_ = RenderTarget::create(20, 20);
    return true;
  }
  void draw(Renderer&, const AffineTransform&) override {
    target_->begin({0, 1, 0, 1});
    target_->visit(solidSprite(kRed, {10, 10}, {5, 5}));
    target_->end();
  }
  RefPtr<RenderTarget> target_;
};

TEST_F(RenderTargetTest, TargetDrawnInsideAFrameKeepsItsOwnClearAndOrder) {
  Scene* scene = runEmptyScene();
  scene->addChild(solidSprite(kRed, {40, 40}, {100, 100}));
  auto* snapshot = make<SnapshotNode>();
  scene->addChild(snapshot);
  scene->addChild(solidSprite(kGreen, {40, 40}, {300, 100}));
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 100, 100), kRed);  // the frame was not cleared by the target
  EXPECT_EQ(pixelAtGl(*shot, 300, 100), kGreen);
  RefPtr<Image> inside(snapshot->target_->readImage());
  EXPECT_EQ(inside->pixelAt(2, 18), kRed);
  EXPECT_EQ(inside->pixelAt(15, 5), kGreen);  // its own clear colour
}

TEST_F(RenderTargetTest, CustomCommandReadsThePixelWhileTheTargetIsBound) {
  // The point test of the tracing screens: mask to red and alpha, draw, read one pixel, all at once.
  RefPtr<RenderTarget> target(RenderTarget::create(100, 100));
  Sprite* sprite = solidSprite({200, 100, 50, 255}, {20, 20}, {30, 30});
  PixelProbe probe;
  target->begin({0, 0, 0, 0});
  Renderer::instance().addColorMask(0, true, false, false, true);
  target->visit(sprite);
  probe.queueRead(Renderer::instance(), 0, 30, 30, 1, 1);
  target->end();
  Renderer::instance().executeNow();
  const Color4B pixel = probe.pixelAt(0, 0);
  EXPECT_EQ(pixel.r, 200);
  EXPECT_EQ(pixel.g, 0);
  EXPECT_EQ(pixel.b, 0);
  EXPECT_EQ(pixel.a, 255);
}

TEST_F(RenderTargetTest, ColourMaskEndsWithTheTargetItWasQueuedIn) {
  // A hit test masks its pass to red and alpha: whatever is drawn after it has every channel again.
  RefPtr<RenderTarget> masked(RenderTarget::create(40, 40));
  RefPtr<RenderTarget> after(RenderTarget::create(40, 40));
  masked->begin({0, 0, 0, 0});
  Renderer::instance().addColorMask(0, true, false, false, true);
  masked->visit(solidSprite(kGreen, {40, 40}, {20, 20}));
  masked->end();
  Renderer::instance().executeNow();
  after->begin({0, 0, 0, 0});
  after->visit(solidSprite(kGreen, {40, 40}, {20, 20}));
  after->end();
  Renderer::instance().executeNow();
  EXPECT_EQ(RefPtr<Image>(masked->readImage())->pixelAt(20, 20), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(RefPtr<Image>(after->readImage())->pixelAt(20, 20), kGreen);
}

TEST_F(RenderTargetTest, ProbeReadsARectangleBottomRowFirstAndNothingOutsideItsRange) {
  RefPtr<RenderTarget> target(RenderTarget::create(40, 40));
  PixelProbe probe;
  target->begin({0, 0, 0, 0});
  target->visit(solidSprite(kRed, {40, 2}, {20, 1}));  // the bottom two rows
  probe.queueRead(Renderer::instance(), 0, 10, 0, 3, 4);
  target->end();
  Renderer::instance().executeNow();
  ASSERT_EQ(probe.byteCount(), 3u * 4 * 4);
  EXPECT_EQ(probe.pixelAt(2, 1), kRed);
  EXPECT_EQ(probe.pixelAt(0, 2), kClear);
  EXPECT_EQ(probe.pixelAt(3, 0), kClear);  // outside the rectangle read
}

TEST_F(RenderTargetTest, AreaLimitsClearAndDrawingToItself) {
  RefPtr<RenderTarget> target(RenderTarget::create(40, 40));
  target->begin({0, 1, 0, 1});
  target->end();
  target->begin({0, 0, 0, 0}, Rect(10, 10, 5, 5));
  target->visit(solidSprite(kRed, {40, 40}, {20, 20}));
  target->end();
  Renderer::instance().executeNow();
  RefPtr<Image> image(target->readImage());
  EXPECT_EQ(image->pixelAt(12, 27), kRed);  // inside the area (GL y 12)
  EXPECT_EQ(image->pixelAt(2, 2), kGreen);  // outside: neither cleared nor drawn
  EXPECT_EQ(image->pixelAt(30, 30), kGreen);
  // The next pass is whole again.
  target->begin({0, 0, 0, 0});
  target->end();
  Renderer::instance().executeNow();
  EXPECT_EQ(RefPtr<Image>(target->readImage())->pixelAt(2, 2), kClear);
}

TEST_F(RenderTargetTest, ContentScaleMultipliesPixels) {
  ensureGlContext(512, 384, 2);
  RefPtr<RenderTarget> target(RenderTarget::create(50, 40));
  EXPECT_EQ(target->pixelWidth(), 100);
  EXPECT_EQ(target->pixelHeight(), 80);
  target->begin({0, 0, 0, 0});
  target->visit(solidSprite(kRed, {10, 10}, {45, 35}));  // top-right corner in points
  target->end();
  Renderer::instance().executeNow();
  RefPtr<Image> image(target->readImage());
  EXPECT_EQ(image->pixelAt(95, 5), kRed);
  EXPECT_EQ(image->pixelAt(85, 15), kRed);
  EXPECT_EQ(image->pixelAt(75, 25), kClear);
  // A texture of the read-back is as large in points as the target.
  EXPECT_EQ(RefPtr<Texture>(Texture::createWithImage(image.get()))->contentSize(), Size(50, 40));
  ensureGlContext();
}

}  // namespace
}  // namespace engine::test
