// Writing from memory, after a traced item's finish: the item shows faintly for a moment, then only the
// numbered dots where its strokes start remain, and the child writes it freehand in the same place. The
// writing is scored (tracing/writing_score.h) and answered with one to three stars and a voice; below the
// pass mark the item is traced once more, with help from the start.
//
// The stage is the scene's: the scene hands it the touches while it runs and says what follows.
//   writing_.start(ink, [this](int stars) { ... });   // after the finish
//   if (writing_.active()) { writing_.touchDown(point); return true; }
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tracing/ink_map.h"
#include "tracing/writing_score.h"

class PolygonNode;
class TracingLayer;

namespace engine {
class Node;
}  // namespace engine

namespace tracing {

class WritingStage final {
 public:
  enum class Phase { Off, Model, Writing, Answered };

  explicit WritingStage(TracingLayer& scene) : scene_(scene) {}

  // Shows the model over the scene; `answered` runs when the stars and the voice have had their time.
  void start(const InkMap& ink, std::function<void(int stars)> answered);
  bool active() const { return phase_ == Phase::Model || phase_ == Phase::Writing; }
  Phase phase() const { return phase_; }

  // Touches while the model shows are kept too: a quick child starts at once.
  void touchDown(engine::Vec2 point);
  void touchMove(engine::Vec2 point);
  void touchUp(engine::Vec2 point);

  // The child's strokes so far, in the layer's points.
  const std::vector<std::vector<engine::Vec2>>& strokes() const { return strokes_; }
  const std::optional<WritingScore>& result() const { return result_; }
  // The start dots and the stars, nullptr before they show.
  const engine::Node* startDots() const;
  const engine::Node* stars() const;

 private:
  void showDots();
  void inkTo(engine::Vec2 point);
  void waitForMore();
  void answer();
  void showStars(int stars);

  TracingLayer& scene_;
  std::optional<InkMap> map_;
  std::function<void(int)> answered_;
  Phase phase_ = Phase::Off;
  bool following_ = false;
  std::vector<std::vector<engine::Vec2>> strokes_;
  std::optional<WritingScore> result_;
  engine::Node* dots_ = nullptr;
  PolygonNode* ink_ = nullptr;
  engine::Node* stars_ = nullptr;
};

// The seconds the model shows, the pause after the last stroke before the writing is scored (shorter once
// the child has drawn as many strokes as the item has), how long the stars show before what follows, and
// how long the dots wait for a first stroke.
inline constexpr float kModelSeconds = 1.5f;
inline constexpr float kPauseAfterAllStrokes = 1.0f;
inline constexpr float kPauseBeforeAllStrokes = 3.0f;
inline constexpr float kStarsSeconds = 3.0f;
inline constexpr float kWaitForWriting = 12.0f;

// A poor writing asks for one more trace of the same item with help; the scene built for it takes the
// request.
void requestGuidedRetrace(Kind kind, int item);
bool takeGuidedRetrace(Kind kind, int item);

}  // namespace tracing
