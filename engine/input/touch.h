// Touches and keys as the game sees them, and the queue through which the host hands raw input over.
//
// The host gives touches at window points with the origin top-left. The director delivers them at the start
// of the next frame in the running scene's view coordinates: points of the stage, origin top-left (the same
// as the window's while the scene fills the window; see Director::windowToView). GL coordinates are stage
// points with the origin bottom-left, y up (the scene graph's world space).
//   engine::Director::instance().inputQueue().pushTouch(engine::TouchPhase::Began, 0, {100, 200});
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Ended, Cancelled };

// Engine key codes are SDL key codes, except that every device back key (Escape, Backspace, the Android
// back button) arrives as kKeyBack.
using KeyCode = int32_t;
inline constexpr KeyCode kKeyBack = 6;

class Touch final {
 public:
  Touch(int id, Vec2 viewPoint, Vec2 glPoint)
      : id_(id),
        view_(viewPoint),
        previousView_(viewPoint),
        startView_(viewPoint),
        gl_(glPoint),
        previousGl_(glPoint),
        startGl_(glPoint) {}

  int id() const { return id_; }
  // GL coordinates (origin bottom-left), the space of Node::convertToNodeSpace.
  Vec2 location() const { return gl_; }
  Vec2 previousLocation() const { return previousGl_; }
  Vec2 startLocation() const { return startGl_; }
  // View coordinates (origin top-left).
  Vec2 locationInView() const { return view_; }
  Vec2 previousLocationInView() const { return previousView_; }
  Vec2 startLocationInView() const { return startView_; }

  void moveTo(Vec2 viewPoint, Vec2 glPoint) {
    previousView_ = view_, previousGl_ = gl_;
    view_ = viewPoint, gl_ = glPoint;
  }

 private:
  int id_;
  Vec2 view_, previousView_, startView_;
  Vec2 gl_, previousGl_, startGl_;
};

// A device's finger ids are large and arbitrary; touches get small ones, each finger the lowest free one from
// 1 while it is down (0 is the mouse), so that a finger never shares its id with another still down.
class FingerIds final {
 public:
  // The touch id of a finger going down; a finger already down keeps its own.
  int down(int64_t finger) {
    if (const std::optional<int> known = find(finger)) return *known;
    const auto taken = [this](int id) {
      return std::any_of(fingers_.begin(), fingers_.end(),
                         [id](const auto& entry) { return entry.second == id; });
    };
    int id = 1;
    while (taken(id)) ++id;
    fingers_.emplace_back(finger, id);
    return id;
  }
  // The touch id of a finger that is down; none for a finger that is not.
  std::optional<int> find(int64_t finger) const {
    for (const auto& [known, id] : fingers_)
      if (known == finger) return id;
    return std::nullopt;
  }
  void up(int64_t finger) {
    std::erase_if(fingers_, [finger](const auto& entry) { return entry.first == finger; });
  }

 private:
  std::vector<std::pair<int64_t, int>> fingers_;
};

struct InputEvent {
  enum class Kind : uint8_t { Touch, Key };
  Kind kind = Kind::Touch;
  TouchPhase phase = TouchPhase::Began;
  int touchId = 0;
  Vec2 windowPoint;
  KeyCode key = 0;
  bool pressed = false;
};

class InputQueue final {
 public:
  // A touch at a window point (origin top-left).
  void pushTouch(TouchPhase phase, int touchId, Vec2 windowPoint) {
    events_.push_back({InputEvent::Kind::Touch, phase, touchId, windowPoint, 0, false});
  }
  void pushKey(KeyCode key, bool pressed) {
    events_.push_back({InputEvent::Kind::Key, TouchPhase::Began, 0, {}, key, pressed});
  }
  // Everything pushed since the last take, oldest first.
  std::vector<InputEvent> take() {
    std::vector<InputEvent> events;
    events.swap(events_);
    return events;
  }
  bool empty() const { return events_.empty(); }
  void clear() { events_.clear(); }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
