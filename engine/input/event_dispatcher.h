// Listeners bound to nodes, and the dispatcher that hands them touches and keys.
//
// A listener belongs to one node: it hears events only while that node runs inside the director's input
// scene, and it is gone when the node is cleaned up (removed with clean-up, or its scene ended).
// Touches go to every listener, topmost drawn node first (global z-order, then scene-graph drawing order);
// nothing is swallowed. A listener whose onTouchBegan returns true gets that touch's moved, ended and
// cancelled events. A listener follows one touch at a time: while it follows one, other fingers' touches
// pass it by from their beginning to their end (a second finger cannot take over a drag in progress). A
// finger put down again without lifting cancels its first touch; moves and ends of a touch that never began
// are dropped. Handlers may add or remove listeners, remove nodes or replace the scene.
//   auto* listener = engine::TouchListener::create();
//   listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
//   engine::EventDispatcher::instance().addListener(listener, this);
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  Node* node() const { return node_; }
  bool isAlive() const { return node_ != nullptr; }

 protected:
  EventListener() = default;

 private:
  friend class EventDispatcher;
  Node* node_ = nullptr;
};

class TouchListener final : public EventListener {
 public:
  static TouchListener* create() { return make<TouchListener>(); }
  bool init() { return true; }

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
};

class KeyListener final : public EventListener {
 public:
  static KeyListener* create() { return make<KeyListener>(); }
  bool init() { return true; }

  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};

class EventDispatcher final {
 public:
  static EventDispatcher& instance();

  // Retains the listener and binds it to `node`; a listener serves one node only.
  void addListener(EventListener* listener, Node* node);
  void removeListener(EventListener* listener);
  void removeListenersForNode(const Node* node);
  // Listeners currently bound to `node`, in the order they were added.
  std::vector<EventListener*> listenersForNode(const Node* node) const;

  // Switches all dispatching off (events are dropped) and on again.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Only listeners of nodes inside this subtree hear events; nullptr silences everyone. The director sets
  // its running scene here, and nullptr during a fade.
  void setInputRoot(Node* root) { inputRoot_ = root; }

  // A touch at a view point (origin top-left); converted with the director's window size.
  void dispatchTouch(TouchPhase phase, int touchId, Vec2 viewPoint);
  void dispatchKey(KeyCode key, bool pressed);
  // Forgets every touch in progress (the touches' claims included).
  void resetTouches();

 private:
  struct TouchState {
    Touch touch;
    std::vector<RefPtr<TouchListener>> claims;
  };

  bool hears(const EventListener& listener) const;
  // Whether the listener has taken a touch that is still going on.
  bool follows(const TouchListener& listener) const;
  // The listeners that hear events now, topmost drawn node first.
  template <class L>
  std::vector<RefPtr<L>> orderedListeners(const std::vector<RefPtr<L>>& listeners) const;
  void purgeDead();

  std::vector<RefPtr<TouchListener>> touchListeners_;
  std::vector<RefPtr<KeyListener>> keyListeners_;
  std::map<int, TouchState> touches_;
  Node* inputRoot_ = nullptr;
  bool enabled_ = true;
  int dispatching_ = 0;
};

}  // namespace engine
