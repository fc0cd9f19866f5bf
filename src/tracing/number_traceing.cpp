// Number tracing: its table, its guards, its praise and what its finish shows.
#include "tracing/number_traceing.h"

#include <string>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "toolkit/asset_files.h"
#include "toolkit/custom_actions.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/finish.h"
#include "toolkit/layout.h"
#include "tracing/stroke_paths.h"

namespace {

constexpr tracing::TracingTable kTable{
    tracing::Kind::Number,
    kNumberTracing,
    tracing::tracingFrame(asset::kBgTracingSmall, Fit::Uniform, Route::NumberSelection),
    {tracing::kPictureCentre.x, tracing::kPictureCentre.y}};

constexpr int kCelebrationZOrder = 200;
constexpr float kVoiceSeconds = 3.0f;

}  // namespace

engine::Scene* numberTraceing::createScene() {
  return sceneWith<numberTraceing>();
}

numberTraceing* numberTraceing::create() {
  return engine::make<numberTraceing>();
}

numberTraceing::numberTraceing() : TracingLayer(kTable, kCelebrationZOrder) {}

bool numberTraceing::init() {
  if (!initScreen()) return false;
  // With true the guide lines of all strokes show at once, so no strokeChanged is needed here to
  // reveal them.
  placeStrokes(true);
  nextSegment_ = 1;
  return true;
}

// Unlike the letters, the next and back buttons are tried before the overlay check, so a pop-up
// does not block them.
bool numberTraceing::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // next_ stays null until showFinish, which keeps this branch off while the child is tracing.
  if (next_ != nullptr && isHit(*next_, *this, location_)) {
    ScaleInOutEffectOnce(next_);
    TapSound();
    // GameDone has already chosen the number it shows.
    goTo(Route::numberTraceing);
    return true;
  }
  if (touchBack(location_)) return true;
  // Under an overlay the touch falls through to the checks below, which swallow it.
  if (writing_.active() && !hasOverlay(*this, true)) {
    writing_.touchDown(location_);
    return true;
  }
  if (finished_) return true;
  if (hasOverlay(*this, true)) return true;
  touchItem(location_);
  return true;
}

void numberTraceing::lastSegmentCovered() {
  PlayPraise();
}

void numberTraceing::showFinish() {
  next_ = addPulsingNextButton(this);
}

// Without writing from memory the list ends with the voice, and the scene waits for the next
// button.
std::vector<engine::FiniteTimeAction*> numberTraceing::finishVoices() {
  std::vector<engine::FiniteTimeAction*> voices{
      engine::DelayTime::create(0), SoundAction::create(fileName(asset::kNFormat, item_), kVoiceSeconds)};
  // The setting is read while the list is built, so a change during the voice has no effect on
  // this finish.
  if (writesFromMemory()) voices.push_back(engine::CallFunc::create([this] { startWriting(); }));
  return voices;
}
