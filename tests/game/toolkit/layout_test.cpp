// The design-resolution rule, the picture fit, the button hit rule, the node builders and the store counters.
#include "toolkit/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/event_log.h"
#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/label.h"
#include "tests/game/toolkit/toolkit_support.h"
#include "tests/support/gl_context.h"

namespace {

using engine::test::DirectorTest;
using engine::test::ensureGlContext;

// Checks how design coordinates become window coordinates, and how the picture fit, node builders,
// hit rule, text helper and store counters behave around them. The layout functions work from the
// current window, so a test sets its size with ensureGlContext before it calls them. Tests that
// build or hit nodes first put up a layer with runLayer and then read the nodes' properties back.
// The fixture adds nothing to the director set-up; the fit test does without it because it works
// on bare sizes.
class LayoutTest : public DirectorTest {};

TEST_F(LayoutTest, DesignPointsFollowTheWindowPerAxis) {
  // The design size follows the window's shape: 1024 x 768 when wide, 768 x 1024 when tall, 1024
  // on both axes when square. At 1920 x 1080 the factors are 1920 / 1024 = 1.875 and 1080 / 768 =
  // 1.40625, so (55, 713) lands on (103.125, 1002.65625). Positions stretch per axis, but the
  // scale is one number, here the smaller factor, so pictures keep their proportions.
  constexpr struct {
    int width, height;
    engine::Vec2 design, window;
    float scale;
  } kCases[] = {
      {1920, 1080, {512, 384}, {960, 540}, 1.40625f},
      {1920, 1080, {55, 713}, {103.125f, 1002.65625f}, 1.40625f},
      {2048, 1536, {512, 384}, {1024, 768}, 2},
      {2048, 1536, {55, 713}, {110, 1426}, 2},
      {768, 1024, {1024, 768}, {1024, 768}, 1},
      {768, 1024, {384, 512}, {384, 512}, 1},
      {800, 800, {512, 384}, {400, 300}, 0.78125f},
      {800, 800, {1024, 1024}, {800, 800}, 0.78125f},
  };
  for (const auto& c : kCases) {
    ensureGlContext(c.width, c.height);
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_FLOAT_EQ(layoutX(c.design.x), c.window.x) << where;
    EXPECT_FLOAT_EQ(layoutY(c.design.y), c.window.y) << where;
    // Compared exactly, with no float tolerance: the point form has to agree with the two axis
    // functions to the last bit.
    EXPECT_EQ(layoutPoint(c.design.x, c.design.y), engine::Vec2(layoutX(c.design.x), layoutY(c.design.y)));
    EXPECT_FLOAT_EQ(baseScale(), c.scale) << where;
  }
}

TEST_F(LayoutTest, RightEdgeDistancesScaleLikeAnyX) {
  ensureGlContext(1920, 1080);
  // The distance is scaled before it is taken from the width: 100 x 1.875 = 187.5. In the tall
  // window below the factor is 768 / 768 = 1, which leaves 768 - 100 = 668.
  EXPECT_FLOAT_EQ(layoutFromRight(100), 1920 - 187.5f);
  ensureGlContext(768, 1024);
  EXPECT_FLOAT_EQ(layoutFromRight(100), 668);
}

TEST_F(LayoutTest, ABuiltLayoutFollowsTheWindowItWasBuiltIn) {
  ensureGlContext(1024, 768);
  EXPECT_FLOAT_EQ(layoutX(512), 512);
  ensureGlContext(2048, 1536);
  EXPECT_FLOAT_EQ(layoutX(512), 1024) << "nothing of the earlier window is cached";
}

TEST(FitScaleTest, APictureShrinksToItsRoomAndNeverGrows) {
  constexpr engine::Size kRoom{450, 300};
  // The scale is the smallest of room width over picture width, room height over picture height,
  // and 1. For 600 x 600 these are 0.75, 0.5 and 1, giving 0.5; 900 x 200 is held back by its
  // width and 400 x 600 by its height. An empty picture keeps scale 1.
  const struct {
    engine::Size picture;
    float scale;
  } rows[] = {
      {{300, 300}, 1},    {{450, 300}, 1},    {{600, 600}, 0.5f},
      {{900, 200}, 0.5f}, {{400, 600}, 0.5f}, {{0, 0}, 1},
  };
  for (const auto& row : rows)
    EXPECT_FLOAT_EQ(fitScale(row.picture, kRoom), row.scale)
        << row.picture.width << "x" << row.picture.height;
}

TEST_F(LayoutTest, SpriteBuildersAddWithTheirTagAndZOrder) {
  engine::Layer* layer = toolkit_test::runLayer();
  // This form takes bare coordinates and leaves the defaults: z-order 0 and no tag.
  engine::Sprite* low = createSprite(layer, "btn_play.png", 10, 20);
  engine::Sprite* high = createSprite(layer, "btn_back.png", engine::Vec2{30, 40}, 7, 100);
  // Added after the sprite with z-order 100 but given only 50, so the check on the last child
  // shows that children are ordered by z-order and not by the order they were added.
  engine::Sprite* middle = createSprite(layer, "btn_next.png", engine::Vec2{50, 60}, 0, 50);

  EXPECT_EQ(low->parent(), layer);
  EXPECT_EQ(low->position(), engine::Vec2(10, 20));
  EXPECT_EQ(low->localZOrder(), 0);
  EXPECT_EQ(low->tag(), engine::Node::kNoTag);
  EXPECT_EQ(high->tag(), 7) << "tag comes before z-order";
  EXPECT_EQ(high->localZOrder(), 100);
  EXPECT_EQ(high->position(), engine::Vec2(30, 40));
  EXPECT_EQ(layer->getChildByTag(7), high);
  EXPECT_EQ(layer->children().back(), high) << "drawn above its siblings";
  EXPECT_EQ(middle->textureFile(), "btn_next.png");

  engine::Sprite* background = createBackground(layer, "bg.jpg", "ignored");
  // Placed at the centre of the design without being told where; here the design and the window
  // are the same size, so the scale is 1.
  EXPECT_EQ(background->position(), engine::Vec2(512, 384));
  EXPECT_EQ(background->scale(), 1);
  EXPECT_EQ(background->localZOrder(), 0);
}

TEST_F(LayoutTest, LabelBuildersAddAtZOrderOneWithTheTag) {
  engine::Layer* layer = toolkit_test::runLayer();
  // The last argument is the tag. Neither label builder is given a z-order here, and both use 1,
  // which puts text above sprites built with the default 0.
  engine::Label* ttf = createLabel(layer, "A for Apple", "aachenb.ttf", 100, 200, 30, {206, 67, 77}, 3);
  engine::Label* bitmap = createLabelWithBMFont(layer, "Apple", "font.fnt", 300, 400, 60, 4);

  EXPECT_EQ(ttf->text(), "A for Apple");
  EXPECT_EQ(ttf->fontSize(), 30);
  EXPECT_EQ(ttf->color(), (engine::Color3B{206, 67, 77}));
  EXPECT_EQ(ttf->position(), engine::Vec2(100, 200));
  EXPECT_EQ(bitmap->bmFontSize(), 60);
  EXPECT_EQ(bitmap->position(), engine::Vec2(300, 400));
  // Pairs each label with its tag so that the shared rules are checked once for both kinds.
  for (auto [label, tag] : {std::pair{ttf, 3}, std::pair{bitmap, 4}}) {
    EXPECT_EQ(label->parent(), layer);
    EXPECT_EQ(label->localZOrder(), 1);
    EXPECT_EQ(label->tag(), tag);
    // A width above zero shows that the font produced something to draw for the text.
    EXPECT_GT(label->contentSize().width, 0) << label->text();
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(LayoutTest, ButtonsAreHitInsideTheirBoxInTheirParentsSpace) {
  engine::Layer* layer = toolkit_test::runLayer();
  engine::Sprite* button = toolkit_test::solidSprite(100, 50, {255, 0, 0, 255});
  // Centred here, the 100 x 50 button covers x 150..250 and y 75..125. The table probes its corner
  // (150, 75), which still counts as inside, and (251, 100), one unit past the right edge.
  button->setPosition(200, 100);
  layer->addChild(button);
  // A board scaled by 2 at (600, 400): its 50 x 25 child at (50, 50) of its own pixels covers window 550..650
  // x 375..425.
  engine::Sprite* board = toolkit_test::solidSprite(100, 100, {0, 0, 255, 255});
  board->setPosition(600, 400);
  board->setScale(2);
  layer->addChild(board);
  engine::Sprite* onBoard = toolkit_test::solidSprite(50, 25, {0, 255, 0, 255});
  onBoard->setPosition(50, 50);
  board->addChild(onBoard);

  // The point (540, 400) lies on the board, which covers x 500..700, but left of its child, so a
  // hit on the parent must not count as one on the button.
  constexpr struct {
    engine::Vec2 point;
    bool button, onBoard;
  } kCases[] = {
      {{200, 100}, true, false}, {{150, 75}, true, false},  {{251, 100}, false, false},
      {{600, 400}, false, true}, {{560, 380}, false, true}, {{540, 400}, false, false},
  };
  // Every point is tried on both buttons, so a test that ignored the parent's scale or offset
  // would show up as a wrong hit on one of them.
  for (const auto& c : kCases) {
    EXPECT_EQ(isHit(*button, *layer, c.point), c.button) << c.point.x << "," << c.point.y;
    EXPECT_EQ(isHit(*onBoard, *layer, c.point), c.onBoard) << c.point.x << "," << c.point.y;
  }
}

TEST_F(LayoutTest, TouchesArriveInTheLayersSpace) {
  engine::Layer* layer = toolkit_test::runLayer();
  // A layer away from the origin tells layer space from window space: (300, 600) less (100, 50) is
  // (200, 550).
  layer->setPosition(100, 50);
  const engine::Touch touch(0, {300, 168}, {300, 600});
  EXPECT_EQ(touchInLayer(*layer, touch), engine::Vec2(200, 550)) << "view (300, 168) is GL (300, 600)";
}

TEST_F(LayoutTest, StoreCountersStartFromZero) {
  const std::string key =
      "layoutTestCounter" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  const std::string down = key + "Down";
  // A key that was never written reads as 0, which lets the counters start without being set up.
  EXPECT_EQ(GetValueForKey(key.c_str()), 0);
  IncrementItem(key.c_str());
  EXPECT_EQ(GetValueForKey(key.c_str()), 1);
  IncrementItem(key.c_str());
  EXPECT_EQ(GetValueForKey(key.c_str()), 2);
  // A separate key, so the counter starts at 0 again and shows that nothing stops it from going
  // below zero.
  DecrementItem(down.c_str());
  EXPECT_EQ(GetValueForKey(down.c_str()), -1);

  int flushes = 0;
  // Adds one for each flush event: two increments and one decrement make three, so reading a value
  // must not flush.
  for (const engine::Event& event : engine::EventLog::instance().take())
    flushes += event.type == "store-flush";
  EXPECT_EQ(flushes, 3) << "every change is flushed";
}

TEST_F(LayoutTest, FormattedTextLivesUntilTheFrameEnds) {
  // The caller does not free the text. Each call needs storage of its own: with one shared buffer,
  // the second call below would turn this text into "-5".
  const char* text = getFormatedString("character_%d_2.png", 12);
  EXPECT_STREQ(text, "character_12_2.png");
  EXPECT_STREQ(getFormatedString("%d", -5), "-5");
  EXPECT_STREQ(text, "character_12_2.png") << "still there before the release pool drains";
}

}  // namespace
