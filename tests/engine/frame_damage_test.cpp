// Frames drawn again only where they changed: the window ends up exactly as a whole redraw leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/frame_damage.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

// Draws a small scene through the director, changes one thing at a time and compares the window,
// byte for byte, with a whole frame drawn off-screen. Since a frame repaints only its changed
// parts, the result depends on what earlier frames left in the window, so the steps of a test
// build on each other and their order matters. Renderer counters and a counting view check the
// other side: that unchanged parts are not drawn and unchanged frames are not shown. The last
// tests call mergeRegions directly, with plain rectangles and no scene.
constexpr Color4B kSky{90, 160, 230, 255};
constexpr Color4B kGrass{40, 170, 60, 255};
constexpr Color4B kSun{250, 210, 40, 200};
constexpr Color4B kCloud{255, 255, 255, 160};

// The fixture's scene is built afresh for each test. The raw pointers to the layer and the sprites
// are only for reaching them; a step that takes a sprite out of the tree must be the last to use
// its pointer.
class FrameDamageTest : public DirectorTest {
 public:
  // A background over the whole window and a few pictures, some overlapping, on a running scene.
  void SetUp() override {
    DirectorTest::SetUp();
    Scene* scene = runEmptyScene();
    layer_ = Layer::create();
    scene->addChild(layer_);
    const Size window = Director::instance().winSize();
    layer_->addChild(solidSprite(kSky, window, {window.width / 2, window.height / 2}));
    grass_ = solidSprite(kGrass, {window.width, 120}, {window.width / 2, 60});
    sun_ = solidSprite(kSun, {90, 90}, {200, 500});
    // The cloud spans x 150 to 310 and y 445 to 515, the sun x 155 to 245 and y 455 to 545, so
    // they overlap. Both are translucent, so a wrong drawing order shows in the colours.
    cloud_ = solidSprite(kCloud, {160, 70}, {230, 480});
    for (Sprite* sprite : {grass_, sun_, cloud_}) layer_->addChild(sprite);
  }

  // Draws a frame and compares the window with the same frame drawn whole off-screen.
  static void expectSameAsWholeFrame(const std::string& step) {
    Director& director = Director::instance();
    director.drawFrame(1.0 / 60);
    // The size comes from the view and not from winSize(), which gives only the stage once a
    // presentation narrows it; the margin has to be compared too.
    const Size window = director.view()->sizeInPoints();
    // The window is read before director.screenshot() draws the whole frame, so that this picture
    // holds only what the partial redraw left.
    RefPtr<Image> kept(
        ensureGlContext(static_cast<int>(window.width), static_cast<int>(window.height)).screenshot());
    RefPtr<Image> whole(director.screenshot());
    // The sizes must match before the bytes are compared: std::equal takes its length from the
    // first picture and would read past the end of a smaller second one. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(kept->width(), whole->width()) << step;
    ASSERT_EQ(kept->height(), whole->height()) << step;
    // Four bytes a pixel. The comparison has no tolerance, so a blend that is off by one fails.
    const size_t bytes = static_cast<size_t>(kept->width()) * static_cast<size_t>(kept->height()) * 4;
    EXPECT_TRUE(std::equal(kept->pixels(), kept->pixels() + bytes, whole->pixels())) << step;
  }

  Layer* layer_ = nullptr;
  Sprite* grass_ = nullptr;
  Sprite* sun_ = nullptr;
  Sprite* cloud_ = nullptr;
};

TEST_F(FrameDamageTest, EveryKindOfChangeLeavesTheWindowAsAWholeRedrawWould) {
  struct Step {
    const char* name;
    // The fixture is passed in, so the lambdas need no captures; they reach its protected-style
    // members because these are public.
    std::function<void(FrameDamageTest&)> change;
  };
  // Each step starts from the state the previous one left. The sun is removed part of the way
  // down, so no later step may use sun_. The last step makes the grass 8 * 60 = 480 points high.
  const Step steps[] = {
      {"first frame", [](FrameDamageTest&) {}},
      {"nothing changed", [](FrameDamageTest&) {}},
      {"a picture moves by whole points", [](FrameDamageTest& t) { t.sun_->setPosition(260, 470); }},
      {"a picture moves by a fraction", [](FrameDamageTest& t) { t.sun_->setPosition(260.37f, 470.61f); }},
      {"a picture turns and grows",
       [](FrameDamageTest& t) { t.cloud_->setRotation(17), t.cloud_->setScale(24); }},
      {"a picture fades", [](FrameDamageTest& t) { t.cloud_->setOpacity(90); }},
      {"overlapping pictures swap places in the order",
       [](FrameDamageTest& t) { t.sun_->setLocalZOrder(5), t.cloud_->setLocalZOrder(4); }},
      {"a picture goes away", [](FrameDamageTest& t) { t.sun_->removeFromParent(); }},
      {"a picture comes",
       [](FrameDamageTest& t) {
         t.layer_->addChild(solidSprite(kSun, {40, 40}, {700, 300}));
       }},
      {"a picture is hidden", [](FrameDamageTest& t) { t.grass_->setVisible(false); }},
      {"most of the window changes",
       [](FrameDamageTest& t) { t.grass_->setVisible(true), t.grass_->setScaleY(60); }},
  };
  for (const Step& step : steps) {
    step.change(*this);
    expectSameAsWholeFrame(step.name);
  }
}

TEST_F(FrameDamageTest, TheMarginRoundANarrowedDrawingAreaIsPaintedAgainWhereItChanged) {
  Director& director = Director::instance();
  // A largest aspect of 1 keeps the stage no wider than it is high, so a wider window gets a
  // margin in its own colour beside the stage. From here winSize() is the size of the stage.
  director.setPresentation({.minAspect = 0, .maxAspect = 1, .margin = {200, 40, 120}});
  Scene* scene = runEmptyScene();
  const Size stage = director.winSize();
  Sprite* ball = solidSprite(kSun, {120, 120}, {0, stage.height / 2});
  scene->addChild(ball);
  expectSameAsWholeFrame("first frame");
  // Half of the ball lies off the stage; as it leaves, the margin shows again where it was.
  for (const float x : {30.0f, 90.5f, stage.width / 2}) {
    // At x = 30 the ball spans -30 to 90 and still hangs 30 points over the edge; at 90.5 it spans
    // 30.5 to 150.5 and has left the margin, with edges that fall between pixels.
    ball->setPositionX(x);
    expectSameAsWholeFrame("the ball at " + std::to_string(x));
  }
}

TEST_F(FrameDamageTest, OnlyWhatChangedIsDrawnAgain) {
  Director& director = Director::instance();
  const Renderer& renderer = Renderer::instance();
  const Size window = director.winSize();
  // This takes a point for a pixel, so the expected numbers hold only with a content scale of 1.
  const double windowPixels = window.width * window.height;
  // The first frames draw the whole scene; they must be over before counting begins. The counter
  // only grows, so each check uses a difference.
  runFrames(2);
  uint64_t before = renderer.drawnPixelCount();
  runFrames(1);
  EXPECT_EQ(renderer.drawnPixelCount(), before) << "an unchanged frame draws nothing";

  sun_->setPosition(300, 300);
  before = renderer.drawnPixelCount();
  runFrames(1);
  // The sun covers 90 by 90 points. Its old and new places do not overlap and make 16200 pixels
  // together, while one box round both would take 190 * 290 = 55100.
  const double share = static_cast<double>(renderer.drawnPixelCount() - before) / windowPixels;
  EXPECT_GT(share, 0);
  EXPECT_LT(share, 0.1) << "a small picture that moved redraws round its old and new places";

  // A new scene starts from a whole frame.
  Scene* next = runEmptyScene();
  next->addChild(solidSprite(kGrass, window, {window.width / 2, window.height / 2}));
  before = renderer.drawnPixelCount();
  runFrames(1);
  EXPECT_EQ(static_cast<double>(renderer.drawnPixelCount() - before), windowPixels);
}

// The shared window, counting the frames it is asked to show.
class CountingView final : public View {
 public:
  // The window is borrowed, not owned, and has to outlive this view.
  explicit CountingView(Window& window) : window_(window) {}
  Size sizeInPoints() const override { return window_.sizeInPoints(); }
  Size sizeInPixels() const override { return window_.sizeInPixels(); }
  unsigned framebuffer() const override { return window_.framebuffer(); }
  bool keepsFrameContent() const override { return window_.keepsFrameContent(); }
  // Counts the call and then passes it on with the drawn regions unchanged, so the real window
  // still shows the frame.
  void present(const std::optional<std::vector<Rect>>& drawn) override {
    ++presented;
    window_.present(drawn);
  }
  int presented = 0;

 private:
  Window& window_;
};

TEST_F(FrameDamageTest, OnlyAFrameThatChangedIsShown) {
  CountingView view(ensureGlContext());
  // The view is a local of this test, so the director must not go on using it after the test
  // returns.
  Director::instance().setView(&view);
  runFrames(2);
  const struct {
    const char* name;
    std::function<void()> change;
    // How many frames should be shown after the change, over all three frames that are run.
    int shown;
  } steps[] = {
      {"nothing changes", [] {}, 0},
      {"a picture moves", [this] { sun_->setPosition(320, 420); }, 1},
      {"a picture fades", [this] { cloud_->setOpacity(40); }, 1},
  };
  for (const auto& step : steps) {
    step.change();
    // The count is reset after the change and before the frame. One frame must bring it to the
    // expected number, and the two unchanged frames that follow must leave it there.
    view.presented = 0;
    runFrames(1);
    EXPECT_EQ(view.presented, step.shown) << step.name;
    runFrames(2);
    EXPECT_EQ(view.presented, step.shown) << step.name << ", then nothing more";
  }
  ensureGlContext();
}

// 64 × 64 texels: a rim of 8 in `rim`, the middle in `middle`.
Texture* framedTexture(Color4B rim, Color4B middle) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The middle takes texels 8 to 55 in both directions, 48 of the 64. The pattern is
      // symmetrical, so the order of the rows does not matter.
      const Color4B colour = x >= 8 && x < 56 && y >= 8 && y < 56 ? middle : rim;
      pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    }
  auto* image = make<Image>();
  image->initWithPixels(64, 64, std::move(pixels), false);
  image->premultiplyAlpha();
  return Texture::createWithImage(image);
}

TEST_F(FrameDamageTest, WhatChangesUnderAPicturesOpaqueMiddleIsLeftUndrawnThere) {
  // A card of 384 points over the sun and the cloud; its opaque middle spans 288 points of it.
  Sprite* card = Sprite::createWithTexture(framedTexture({250, 120, 60, 90}, {120, 60, 200, 255}));
  // At scale 6 the card spans x 108 to 492 and y 258 to 642, and its opaque middle x 156 to 444
  // and y 306 to 594. The sun, 90 points wide, fits wholly under the middle at the next two
  // positions.
  card->setScale(6);
  card->setPosition(300, 450);
  layer_->addChild(card);
  const Renderer& renderer = Renderer::instance();
  expectSameAsWholeFrame("first frame");
  sun_->setPosition(300, 450);
  expectSameAsWholeFrame("the sun goes under the middle");

  const uint64_t drawCalls = renderer.drawCallCount();
  sun_->setPosition(310, 440);
  // The frame is run without the comparison helper, whose off-screen frame would add draw calls of
  // its own to the count.
  runFrames(1);
  EXPECT_EQ(renderer.drawCallCount() - drawCalls, 1u) << "only the card is drawn again";
  expectSameAsWholeFrame("the sun moved under the middle");

  // These steps also build on each other. At x = 440 the sun spans 395 to 485, across the middle's
  // edge at 444; at (490, 600) it reaches out beyond the card. Once the card fades its middle no
  // longer hides anything, so the sun below must be drawn again.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"the sun crosses the middle's edge", [this] { sun_->setPosition(440, 450); }},
      {"the sun crosses the rim", [this] { sun_->setPosition(490, 600); }},
      {"the card turns", [card] { card->setRotation(4); }},
      {"the sun moves under the turned card", [this] { sun_->setPosition(320, 430); }},
      {"the card fades, so that it hides nothing", [card] { card->setOpacity(200); }},
      {"the sun moves under the faded card", [this] { sun_->setPosition(300, 450); }},
  };
  for (const auto& [name, change] : steps) {
    change();
    expectSameAsWholeFrame(name);
  }
}

TEST(MergeRegions, BoxesJoinWhereOnePassCostsLessAndTheCountStaysWithinTheLimit) {
  struct Case {
    const char* name;
    std::vector<Rect> regions;
    size_t most;
    // The price of one more drawing pass, in pixels, which is weighed against the extra area a
    // joined box covers.
    float passPixels;
    std::vector<Rect> expected;
  };
  // Two 10 by 10 boxes offset by 5 cover 200 pixels apart and 225 joined: the extra 25 is worth
  // paying when a pass costs 50, but not when it costs 10. In the chained case the two lower boxes
  // join into 20 by 10 at no cost, and only then does the upper one fit without waste. In the last
  // case a join costs 20 extra pixels and is made only because of the limit of 2.
  const Case cases[] = {
      {"apart and far from each other",
       {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}},
       8,
       50,
       {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 8, 0, {{0, 0, 100, 100}}},
      {"overlapping, when a pass is dearer than the corners their box adds",
       {{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 100, 5, 5}},
       8,
       50,
       {{0, 0, 15, 15}, {100, 100, 5, 5}}},
      {"overlapping, when the corners cost more than a pass",
       {{0, 0, 10, 10}, {5, 5, 10, 10}},
       8,
       10,
       {{0, 0, 10, 10}, {5, 5, 10, 10}}},
      {"a join makes the next one worth it",
       {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 20, 10}},
       8,
       1,
       {{0, 0, 20, 20}}},
      {"over the limit the nearest pair joins first",
       {{0, 0, 10, 10}, {12, 0, 10, 10}, {500, 500, 10, 10}},
       2,
       0,
       {{0, 0, 22, 10}, {500, 500, 10, 10}}},
  };
  for (const Case& test : cases) {
    std::vector<Rect> merged = mergeRegions(test.regions, test.most, test.passPixels);
    // The order of the merged boxes is not part of what is checked, so both lists are sorted by
    // left and then lower edge.
    const auto byPlace = [](const Rect& a, const Rect& b) {
      return std::pair(a.minX(), a.minY()) < std::pair(b.minX(), b.minY());
    };
    std::sort(merged.begin(), merged.end(), byPlace);
    std::vector<Rect> expected = test.expected;
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(merged, expected) << test.name;
  }
}

TEST(MergeRegions, HundredsOfRectanglesEndWithinTheLimitEachInsideABox) {
  std::vector<Rect> sparks;
  // The multipliers scatter the sparks in a fixed pattern, so a failure repeats. For example, i =
  // 52 gives x = 1924 % 1900 = 24 and y = 2756 % 1060 = 636.
  for (int i = 0; i < 1000; ++i)
    sparks.push_back({static_cast<float>(i * 37 % 1900), static_cast<float>(i * 53 % 1060), 12, 12});
  const std::vector<Rect> merged = mergeRegions(sparks, 32, 12000);
  EXPECT_LE(merged.size(), 32u);
  for (const Rect& spark : sparks)
    EXPECT_TRUE(std::any_of(merged.begin(), merged.end(),
                            [&spark](const Rect& box) {
                              // A spark must lie whole in a single box, edges included; being
                              // covered by several boxes together does not count.
                              return box.minX() <= spark.minX() && spark.maxX() <= box.maxX() &&
                                     box.minY() <= spark.minY() && spark.maxY() <= box.maxY();
                            }))
        << spark.minX() << ", " << spark.minY();
}

}  // namespace
}  // namespace engine::test
