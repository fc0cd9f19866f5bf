// What the three tracing scenes share: the item's pictures, the rule by which a touch covers the next
// segment, the drawing sound's throttle, and the handlers that do not differ.
//
// The item is whichNumber when the scene is built. Its segments lie hidden behind the background (z-order
// -1); a touch on the ink of the next segment brings it to the front (z-order 1), and the same point goes
// on to the following segments, so a touch on a joint covers both. Only the next segment counts: touching
// a covered one or a later one does nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "toolkit/screen_frame.h"
#include "tracing/stroke_tables.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
}  // namespace engine

namespace tracing {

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
  // Lets the drawing sound start again.
  void MoveSound();
  // The finish, run once, 1.0 s after the last segment is covered: the celebration particles, what the
  // scene shows for it, its voices in turn, and the next item chosen at once, so that going back during
  // the finish keeps it too.
  void GameDone();

  int item() const { return item_; }
  // The segment a touch must cover next: T(n) + 1 once the item is done.
  int nextSegment() const { return nextSegment_; }
  bool isFinished() const { return finished_; }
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

  // The tracing rule at a point in the layer's space.
  void trace(engine::Vec2 point);
  // Stroke `stroke` has become the one to trace; nothing shows it by default.
  virtual void strokeChanged(int /*stroke*/) {}
  // The last segment has just been covered; the finish follows by itself.
  virtual void lastSegmentCovered() {}
  // What the finish lays over the scene, after the celebration particles.
  virtual void showFinish() = 0;
  // The finish's voices and what follows them, run in turn on the layer.
  virtual std::vector<engine::FiniteTimeAction*> finishVoices() const = 0;

  const tracing::TracingTable& table_;
  const int celebrationZOrder_;
  int item_ = 0;
  engine::Sprite* outline_ = nullptr;
  std::array<engine::Sprite*, kSlots> segments_{};
  std::array<engine::Sprite*, kSlots> guides_{};
  int nextSegment_ = 0;
  bool finished_ = false;
  bool drawingSoundBusy_ = false;

 private:
  void cover(int k);
};
