// The scene-graph node: a transform, a place in the tree, actions, scheduled calls and drawing.
//
// Positions are in the parent's space, in points, origin bottom-left, y up. `position` is where the
// node's anchor point (a fraction of its content size: (0, 0) for plain nodes, (0.5, 0.5) for sprites
// and labels) sits in the parent.
// Children are kept sorted by local z-order, then by order of arrival; children with negative z are drawn
// before their parent, the others after it. Opacity is the node's own and is not passed to children.
// A parent holds a reference on each child; removing a child with clean-up stops its subtree's actions,
// scheduled calls and event listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static Node* create() { return make<Node>(); }
  virtual bool init() { return true; }

  // --- The tree -----------------------------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<Node*>& children() const { return children_; }
  Node* parent() const { return parent_; }
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int localZOrder);

  // --- Properties ---------------------------------------------------------------------------------
  Vec2 position() const { return position_; }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  virtual void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }

  // The uniform scale; meaningful when both axes are equal (it reports the x scale).
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float scaleX, float scaleY);
  void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

  // Degrees, clockwise positive.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);

  Vec2 anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Vec2 anchor);
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  Color3B color() const { return color_; }
  virtual void setColor(Color3B color) { color_ = color; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  int localZOrder() const { return localZOrder_; }
  // Changes the z-order among the siblings (through the parent, so that drawing order follows).
  void setLocalZOrder(int localZOrder);
  // Orders the node's drawing commands across the whole frame; equal values keep tree order.
  float globalZOrder() const { return globalZOrder_; }
  void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }

  // --- Coordinates ----------------------------------------------------------------------------------
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // The node's content rectangle in its parent's space.
  Rect boundingBox() const;

  // --- Life in a running scene --------------------------------------------------------------------
  // A node is running while it belongs to the running scene (or the scene fading in); only then do its
  // actions and scheduled calls advance and its listeners hear events.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Stops actions, scheduled calls and listeners of the node and its subtree, for good.
  virtual void cleanup();

  // --- Actions ------------------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int numberOfRunningActions() const;

  // --- Scheduled calls ----------------------------------------------------------------------------
  // Calls `callback` once, `delay` seconds from now; a later call with the same key replaces it.
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  // Calls a member function of this node once, after `delay` seconds.
  template <class T>
  void scheduleOnce(void (T::*member)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, member](float dt) { (self->*member)(dt); }, delay, memberKey(member));
  }
  void unschedule(const std::string& key);
  template <class T>
  void unschedule(void (T::*member)(float)) {
    unschedule(memberKey(member));
  }
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame while the node runs.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  void unscheduleAllCallbacks();

  // --- Drawing ------------------------------------------------------------------------------------
  // Queues the node and its visible subtree for drawing, children with negative z first.
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
  // Queues this node's own drawing; `transform` is node to world. Plain nodes draw nothing.
  virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*transform*/) {}

 protected:
  template <class T, class... Args>
  friend T* make(Args&&... args);
  Node();
  ~Node() override;

  // Scenes and layers keep their anchor at the origin whatever anchorPoint says.
  bool ignoreAnchorPointForPosition_ = false;

 private:
  template <class T>
  static std::string memberKey(void (T::*member)(float)) {
    // A member pointer's bytes identify it uniquely within the process.
    std::string key(sizeof member, '\0');
    __builtin_memcpy(key.data(), &member, sizeof member);
    return "member:" + key;
  }
  void insertChild(Node* child, int localZOrder);
  void sortChildren();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  unsigned arrivalCounter_ = 0;
  unsigned arrivalOrder_ = 0;

  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  Vec2 anchorPoint_;
  Size contentSize_;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = kNoTag;
  std::string name_;
  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  bool running_ = false;
};

// Class name of a node for diagnostics (the automation tree): the dynamic type, demangled.
std::string className(const Node& node);

}  // namespace engine
