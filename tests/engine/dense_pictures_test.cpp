// The dense picture set: taken above its threshold, the usual picture where it has none, the same size in
// points either way, and the same part of a picture shown by a texture rectangle or a bitmap font's glyph.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/render/image.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "tests/engine/drawing.h"
#include "tests/engine/picture_folder.h"

namespace engine::test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class DensePicturesTest : public PictureFolderTest {
 protected:
  DensePicturesTest() : PictureFolderTest("dense") {}

  void SetUp() override {
    PictureFolderTest::SetUp();
    // 6 × 4 points: at 1x all blue; at 2x red on the left half, green on the right.
    savePicture("pair.png", 6, 4, [](int) { return kBlue; });
    savePicture("2x/pair.png", 12, 8, [](int x) { return x < 6 ? kRed : kGreen; });
    savePicture("alone.png", 6, 4, [](int) { return kBlue; });
  }

  template <class ColourOfColumn>
  void savePicture(const std::string& name, int width, int height, ColourOfColumn colourOf) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Color4B c = colourOf(x);
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
      }
    Image image;
    image.initWithPixels(width, height, std::move(pixels), true);
    ASSERT_TRUE(image.saveToPng((folder_ / name).string()));
  }
};

TEST_F(DensePicturesTest, TheDenseSetIsTakenAboveItsThresholdAndKeepsTheSizeInPoints) {
  struct Case {
    float factor;
    const char* file;
    int pixelWidth;
  };
  constexpr Case kCases[] = {
      {1.0f, "pair.png", 6},  {1.3f, "pair.png", 6},  // not above the threshold
      {1.4f, "pair.png", 12},                         // a 1080p screen
      {2.0f, "pair.png", 12},                         // a HiDPI laptop
      {2.0f, "alone.png", 6},                         // none in the dense set: the usual one
  };
  for (const Case& c : kCases) {
    TextureCache::instance().clear();
    screenEnlargesBy(c.factor);
    Sprite* sprite = Sprite::create(c.file);
    ASSERT_NE(sprite->texture(), nullptr) << c.factor << " " << c.file;
    EXPECT_EQ(sprite->texture()->pixelWidth(), c.pixelWidth) << c.factor << " " << c.file;
    EXPECT_EQ(sprite->contentSize(), Size(6, 4)) << c.factor << " " << c.file;
    EXPECT_EQ(sprite->textureFile(), c.file);
    EXPECT_EQ(TextureCache::instance().fileOf(sprite->texture()), c.file);
  }
  EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
}

TEST_F(DensePicturesTest, ADamagedDensePictureIsNamedOnceAndTheUsualOneShows) {
  std::ofstream(folder_ / "2x" / "pair.png") << "not a picture";
  screenEnlargesBy(2);
  for (int build = 0; build < 2; ++build) {
    Sprite* sprite = Sprite::create("pair.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->pixelWidth(), 6) << "the usual picture";
  }
  EXPECT_EQ(takeWarnings(), std::vector<std::string>{"cannot load dense image '2x/pair.png'"});
}

TEST_F(DensePicturesTest, AWindowThatGrowsTakesTheDenseSetForTheNextPicturesAndBackAgain) {
  screenEnlargesBy(1);
  Texture* usual = TextureCache::instance().addImage("pair.png");
  screenEnlargesBy(1.4f);
  Texture* dense = TextureCache::instance().addImage("pair.png");
  ASSERT_NE(dense, usual);
  EXPECT_EQ(dense->pixelWidth(), 12);
  EXPECT_EQ(TextureCache::instance().addImage("pair.png"), dense);
  screenEnlargesBy(1);
  EXPECT_EQ(TextureCache::instance().addImage("pair.png"), usual);
}

TEST_F(DensePicturesTest, ATextureRectangleIsInPointsAtEveryDensity) {
  screenEnlargesBy(2);
  Texture* texture = TextureCache::instance().addImage("pair.png");
  Sprite* right = Sprite::createWithTexture(texture, Rect(3, 0, 3, 4));
  EXPECT_EQ(right->contentSize(), Size(3, 4));
  right->setScale(10);
  right->setPosition(100, 100);
  runEmptyScene()->addChild(right);
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 90, 90), kGreen);
  EXPECT_EQ(pixelAtGl(*shot, 110, 110), kGreen);
}

TEST_F(DensePicturesTest, ABitmapFontOnADensePageDrawsTheGlyphsOfItsDescription) {
  // The page is red on its left half and green on its right at both densities; 'A' is the green half.
  savePicture("page.png", 4, 2, [](int x) { return x < 2 ? kRed : kGreen; });
  savePicture("2x/page.png", 8, 4, [](int x) { return x < 4 ? kRed : kGreen; });
  std::ofstream(folder_ / "dense.fnt")
      << "info face=\"Test\" size=2\n"
         "common lineHeight=2 base=2 scaleW=4 scaleH=2 pages=1\n"
         "page id=0 file=\"page.png\"\n"
         "chars count=1\n"
         "char id=65 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=2\n";
  screenEnlargesBy(2);
  Label* label = Label::createWithBMFont("dense.fnt", "A");
  EXPECT_EQ(label->contentSize(), Size(2, 2));
  label->setScale(10);
  label->setPosition(100, 100);
  runEmptyScene()->addChild(label);
  RefPtr<Image> shot(drawFrameAndShoot());
  EXPECT_EQ(pixelAtGl(*shot, 92, 92), kGreen);
  EXPECT_EQ(pixelAtGl(*shot, 108, 108), kGreen);
  EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::test
