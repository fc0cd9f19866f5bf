// What the three tracing scenes share: the item's pictures, the rule by which a touch covers the next
// segment, the drawing sound's throttle, and the handlers that do not differ.
//
// The item is whichNumber when the scene is built. Its segments lie hidden behind the background (z-order
// -1); a touch on the ink of the next segment brings it to the front (z-order 1), and the same point goes
// on to the following segments, so a touch on a joint covers both. Only the next segment counts: touching
// a covered one or a later one does nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "toolkit/screen_frame.h"
#include "tracing/ink_map.h"
#include "tracing/stroke_tables.h"
#include "tracing/tracing_coach.h"
#include "tracing/writing_stage.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
}  // namespace engine

namespace tracing {

class DemoHand;

// The back button lies above everything a tracing scene shows but the finish.
inline constexpr int kTracingBackZOrder = 100;

// The frame of a tracing scene: its background, the back button and the chooser that it and the back key
// lead to.
constexpr FrameTable tracingFrame(const char* background, Fit fit, Route chooser) {
  return {.background = background, .fit = fit, .backZOrder = kTracingBackZOrder, .parent = chooser};
}

// The screen of one family of items; its pictures (tracing/tracing_files.h) are all centred on one point.
struct TracingTable {
  Kind kind;
  int32_t activity;  // the whichGame of the scene
  FrameTable frame;
  engine::Vec2 centre;  // of the item's pictures, in design coordinates
};

}  // namespace tracing

class TracingLayer : public ScreenFrame {
 public:
  // Segment and guide-line slots; slot 0 stays empty. Every item fits many times over.
  static constexpr int kSlots = 100;

  // The pixel hit test's window-sized target serves this screen's touches only: it goes with the screen.
  void onExit() override;
  void onTouchMoved(engine::Touch* touch) override;
  // Lifting the finger lets the next covered segment sound at once.
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  // Lets the drawing sound start again.
  void MoveSound();
  // The finish, run once, 1.0 s after the last segment is covered: the celebration particles, what the
  // scene shows for it, its voices in turn, and the next item chosen at once, so that going back during
  // the finish keeps it too.
  void GameDone();

  tracing::Kind kind() const { return table_.kind; }
  int item() const { return item_; }
  // The segment a touch must cover next: T(n) + 1 once the item is done.
  int nextSegment() const { return nextSegment_; }
  bool isFinished() const { return finished_; }
  const tracing::TracingCoach& coach() const { return coach_; }
  const tracing::WritingStage& writing() const { return writing_; }
  engine::Sprite* outline() const { return outline_; }
  // This trace follows a poor writing: every stroke is shown with help, and no writing follows it.
  bool isGuidedRetrace() const { return guided_; }
  // Covers the next segment as a child's touch on it would, sound, stroke change and finish alike: the
  // coach's drawing of a stroke for the child.
  void coverForChild();
  engine::Sprite* segment(int k) const { return k > 0 && k < kSlots ? segments_[k] : nullptr; }
  engine::Sprite* guide(int s) const { return s > 0 && s < kSlots ? guides_[s] : nullptr; }

 protected:
  // The celebration particles go at `celebrationZOrder`.
  TracingLayer(const tracing::TracingTable& table, int celebrationZOrder)
      : ScreenFrame(table.frame), table_(table), celebrationZOrder_(celebrationZOrder) {}

  // The frame, whichGame, and the outline of the item.
  bool initScreen();
  // The item's outline, segments and guide lines.
  std::vector<std::string> contentPictures() const override;
  // The segments behind the background and the guide lines above the outline; only the first guide line
  // shows unless `allGuides`.
  void placeStrokes(bool allGuides);

  // A touch past the scene's guards goes down on the item: the coach follows it from here to its end.
  void touchItem(engine::Vec2 point);
  // The tracing rule at a point in the layer's space.
  void trace(engine::Vec2 point);
  // The hand that demonstrates the strokes, if the scene has one.
  virtual tracing::DemoHand* demonstrator() { return nullptr; }
  // Stroke `stroke` has become the one to trace; nothing shows it by default.
  virtual void strokeChanged(int /*stroke*/) {}
  // The last segment has just been covered; the finish follows by itself.
  virtual void lastSegmentCovered() {}
  // What the finish lays over the scene, after the celebration particles.
  virtual void showFinish() = 0;
  // The finish's voices and what follows them, run in turn on the layer.
  virtual std::vector<engine::FiniteTimeAction*> finishVoices() = 0;
  // The child writes the item from memory once its finish has played: the setting is on, and this is not
  // already the retrace of a poor writing.
  bool writesFromMemory() const;
  // Takes away what the finish laid over the item and starts the writing.
  void startWriting();
  virtual void clearFinish() {}
  // After a writing that passed: what the scene does next (by default, nothing: its buttons lead on).
  virtual void afterGoodWriting() {}
  // The route of this scene's own class, for the retrace of the same item.
  virtual Route ownRoute() const = 0;

  const tracing::TracingTable& table_;
  const int celebrationZOrder_;
  int item_ = 0;
  engine::Sprite* outline_ = nullptr;
  std::array<engine::Sprite*, kSlots> segments_{};
  std::array<engine::Sprite*, kSlots> guides_{};
  int nextSegment_ = 0;
  bool finished_ = false;
  bool drawingSoundBusy_ = false;
  std::optional<tracing::InkMap> ink_;
  tracing::TracingCoach coach_{*this};
  tracing::WritingStage writing_{*this};
  bool guided_ = false;

 private:
  void cover(int k, bool byCoach);
  // After the walk: the item is done once its last segment is covered.
  void finishIfDone();
  void writingAnswered(int stars);
};
