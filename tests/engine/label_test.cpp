// Labels: TrueType and bitmap-font text drawn where its box says, sized by its font, and missing fonts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/label.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

using LabelTest = DirectorTest;
using ::testing::ElementsAre;

// Lit pixels (any channel above half) of the frame inside `box`, and in a band round it; one pixel of slack
// each side for the edge that a box in fractional points half covers.
struct Pixels {
  int inside = 0, outside = 0;
};

// Walks every pixel of the box and a 24-pixel band around it. A box from 250 to 350 is scanned
// from 226 to 373, and pixels from 249 to 351 count as inside. When given, `brightest` is only
// ever raised, so the caller has to start it at black.
Pixels litPixels(const Image& shot, const Rect& box, Color4B* brightest = nullptr) {
  constexpr int kBand = 24;
  Pixels count;
  for (int y = static_cast<int>(box.minY()) - kBand; y < static_cast<int>(box.maxY()) + kBand; ++y) {
    for (int x = static_cast<int>(box.minX()) - kBand; x < static_cast<int>(box.maxX()) + kBand; ++x) {
      const Color4B p = pixelAtGl(shot, x, y);
      // The strongest channel decides, not the sum, so pure red counts as lit just as white does.
      if (std::max({p.r, p.g, p.b}) <= 128) continue;
      const bool in =
          x >= box.minX() - 1 && x <= box.maxX() + 1 && y >= box.minY() - 1 && y <= box.maxY() + 1;
      ++(in ? count.inside : count.outside);
      // Only pixels inside the box compete; on a tie the first one found stays.
      if (in && brightest && p.r + p.g + p.b > brightest->r + brightest->g + brightest->b) *brightest = p;
    }
  }
  return count;
}

TEST_F(LabelTest, TrueTypeTextIsDrawnInsideItsBoxInItsColour) {
  struct Case {
    Color3B colour;
    Color4B lit;
  };
  // Text colour, and the exact colour that a pixel fully covered by a glyph must have in the
  // frame.
  constexpr Case cases[] = {{kWhite, {255, 255, 255, 255}}, {{255, 0, 0}, {255, 0, 0, 255}}};
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    Label* label = Label::createWithTTF("Hello HH", "aachenb.ttf", 40);
    label->setColor(c.colour);
    label->setPosition(300, 200);
    scene->addChild(label);
    // No fixed box: the text's own extent, about one line of a 40-point font.
    EXPECT_GT(label->contentSize().width, 100);
    EXPECT_GT(label->contentSize().height, 40);
    EXPECT_LT(label->contentSize().height, 80);
    EXPECT_EQ(label->text(), "Hello HH");
    // Fresh for each case, or the white of the first would outshine the red of the second.
    Color4B brightest{0, 0, 0, 0};
    RefPtr<Image> shot(drawFrameAndShoot());
    const Pixels pixels = litPixels(*shot, label->boundingBox(), &brightest);
    EXPECT_GT(pixels.inside, 500);
    EXPECT_EQ(pixels.outside, 0);
    EXPECT_EQ(brightest, c.lit);
    // Ends this case's scene so that the next case starts from a clean director.
    Director::instance().reset();
  }
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(LabelTest, TrueTypeLinesStackDownwardsAndSetStringRelaysOut) {
  Label* label = Label::createWithTTF("Apple", "aachenb.ttf", 30);
  const Size one = label->contentSize();
  // The new size is there right after the call; no frame has to run and the label needs no scene.
  label->setString("Apple\nApple");
  const Size two = label->contentSize();
  // The width is that of the widest line, here two equal ones; the height grows by a line.
  EXPECT_FLOAT_EQ(two.width, one.width);
  EXPECT_NEAR(two.height, 2 * one.height, 2);
  label->setString("");
  // Empty text has no size at all, not even the height of one line.
  EXPECT_EQ(label->contentSize(), Size());
  // UTF-8 beyond ASCII reaches FreeType as characters, not bytes.
  label->setString("\xC3\xA9");  // é
  EXPECT_GT(label->contentSize().width, 0);
  // Read as two bytes, the character would become two glyphs and come out about as wide as "AA".
  EXPECT_LT(label->contentSize().width, Label::createWithTTF("AA", "aachenb.ttf", 30)->contentSize().width);
}

TEST_F(LabelTest, BitmapFontSizeScalesTheContentSizeProportionally) {
  Scene* scene = runEmptyScene();
  Label* label = Label::createWithBMFont("font.fnt", "Apple");
  scene->addChild(label);
  label->setPosition(400, 300);
  // Read before any change, this is the size the font file itself declares, the base for every
  // ratio below.
  const float fileSize = label->bmFontSize();
  const Size atFileSize = label->contentSize();
  ASSERT_GT(fileSize, 0);
  ASSERT_GT(atFileSize.width, 0);
  for (const float size : {30.0f, 60.0f, 100.0f}) {
    label->setBMFontSize(size);
    // Each expectation starts from the file's own size, not the previous step, so scaling that
    // piled up from 30 to 60 to 100 would fail.
    EXPECT_NEAR(label->contentSize().width, atFileSize.width * size / fileSize, 1e-3) << size;
    EXPECT_NEAR(label->contentSize().height, atFileSize.height * size / fileSize, 1e-3) << size;
  }
  RefPtr<Image> shot(drawFrameAndShoot());
  // The drawn text is checked at the last size set, 100: the glyphs must have been scaled along
  // with the box.
  const Pixels pixels = litPixels(*shot, label->boundingBox());
  EXPECT_GT(pixels.inside, 500);
  EXPECT_EQ(pixels.outside, 0);
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(LabelTest, BitmapFontKerningAndLinesFollowTheFile) {
  namespace fs = std::filesystem;
  // A folder of its own per process; the label is given the full path, and the font names its page
  // without a folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("plumvale_label_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto* page = make<Image>();
  // A solid white page, since only the metrics matter here and nothing is drawn.
  page->initWithPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, 255), true);
  ASSERT_TRUE(page->saveToPng((folder / "page.png").string()));
  // Glyphs 10 pixels wide that advance 20; the pair AV moves 10 closer.
  std::ofstream(folder / "kern.fnt")
      << "info face=\"Test\" size=20\n"
         "common lineHeight=25 base=20 scaleW=32 scaleH=32 pages=1\n"
         "page id=0 file=\"page.png\"\n"
         "chars count=2\n"
         "char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=20\n"
         "char id=86 x=10 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=20\n"
         "kernings count=1\n"
         "kerning first=65 second=86 amount=-10\n";
  struct Case {
    const char* text;
    float size;
    Size expected;
  };
  // Widths add up advances, not the 10-pixel glyph pictures. "AV" is 20 - 10 + 20 = 30, while "VA"
  // has no kerning pair and stays 40. At size 40, twice the file's 20, kerning and line height
  // double too, giving 60 by 50. Two lines take the wider 40 and 2 * 25 = 50.
  constexpr Case cases[] = {
      {"AV", 20, {30, 25}}, {"VA", 20, {40, 25}}, {"AV", 40, {60, 50}}, {"VA\nAV", 20, {40, 50}}};
  for (const Case& c : cases) {
    Label* label = Label::createWithBMFont((folder / "kern.fnt").string(), c.text);
    label->setBMFontSize(c.size);
    EXPECT_EQ(label->contentSize(), c.expected) << c.text << " " << c.size;
  }
  fs::remove_all(folder);
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(LabelTest, AMissingFontWarnsOnceAndGivesAnEmptyLabel) {
  struct Case {
    // A plain function pointer is enough because the lambdas below capture nothing.
    Label* (*create)();
    const char* warning;
  };
  const Case cases[] = {
      {[] { return Label::createWithTTF("Apple", "no_such_font.ttf", 30); },
       "cannot load font 'no_such_font.ttf'"},
      {[] { return Label::createWithBMFont("no_such_font.fnt", "Apple"); },
       "cannot load bitmap font 'no_such_font.fnt'"},
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    Label* label = c.create();
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setPosition(300, 300);
    EXPECT_EQ(label->contentSize(), Size());
    // The text is kept although there is no font to lay it out with.
    EXPECT_EQ(label->text(), "Apple");
    // Taking the warnings also empties the list, so the check after the second create sees only
    // what that call adds.
    EXPECT_THAT(takeWarnings(), ElementsAre(c.warning));
    c.create();
    EXPECT_TRUE(takeWarnings().empty()) << "a file warns once";
    RefPtr<Image> shot(drawFrameAndShoot());
    // The label's own box is empty, so a fixed square around its position is searched instead.
    EXPECT_EQ(litPixels(*shot, Rect(250, 250, 100, 100)).inside, 0);
    Director::instance().reset();
  }
}

}  // namespace
}  // namespace engine::test
