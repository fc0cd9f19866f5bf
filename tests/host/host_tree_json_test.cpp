// The `tree` command's JSON: every node's fields, sprites' textures, and boxes in top-left window points.
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "host/tree_json.h"
#include "tests/support/gl_context.h"

namespace {

// A scene that fills a 1024 x 768 window.
constexpr host::WindowPlacement kFilling{{0, 0}, 1, 768};

// Gives these tests a suite name of their own while keeping the shared fixture's setup.
class HostTreeJson : public engine::test::DirectorTest {};

// The front child is added first on purpose: the output must be sorted by z, -1 before 3, and not
// by order of adding. The third argument of addChild is a name for one child and a tag for the
// other.
TEST_F(HostTreeJson, NodesCarryTheirFieldsAndChildrenInDrawingOrder) {
  auto* root = engine::Node::create();
  auto* back = engine::Node::create();
  auto* front = engine::Node::create();
  root->addChild(front, 3, "front");
  root->addChild(back, -1, 42);
  front->setVisible(false);
  front->setOpacity(128);

  const auto tree = host::treeJson(*root, kFilling);
  EXPECT_EQ(tree["class"], "Node");
  EXPECT_EQ(tree["tag"], engine::Node::kNoTag);
  EXPECT_EQ(tree["actions"], 0);
  // A plain node leaves these two keys out altogether, rather than giving them empty values.
  EXPECT_FALSE(tree.contains("texture"));
  EXPECT_FALSE(tree.contains("text"));
  // Must hold before the two children are indexed below.
  ASSERT_EQ(tree["children"].size(), 2u);
  const auto& first = tree["children"][0];
  EXPECT_EQ(first["tag"], 42);
  EXPECT_EQ(first["z"], -1);
  EXPECT_EQ(first["visible"], true);
  EXPECT_EQ(first["opacity"], 255);
  const auto& second = tree["children"][1];
  EXPECT_EQ(second["name"], "front");
  EXPECT_EQ(second["z"], 3);
  EXPECT_EQ(second["visible"], false);
  EXPECT_EQ(second["opacity"], 128);
  // A node without children still has the key, with an empty array, so a reader can loop over it
  // without a check.
  EXPECT_EQ(second["children"], host::Json::array());
}

// The scene measures y upwards from the bottom, the box downwards from the top, so the box's y is
// the window height less the node's upper edge.
TEST_F(HostTreeJson, BoxesAreInWindowPointsFromTheTopLeft) {
  auto* root = engine::Node::create();
  auto* panel = engine::Node::create();
  panel->setContentSize({100, 50});
  panel->setPosition(10, 20);
  auto* badge = engine::Node::create();
  badge->setContentSize({10, 10});
  badge->setPosition(5, 5);
  badge->setScale(2);
  root->addChild(panel);
  panel->addChild(badge);

  const auto tree = host::treeJson(*root, kFilling);
  const auto& panelJson = tree["children"][0];
  // The panel's upper edge is at 20 + 50 = 70, and 768 - 70 = 698.
  EXPECT_EQ(panelJson["box"], host::Json::parse("[10,698,100,50]"));
  // The badge sits at (10 + 5, 20 + 5) = (15, 25) and its scale makes it 20 by 20. Its upper edge
  // is at 45, and 768 - 45 = 723.
  EXPECT_EQ(panelJson["children"][0]["box"], host::Json::parse("[15,723,20,20]"));

  // The same scene shown at twice its size, 100 points in from the window's left edge.
  const auto shown = host::treeJson(*root, {{100, 0}, 2, 768});
  // The scale applies before the shift: x is 100 + 2 * 10 = 120, y is 2 * 698 = 1396, and the size
  // doubles to 200 by 100.
  EXPECT_EQ(shown["children"][0]["box"], host::Json::parse("[120,1396,200,100]"));
}

// Covers a picture that cannot be loaded, a texture that came from no file, and a text.
TEST_F(HostTreeJson, SpritesNameTheirPictureFileAndLabelsTheirText) {
  auto* root = engine::Node::create();
  root->addChild(engine::Sprite::create("no_such_picture.png"));
  root->addChild(engine::Sprite::createWithTexture(engine::Texture::white()));
  root->addChild(engine::Label::createWithTTF("A for \"Apple\"", "aachenb.ttf", 30));
  const auto tree = host::treeJson(*root, kFilling);
  const auto& children = tree["children"];
  EXPECT_EQ(children[0]["class"], "Sprite");
  // The name asked for is reported even though no such file exists, which makes a missing picture
  // easy to find in the tree.
  EXPECT_EQ(children[0]["texture"], "no_such_picture.png");
  EXPECT_FALSE(children[0].contains("text"));
  // The key is present but empty: the sprite has a texture, just no file to name.
  EXPECT_EQ(children[1]["texture"], "");
  EXPECT_EQ(children[2]["class"], "Label");
  EXPECT_EQ(children[2]["text"], "A for \"Apple\"");
  // A label reports its text in place of a texture.
  EXPECT_FALSE(children[2].contains("texture"));
}

}  // namespace
