// Pictures: decoding, premultiplying, PNG round trips, and missing files that stay harmless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/base/file_utils.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

// Writes small picture files into a folder of its own and loads them back through Image and
// Sprite, checking pixels, sizes and warnings. The folder is the resource root during a test, so
// files are written by full path but loaded by bare name. Its name holds the process id, which
// keeps test processes running side by side apart. Tear-down empties the texture cache because
// tests reuse names such as "wide.png" for different pictures, and a cached texture would hide the
// new file.
class ImageTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("plumvale_image_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    setResourceRoot(folder_.string());
  }
  void TearDown() override {
    TextureCache::instance().clear();
    std::filesystem::remove_all(folder_);
    DirectorTest::TearDown();
  }
  std::filesystem::path folder_;
};

TEST_F(ImageTest, PngRoundTripKeepsPixelsAndPremultipliesOnLoad) {
  auto* original = make<Image>();
  // One opaque, one half-transparent and one fully transparent pixel, not premultiplied. On
  // loading, the second becomes 200 * 128 / 255 = 100, then 50 and 25, and the third loses its
  // colour because its alpha is 0.
  original->initWithPixels(3, 1, {255, 0, 0, 255, 200, 100, 50, 128, 9, 8, 7, 0}, false);
  ASSERT_TRUE(original->saveToPng((folder_ / "two.png").string()));
  auto* loaded = make<Image>();
  ASSERT_TRUE(loaded->initWithFile("two.png"));
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->height(), 1);
  EXPECT_TRUE(loaded->isPremultiplied());
  EXPECT_EQ(loaded->pixelAt(0, 0), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(loaded->pixelAt(1, 0), (Color4B{100, 50, 25, 128}));
  EXPECT_EQ(loaded->pixelAt(2, 0), (Color4B{0, 0, 0, 0}));
}

TEST_F(ImageTest, SpriteFromFileTakesTheTextureSizeAndNameAndTheCacheSharesIt) {
  auto* image = make<Image>();
  image->initWithPixels(3, 5, std::vector<uint8_t>(3 * 5 * 4, 255), true);
  ASSERT_TRUE(image->saveToPng((folder_ / "tall.png").string()));
  // The same Image is filled again with a new size. The two sizes differ in both directions, so a
  // content size left over from the first texture would be noticed.
  image->initWithPixels(7, 2, std::vector<uint8_t>(7 * 2 * 4, 255), true);
  ASSERT_TRUE(image->saveToPng((folder_ / "wide.png").string()));
  Sprite* a = Sprite::create("tall.png");
  Sprite* b = Sprite::create("tall.png");
  // Equal pointers show that the second sprite got the cached texture and not a second copy.
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(a->contentSize(), Size(3, 5));
  EXPECT_EQ(a->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(a->textureFile(), "tall.png");
  // Changing the texture must bring the content size and the file name along with it.
  a->setTexture("wide.png");
  EXPECT_EQ(a->contentSize(), Size(7, 2));
  EXPECT_EQ(a->textureFile(), "wide.png");
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(ImageTest, MissingOrBrokenPictureWarnsOnceAndDrawsNothing) {
  std::ofstream(folder_ / "broken.png") << "not a picture";
  for (const char* file : {"missing.png", "broken.png"}) {
    Sprite* sprite = Sprite::create(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    EXPECT_EQ(sprite->textureFile(), file);
    // A second sprite and a setTexture call ask for the same bad file again, so it is requested
    // three times in all, yet only one warning may come.
    Sprite::create(file)->setTexture(file);
    const auto warnings = takeWarnings();
    // This has to be an ASSERT, since the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u) << file;
    EXPECT_NE(warnings[0].find(file), std::string::npos);
  }
  Scene* scene = runEmptyScene();
  Sprite* sprite = Sprite::create("missing.png");
  sprite->setPosition(100, 100);
  scene->addChild(sprite);
  RefPtr<Image> shot(drawFrameAndShoot());
  // Opaque black is the empty window: the sprite without a texture left no mark at its position.
  EXPECT_EQ(pixelAtGl(*shot, 100, 100), (Color4B{0, 0, 0, 255}));
  // The box has no size, so a point one unit away from the position must lie outside it.
  EXPECT_FALSE(sprite->boundingBox().containsPoint({101, 101}));
  // The name was already reported in the loop, so creating and drawing another sprite with it
  // stays silent.
  EXPECT_TRUE(takeWarnings().empty());
}

// The largest pictures the game draws are its dense backgrounds, 3640 pixels wide. A picture beyond the
// limit is refused from its header, before any memory is given to its pixels, and a file far larger than
// any picture before it is read; one warning names the file and the limit.
TEST_F(ImageTest, PicturesBeyondTheLimitsAreRefusedBeforeDecoding) {
  // One buffer of 4097 white RGBA pixels serves all three pictures, read as a single row or a
  // single column.
  const std::vector<uint8_t> white(4097 * 4, 255);
  ASSERT_TRUE(stbi_write_png((folder_ / "widest.png").c_str(), 4096, 1, 4, white.data(), 0));
  ASSERT_TRUE(stbi_write_png((folder_ / "wide.png").c_str(), 4097, 1, 4, white.data(), 0));
  ASSERT_TRUE(stbi_write_jpg((folder_ / "tall.jpg").c_str(), 1, 4097, 4, white.data(), 90));
  std::ofstream(folder_ / "huge.png") << "\x89PNG\r\n\x1A\n";
  // The file has only a PNG signature and is then stretched to one byte over the limit, so the
  // refusal must come from its size and not from its contents.
  std::filesystem::resize_file(folder_ / "huge.png", kMaxPictureFileBytes + 1);
  // 4096 is still allowed; the limit is the last good size, and 4097 is the first to be refused.
  EXPECT_NE(Sprite::create("widest.png")->texture(), nullptr);
  EXPECT_TRUE(takeWarnings().empty());
  struct Case {
    const char* file;
    std::string fault;
  };
  const Case cases[] = {
      {"wide.png", "it is 4097x1 pixels, more than 4096 a side"},
      {"tall.jpg", "it is 1x4097 pixels, more than 4096 a side"},
      {"huge.png", "it is larger than " + std::to_string(kMaxPictureFileBytes) + " bytes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sprite::create(c.file)->texture(), nullptr) << c.file;
    // The whole list is compared, so a second warning or a different wording fails as well.
    EXPECT_EQ(takeWarnings(),
              std::vector<std::string>{"cannot load image '" + std::string(c.file) + "': " + c.fault});
  }
}

TEST_F(ImageTest, JpegDecodesOpaque) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 64; ++i) rgb.insert(rgb.end(), {250, 128, 20});
  // 64 pixels of three bytes make the 8 by 8 picture, written at the highest quality to keep the
  // loss small.
  ASSERT_TRUE(stbi_write_jpg((folder_ / "orange.jpg").c_str(), 8, 8, 3, rgb.data(), 100));
  Sprite* sprite = Sprite::create("orange.jpg");
  EXPECT_EQ(sprite->contentSize(), Size(8, 8));
  auto* image = make<Image>();
  ASSERT_TRUE(image->initWithFile("orange.jpg"));
  const Color4B pixel = image->pixelAt(3, 3);
  // JPEG is lossy, so the colours are only near the originals. Alpha is exact because the format
  // has none and the loader fills in 255.
  EXPECT_NEAR(pixel.r, 250, 4);
  EXPECT_NEAR(pixel.g, 128, 4);
  EXPECT_NEAR(pixel.b, 20, 4);
  EXPECT_EQ(pixel.a, 255);
}

TEST_F(ImageTest, EncodedDataInMemoryDecodes) {
  auto* image = make<Image>();
  image->initWithPixels(1, 1, {0, 0, 255, 255}, true);
  ASSERT_TRUE(image->saveToPng((folder_ / "blue.png").string()));
  const auto bytes = readFile("blue.png");
  // readFile gives an empty optional on failure, so it is checked before being dereferenced.
  ASSERT_TRUE(bytes);
  auto* decoded = make<Image>();
  ASSERT_TRUE(decoded->initWithEncodedData(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  EXPECT_EQ(decoded->pixelAt(0, 0), (Color4B{0, 0, 255, 255}));
  // Two bytes that match no picture format must give false.
  EXPECT_FALSE(decoded->initWithEncodedData(reinterpret_cast<const uint8_t*>("xx"), 2));
}

// The decoder would write past its table for a Huffman table of more than 256 symbols; the file is refused.
TEST_F(ImageTest, JpegWithAnOverfullHuffmanTableIsRefused) {
  const std::vector<uint8_t> overfullTable = [] {
    std::vector<uint8_t> table{0x00};
    // A Huffman table lists how many codes there are of each of 16 lengths, then the symbols. Here
    // 16 * 32 = 512 symbols are announced, twice the 256 allowed, and the 512 bytes really follow.
    table.insert(table.end(), 16, 32);
    table.insert(table.end(), 512, 0);
    return table;
  }();
  // The decoder skips 0xFF fill bytes before the start marker, and reads a table whole even past the
  // length of its segment (here one byte after an empty table).
  std::vector<uint8_t> emptyThenOverfull{0xFF, 0xC4, 0x00, 20, 0x00};
  emptyThenOverfull.insert(emptyThenOverfull.end(), 16, 0);
  emptyThenOverfull.insert(emptyThenOverfull.end(), overfullTable.begin(), overfullTable.end());
  // The segment length 0x0213 is 531: two bytes for the length itself, one for the table's id, 16
  // counts and 512 symbols.
  std::vector<uint8_t> overfull{0xFF, 0xC4, 0x02, 0x13};
  overfull.insert(overfull.end(), overfullTable.begin(), overfullTable.end());
  const struct {
    size_t fillBytes;
    std::vector<uint8_t> segment;
  } cases[] = {{0, overfull}, {3, overfull}, {0, emptyThenOverfull}};
  for (const auto& [fillBytes, segment] : cases) {
    // Each case is laid out as fill bytes, start marker, table segment and end marker.
    std::vector<uint8_t> jpeg(fillBytes, 0xFF);
    jpeg.insert(jpeg.end(), {0xFF, 0xD8});
    jpeg.insert(jpeg.end(), segment.begin(), segment.end());
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    EXPECT_FALSE(make<Image>()->initWithEncodedData(jpeg.data(), jpeg.size())) << jpeg.size() << " bytes";
  }
}

// An empty data chunk adds nothing; the decoder would copy it through a null pointer, so it is left out.
TEST_F(ImageTest, PngWithAnEmptyDataChunkDecodesAsWithout) {
  auto* original = make<Image>();
  // Both pixels are opaque, so premultiplying on load leaves their bytes alone and the decoded
  // picture can be compared directly with this one.
  original->initWithPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, false);
  ASSERT_TRUE(original->saveToPng((folder_ / "plain.png").string()));
  std::ifstream file(folder_ / "plain.png", std::ios::binary);
  const std::vector<uint8_t> plain{std::istreambuf_iterator<char>(file), {}};
  constexpr size_t kAfterHeader = 8 + 25;  // the signature and the IHDR chunk
  constexpr uint8_t kEmptyData[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  // The empty chunk goes straight after the header, ahead of the real data, so it is the first
  // data chunk the decoder meets.
  std::vector<uint8_t> withEmpty(plain.begin(), plain.begin() + kAfterHeader);
  withEmpty.insert(withEmpty.end(), std::begin(kEmptyData), std::end(kEmptyData));
  withEmpty.insert(withEmpty.end(), plain.begin() + kAfterHeader, plain.end());
  auto* decoded = make<Image>();
  ASSERT_TRUE(decoded->initWithEncodedData(withEmpty.data(), withEmpty.size()));
  EXPECT_EQ(decoded->width(), 2);
  EXPECT_EQ(std::vector<uint8_t>(decoded->pixels(), decoded->pixels() + decoded->byteCount()),
            std::vector<uint8_t>(original->pixels(), original->pixels() + original->byteCount()));
}

}  // namespace
}  // namespace engine::test
