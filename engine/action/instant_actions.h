// Instant actions: show, hide, place, remove the node, or call back, at their moment in a sequence.
//
// Run on their own, they happen on the next frame; inside a sequence, in the frame the part before them
// ends. A callback may run, stop or schedule anything, remove its node or replace the scene.
//   node->runAction(engine::Sequence::create({engine::MoveTo::create(1.0f, home), engine::Hide::create()}));
//   node->runAction(engine::CallFunc::create(this, &Board::GameDone));
#pragma once

#include <functional>
#include <utility>

#include "engine/action/action.h"
#include "engine/base/geometry.h"

namespace engine {

class Show final : public ActionInstant {
 public:
  static Show* create() { return make<Show>(); }
  bool init() { return true; }
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;

 protected:
  void execute() override;
};

class Hide final : public ActionInstant {
 public:
  static Hide* create() { return make<Hide>(); }
  bool init() { return true; }
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override;

 protected:
  void execute() override;
};

// Puts the node at a position in its parent.
class Place final : public ActionInstant {
 public:
  static Place* create(Vec2 position) { return make<Place>(position); }
  bool init(Vec2 position);
  Place* clone() const override { return create(position_); }
  Place* reverse() const override { return create(position_); }

 protected:
  void execute() override;

 private:
  Vec2 position_;
};

// Removes the node from its parent, by default with clean-up (its actions and scheduled calls end).
class RemoveSelf final : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true) { return make<RemoveSelf>(cleanup); }
  bool init(bool cleanup);
  RemoveSelf* clone() const override { return create(cleanup_); }
  RemoveSelf* reverse() const override { return create(cleanup_); }

 protected:
  void execute() override;

 private:
  bool cleanup_ = true;
};

class CallFunc final : public ActionInstant {
 public:
  // nullptr for an empty function.
  static CallFunc* create(std::function<void()> function) { return make<CallFunc>(std::move(function)); }
  // Calls `(object->*member)()`; the object must outlive the action (a screen calling itself does).
  template <class T>
  static CallFunc* create(T* object, void (T::*member)()) {
    return create([object, member] { (object->*member)(); });
  }
  bool init(std::function<void()> function);
  CallFunc* clone() const override { return create(function_); }
  CallFunc* reverse() const override { return create(function_); }

 protected:
  void execute() override;

 private:
  std::function<void()> function_;
};

}  // namespace engine
