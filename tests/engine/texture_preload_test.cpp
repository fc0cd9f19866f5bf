// Pictures decoded side by side before a screen builds: the same textures as loading them one by one, at
// either density, and the same single warning for each missing or damaged file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/base/file_utils.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "tests/engine/drawing.h"
#include "tests/engine/picture_folder.h"

namespace engine::test {
namespace {

// A picture whose every pixel differs from its neighbours, with alpha from opaque to empty when `alpha`.
std::vector<uint8_t> patternPixels(int width, int height, bool alpha) {
  // Row by row, four bytes a pixel. The casts wrap at 256, so a red of 7 * 37 = 259 becomes 3.
  // With `alpha` the last byte climbs from 0 at the first pixel to 255 at the last; a 16 by 8
  // picture divides by 22, its largest x + y. Such a picture must be larger than one pixel, or the
  // divisor is 0.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.insert(pixels.end(), {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(200 - y * 17),
                                   static_cast<uint8_t>(x * y * 5),
                                   static_cast<uint8_t>(alpha ? (x + y) * 255 / (width + height - 2) : 255)});
  return pixels;
}

// Of the three pictures only fading.png has a dense twin under 2x, twice as wide and high. The
// other two show what a dense screen does with a picture that has none.
class TexturePreloadTest : public PictureFolderTest {
 protected:
  TexturePreloadTest() : PictureFolderTest("preload") {}

  void SetUp() override {
    PictureFolderTest::SetUp();
    savePng("fading.png", 16, 8, true);
    savePng("2x/fading.png", 32, 16, true);
    savePng("solid.png", 12, 12, false);
    const std::vector<uint8_t> photo = patternPixels(40, 20, false);
    // JPEG has no alpha and loses detail, so the tests compare two loads of this file and never
    // hold it against the pattern.
    ASSERT_TRUE(stbi_write_jpg((folder_ / "photo.jpg").c_str(), 40, 20, 4, photo.data(), 90));
  }

  // A failed save is recorded as a failure but leaves only this helper; SetUp goes on with the
  // next picture.
  void savePng(const std::string& name, int width, int height, bool alpha) {
    Image image;
    image.initWithPixels(width, height, patternPixels(width, height, alpha), false);
    ASSERT_TRUE(image.saveToPng((folder_ / name).string()));
  }

  // Holds plain values and no texture pointer, so that a result can still be compared after the
  // cache has been cleared.
  struct Loaded {
    int pixelWidth;
    Size contentSize;
    bool opaque;
    std::string file;
    bool operator==(const Loaded&) const = default;
  };

  // What the cache gives for each file now, and the window with all of them drawn side by side, enlarged.
  std::pair<std::vector<Loaded>, std::vector<uint8_t>> loadAndDraw(const std::vector<std::string>& files) {
    std::vector<Loaded> loaded;
    Scene* scene = runEmptyScene();
    float x = 20;
    for (const std::string& file : files) {
      Texture* texture = TextureCache::instance().addImage(file);
      if (!texture) {
        // A file without a texture keeps its place in the list, so indexes match those of `files`,
        // but takes no room in the window.
        loaded.push_back({0, {}, false, file});
        continue;
      }
      loaded.push_back({texture->pixelWidth(), texture->contentSize(), texture->isOpaque(),
                        TextureCache::instance().fileOf(texture)});
      Sprite* sprite = Sprite::createWithTexture(texture);
      // The anchor in the corner makes x the left edge. Each picture moves x on by its enlarged
      // width and a gap of 8: a content width of 16 gives 16 * 4 + 8 = 72.
      sprite->setAnchorPoint({0, 0});
      sprite->setScale(4);
      sprite->setPosition(x, 20);
      scene->addChild(sprite);
      x += texture->contentSize().width * 4 + 8;
    }
    RefPtr<Image> shot(drawFrameAndShoot());
    // The pixels are copied because the shot is released on return.
    return {loaded, std::vector<uint8_t>(shot->pixels(), shot->pixels() + shot->byteCount())};
  }
};

TEST_F(TexturePreloadTest, PreloadedTexturesEqualThoseLoadedOneByOne) {
  // fading.png is listed twice, so a preload also has to cope with a repeated name.
  const std::vector<std::string> files{"photo.jpg", "fading.png", "solid.png", "fading.png"};
  for (const float factor : {1.0f, 2.0f}) {
    // The factor is set before anything loads, since it decides which density is read.
    screenEnlargesBy(factor);
    TextureCache::instance().clear();
    const auto oneByOne = loadAndDraw(files);
    TextureCache::instance().clear();
    TextureCache::instance().preload(files);
    // Loaded already: nothing is read again.
    std::filesystem::rename(folder_, folder_.string() + "_away");
    const auto preloaded = loadAndDraw(files);
    // The folder must be back before the next factor, whose one-by-one pass reads from disk again.
    std::filesystem::rename(folder_.string() + "_away", folder_);
    EXPECT_EQ(preloaded.first, oneByOne.first) << "at " << factor;
    // Compared inside EXPECT_TRUE so that a difference does not print every byte of both pictures.
    EXPECT_TRUE(preloaded.second == oneByOne.second) << "at " << factor;
    EXPECT_EQ(oneByOne.first[0].opaque, true);
    EXPECT_EQ(oneByOne.first[1].opaque, false);
    EXPECT_EQ(oneByOne.first[1].pixelWidth, factor > 1.3f ? 32 : 16);
  }
  EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
}

TEST_F(TexturePreloadTest, AMissingOrDamagedPictureIsNamedOnceAndTheRestLoads) {
  std::ofstream(folder_ / "broken.png") << "not a picture";
  // Only the dense version is damaged. The usual solid.png stays whole, to be used in its place.
  std::ofstream(folder_ / "2x" / "solid.png") << "not a picture either";
  std::ofstream(folder_ / "empty.jpg");
  screenEnlargesBy(2);
  const std::vector<std::string> files{"nowhere.png", "broken.png", "fading.png", "solid.png",
                                       "broken.png",  "empty.jpg",  "photo.jpg"};
  TextureCache::instance().preload(files);
  // In any order, since the pictures are decoded side by side. broken.png is asked for twice but
  // named once.
  EXPECT_THAT(takeWarnings(), testing::UnorderedElementsAre(
                                  "cannot load image 'nowhere.png'", "cannot load image 'broken.png'",
                                  "cannot load dense image '2x/solid.png'", "cannot load image 'empty.jpg'"));
  // The screen then builds with what there is, and nothing more is said.
  const auto [loaded, shot] = loadAndDraw(files);
  EXPECT_EQ(loaded[0].pixelWidth, 0);
  EXPECT_EQ(loaded[1].pixelWidth, 0);
  EXPECT_EQ(loaded[2].pixelWidth, 32);
  EXPECT_EQ(loaded[3].pixelWidth, 12) << "the usual picture in place of the damaged dense one";
  EXPECT_EQ(loaded[6].pixelWidth, 40);
  TextureCache::instance().preload(files);
  // Covers both the drawing and the second preload: neither may warn again about a file already
  // reported, although both ask for the bad ones once more.
  EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::test
