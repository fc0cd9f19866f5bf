// The coach's reading of each touch and the help it adds after each round of misses.
#include "tracing/tracing_coach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/actions.h"
#include "engine/action/cardinal_spline.h"
#include "engine/director.h"
#include "toolkit/feedback.h"
#include "toolkit/polygon_node.h"
#include "tracing/demo_hand.h"
#include "tracing/stroke_paths.h"
#include "tracing/tracing_layer.h"

namespace tracing {

namespace {

// Above the guide lines and the covered segments, below the hand (20) and the back button.
constexpr int kStartDotZOrder = 5;
constexpr int kArrowZOrder = 6;
constexpr int kPointerZOrder = 20;

// Shown at half speed, the stroke is easier to follow with the eyes.
constexpr float kSlowPace = 0.5f;
constexpr float kPulseScale = 1.35f;
constexpr float kPulseSeconds = 0.4f;
// Drawing the rest goes at the demonstration's own speed, never so fast that a short segment flashes by.
constexpr float kLeastSegmentSeconds = 0.15f;
// The arrow runs beside the ink, over this share of the stroke from the next segment on.
constexpr double kArrowShare = 0.4;
constexpr double kArrowGapRadii = 1.9;
constexpr double kArrowLeadRadii = 1.6;
constexpr double kArrowLatestStart = 0.8;

constexpr engine::Color4F kDotFill{1.0f, 0.86f, 0.2f, 0.55f};
constexpr engine::Color4F kDotRim{0.95f, 0.45f, 0.1f, 1.0f};
constexpr engine::Color4F kArrowColour{0.95f, 0.45f, 0.1f, 0.9f};
constexpr engine::Color4F kPointerColour{0.35f, 0.2f, 0.75f, 0.95f};
constexpr engine::Color4F kNone{0, 0, 0, 0};

std::vector<engine::Vec2> disc(engine::Vec2 centre, float radius) {
  return PolygonNode::circleCorners(centre, radius, 28);
}

engine::Vec2 normalOf(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 along = b - a;
  const float length = along.length();
  return length > 0 ? engine::Vec2{-along.y / length, along.x / length} : engine::Vec2{};
}

// A broad line with round joints along `points` and a head at the end, pointing the way it goes.
void drawArrow(PolygonNode& node, const std::vector<engine::Vec2>& points, float width) {
  for (size_t i = 1; i < points.size(); ++i) {
    const engine::Vec2 side = normalOf(points[i - 1], points[i]) * (width / 2);
    node.drawPolygon({points[i - 1] - side, points[i] - side, points[i] + side, points[i - 1] + side},
                     kArrowColour, 0, kNone);
    if (i + 1 < points.size()) node.drawPolygon(disc(points[i], width / 2), kArrowColour, 0, kNone);
  }
  if (points.size() < 2) return;
  const engine::Vec2 tip = points.back(), before = points[points.size() - 2];
  const engine::Vec2 along = tip - before;
  const engine::Vec2 unit = along / std::max(along.length(), 1e-3f);
  const engine::Vec2 side{-unit.y, unit.x};
  const engine::Vec2 end = tip + unit * (width * 1.6f);
  node.drawPolygon({tip - side * (width * 1.5f), end, tip + side * (width * 1.5f)}, kArrowColour, 0, kNone);
}

engine::ControlPoints* controlPoints(const std::vector<engine::Vec2>& points) {
  return engine::ControlPoints::createWithPoints(points);
}

}  // namespace

void TracingCoach::begin(const InkMap& ink, DemoHand* hand) {
  ink_ = std::make_unique<InkMap>(ink);
  hand_ = hand;
}

void TracingCoach::guideFromStart() {
  floor_ = HintLevel::Show;
  raiseTo(HintLevel::Show, TouchReason::TooShort);
}

int TracingCoach::currentStroke() const {
  return ink_ ? ink_->strokeOfSegment(scene_.nextSegment()) : 0;
}

void TracingCoach::touchDown(engine::Vec2 point) {
  if (!ink_ || done_) return;
  following_ = true;
  track_ = {.nextAtDown = scene_.nextSegment(), .covered = 0, .points = {point}};
}

void TracingCoach::touchMove(engine::Vec2 point) {
  if (following_) track_.points.push_back(point);
}

void TracingCoach::touchUp(engine::Vec2 point) {
  if (!following_) return;
  following_ = false;
  track_.points.push_back(point);
  const TouchReason reason = classifyTouch(*ink_, track_);
  lastReason_ = reason;
  if (reason == TouchReason::Progress) {
    misses_ = 0;
    return;
  }
  missed(reason);
}

void TracingCoach::touchCancelled() {
  following_ = false;
}

void TracingCoach::missed(TouchReason reason) {
  if (done_ || drawing_) return;
  ++misses_;
  ++totalMisses_;
  raiseTo(std::max(hintLevelAfter(misses_), floor_), reason);
}

void TracingCoach::segmentCovered(int /*segment*/, bool byCoach) {
  if (byCoach) return;
  if (following_) ++track_.covered;
  // The child is on the way: the help goes, and the misses of the new segment start again. A reversed pass
  // that covers a segment at its end keeps its count, which the touch's end decides.
  if (level_ == HintLevel::None || (level_ == floor_ && !drawing_)) return;
  clearHints();
  // A guided retrace keeps its first help all along.
  if (floor_ != HintLevel::None) raiseTo(floor_, TouchReason::TooShort);
}

void TracingCoach::strokeChanged(int /*stroke*/) {
  // The misses go on counting: a child who goes backwards covers a segment or more with every pass and
  // finishes strokes so, and still needs to be shown the way. A stroke the coach drew starts afresh.
  if (drawing_) misses_ = 0;
  clearHints();
  if (floor_ != HintLevel::None && !done_) raiseTo(floor_, TouchReason::TooShort);
}

void TracingCoach::finished() {
  done_ = true;
  misses_ = 0;
  following_ = false;
  floor_ = HintLevel::None;
  clearHints();
}

void TracingCoach::raiseTo(HintLevel level, TouchReason reason) {
  if (level <= level_ && level != HintLevel::Tell) return;
  const HintLevel before = level_;
  level_ = level;
  if (before < HintLevel::Show && level >= HintLevel::Show) showStroke();
  if (level >= HintLevel::Tell) showArrow();
  if (level == HintLevel::Tell) speak(reason);
  if (level == HintLevel::Draw) drawRest();
}

void TracingCoach::showStroke() {
  const int stroke = currentStroke();
  if (stroke == 0) return;
  if (startDot_ == nullptr) {
    startDot_ = mark(kStartDotZOrder);
    startDot_->drawPolygon(disc({0, 0}, static_cast<float>(ink_->inkRadius() * 1.1)), kDotFill,
                           static_cast<float>(ink_->inkRadius() * 0.22), kDotRim);
  }
  startDot_->setPosition(ink_->pointAt(stroke, 0));
  startDot_->setVisible(true);
  startDot_->stopAllActions();
  startDot_->setScale(1);
  startDot_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(kPulseSeconds, kPulseScale),
      engine::ScaleTo::create(kPulseSeconds, 1),
  })));
  demonstrateSlowly(stroke);
}

void TracingCoach::demonstrateSlowly(int stroke) {
  if (hand_ != nullptr) {
    hand_->demonstrate(stroke, kSlowPace);
    return;
  }
  if (dot_ == nullptr) {
    dot_ = mark(kPointerZOrder);
    dot_->drawPolygon(disc({0, 0}, static_cast<float>(ink_->inkRadius() * 0.55)), kPointerColour, 0, kNone);
  }
  dot_->stopAllActions();
  dot_->setVisible(true);
  dot_->setOpacity(0);
  dot_->setPosition(ink_->pointAt(stroke, 0));
  dot_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::FadeIn::create(kDemoFade),
      engine::CardinalSplineTo::create(kDemoDuration / kSlowPace, controlPoints(ink_->line(stroke)),
                                       kDemoTension),
      engine::FadeOut::create(kDemoFade),
  })));
}

void TracingCoach::speak(TouchReason reason) {
  const double now = engine::Director::instance().gameTime();
  if (const char* clip = promptClip(reason); clip != nullptr && now - lastPrompt_ >= kPromptSpacing) {
    lastPrompt_ = now;
    PlaySfx(clip);
  }
}

void TracingCoach::showArrow() {
  const int stroke = currentStroke();
  if (stroke == 0 || ink_->length(stroke) <= 0) return;
  if (arrow_ == nullptr) arrow_ = mark(kArrowZOrder);
  arrow_->clear();
  // It starts clear of the pulsing start dot and runs beside the ink on the side away from the item's
  // middle, so that neither the ink nor the inside of the letter is covered.
  const double length = ink_->length(stroke);
  const double from = std::min(kArrowLatestStart, ink_->segmentStart(scene_.nextSegment()) +
                                                      kArrowLeadRadii * ink_->inkRadius() / length);
  const std::vector<engine::Vec2> path = ink_->slice(stroke, from, std::min(1.0, from + kArrowShare));
  const float gap = static_cast<float>(ink_->inkRadius() * kArrowGapRadii);
  const engine::Vec2 middle = ink_->middle();
  const engine::Vec2 halfway = path[path.size() / 2];
  const engine::Vec2 normal = normalOf(path.front(), path.back());
  const float side =
      (halfway.x - middle.x) * normal.x + (halfway.y - middle.y) * normal.y >= 0 ? 1.0f : -1.0f;
  std::vector<engine::Vec2> beside;
  for (size_t i = 0; i < path.size(); ++i) {
    const engine::Vec2 a = path[i == 0 ? 0 : i - 1],
                       b = path[i == 0 ? std::min<size_t>(1, path.size() - 1) : i];
    beside.push_back(path[i] + normalOf(a, b) * (gap * side));
  }
  drawArrow(*arrow_, beside, static_cast<float>(ink_->inkRadius() * 0.45));
  arrow_->setVisible(true);
}

void TracingCoach::drawRest() {
  const int stroke = currentStroke();
  if (stroke == 0) return;
  engine::Node* pointer = hand_ != nullptr ? static_cast<engine::Node*>(hand_->hand()) : nullptr;
  if (pointer == nullptr) {
    demonstrateSlowly(stroke);
    pointer = dot_;
  }
  drawing_ = true;
  ++helps_;
  // The hand takes over from the start dot, which would lie over the segments it reveals.
  if (startDot_ != nullptr) {
    startDot_->stopAllActions();
    startDot_->setVisible(false);
  }
  const int segments = strokeSegments(ink_->kind(), ink_->item(), stroke);
  const auto seconds = std::max(kLeastSegmentSeconds, kDemoDuration / static_cast<float>(segments));
  std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(kDemoFade)};
  for (int k = scene_.nextSegment(); k <= strokeEnd(ink_->kind(), ink_->item(), stroke); ++k) {
    steps.push_back(engine::CardinalSplineTo::create(
        seconds, controlPoints(ink_->slice(stroke, ink_->segmentStart(k), ink_->segmentEnd(k))),
        kDemoTension));
    steps.push_back(engine::CallFunc::create([this, k] {
      if (scene_.nextSegment() == k) scene_.coverForChild();
    }));
  }
  pointer->stopAllActions();
  pointer->runAction(engine::Sequence::create(steps));
}

void TracingCoach::clearHints() {
  const bool wasShowing = level_ != HintLevel::None;
  level_ = HintLevel::None;
  drawing_ = false;
  if (startDot_ != nullptr) {
    startDot_->stopAllActions();
    startDot_->setVisible(false);
  }
  if (arrow_ != nullptr) arrow_->setVisible(false);
  if (wasShowing) restoreDemonstration();
}

void TracingCoach::restoreDemonstration() {
  if (dot_ != nullptr) {
    dot_->stopAllActions();
    dot_->setVisible(false);
  }
  const int stroke = currentStroke();
  if (hand_ != nullptr && stroke != 0 && !done_) hand_->demonstrate(stroke);
}

PolygonNode* TracingCoach::mark(int zOrder) {
  PolygonNode* node = PolygonNode::create();
  scene_.addChild(node, zOrder);
  return node;
}

const engine::Node* TracingCoach::startDot() const {
  return startDot_ != nullptr && startDot_->isVisible() ? startDot_ : nullptr;
}

const engine::Node* TracingCoach::arrow() const {
  return arrow_ != nullptr && arrow_->isVisible() ? arrow_ : nullptr;
}

const engine::Node* TracingCoach::pointer() const {
  return dot_ != nullptr && dot_->isVisible() ? dot_ : nullptr;
}

}  // namespace tracing
