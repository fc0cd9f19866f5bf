// Drawing on real pixels: order by z and arrival, global z, batching, blending, colour masks, programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

// Draws small scenes of plain coloured sprites through the director and the renderer, then checks
// single pixels of the captured frame or the number of draw calls it took. A typical test gets an
// empty running scene, adds nodes, calls drawFrameAndShoot and reads the picture with pixelAtGl,
// whose y counts upwards. Director and Renderer are singletons shared by the tests, so a loop over
// cases resets the director or runs a fresh scene each round, and the draw call counter is
// compared with its value before the frame.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

using RenderTest = DirectorTest;

// Red covers 80..120 on both axes and green 90..130, so (105, 105) lies in both squares while (85,
// 85) and (125, 125) lie in one each. With equal z the sprite added later wins; otherwise the
// larger z does, so {-1, -2} leaves red on top although green came later.
TEST_F(RenderTest, LaterSiblingsAndHigherZDrawOnTop) {
  struct Case {
    int firstZ, secondZ;
    Color4B expected;
  };
  constexpr Case cases[] = {{0, 0, kGreen}, {1, 0, kRed}, {0, 1, kGreen}, {-1, -2, kRed}};
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    scene->addChild(solidSprite(kRed, {40, 40}, {100, 100}), c.firstZ);
    scene->addChild(solidSprite(kGreen, {40, 40}, {110, 110}), c.secondZ);
    RefPtr<Image> shot(drawFrameAndShoot());
    EXPECT_EQ(pixelAtGl(*shot, 105, 105), c.expected) << c.firstZ << " " << c.secondZ;
    EXPECT_EQ(pixelAtGl(*shot, 85, 85), kRed);
    EXPECT_EQ(pixelAtGl(*shot, 125, 125), kGreen);
    Director::instance().reset();
  }
}

// The child at (0, 0) is centred on the parent's lower left corner, (80, 80) on screen, and its 8
// pixels become 40. So (90, 90) is shared by the parent and the blue child, and (70, 70) belongs
// to the child alone. The green child is centred on the opposite corner, (120, 120), and shares
// (110, 110) with the parent.
TEST_F(RenderTest, NegativeZChildDrawsUnderItsParent) {
  Scene* scene = runEmptyScene();
  Sprite* parent = solidSprite(kRed, {40, 40}, {100, 100});  // covers 80..120
  scene->addChild(parent);
  // Children sit in the parent's 8 × 8 texture space, scaled by 5 like the parent.
  Sprite* under = Sprite::createWithTexture(solidTexture(kBlue));
  under->setPosition(0, 0);  // covers 60..100
  parent->addChild(under, -1);
  Sprite* over = Sprite::createWithTexture(solidTexture(kGreen));
  over->setPosition(8, 8);  // covers 100..140
  parent->addChild(over, 1);
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 90, 90), kRed);  // the parent covers its negative child
  EXPECT_EQ(pixelAtGl(*shot, 70, 70), kBlue);
  EXPECT_EQ(pixelAtGl(*shot, 110, 110), kGreen);  // the positive child covers the parent
}

// Both sprites cover the same square, so order alone decides the pixel. Green comes later and has
// local z 10, yet red's global z of 1 beats green's untouched one: local z is compared only within
// equal global z.
TEST_F(RenderTest, GlobalZOrderBeatsTreeOrder) {
  Scene* scene = runEmptyScene();
  Sprite* early = solidSprite(kRed, {40, 40}, {100, 100});
  early->setGlobalZOrder(1);
  scene->addChild(early);
  scene->addChild(solidSprite(kGreen, {40, 40}, {100, 100}), 10);
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 100, 100), kRed);
}

TEST_F(RenderTest, SpritesOnOneTextureShareADrawCall) {
  Scene* scene = runEmptyScene();
  RefPtr<Texture> red(solidTexture(kRed));
  RefPtr<Texture> green(solidTexture(kGreen));
  // A grid of 50 columns and 4 rows, 10 units apart: x runs 0..490 and y 0..30. The positions
  // differ, which must not split the batch.
  for (int i = 0; i < 200; ++i) {
    Sprite* sprite = Sprite::createWithTexture(red.get());
    sprite->setPosition(static_cast<float>(i % 50) * 10, static_cast<float>(i / 50) * 10);
    scene->addChild(sprite);
  }
  Renderer& renderer = Renderer::instance();
  // The counter runs on from frame to frame, so only the difference tells what one frame cost.
  uint64_t before = renderer.drawCallCount();
  Director::instance().drawFrame(1.0 / 60);
  EXPECT_EQ(renderer.drawCallCount() - before, 1u);

  // Changing texture, blending or uniform values splits a batch; equal values join again.
  scene->addChild(Sprite::createWithTexture(green.get()));
  // Same texture as the 200 sprites, so the blend function alone has to split the batch here.
  Sprite* additive = Sprite::createWithTexture(red.get());
  additive->setBlendFunc(kBlendAdditive);
  scene->addChild(additive);
  Sprite* uniform1 = Sprite::createWithTexture(red.get());
  uniform1->programState()->setUniformInt("u_unused", 1);
  // A separate sprite with its own uniform setting of equal value: batches are compared by uniform
  // values, not by whose state holds them.
  Sprite* uniform2 = Sprite::createWithTexture(red.get());
  uniform2->programState()->setUniformInt("u_unused", 1);
  scene->addChild(uniform1);
  scene->addChild(uniform2);
  // Drawn whole, as a first frame is: a frame drawn only where it changed adds passes of its own.
  renderer.forgetLastFrame();
  before = renderer.drawCallCount();
  Director::instance().drawFrame(1.0 / 60);
  // In drawing order: the 200 red sprites, the green one, the additive one, then the two with
  // equal uniforms together. Had those two not joined, the count would be 5.
  EXPECT_EQ(renderer.drawCallCount() - before, 4u);
}

// A quad may be dropped only when a later one hides it completely. Four sprites that share no
// batch cost 4 calls; when the third is such a cover, the two under it go and 2 calls remain.
// Dropping too much would lose visible pixels, so three of the cases are near misses.
TEST_F(RenderTest, QuadsHiddenByALaterOpaqueQuadOverTheViewportAreLeftOut) {
  struct Case {
    const char* cover;
    Size size;
    uint8_t opacity;
    Color4B colour;
    uint64_t drawCalls;  // the two under it, the cover, the one on top
  };
  // The cover is centred in a 1024 × 768 window. At 1200 × 900 it spans x -88..1112 and y
  // -66..834, so it still hides everything; at 1000 wide it spans x 12..1012 and leaves 12 columns
  // free on either side. The last case has full node opacity but a texture with alpha 0, so
  // looking at the node's opacity alone would not be enough.
  const Case cases[] = {
      {"opaque, over the window", {1024, 768}, 255, kGreen, 2},
      {"opaque, larger than the window", {1200, 900}, 255, kGreen, 2},
      {"translucent", {1024, 768}, 200, kGreen, 4},
      {"smaller than the window", {1000, 768}, 255, kGreen, 4},
      {"with a transparent pixel", {1024, 768}, 255, {0, 255, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    scene->addChild(solidSprite(kRed, {40, 40}, {100, 100}));
    scene->addChild(solidSprite(kBlue, {40, 40}, {200, 100}));
    Sprite* cover = solidSprite(c.colour, c.size, {512, 384});
    cover->setOpacity(c.opacity);
    scene->addChild(cover);
    scene->addChild(solidSprite(kRed, {40, 40}, {300, 100}));
    Director::instance().drawFrame(1.0 / 60);
    Renderer& renderer = Renderer::instance();
    // Drawn whole, as a first frame is.
    renderer.forgetLastFrame();
    const uint64_t before = renderer.drawCallCount();
    RefPtr<Image> shot(drawFrameAndShoot());
    EXPECT_EQ(renderer.drawCallCount() - before, c.drawCalls) << c.cover;
    EXPECT_EQ(pixelAtGl(*shot, 300, 100), kRed) << c.cover;
    // Plain green is expected where the cover is opaque. At opacity 200, for example, about 55 of
    // the red below would show through.
    if (c.drawCalls == 2) {
      EXPECT_EQ(pixelAtGl(*shot, 100, 100), kGreen) << c.cover;
    }
    Director::instance().reset();
  }
}

// White tinted red at opacity 128 gives 255 × 128 / 255 = 128 over the black background. Leaving
// out the multiplication by alpha would give 255, doing it twice about 64.
TEST_F(RenderTest, TintAndOpacityArePremultiplied) {
  Scene* scene = runEmptyScene();
  Sprite* sprite = solidSprite({255, 255, 255, 255}, {40, 40}, {100, 100});
  sprite->setColor({255, 0, 0});
  sprite->setOpacity(128);
  scene->addChild(sprite);
  RefPtr<Image> shot(drawFrameAndShoot());
  const Color4B pixel = pixelAtGl(*shot, 100, 100);
  EXPECT_NEAR(pixel.r, 128, 2);
  EXPECT_EQ(pixel.g, 0);
  EXPECT_EQ(pixel.b, 0);
}

// The top colours are given unmultiplied. Blue 255 at alpha 128 becomes 128 when premultiplied;
// the normal blend adds it to 255 × (1 - 128 / 255) = 127 of the red. The additive blend scales
// that 128 by alpha once more, giving 64, and leaves the red at 255.
TEST_F(RenderTest, BlendFunctionsMixAsGlSays) {
  struct Case {
    BlendFunc blend;
    Color4B top;
    Color4B expected;
  };
  const Case cases[] = {
      {kBlendPremultiplied, {0, 0, 255, 128}, {127, 0, 128, 255}},  // half-transparent blue over red
      {kBlendAdditive, {0, 0, 255, 128}, {255, 0, 64, 255}},        // premultiplied blue × alpha, added
      {kBlendPremultiplied, {0, 0, 255, 0}, {255, 0, 0, 255}},      // fully transparent: nothing
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    scene->addChild(solidSprite(kRed, {40, 40}, {100, 100}));
    Sprite* top = solidSprite(c.top, {40, 40}, {100, 100});
    top->setBlendFunc(c.blend);
    scene->addChild(top);
    RefPtr<Image> shot(drawFrameAndShoot());
    const Color4B pixel = pixelAtGl(*shot, 100, 100);
    // Two steps of tolerance leave room for rounding in the 8-bit channels.
    EXPECT_NEAR(pixel.r, c.expected.r, 2);
    EXPECT_NEAR(pixel.g, c.expected.g, 2);
    EXPECT_NEAR(pixel.b, c.expected.b, 2);
    Director::instance().reset();
  }
}

// Draws a node that queues a colour mask before and after its sprite.
class MaskedNode final : public Node {
 public:
  bool init() override { return true; }
  // Queues a single command that switches off writing red, and does not switch it back on. The
  // mask therefore holds for whatever is drawn after this node, and whoever uses the node has to
  // restore it.
  void draw(Renderer& renderer, const AffineTransform&) override {
    renderer.addColorMask(globalZOrder(), false, true, true, true);
  }
};

TEST_F(RenderTest, ColourMaskKeepsChannelsOut) {
  Scene* scene = runEmptyScene();
  // Added before the sprite at the same z, so that the mask is in force when the sprite is drawn.
  // White without its red channel comes out as (0, 255, 255).
  scene->addChild(make<MaskedNode>());
  scene->addChild(solidSprite({255, 255, 255, 255}, {40, 40}, {100, 100}));
  RefPtr<Image> shot(drawFrameAndShoot());
  // The mask outlasts the frame. It is opened again and executed at once, outside a frame, or
  // later tests would draw without red.
  Renderer::instance().addColorMask(0, true, true, true, true);
  Renderer::instance().executeNow();
  const Color4B pixel = pixelAtGl(*shot, 100, 100);
  EXPECT_EQ(pixel.r, 0);
  EXPECT_EQ(pixel.g, 255);
  EXPECT_EQ(pixel.b, 255);
}

// White at alpha 51 is a fifth: over the blue square red rises to 51 and blue stays at 51 + 255 ×
// 0.8 = 255. At (500, 500), far outside the square, the veil lies on black and gives 51.
TEST_F(RenderTest, ColorLayerFillsItsRectangleWithItsOpacity) {
  Scene* scene = runEmptyScene();
  scene->addChild(ColorLayer::create({0, 0, 255, 255}, 50, 50));
  ColorLayer* veil = ColorLayer::create({255, 255, 255, 51});
  scene->addChild(veil);
  RefPtr<Image> shot(drawFrameAndShoot());
  const Color4B inside = pixelAtGl(*shot, 25, 25);
  EXPECT_NEAR(inside.r, 51, 2);
  EXPECT_NEAR(inside.b, 255, 2);
  EXPECT_NEAR(pixelAtGl(*shot, 500, 500).r, 51, 2);
}

// A solid-colour program with integer uniforms, as the game's hit test uses.
constexpr const char* kSolidVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() { gl_Position = u_projection * a_position; v_texCoord = a_texCoord; }
)";
// Takes only alpha from the texture and its colour from the uniforms, multiplied by that alpha to
// stay premultiplied. A uniform that nobody sets is 0 in GL, so the channel not named stays dark.
constexpr const char* kSolidFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
  float alpha = texture2D(u_texture, v_texCoord).a;
  gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, 1.0) * alpha;
}
)";

// The textures are mostly green, so a sprite drawn without the program would be noticed. The first
// sprite gets only red, from the command, and the second only blue, from its own state.
TEST_F(RenderTest, SpriteProgramTakesIntegerUniformsSetByACustomCommand) {
  RefPtr<GLProgram> program(GLProgram::createWithSource(kSolidVertex, kSolidFragment));
  ASSERT_TRUE(program);
  Scene* scene = runEmptyScene();
  Sprite* sprite = solidSprite({10, 200, 10, 255}, {40, 40}, {100, 100});
  sprite->setProgram(program.get());
  scene->addChild(sprite);
  Sprite* other = solidSprite({10, 200, 10, 255}, {40, 40}, {200, 100});
  other->setProgram(program.get());
  other->programState()->setUniformInt("u_color_blue", 255);
  scene->addChild(other);
  // At equal global z a custom command queued first runs first, before the sprites are drawn.
  ProgramState* state = sprite->programState();
  // The command runs when the queue is executed, so the uniform has to be read at drawing time and
  // not when the sprite is queued. The state is captured as a plain pointer: the sprite must live
  // until the frame is done.
  Renderer::instance().addCustom(0, [state] { state->setUniformInt("u_color_red", 255); });
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 100, 100), kRed);
  EXPECT_EQ(pixelAtGl(*shot, 200, 100), kBlue);  // uniforms of one sprite do not leak into another
}

TEST_F(RenderTest, BrokenShaderIsAWarningAndNoProgram) {
  // The vertex shader is a valid one, so the warning has to name the fragment stage.
  EXPECT_EQ(GLProgram::createWithSource(kSolidVertex, "void main() { nonsense }"), nullptr);
  const auto warnings = takeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("fragment shader"), std::string::npos);
  // Both files are missing and each brings its own warning, hence two. Taking the warnings empties
  // the list, so the counts in this test do not add up.
  EXPECT_EQ(GLProgram::createWithFiles("no-such.vsh", "no-such.fsh"), nullptr);
  EXPECT_EQ(takeWarnings().size(), 2u);

  // A shader file that does not compile is named, so that whoever reads the warning knows which file.
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("plumvale_shaders_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "good.vsh") << kSolidVertex;
  std::ofstream(folder / "bad.fsh") << "\x7f\x01garbage";
  EXPECT_EQ(GLProgram::createWithFiles((folder / "good.vsh").string(), (folder / "bad.fsh").string()),
            nullptr);
  const auto named = takeWarnings();
  ASSERT_EQ(named.size(), 1u);
  // Only the beginning is compared; the text after it is left open.
  EXPECT_THAT(named[0], ::testing::StartsWith("fragment shader '" + (folder / "bad.fsh").string() +
                                              "' does not compile"));
  std::filesystem::remove_all(folder);
}

TEST_F(RenderTest, TextureRectShowsPartOfTheTexture) {
  // Left half red, right half green, 8 × 4 pixels.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      pixels.insert(pixels.end(), {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, 255});
  auto* image = make<Image>();
  image->initWithPixels(8, 4, std::move(pixels), true);
  // Picks columns 4..7, the green half, so the content size becomes 4 × 4 instead of the texture's
  // 8 × 4.
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(image), Rect(4, 0, 4, 4));
  EXPECT_EQ(sprite->contentSize(), Size(4, 4));
  sprite->setScale(10);
  sprite->setPosition(100, 100);
  runEmptyScene()->addChild(sprite);
  RefPtr<Image> shot(drawFrameAndShoot());
  // At scale 10 the sprite covers 80..120. If the whole texture were squeezed into it, the left
  // sample at 90 would be red.
  EXPECT_EQ(pixelAtGl(*shot, 90, 90), kGreen);
  EXPECT_EQ(pixelAtGl(*shot, 110, 110), kGreen);
}

TEST_F(RenderTest, PictureOnACanvasStandsForTheWholeCanvas) {
  // A 4 × 2 red picture at (12, 3) of a 20 × 10 canvas, scaled by 5 and centred at (100, 100): the canvas
  // spans x 50..150 and y 75..125, the picture x 110..130 and y 100..110 (GL, y up).
  struct Case {
    bool flipX, flipY;
    Rect red;
  };
  // The offset (12, 3) counts from the canvas's top left: x is 50 + 12 × 5 = 110 and the upper
  // edge 125 - 3 × 5 = 110. Flipping mirrors within the canvas, not within the picture: the left
  // edge becomes 150 - 60 - 20 = 70, and the lower edge 75 + 15 = 90.
  constexpr Case kCases[] = {
      {false, false, Rect(110, 100, 20, 10)},
      {true, false, Rect(70, 100, 20, 10)},
      {false, true, Rect(110, 90, 20, 10)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "flip " << c.flipX << c.flipY);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(kRed, 4, 2));
    sprite->setCanvas({20, 10}, {12, 3});
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setScale(5);
    sprite->setPosition(100, 100);
    runEmptyScene()->addChild(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(sprite->boundingBox(), Rect(50, 75, 100, 50));
    RefPtr<Image> shot(drawFrameAndShoot());
    // Samples fall on 52, 56, ... and 77, 81, ..., and none of them hits an edge of a red
    // rectangle, so it does not matter whether containsPoint counts its borders.
    for (int x = 52; x < 150; x += 4) {
      for (int y = 77; y < 125; y += 4) {
        const bool inside = c.red.containsPoint(Vec2(x, y));
        EXPECT_EQ(pixelAtGl(*shot, x, y).r, inside ? 255 : 0) << x << ", " << y;
      }
    }
  }
  Sprite* replaced = Sprite::createWithTexture(solidTexture(kRed, 4, 2));
  replaced->setCanvas({20, 10}, {12, 3});
  // A new texture rectangle ends the canvas: the size is now the rectangle's 2 × 2, not 20 × 10.
  replaced->setTextureRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(replaced->contentSize(), Size(2, 2));
}

TEST_F(RenderTest, FramesDrawWithoutGlErrors) {
  Scene* scene = runEmptyScene();
  scene->addChild(solidSprite(kRed, {40, 40}, {100, 100}));
  runFrames(3);
  EXPECT_TRUE(takeWarnings().empty());
}

}  // namespace
}  // namespace engine::test
