// The hand's paths and its endless fade-in, path, fade-out cycle.
#include "tracing/demo_hand.h"

#include "app/globals.h"
#include "engine/action/actions.h"
#include "toolkit/layout.h"
#include "tracing/stroke_paths.h"

namespace tracing {

namespace {

// The hand waits in the bottom-left corner until its first cycle begins; it flies above the letter, its
// segments and guide lines, and below the back button.
constexpr engine::Vec2 kHandStart{10, 10};
constexpr int kHandZOrder = 20;

}  // namespace

void DemoHand::create(engine::Node* screen, Kind kind, int item, engine::Vec2 pictureCentre) {
  // The points go where the pictures show them: about the pictures' centre at the uniform scale. Stretching
  // them per axis instead would put the hand beside the letter in any window that is not 4:3.
  const engine::Vec2 centre = layoutPoint(pictureCentre.x, pictureCentre.y);
  const float scale = baseScale();
  const auto strokes = strokePaths(kind, item);
  for (int s = 1; s < kPathSlots; ++s) {
    paths_[s] = engine::ControlPoints::create(kDemoPathCapacity);
    if (s > static_cast<int>(strokes.size())) continue;
    for (const PathPoint p : strokes[s - 1])
      paths_[s]->append(
          {centre.x + (p.x - kPictureCentre.x) * scale, centre.y + (p.y - kPictureCentre.y) * scale});
  }
  hand_ = createSprite(screen, kPicture, layoutPoint(kHandStart.x, kHandStart.y), 0, kHandZOrder);
  hand_->setScale(baseScale());
  // The fingertip is the picture's centre, so mirroring keeps it on the path.
  hand_->setFlippedX(leftHanded);
  demonstrate(1);
}

void DemoHand::demonstrate(int stroke, float pace) {
  engine::ControlPoints* points = path(stroke);
  if (hand_ == nullptr || points == nullptr) return;
  hand_->stopAllActions();
  hand_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::FadeIn::create(kDemoFade),
      engine::CardinalSplineTo::create(kDemoDuration / pace, points, kDemoTension),
      engine::FadeOut::create(kDemoFade),
  })));
}

void DemoHand::end() {
  if (hand_ == nullptr) return;
  hand_->stopAllActions();
  hand_->setVisible(false);
}

engine::ControlPoints* DemoHand::path(int stroke) const {
  return stroke >= 1 && stroke < kPathSlots ? paths_[stroke].get() : nullptr;
}

}  // namespace tracing
