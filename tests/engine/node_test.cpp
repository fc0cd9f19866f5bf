// The node tree and coordinates: ordering, transforms, bounding boxes, view↔GL↔world↔node conversions.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/platform/view.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/gl_context.h"

namespace engine {
namespace {

// A window of any size, without drawing.
class FakeView final : public View {
 public:
  // The scale is the number of pixels to a point, the same in both directions.
  FakeView(Size points, float scale) : points_(points), scale_(scale) {}
  Size sizeInPoints() const override { return points_; }
  Size sizeInPixels() const override { return {points_.width * scale_, points_.height * scale_}; }
  void present(const std::optional<std::vector<Rect>>&) override {}

 private:
  Size points_;
  float scale_;
};

// Gives every test the shared window to start with. Tests may point the director at a FakeView of
// their own, which is gone by tear-down, so the shared window is asked for again before the
// release pool lets go of the nodes the test made.
class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureGlContext(); }
  void TearDown() override {
    test::ensureGlContext();
    ReleasePool::instance().drain();
  }
};

// Rotations go through floating-point sines and cosines, so points are compared within a
// thousandth.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, -1);
  parent->addChild(c, 1);
  parent->addChild(d, 0);
  // Lower z comes first, and a comes before c at z 1 because it was added earlier.
  EXPECT_EQ(parent->children(), (std::vector<Node*>{b, d, a, c}));
  // Setting the z order it already has still counts as arriving again, so a moves behind c.
  a->setLocalZOrder(1);  // a new arrival among equals
  EXPECT_EQ(parent->children(), (std::vector<Node*>{b, d, c, a}));
  parent->reorderChild(b, 5);
  EXPECT_EQ(parent->children(), (std::vector<Node*>{d, c, a, b}));
  EXPECT_EQ(b->localZOrder(), 5);
}

TEST_F(NodeTest, TreeKeepsItsChildrenAliveAndFindsThem) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child, 3, 42);
  Node* named = Node::create();
  parent->addChild(named, 0, "board");
  // The parent has no parent of its own to hold it, so the test keeps a reference; otherwise
  // draining the pool would destroy the whole tree.
  parent->retain();
  ReleasePool::instance().drain();
  EXPECT_EQ(child->referenceCount(), 1u);  // held by its parent only
  EXPECT_EQ(parent->getChildByTag(42), child);
  EXPECT_EQ(parent->getChildByName("board"), named);
  EXPECT_EQ(child->parent(), parent);
  // Removal drops the parent's reference, the only one left, so the child is retained to be looked
  // at afterwards. The two releases at the end balance the two retains.
  child->retain();
  parent->removeChildByTag(42);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(parent->getChildByTag(42), nullptr);
  child->release();
  parent->release();
}

TEST_F(NodeTest, TransformAppliesAnchorScaleAndClockwiseRotation) {
  struct Case {
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 local, expectedParent;
  };
  // In the second case the anchor is at (5, 10) in the node, so its corner lands at (100 - 5, 50 -
  // 10) = (95, 40). In the third, the far corner is (5, 10) from the anchor, scaled to (10, 30),
  // which gives (110, 80). In the last, the half turn sends (10, 10) from the anchor to (-10,
  // -10), which gives (10, 10).
  const Case cases[] = {
      {{100, 50}, {0, 0}, {10, 10}, 1, 1, 0, {0, 0}, {100, 50}},
      {{100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, {0, 0}, {95, 40}},
      {{100, 50}, {0.5f, 0.5f}, {10, 20}, 2, 3, 0, {10, 20}, {110, 80}},
      // Clockwise: a point to the right of the anchor goes below it.
      {{0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
      {{0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {0, 1}, {1, 0}},
      {{20, 20}, {0.5f, 0.5f}, {10, 10}, 2, 2, 180, {10, 10}, {10, 10}},
  };
  for (const Case& c : cases) {
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    expectNear(node->nodeToParentTransform().apply(c.local), c.expectedParent);
    // The inverse must bring the same point back, so each case checks both directions.
    expectNear(node->parentToNodeTransform().apply(c.expectedParent), c.local);
  }
}

TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
  Sprite* sprite = Sprite::create();
  sprite->setContentSize({40, 20});
  sprite->setPosition(100, 100);
  // A sprite is anchored at its centre: 100 - 20 = 80 and 100 - 10 = 90. Doubling the scale grows
  // the box about that centre and not from its corner.
  EXPECT_EQ(sprite->boundingBox(), Rect(80, 90, 40, 20));
  sprite->setScale(2);
  EXPECT_EQ(sprite->boundingBox(), Rect(60, 80, 80, 40));
  sprite->setScale(1);
  sprite->setRotation(90);
  // A quarter turn swaps width and height, so the box spans x 90 to 110 and y 80 to 120.
  const Rect turned = sprite->boundingBox();
  EXPECT_NEAR(turned.minX(), 90, 1e-3f);
  EXPECT_NEAR(turned.minY(), 80, 1e-3f);
  EXPECT_NEAR(turned.size.width, 20, 1e-3f);
  EXPECT_NEAR(turned.size.height, 40, 1e-3f);
}

TEST_F(NodeTest, ConversionsRoundTripAtEveryWindowSize) {
  // Wide, tall and square windows, so that mixing up width and height is noticed.
  const Size windows[] = {{1024, 768}, {1920, 1080}, {768, 1024}, {800, 800}, {2048, 1536}};
  for (const Size window : windows) {
    FakeView view(window, 1);
    Director& director = Director::instance();
    director.setView(&view);
    EXPECT_EQ(director.winSize(), window);

    // View coordinates have their origin top-left, GL coordinates bottom-left.
    expectNear(director.convertToGL({10, 20}), {10, window.height - 20});
    expectNear(director.convertToUI(director.convertToGL({123.5f, 456.25f})), {123.5f, 456.25f});

    Scene* scene = Scene::create();
    EXPECT_EQ(scene->contentSize(), window);
    EXPECT_EQ(scene->boundingBox(), Rect(0, 0, window.width, window.height));  // the anchor is ignored
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), window);
    scene->addChild(layer);
    Node* board = Node::create();
    board->setPosition(window.width / 2, window.height / 3);
    // The scale and the turn on the parent make the conversion go through the whole chain of
    // nodes; with the inner node's own transform alone the points would come out wrong.
    board->setScale(1.5f);
    board->setRotation(30);
    layer->addChild(board);
    Node* inner = Node::create();
    inner->setPosition(12, -7);
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setContentSize({10, 10});
    board->addChild(inner);

    // The point is a quarter across and three quarters down, away from the centre, where a flipped
    // axis would go unnoticed.
    const Vec2 view_point{window.width * 0.25f, window.height * 0.75f};
    const Vec2 world = director.convertToGL(view_point);
    const Vec2 local = inner->convertToNodeSpace(world);
    expectNear(inner->convertToWorldSpace(local), world);
    expectNear(director.convertToUI(inner->convertToWorldSpace(local)), view_point);
    // The layer is at the origin of its scene, unscaled: its space is world space.
    expectNear(layer->convertToNodeSpace(world), world);
  }
}

TEST_F(NodeTest, ContentScaleComesFromTheViewOnEveryCall) {
  FakeView small({512, 384}, 2);
  Director::instance().setView(&small);
  EXPECT_FLOAT_EQ(Director::instance().contentScaleFactor(), 2);
  EXPECT_EQ(Director::instance().winSizeInPixels(), Size(1024, 768));
  // Both views have the same size in points and differ only in scale, so a factor remembered from
  // the first view would show up here.
  FakeView plain({512, 384}, 1);
  Director::instance().setView(&plain);
  EXPECT_FLOAT_EQ(Director::instance().contentScaleFactor(), 1);
}

// A type inside the unnamed namespace, whose full name has both that namespace and engine to strip
// off.
class MatchingView final : public Layer {};

TEST_F(NodeTest, ClassNameIsTheDemangledDynamicTypeWithoutNamespaces) {
  EXPECT_EQ(className(*Sprite::create()), "Sprite");
  EXPECT_EQ(className(*make<MatchingView>()), "MatchingView");
  EXPECT_EQ(className(*Node::create()), "Node");
}

}  // namespace
}  // namespace engine
