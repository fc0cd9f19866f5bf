// The director's presentation: the drawing area kept within the aspect range and centred on the margin, a
// scene shown at the size it was made for when the window changes under it, and touches that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

constexpr Presentation kFourThirdsToUltrawide{4.0f / 3, 21.0f / 9, {110, 90, 150}};
constexpr Color4B kMargin{110, 90, 150, 255};
constexpr Color4B kWhite4{255, 255, 255, 255};

class PresentationTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    Director::instance().setPresentation(kFourThirdsToUltrawide);
  }
};

// A scene of the stage's size, white all over, whose layer keeps the view points of the touches it hears.
Scene* whiteScene(std::vector<Vec2>* heard = nullptr) {
  Scene* scene = Scene::create();
  auto* layer = Layer::create();
  layer->addChild(ColorLayer::create(kWhite4));
  auto* listener = TouchListener::create();
  listener->onTouchBegan = [heard](Touch* touch) {
    if (heard) heard->push_back(touch->locationInView());
    return true;
  };
  EventDispatcher::instance().addListener(listener, layer);
  scene->addChild(layer);
  return scene;
}

// The pixel at a window point (origin top-left) of a shot `scale` pixels a point.
Color4B pixelAtPoint(const Image& shot, Vec2 point, float scale) {
  return shot.pixelAt(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
}

struct AreaCase {
  int width, height;
  float contentScale;
  Rect area;
};

TEST_F(PresentationTest, TheDrawingAreaKeepsItsAspectInTheRangeCentredOnTheMargin) {
  constexpr AreaCase kCases[] = {
      {1024, 768, 1, {0, 0, 1024, 768}},    {1920, 1080, 1, {0, 0, 1920, 1080}},
      {768, 1024, 1, {0, 224, 768, 576}},   {768, 1024, 2, {0, 224, 768, 576}},
      {2560, 1080, 1, {20, 0, 2520, 1080}}, {800, 800, 1, {0, 100, 800, 600}},
      {3440, 1440, 1, {40, 0, 3360, 1440}},
  };
  Director& director = Director::instance();
  for (const AreaCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.contentScale));
    director.reset();
    director.setPresentation(kFourThirdsToUltrawide);
    ensureGlContext(c.width, c.height, c.contentScale);
    EXPECT_EQ(director.drawingArea(), c.area);
    EXPECT_EQ(director.winSize(), c.area.size) << "a scene made now is laid out for the drawing area";
    director.runWithScene(whiteScene());
    EXPECT_EQ(director.presentedRect(), c.area);

    RefPtr<Image> shot(director.screenshot());
    ASSERT_EQ(shot->width(), static_cast<int>(c.width * c.contentScale));
    ASSERT_EQ(shot->height(), static_cast<int>(c.height * c.contentScale));
    const Rect& a = c.area;
    EXPECT_EQ(pixelAtPoint(*shot, {a.midX(), a.midY()}, c.contentScale), kWhite4);
    EXPECT_EQ(pixelAtPoint(*shot, {a.minX() + 0.5f, a.minY() + 0.5f}, c.contentScale), kWhite4);
    EXPECT_EQ(pixelAtPoint(*shot, {a.maxX() - 0.5f, a.maxY() - 0.5f}, c.contentScale), kWhite4);
    if (a.size != Size(static_cast<float>(c.width), static_cast<float>(c.height))) {
      EXPECT_EQ(pixelAtPoint(*shot, {0.5f, 0.5f}, c.contentScale), kMargin);
      EXPECT_EQ(pixelAtPoint(*shot, {c.width - 0.5f, c.height - 0.5f}, c.contentScale), kMargin);
    }
  }
}

// A scene whose backdrop is one flat colour over the stage.
Scene* backdropScene(Color4B colour, bool marked) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 64 * 48; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
  RefPtr<Image> image(make<Image>());
  image->initWithPixels(64, 48, std::move(pixels), true);
  Scene* scene = Scene::create();
  auto* backdrop = Sprite::createWithTexture(Texture::createWithImage(image.get()));
  const Size stage = Director::instance().winSize();
  backdrop->setPosition(stage.width / 2, stage.height / 2);
  backdrop->setScale(stage.width / 64, stage.height / 48);
  backdrop->setMarginBackdrop(marked);
  scene->addChild(backdrop);
  return scene;
}

// With a backdrop, the margin shows it on, dimmed; without one it keeps the flat colour.
TEST_F(PresentationTest, AMarkedBackdropGoesOnDimmedIntoTheMargin) {
  constexpr Color4B kGreen{40, 200, 100, 255};
  Director& director = Director::instance();
  for (const auto& [width, height] : {std::pair{768, 1024}, std::pair{2560, 1080}}) {
    for (const bool marked : {true, false}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (marked ? " marked" : " unmarked"));
      director.reset();
      Presentation presentation = kFourThirdsToUltrawide;
      presentation.marginBackdrop = true;
      presentation.marginBrightness = 0.5f;
      director.setPresentation(presentation);
      ensureGlContext(width, height, 1);
      director.runWithScene(backdropScene(kGreen, marked));
      RefPtr<Image> shot(director.screenshot());
      const Rect area = director.drawingArea();
      EXPECT_EQ(pixelAtPoint(*shot, {area.midX(), area.midY()}, 1), kGreen);
      const Color4B margin = pixelAtPoint(*shot, {0.5f, 0.5f}, 1);
      if (!marked) {
        EXPECT_EQ(margin, kMargin);
        continue;
      }
      EXPECT_NEAR(margin.r, 20, 2);
      EXPECT_NEAR(margin.g, 100, 2);
      EXPECT_NEAR(margin.b, 50, 2);
    }
  }
}

// The shared window, keeping what each frame asked it to show.
class ShownRegionsView final : public View {
 public:
  explicit ShownRegionsView(Window& window) : window_(window) {}
  Size sizeInPoints() const override { return window_.sizeInPoints(); }
  Size sizeInPixels() const override { return window_.sizeInPixels(); }
  unsigned framebuffer() const override { return window_.framebuffer(); }
  bool keepsFrameContent() const override { return window_.keepsFrameContent(); }
  void present(const std::optional<std::vector<Rect>>& drawn) override {
    shown.push_back(drawn);
    window_.present(drawn);
  }
  // Whether a frame presented since the last clear showed the pixel (GL origin).
  bool showedPixel(Vec2 pixel) const {
    return std::any_of(shown.begin(), shown.end(), [pixel](const std::optional<std::vector<Rect>>& drawn) {
      return !drawn || std::any_of(drawn->begin(), drawn->end(),
                                   [pixel](const Rect& rect) { return rect.containsPoint(pixel); });
    });
  }
  std::vector<std::optional<std::vector<Rect>>> shown;

 private:
  Window& window_;
};

// In a tall window the stage is too small a share of it for a fade's veil to redraw the frame whole: the
// margin, darkened with the stage, must be among what each frame shows, or a window that copies only the
// drawn rectangles to the screen keeps it bright.
TEST_F(PresentationTest, AMarginPaintedAgainIsAmongWhatTheFrameShows) {
  Director& director = Director::instance();
  Presentation presentation = kFourThirdsToUltrawide;
  presentation.marginBackdrop = true;
  director.setPresentation(presentation);
  ShownRegionsView view(ensureGlContext(768, 1024));
  director.setView(&view);
  director.runWithScene(backdropScene({40, 200, 100, 255}, true));
  runFrames(2);
  view.shown.clear();
  director.replaceScene(backdropScene({200, 60, 40, 255}, true), 1.0f);
  runFrames(10);
  ASSERT_FALSE(view.shown.empty());
  ASSERT_TRUE(view.shown.back().has_value()) << "the veil alone redraws a part of the window";
  const Rect area = director.drawingArea();
  EXPECT_TRUE(view.showedPixel({area.midX(), area.midY()}));
  EXPECT_TRUE(view.showedPixel({10, 10})) << "under the stage";
  EXPECT_TRUE(view.showedPixel({10, 1014})) << "above the stage";
  ensureGlContext();
}

TEST_F(PresentationTest, AResizedWindowShowsTheSceneAtItsOwnSizeUntilTheNextSceneIsMade) {
  Director& director = Director::instance();
  std::vector<Vec2> heard;
  director.runWithScene(whiteScene(&heard));
  runFrames(1);
  ensureGlContext(1920, 1080);

  EXPECT_EQ(director.winSize(), Size(1024, 768)) << "the running scene keeps its layout";
  const Rect shown = director.presentedRect();
  EXPECT_EQ(shown, Rect(240, 0, 1440, 1080));
  director.inputQueue().pushTouch(TouchPhase::Began, 0, {240 + 1440 * 0.25f, 1080 * 0.75f});
  runFrames(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].x, 256, 1e-3) << "the touch lands where the picture shows that point";
  EXPECT_NEAR(heard[0].y, 576, 1e-3);
  EXPECT_EQ(director.viewToWindow({256, 576}), Vec2(600, 810));

  RefPtr<Image> shot(director.screenshot());
  EXPECT_EQ(pixelAtPoint(*shot, {239, 540}, 1), kMargin);
  EXPECT_EQ(pixelAtPoint(*shot, {241, 540}, 1), kWhite4);
  EXPECT_EQ(pixelAtPoint(*shot, {1679, 540}, 1), kWhite4);
  EXPECT_EQ(pixelAtPoint(*shot, {1681, 540}, 1), kMargin);

  // The next screen is made for the new size; the old one fades out at its own.
  director.replaceScene(whiteScene(), 1.0f);
  EXPECT_EQ(director.winSize(), Size(1920, 1080));
  runFrames(10);
  RefPtr<Image> fading(director.screenshot());
  EXPECT_EQ(pixelAtPoint(*fading, {100, 540}, 1), kMargin);
  runFrames(60);
  EXPECT_EQ(director.presentedRect(), Rect(0, 0, 1920, 1080));
  RefPtr<Image> filled(director.screenshot());
  EXPECT_EQ(pixelAtPoint(*filled, {100, 540}, 1), kWhite4);
}

}  // namespace
}  // namespace engine::test
