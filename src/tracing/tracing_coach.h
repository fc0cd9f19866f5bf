// The coach beside a tracing scene: it watches each touch from down to up, tells why a touch covered
// nothing, and after repeated misses on the same segment helps more and more: the stroke's start dot
// pulses and the stroke is shown at half speed, then a spoken prompt and an arrow, then the rest of the
// stroke is drawn for the child.
//
// The scene only tells it what happened (a touch, a covered segment, a new stroke, the finish). The coach
// never takes a touch, never changes which segment counts, never speaks more than once in kPromptSpacing
// seconds, and whatever help shows is taken away the moment the child covers a segment. What it reveals
// for the child it reveals as a touch would, through the scene, so the finish follows as always.
//   coach_.begin(ink, &demo_);     // letters: the demonstrating hand shows the way
//   coach_.begin(ink, nullptr);    // numbers: a dot moves along the guide instead
//   coach_.touchDown(p); coach_.touchMove(p); ...; coach_.touchUp(p);
#pragma once

#include <memory>
#include <optional>

#include "tracing/coach_rules.h"
#include "tracing/ink_map.h"

class PolygonNode;
class TracingLayer;

namespace engine {
class Node;
}  // namespace engine

namespace tracing {

class DemoHand;

class TracingCoach final {
 public:
  explicit TracingCoach(TracingLayer& scene) : scene_(scene) {}

  // The item's ink as the scene shows it, and the hand that demonstrates (nullptr: none, as for numbers).
  void begin(const InkMap& ink, DemoHand* hand);
  // From the start, every stroke is shown with the first help: a retrace after a poor writing.
  void guideFromStart();

  void touchDown(engine::Vec2 point);
  void touchMove(engine::Vec2 point);
  void touchUp(engine::Vec2 point);
  // A cancelled touch is no attempt: it counts for nothing.
  void touchCancelled();
  // The tracing rule covered segment k: by the child's touch, or for the child (`byCoach`).
  void segmentCovered(int segment, bool byCoach);
  void strokeChanged(int stroke);
  // The item is done: nothing more shows.
  void finished();

  HintLevel level() const { return level_; }
  // The misses on the current segment, and over the whole item.
  int misses() const { return misses_; }
  int totalMisses() const { return totalMisses_; }
  // The strokes drawn for the child.
  int helps() const { return helps_; }
  std::optional<TouchReason> lastReason() const { return lastReason_; }
  // The coach's own marks, nullptr while they do not show.
  const engine::Node* startDot() const;
  const engine::Node* arrow() const;
  // The moving dot that shows a number's stroke.
  const engine::Node* pointer() const;
  bool drawing() const { return drawing_; }

 private:
  int currentStroke() const;
  void missed(TouchReason reason);
  void raiseTo(HintLevel level, TouchReason reason);
  void showStroke();
  void speak(TouchReason reason);
  void showArrow();
  void drawRest();
  void clearHints();
  void restoreDemonstration();
  PolygonNode* mark(int zOrder);
  void demonstrateSlowly(int stroke);

  TracingLayer& scene_;
  std::unique_ptr<InkMap> ink_;
  DemoHand* hand_ = nullptr;
  PolygonNode* startDot_ = nullptr;
  PolygonNode* arrow_ = nullptr;
  PolygonNode* dot_ = nullptr;  // the numbers' pointer

  bool following_ = false;
  TouchTrack track_;
  int misses_ = 0;
  int totalMisses_ = 0;
  int helps_ = 0;
  HintLevel level_ = HintLevel::None;
  HintLevel floor_ = HintLevel::None;
  std::optional<TouchReason> lastReason_;
  double lastPrompt_ = -1e9;
  bool drawing_ = false;
  bool done_ = false;
};

}  // namespace tracing
