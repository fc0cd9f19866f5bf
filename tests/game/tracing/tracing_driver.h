// Driving the tracing scenes as a child would: touches along the stroke paths, placed where the scene shows
// the pictures, and the scene's layer, sounds and log read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/base/event_log.h"
#include "engine/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "tracing/abcd_capital.h"
#include "tracing/abcd_small.h"
#include "tracing/number_traceing.h"
#include "tracing/stroke_paths.h"
#include "tracing/stroke_tables.h"

namespace tracing::test {

// One case per capital, small letter and number, named as the test cases print it.
struct Item {
  Kind kind;
  int item;
};

inline std::vector<Item> everyItem() {
  std::vector<Item> items;
  for (const Kind kind : {Kind::Capital, Kind::Small, Kind::Number})
    for (int n = 1; n <= itemCount(kind); ++n) items.push_back({kind, n});
  return items;
}

inline std::string nameOf(const Item& item) {
  if (item.kind == Kind::Number) return "Number" + std::to_string(item.item);
  const char letter = static_cast<char>((item.kind == Kind::Capital ? 'A' : 'a') + item.item - 1);
  return std::string(item.kind == Kind::Capital ? "Capital_" : "Small_") + letter;
}
inline std::string testName(const ::testing::TestParamInfo<Item>& info) {
  return nameOf(info.param);
}
// How a failing case prints its item.
inline void PrintTo(const Item& item, std::ostream* out) {
  *out << nameOf(item);
}

// The design point where the scene centres the item's pictures.
inline engine::Vec2 pictureCentre(Kind kind) {
  const float drop = kind == Kind::Small ? kSmallLetterDrop : 0;
  return {static_cast<float>(kPictureCentre.x), kPictureCentre.y - drop};
}

// The window point (GL, origin bottom-left) under a point of the stroke paths' frame: the pictures are
// centred on the design centre and drawn at the uniform scale, one picture pixel a design unit.
inline engine::Vec2 windowPointOf(Kind kind, double x, double y) {
  const engine::Vec2 centre = pictureCentre(kind);
  const engine::Vec2 at = layoutPoint(centre.x, centre.y);
  const float s = baseScale();
  return {at.x + static_cast<float>(x - kPictureCentre.x) * s,
          at.y + static_cast<float>(y - kPictureCentre.y) * s};
}

// A finger's touch at a window point, delivered straight to the listeners as the director would between
// frames.
inline void touch(engine::TouchPhase phase, engine::Vec2 window, int finger = 0) {
  const float height = engine::Director::instance().winSize().height;
  engine::EventDispatcher::instance().dispatchTouch(phase, finger, {window.x, height - window.y});
}

// Points every `step` design units along a stroke's polyline, both ends included; a dot is one point.
inline std::vector<engine::Vec2> walkStroke(Kind kind, StrokePath stroke, double step) {
  std::vector<engine::Vec2> points{windowPointOf(kind, stroke[0].x, stroke[0].y)};
  double carried = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const double dx = stroke[i].x - stroke[i - 1].x;
    const double dy = stroke[i].y - stroke[i - 1].y;
    const double length = std::hypot(dx, dy);
    double along = step - carried;
    for (; along < length; along += step) {
      points.push_back(
          windowPointOf(kind, stroke[i - 1].x + dx * along / length, stroke[i - 1].y + dy * along / length));
    }
    carried = length - (along - step);
  }
  if (stroke.size() > 1) points.push_back(windowPointOf(kind, stroke.back().x, stroke.back().y));
  return points;
}

inline double strokeLength(StrokePath stroke) {
  double total = 0;
  for (size_t i = 1; i < stroke.size(); ++i)
    total += std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
  return total;
}

// Down at the first point, moves along the rest, up at the last; `afterEach` runs after every event.
template <class Check>
void drag(const std::vector<engine::Vec2>& points, Check&& afterEach) {
  touch(engine::TouchPhase::Began, points.front());
  afterEach();
  for (size_t i = 1; i < points.size(); ++i) {
    touch(engine::TouchPhase::Moved, points[i]);
    afterEach();
  }
  touch(engine::TouchPhase::Ended, points.back());
  afterEach();
}
inline void drag(const std::vector<engine::Vec2>& points) {
  drag(points, [] {});
}

// Stroke s of the item as a child traces it, about `movesPerSegment` moves over each of its segments.
inline std::vector<engine::Vec2> strokeTouches(Kind kind, int item, int s, int movesPerSegment) {
  const StrokePath stroke = strokePaths(kind, item)[s - 1];
  const double step = strokeLength(stroke) / (strokeSegments(kind, item, s) * movesPerSegment);
  return walkStroke(kind, stroke, std::max(step, 1.0));
}

inline engine::Scene* sceneOf(Kind kind) {
  switch (kind) {
    case Kind::Capital:
      return AbcdCapital::createScene();
    case Kind::Small:
      return AbcdSmall::createScene();
    case Kind::Number:
      return numberTraceing::createScene();
  }
  return nullptr;
}

// The layer of the running scene as the screen class, nullptr when it is another one.
template <class Screen>
Screen* runningLayer() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (scene == nullptr || scene->children().empty()) return nullptr;
  return dynamic_cast<Screen*>(scene->children().front());
}

// Opens the tracing scene of an item as its chooser would, at once, in place of any scene running.
inline TracingLayer* startItem(Kind kind, int item) {
  if (engine::Director::instance().runningScene() != nullptr) engine::Director::instance().reset();
  whichNumber = item;
  engine::Director::instance().runWithScene(sceneOf(kind));
  return runningLayer<TracingLayer>();
}

inline void tap(engine::Vec2 window) {
  touch(engine::TouchPhase::Began, window);
  touch(engine::TouchPhase::Ended, window);
}
inline void pressBack() {
  engine::EventDispatcher::instance().dispatchKey(engine::kKeyBack, true);
  engine::EventDispatcher::instance().dispatchKey(engine::kKeyBack, false);
}

// Runs the game on to `seconds` of game time in one frame.
inline void runTo(double seconds) {
  engine::Director& director = engine::Director::instance();
  if (seconds > director.gameTime()) director.drawFrame(seconds - director.gameTime());
}

// The events of a type recorded so far, and one field of an event as text.
inline std::vector<engine::Event> eventsOf(const std::string& type) {
  std::vector<engine::Event> found;
  for (const engine::Event& event : engine::EventLog::instance().peek())
    if (event.type == type) found.push_back(event);
  return found;
}
inline std::string field(const engine::Event& event, const std::string& key) {
  const engine::EventValue* value = event.find(key);
  return value != nullptr && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}
inline std::vector<std::string> soundsPlayed() {
  std::vector<std::string> files;
  for (const engine::Event& event : eventsOf("sound")) files.push_back(field(event, "file"));
  return files;
}
// When `file` was first played, or a negative time.
inline double soundTime(const std::string& file) {
  for (const engine::Event& event : eventsOf("sound"))
    if (field(event, "file") == file) return event.time;
  return -1;
}

// The children of a node drawn from a picture file.
inline std::vector<engine::Sprite*> spritesOf(const engine::Node& parent, const std::string& file) {
  std::vector<engine::Sprite*> found;
  for (engine::Node* child : parent.children()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite != nullptr && sprite->textureFile() == file) found.push_back(sprite);
  }
  return found;
}

}  // namespace tracing::test
