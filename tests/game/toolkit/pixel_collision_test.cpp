// The pixel-accurate hit tests on real pixels of the headless GL context.
#include "toolkit/pixel_collision.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"
#include "toolkit/hit_detect_helper.h"
#include "toolkit/polygon_node.h"

namespace {

using engine::Color4B;
using engine::Vec2;

// Checks which pixels count as a hit, using sprites painted with known colours. PixelCollision
// looks for red under a point, or for places where two sprites are both opaque; HitDetectHelper
// accepts any channel. The fixture puts a striped segment in a layer that is moved off the origin,
// and hits() asks about a point in that layer's space. The tests share one PixelCollision, fetched
// through getInstance at each use, and several also check what state a test leaves on the sprites
// and that no warning was logged.
constexpr Color4B kClear{0, 0, 0, 0};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kPurple{1, 0, 200, 255};

// A 48 × 20 segment picture in six columns of 8 texels: transparent, blue, green, black, red, and a purple
// with the least red there is.
constexpr Color4B kColumns[] = {kClear, kBlue, kGreen, kBlack, kRed, kPurple};
// In the layer's space. With the layer's offset the segment's centre is at (230, 320) in the
// window, so code that mixes up the two spaces reads the wrong pixel.
constexpr Vec2 kSegmentAt{200, 300};
constexpr Vec2 kLayerAt{30, 20};

class PixelCollisionTest : public engine::test::DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    layer_ = toolkit_test::runLayer();
    layer_->setPosition(kLayerAt);
    // The texel's x divided by 8 picks the colour: 0..7 gives index 0 and 40..47 gives index 5,
    // the last entry.
    segment_ = toolkit_test::spriteOf(48, 20, [](int x, int) { return kColumns[x / 8]; });
    segment_->setPosition(kSegmentAt);
    layer_->addChild(segment_, 1);
  }

  // The centre of a column, in the layer's space.
  static Vec2 column(int index) { return kSegmentAt + Vec2{-24.0f + index * 8 + 4, 0}; }

  bool hits(Vec2 point) { return PixelCollision::getInstance()->collidesWithPoint(segment_, point); }

  engine::Layer* layer_ = nullptr;
  engine::Sprite* segment_ = nullptr;
};

TEST_F(PixelCollisionTest, APointHitsWhereTheSpriteDrawsRed) {
  // Being opaque is not enough: blue, green and black all miss. The last column hits with a red of
  // just 1, so any red above zero counts.
  constexpr bool kHits[] = {false, false, false, false, true, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(hits(column(i)), kHits[i]) << "column " << i;
  // The picture is 20 high, so 11 above its centre is just outside.
  EXPECT_FALSE(hits(kSegmentAt + Vec2{0, 11})) << "above the picture";
  EXPECT_FALSE(hits({-100, 300})) << "outside the window";
  // A far touch through a scaled window comes to no number at all, or to none a pixel index can hold.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Turning a float that is not a number, or is too large for the integer type, into a pixel index
  // is undefined in C++, so such points have to be turned away before the conversion.
  for (const Vec2 far : {Vec2{kNaN, 300}, Vec2{300, kNaN}, Vec2{-kInfinity, 300}, Vec2{300, kInfinity},
                         Vec2{-3.4e38f, 300}, Vec2{3.4e38f, 3.4e38f}})
    EXPECT_FALSE(hits(far)) << far.x << " " << far.y;
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
}

TEST_F(PixelCollisionTest, CoveringSpritesDoNotMatter) {
  // The segment has z-order 1, so one cover is drawn above it and one below. Both are red all
  // over: a test that read the finished screen would call the transparent and blue columns hits.
  for (const int z : {10, -5}) {
    engine::Sprite* cover = toolkit_test::solidSprite(200, 200, kRed);
    cover->setPosition(kSegmentAt);
    layer_->addChild(cover, z);
  }
  EXPECT_FALSE(hits(column(0)));
  EXPECT_FALSE(hits(column(1)));
  EXPECT_TRUE(hits(column(4)));
}

TEST_F(PixelCollisionTest, ThePointTestLeavesTheSpriteAsItWas) {
  segment_->setBlendFunc(engine::kBlendAlpha);
  engine::ProgramState* state = segment_->programState();
  // One miss and one hit, so the position, shader state and blending have to be put back whichever
  // way the test ends.
  for (const int i : {0, 4}) {
    hits(column(i));
    EXPECT_EQ(segment_->position(), kSegmentAt);
    EXPECT_EQ(segment_->programState(), state);
    EXPECT_EQ(segment_->blendFunc(), engine::kBlendAlpha);
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(PixelCollisionTest, ContentScaleTwoReadsThePixelUnderThePoint) {
  // The second fixture change is needed too: the layer from SetUp belongs to the earlier window,
  // so a new one is made, this time at the origin.
  engine::test::ensureGlContext(1024, 768, 2);
  engine::Layer* layer = toolkit_test::runLayer();
  // Red on the left half, blue on the right, centred on (100, 50): pixels 190..210 at this scale.
  engine::Sprite* sprite = toolkit_test::spriteOf(10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; });
  sprite->setPosition(100, 50);
  layer->addChild(sprite);
  auto* test = PixelCollision::getInstance();
  // The sprite spans 95..105 in points. The point 97 falls on pixel 194, in the red half; 103
  // falls on 206, in the blue; 94 is outside. Reading at 97 without the factor 2 would miss the
  // sprite altogether.
  EXPECT_TRUE(test->collidesWithPoint(sprite, {97, 50}));
  EXPECT_FALSE(test->collidesWithPoint(sprite, {103, 50}));
  EXPECT_FALSE(test->collidesWithPoint(sprite, {94, 50}));
}

TEST_F(PixelCollisionTest, SpritesCollideWhereBothAreClearlyOpaque) {
  // Prepares a sprite and hands it back, so the table can build its rows in place. The pairs stand
  // far apart, so no row's sprites touch another's. The blending set here differs from the one
  // expected after a pixel test, which makes the change visible.
  const auto place = [this](engine::Sprite* sprite, Vec2 at) {
    sprite->setPosition(at);
    sprite->setBlendFunc(engine::kBlendAlpha);
    layer_->addChild(sprite);
    return sprite;
  };
  // Placed at x 300, the left half is opaque over 290..300; the right quarter of a sprite at 310
  // is opaque over 315..320. The boxes share 300..310, yet no opaque pixels meet there.
  const auto leftHalf = [](int x, int) { return x < 10 ? kBlack : kClear; };
  const auto rightQuarter = [](int x, int) { return x >= 15 ? kBlack : kClear; };
  // Both squares of the faint row overlap almost entirely, but an alpha of 40 on each is too weak
  // to count as a collision.
  const struct {
    const char* name;
    engine::Sprite* a;
    engine::Sprite* b;
    bool pixelPerfect, collide;
  } kCases[] = {
      {"opaque squares overlapping", place(toolkit_test::solidSprite(20, 20, kBlack), {100, 100}),
       place(toolkit_test::solidSprite(20, 20, kGreen), {110, 105}), true, true},
      {"boxes overlap, opaque parts do not", place(toolkit_test::spriteOf(20, 20, leftHalf), {300, 100}),
       place(toolkit_test::spriteOf(20, 20, rightQuarter), {310, 100}), true, false},
      {"the same by boxes only", place(toolkit_test::spriteOf(20, 20, leftHalf), {500, 100}),
       place(toolkit_test::spriteOf(20, 20, rightQuarter), {510, 100}), false, true},
      {"faint overlap", place(toolkit_test::solidSprite(20, 20, {40, 40, 40, 40}), {100, 400}),
       place(toolkit_test::solidSprite(20, 20, {40, 40, 40, 40}), {105, 400}), true, false},
  };
  for (const auto& c : kCases) {
    // Kept so that the checks after the call can show that neither sprite was moved.
    const Vec2 atA = c.a->position(), atB = c.b->position();
    EXPECT_EQ(PixelCollision::getInstance()->collidesWithSprite(c.a, c.b, c.pixelPerfect), c.collide)
        << c.name;
    EXPECT_EQ(c.a->position(), atA) << c.name;
    EXPECT_EQ(c.b->position(), atB) << c.name;
    // Only the pixel test is held to the shader and blending checks that follow.
    if (!c.pixelPerfect) continue;
    for (engine::Sprite* sprite : {c.a, c.b}) {
      // Unlike the point test, this one does not give back what it found: both sprites end with
      // the standard program and premultiplied blending, so a caller that uses another blending
      // has to set it again.
      EXPECT_EQ(sprite->programState()->program(), engine::GLProgram::standard()) << c.name;
      EXPECT_EQ(sprite->blendFunc(), engine::kBlendPremultiplied) << c.name;
    }
  }
  EXPECT_TRUE(engine::takeWarnings().empty()) << "the solid-colour shaders load";
}

TEST_F(PixelCollisionTest, SpritesApartAreTestedWithoutDrawing) {
  engine::Sprite* a = toolkit_test::solidSprite(20, 20, kBlack);
  engine::Sprite* b = toolkit_test::solidSprite(20, 20, kBlack);
  a->setPosition(100, 100);
  b->setPosition(200, 100);
  layer_->addChild(a);
  layer_->addChild(b);
  // Fetched before the count is read, so that any drawing done while the instance is first built
  // is not charged to the test.
  PixelCollision::getInstance();
  const uint64_t drawCalls = engine::Renderer::instance().drawCallCount();
  // The centres are 100 apart and each sprite is 20 wide, so the boxes alone settle the answer and
  // no pixels need drawing.
  EXPECT_FALSE(PixelCollision::getInstance()->collidesWithSprite(a, b));
  EXPECT_EQ(engine::Renderer::instance().drawCallCount(), drawCalls);
}

TEST_F(PixelCollisionTest, IntersectionsComeInWindowPixels) {
  const engine::Rect a(0, 0, 100, 100), b(50, 50, 100, 100);
  // The overlap runs from 50 to 100 on both axes, whichever rectangle comes first. At content
  // scale 2 below, position and size are both doubled.
  EXPECT_EQ(PixelCollision::getInstance()->getIntersection(a, b), engine::Rect(50, 50, 50, 50));
  EXPECT_EQ(PixelCollision::getInstance()->getIntersection(b, a), engine::Rect(50, 50, 50, 50));
  engine::test::ensureGlContext(1024, 768, 2);
  EXPECT_EQ(PixelCollision::getInstance()->getIntersection(a, b), engine::Rect(100, 100, 100, 100));
}

TEST_F(PixelCollisionTest, ARebuiltInstanceWorksLikeTheFirst) {
  PixelCollision* first = PixelCollision::getInstance();
  EXPECT_EQ(PixelCollision::getInstance(), first);
  // From here on the pointer in first must not be used; hits() fetches the instance itself and so
  // gets a new one.
  PixelCollision::destroyInstance();
  EXPECT_TRUE(hits(column(4)));
  EXPECT_FALSE(hits(column(3)));
}

TEST_F(PixelCollisionTest, TheDebugOutlineIsARedRectangleWithABorder) {
  engine::test::ensureGlContext(1024, 768, 2);
  // The rectangle is given in pixels and the corners are in points: at two pixels a point, x
  // 20..120 becomes 10..60 and y 40..100 becomes 20..50. The colour passed is the border's; the
  // fill is red regardless.
  PolygonNode* outline = PixelCollision::getInstance()->drawRect({20, 40, 100, 60}, {0, 1, 0, 1});
  // The outline comes without a parent, so it is up to the caller to add it to a node or, as here,
  // draw it directly.
  EXPECT_EQ(outline->parent(), nullptr);
  ASSERT_EQ(outline->polygons().size(), 1u);
  EXPECT_EQ(outline->polygons()[0].corners, (std::vector<Vec2>{{10, 20}, {60, 20}, {60, 50}, {10, 50}}));

  auto* target = engine::RenderTarget::create(100, 100);
  target->begin({0, 0, 0, 0});
  target->visit(outline);
  target->end();
  // Carries out the drawing recorded between begin and end, so that the image read next holds the
  // outline.
  engine::Renderer::instance().executeNow();
  const engine::Image* image = target->readImage();
  // Points (35, 35) and (10, 35) at two pixels a point, rows counted from the top.
  EXPECT_EQ(image->pixelAt(70, 130), kRed);
  // The target is 200 pixels high, so point row 35 is 200 - 70 = 130 from the top. Pixel 20 is
  // point 10, on the left edge, and shows the border; pixel 10 is outside.
  EXPECT_EQ(image->pixelAt(20, 130), kGreen);
  EXPECT_EQ(image->pixelAt(10, 130), kClear);
}

TEST_F(PixelCollisionTest, TheOnePixelTestCountsAnyChannel) {
  // Opaque black has nothing but alpha, so a hit on it shows that this test does not ask for red
  // as the point test does.
  engine::Sprite* card = toolkit_test::spriteOf(20, 10, [](int x, int) { return x < 10 ? kClear : kBlack; });
  card->setPosition(400, 300);
  card->setRotation(30);
  card->setScale(2);
  layer_->addChild(card);
  // Unrotated, at scale 2 the card spans x 380..420, y 290..310; its right half is black.
  EXPECT_TRUE(HitDetectHelper::hitTest(card, {410, 300}));
  EXPECT_FALSE(HitDetectHelper::hitTest(card, {390, 300}));
  EXPECT_FALSE(HitDetectHelper::hitTest(card, {430, 300}));
  // The rotation, like the position, must survive the test; it is set to 30 beforehand because a
  // card left at 0 would hide a lost value.
  EXPECT_EQ(card->position(), Vec2(400, 300));
  EXPECT_EQ(card->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(card->rotation(), 30);
}

}  // namespace
