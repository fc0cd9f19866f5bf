// Touch and key delivery: order, no swallowing, claims, listeners dying with their nodes, changes
// mid-dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/platform/window.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

// Feeds touches and keys through the director's input queue and checks which listeners hear them,
// and in what order. Test nodes carry listeners that append a line to a shared log. A touch is
// queued and then one frame is run, which delivers it to listeners whose nodes are in the running
// scene. Reading the log also empties it, so each check covers only what happened since the last
// one. Nodes come back unattached, and a test has to add them to the scene before they hear
// anything.
class InputTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    scene_ = runEmptyScene();
  }

  // A node with a touch listener that logs "<name> <phase>" and takes touches when `claims`.
  Node* listeningNode(const std::string& name, bool claims = true) {
    Node* node = Node::create();
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this, name, claims](Touch*) {
      log_.push_back(name + " began");
      // The answer to began decides whether this listener gets the later phases of the same touch.
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch*) { log_.push_back(name + " moved"); };
    listener->onTouchEnded = [this, name](Touch*) { log_.push_back(name + " ended"); };
    listener->onTouchCancelled = [this, name](Touch*) { log_.push_back(name + " cancelled"); };
    EventDispatcher::instance().addListener(listener, node);
    return node;
  }

  void touch(TouchPhase phase, Vec2 point = {10, 10}) {
    // The id is always 0, so successive calls are phases of one touch.
    Director::instance().inputQueue().pushTouch(phase, 0, point);
    runFrames(1);
  }

  // Exchanging with an empty vector hands over the lines and clears the log in one step.
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

  Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(InputTest, EveryListenerHearsEveryTouchTopmostDrawnFirst) {
  Node* a = listeningNode("a");
  scene_->addChild(a, 0);
  scene_->addChild(listeningNode("b"), 1);
  a->addChild(listeningNode("under-a"), -1);
  a->addChild(listeningNode("over-a"), 2);
  Node* global = listeningNode("global");
  global->setGlobalZOrder(-1);
  scene_->addChild(global, 5);
  touch(TouchPhase::Began);
  // The reverse of drawing order. Global z -1 puts "global" under everything despite its local z
  // of 5. Local z counts only among siblings, so "over-a" with 2 stays below "b" with 1, while
  // "under-a" with -1 is drawn before its own parent. Every listener claims the touch, and still
  // the next one hears it.
  EXPECT_EQ(takeLog(), (Log{"b began", "over-a began", "a began", "under-a began", "global began"}));
}

TEST_F(InputTest, OnlyListenersThatTookTheTouchFollowIt) {
  scene_->addChild(listeningNode("taker"));
  // At equal z the node added later is drawn on top, so the refuser is asked first.
  scene_->addChild(listeningNode("refuser", false));
  touch(TouchPhase::Began);
  touch(TouchPhase::Moved);
  touch(TouchPhase::Ended);
  touch(TouchPhase::Moved);  // after the end: a touch nobody took
  EXPECT_EQ(takeLog(), (Log{"refuser began", "taker began", "taker moved", "taker ended"}));
  // A new began asks both again, the refuser included; nothing is remembered from the last touch.
  touch(TouchPhase::Began);
  touch(TouchPhase::Cancelled);
  EXPECT_EQ(takeLog(), (Log{"refuser began", "taker began", "taker cancelled"}));
}

TEST_F(InputTest, TouchCarriesViewGlPreviousAndStartLocations) {
  ensureGlContext(800, 600);
  scene_ = runEmptyScene();  // made for the new window
  Node* node = Node::create();
  auto* listener = TouchListener::create();
  // Touches are copied, so each entry keeps the positions of its own call.
  std::vector<Touch> seen;
  listener->onTouchBegan = [&seen](Touch* t) {
    seen.push_back(*t);
    return true;
  };
  listener->onTouchMoved = [&seen](Touch* t) { seen.push_back(*t); };
  EventDispatcher::instance().addListener(listener, node);
  scene_->addChild(node);
  touch(TouchPhase::Began, {100, 50});
  touch(TouchPhase::Moved, {120, 80});
  touch(TouchPhase::Moved, {130, 90});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].locationInView(), Vec2(100, 50));
  // View y runs down and GL y runs up: in a window 600 high, 50 becomes 550.
  EXPECT_EQ(seen[0].location(), Vec2(100, 550));
  EXPECT_EQ(seen[2].location(), Vec2(130, 510));
  // Previous is one event back, (120, 80) in the view, while start stays at the began point
  // however many moves follow.
  EXPECT_EQ(seen[2].previousLocation(), Vec2(120, 520));
  EXPECT_EQ(seen[2].startLocation(), Vec2(100, 550));
  EXPECT_EQ(seen[2].previousLocationInView(), Vec2(120, 80));
  EXPECT_EQ(seen[2].startLocationInView(), Vec2(100, 50));
}

TEST_F(InputTest, ListenerDiesWithItsNodeAndSleepsWhileItsNodeIsOffStage) {
  Node* doomed = listeningNode("doomed");
  Node* resting = listeningNode("resting");
  scene_->addChild(doomed);
  scene_->addChild(resting);
  // Our own reference keeps the node alive while it has no parent; it is given up once the scene
  // holds the node again.
  resting->retain();
  doomed->removeFromParent();
  resting->removeFromParent(false);
  // Removal with clean-up drops the listener at once, before any frame runs.
  EXPECT_TRUE(EventDispatcher::instance().listenersForNode(doomed).empty());
  touch(TouchPhase::Began);
  EXPECT_TRUE(takeLog().empty());
  scene_->addChild(resting);  // without clean-up its listener stays and hears again
  resting->release();
  touch(TouchPhase::Began);
  EXPECT_EQ(takeLog(), (Log{"resting began"}));
}

TEST_F(InputTest, HandlersMayRemoveAndAddListenersMidDispatch) {
  Node* top = listeningNode("top");
  Node* bottom = listeningNode("bottom");
  scene_->addChild(bottom, 0);
  scene_->addChild(top, 1);
  auto* remover = TouchListener::create();
  // The flag lives inside the handler, hence mutable. Without it the second began would remove
  // "bottom" again and add another newcomer.
  remover->onTouchBegan = [this, bottom, done = false](Touch*) mutable {
    if (!done) {
      bottom->removeFromParent();
      scene_->addChild(listeningNode("newcomer"), 3);
      done = true;
    }
    return true;
  };
  Node* middle = Node::create();
  EventDispatcher::instance().addListener(remover, middle);
  // At z 2 this node hears before "top" and "bottom", so the removal happens while both are still
  // waiting for their turn.
  scene_->addChild(middle, 2);
  touch(TouchPhase::Began);
  EXPECT_EQ(takeLog(), (Log{"top began"}));  // bottom is gone before its turn; the newcomer waits
  touch(TouchPhase::Ended);
  touch(TouchPhase::Began);
  // The newcomer never took the first touch, so it misses the end; from the second touch on it is
  // topmost and comes first.
  EXPECT_EQ(takeLog(), (Log{"top ended", "newcomer began", "top began"}));
}

TEST_F(InputTest, DispatcherSwitchedOffDropsEventsUntilSwitchedOn) {
  scene_->addChild(listeningNode("n"));
  EventDispatcher::instance().setEnabled(false);
  touch(TouchPhase::Began);
  touch(TouchPhase::Ended);
  EXPECT_TRUE(takeLog().empty());
  EventDispatcher::instance().setEnabled(true);
  touch(TouchPhase::Began);
  // Only the new began appears: what arrived while switched off was dropped, not saved up.
  EXPECT_EQ(takeLog(), (Log{"n began"}));
}

TEST_F(InputTest, KeyListenersHearPressAndReleaseWithEngineCodes) {
  Node* node = Node::create();
  auto* listener = KeyListener::create();
  std::vector<std::pair<KeyCode, bool>> keys;
  listener->onKeyPressed = [&keys](KeyCode key) { keys.emplace_back(key, true); };
  listener->onKeyReleased = [&keys](KeyCode key) { keys.emplace_back(key, false); };
  EventDispatcher::instance().addListener(listener, node);
  scene_->addChild(node);
  Director::instance().inputQueue().pushKey(kKeyBack, true);
  Director::instance().inputQueue().pushKey(kKeyBack, false);
  // Press and release queued for the same frame both arrive, in the order they were pushed.
  runFrames(1);
  EXPECT_EQ(keys, (std::vector<std::pair<KeyCode, bool>>{{6, true}, {6, false}}));
  EXPECT_EQ(keyCodeFromName("back"), kKeyBack);
  EXPECT_EQ(keyCodeFromName("Return"), 13);
  // An unknown name gives 0.
  EXPECT_EQ(keyCodeFromName("no such key"), 0);
}

TEST_F(InputTest, ReplacingTheSceneInAHandlerTakesEffectBetweenFrames) {
  Scene* next = Scene::create();
  next->addChild(listeningNode("next"));
  auto* replacer = TouchListener::create();
  replacer->onTouchBegan = [next](Touch*) {
    Director::instance().replaceScene(next, 0.5f);
    return true;
  };
  Node* node = Node::create();
  EventDispatcher::instance().addListener(replacer, node);
  // Above "old", so the replacement is requested before "old" gets its turn.
  scene_->addChild(node, 1);
  scene_->addChild(listeningNode("old"));
  touch(TouchPhase::Began);
  EXPECT_EQ(takeLog(), (Log{"old began"}));  // the rest of the dispatch still runs
  EXPECT_EQ(Director::instance().runningScene(), scene_);
  touch(TouchPhase::Ended);  // the switch comes first in this frame: the old scene has left
  EXPECT_EQ(Director::instance().runningScene(), next);
  // At 60 frames a second the 0.5 second fade takes 30 frames: the one that delivered the end of
  // the touch, and these 29.
  runFrames(29);  // the fade has ended: the new scene hears from the next frame on
  touch(TouchPhase::Began);
  // No "old ended" and no "next ended": neither scene heard the touch that ended during the
  // switch.
  EXPECT_EQ(takeLog(), (Log{"next began"}));
}

}  // namespace
}  // namespace engine::test
