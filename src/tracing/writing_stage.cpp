// The model, the start dots, the child's ink, the score and its answer.
#include "tracing/writing_stage.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"
#include "toolkit/polygon_node.h"
#include "tracing/tracing_layer.h"

namespace tracing {

namespace {

// The segments hide behind the background again; the dots and the child's ink lie above the outline, the
// stars above everything but the back button.
constexpr int kHiddenZOrder = -1;
constexpr int kDotsZOrder = 5;
constexpr int kInkZOrder = 8;
constexpr int kStarsZOrder = 90;
constexpr uint8_t kFaintOpacity = 120;
constexpr float kModelFadeOut = 0.3f;
// A new point is inked once the finger has moved this far (in ink half widths): a still finger adds none.
constexpr double kInkStepRadii = 0.12;
constexpr double kInkWidthRadii = 0.8;
constexpr double kDotRadii = 0.9;
constexpr float kLabelSize = 40;
// Between the bunting and the tallest letter.
constexpr engine::Vec2 kStarsAt{512, 628};
constexpr float kStarSpacing = 84;
constexpr float kStarRadius = 34;
constexpr float kStarPop = 0.25f;

constexpr engine::Color4F kInkColour{0.36f, 0.16f, 0.48f, 1};
constexpr engine::Color4F kDotColour{1.0f, 0.86f, 0.2f, 0.95f};
constexpr engine::Color4F kDotRim{0.95f, 0.45f, 0.1f, 1};
constexpr engine::Color4F kStarGold{1.0f, 0.8f, 0.1f, 1};
constexpr engine::Color4F kStarDull{0.8f, 0.78f, 0.85f, 0.8f};
constexpr engine::Color4F kStarRim{0.7f, 0.4f, 0.05f, 1};
constexpr engine::Color4F kNone{0, 0, 0, 0};

std::vector<engine::Vec2> circle(engine::Vec2 centre, float radius) {
  return PolygonNode::circleCorners(centre, radius, 20);
}

// A five-pointed star as a fan about its centre, which every corner sees.
std::vector<engine::Vec2> star(float radius) {
  std::vector<engine::Vec2> corners{{0, 0}};
  for (int i = 0; i <= 10; ++i) {
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    const float angle = 3.14159265f / 2 + 3.14159265f * i / 5;
    corners.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return corners;
}

// The item whose next scene is its guided retrace; at most one at a time.
std::optional<std::pair<Kind, int>>& pendingRetrace() {
  static std::optional<std::pair<Kind, int>> pending;
  return pending;
}

}  // namespace

void requestGuidedRetrace(Kind kind, int item) {
  pendingRetrace() = std::make_pair(kind, item);
}

bool takeGuidedRetrace(Kind kind, int item) {
  const bool asked = pendingRetrace() == std::make_pair(kind, item);
  pendingRetrace().reset();
  return asked;
}

void WritingStage::start(const InkMap& ink, std::function<void(int stars)> answered) {
  map_.emplace(ink);
  answered_ = std::move(answered);
  phase_ = Phase::Model;
  strokes_.clear();
  result_.reset();
  for (int s = 1; s <= map_->strokeCount(); ++s)
    if (engine::Sprite* guide = scene_.guide(s)) guide->setVisible(false);
  // The traced ink goes back behind the background; the item's outline alone shows, faint, for a moment.
  // (Overlapping segments at part opacity would show beads where they meet.)
  for (int k = 1; k <= segmentTotal(map_->kind(), map_->item()); ++k)
    if (engine::Sprite* segment = scene_.segment(k)) segment->setLocalZOrder(kHiddenZOrder);
  if (engine::Sprite* outline = scene_.outline()) {
    outline->stopAllActions();
    outline->setOpacity(kFaintOpacity);
    outline->runAction(
        engine::Sequence::create({engine::DelayTime::create(kModelSeconds),
                                  engine::FadeOut::create(kModelFadeOut), engine::Hide::create()}));
  }
  scene_.runAction(engine::Sequence::create(
      {engine::DelayTime::create(kModelSeconds), engine::CallFunc::create([this] { showDots(); })}));
  ink_ = PolygonNode::create();
  scene_.addChild(ink_, kInkZOrder);
}

void WritingStage::showDots() {
  if (phase_ == Phase::Model) phase_ = Phase::Writing;
  // A child who does not start is answered too, in time, rather than left before the dots.
  if (strokes_.empty()) scene_.scheduleOnce([this](float) { answer(); }, kWaitForWriting, "WritingPause");
  auto* dots = engine::Node::create();
  scene_.addChild(dots, kDotsZOrder);
  dots_ = dots;
  const float radius = static_cast<float>(map_->inkRadius() * kDotRadii);
  for (int s = 1; s <= map_->strokeCount(); ++s) {
    auto* dot = PolygonNode::create();
    dot->drawPolygon(circle({0, 0}, radius), kDotColour, radius * 0.18f, kDotRim);
    dot->setPosition(map_->pointAt(s, 0));
    dots->addChild(dot);
    engine::Label* number = createLabelWithBMFont(dot, std::to_string(s), asset::kFont, 0, 0, kLabelSize, 0);
    number->setAnchorPoint({0.5f, 0.5f});
    number->setScale(radius * 1.5f / kLabelSize);
  }
}

void WritingStage::touchDown(engine::Vec2 point) {
  if (!active()) return;
  scene_.unschedule("WritingPause");
  following_ = true;
  strokes_.push_back({point});
  inkTo(point);
}

void WritingStage::touchMove(engine::Vec2 point) {
  if (!following_ || !active()) return;
  if (point.distance(strokes_.back().back()) < map_->inkRadius() * kInkStepRadii) return;
  inkTo(point);
  strokes_.back().push_back(point);
}

void WritingStage::touchUp(engine::Vec2 point) {
  if (!following_ || !active()) return;
  following_ = false;
  touchMove(point);
  waitForMore();
}

void WritingStage::inkTo(engine::Vec2 point) {
  const float width = static_cast<float>(map_->inkRadius() * kInkWidthRadii);
  const std::vector<engine::Vec2>& stroke = strokes_.back();
  ink_->drawPolygon(circle(point, width / 2), kInkColour, 0, kNone);
  if (stroke.empty() || stroke.back() == point) return;
  const engine::Vec2 from = stroke.back();
  const engine::Vec2 along = point - from;
  const engine::Vec2 side = engine::Vec2{-along.y, along.x} * (width / 2 / along.length());
  ink_->drawPolygon({from - side, point - side, point + side, from + side}, kInkColour, 0, kNone);
}

void WritingStage::waitForMore() {
  const bool allStrokes = static_cast<int>(strokes_.size()) >= map_->strokeCount();
  scene_.scheduleOnce([this](float) { answer(); },
                      allStrokes ? kPauseAfterAllStrokes : kPauseBeforeAllStrokes, "WritingPause");
}

void WritingStage::answer() {
  if (!active()) return;
  phase_ = Phase::Answered;
  Writing written;
  for (const auto& stroke : strokes_) {
    WrittenStroke design;
    for (const engine::Vec2 p : stroke) design.push_back(map_->toDesign(p));
    written.push_back(std::move(design));
  }
  result_ = scoreWriting(modelWriting(map_->kind(), map_->item()), written);
  const int stars = result_->stars;
  showStars(stars);
  PlaySfx(stars >= kPassStars ? asset::kWritingGreat : asset::kWritingAgain);
  scene_.runAction(engine::Sequence::create(
      {engine::DelayTime::create(kStarsSeconds), engine::CallFunc::create([this, stars] {
         if (answered_) answered_(stars);
       })}));
}

void WritingStage::showStars(int stars) {
  auto* row = engine::Node::create();
  scene_.addChild(row, kStarsZOrder);
  stars_ = row;
  const float scale = baseScale();
  for (int i = 0; i < 3; ++i) {
    auto* shape = PolygonNode::create();
    // A fan's border would draw its spokes: the rim is a larger star behind.
    shape->drawPolygon(star((kStarRadius + 4) * scale), kStarRim, 0, kNone);
    shape->drawPolygon(star(kStarRadius * scale), i < stars ? kStarGold : kStarDull, 0, kNone);
    shape->setPosition(layoutPoint(kStarsAt.x + (i - 1) * kStarSpacing, kStarsAt.y));
    row->addChild(shape);
    shape->setScale(0);
    shape->runAction(engine::Sequence::create({engine::DelayTime::create(kStarPop * i),
                                               engine::ScaleTo::create(kStarPop, 1.2f),
                                               engine::ScaleTo::create(0.1f, 1)}));
  }
}

const engine::Node* WritingStage::startDots() const {
  return dots_;
}

const engine::Node* WritingStage::stars() const {
  return stars_;
}

}  // namespace tracing
