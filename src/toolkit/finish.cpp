// The finish's parts: praise, celebration burst, blurred backdrop and pulsing next button.
#include "toolkit/finish.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/blur_backdrop.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"

namespace {

// PlayPraise draws its index from the fixed range 1 to 4, so a clip added here is not heard until
// that range grows with the array.
constexpr std::array<const char*, 4> kPraises = {asset::kExcellent, asset::kGoodJob, asset::kWellDone,
                                                 asset::kVeryGood};

constexpr engine::Vec2 kNextButtonAt{950, 70};
constexpr float kNextPulse = 1.1f;
constexpr float kNextPulseSeconds = 0.5f;

}  // namespace

void PlayPraise() {
  // The draw of 1 to 4 is shifted to the indices 0 to 3.
  PlaySfx(kPraises[static_cast<size_t>(engine::Random::instance().integer(1, 4) - 1)]);
}

engine::ParticleSystem* addCelebration(engine::Node* screen, int zOrder) {
  // The two flags let the burst play out and then remove itself, so the returned pointer must not
  // be kept beyond the last particle.
  engine::ParticleSystem* particles = AddParticle(
      screen, asset::kLevelDone, layoutPoint(kCanvasCentre.x, kCanvasCentre.y), false, true, zOrder);
  particles->setScale(baseScale());
  return particles;
}

engine::Sprite* addFinishBackdrop(engine::Node* screen) {
  const engine::Size window = engine::Director::instance().winSize();
  return createBlure(screen, screen, kBlurRadiusArgument, {window.width / 2, window.height / 2}, 0,
                     kFinishBackdropZOrder);
}

engine::Sprite* addPulsingNextButton(engine::Node* screen) {
  engine::Sprite* next =
      createSprite(screen, asset::kBtnNext, layoutX(kNextButtonAt.x), layoutY(kNextButtonAt.y));
  const float scale = baseScale();
  // ScaleTo goes to an absolute scale, so both targets carry the base scale. In a landscape window
  // 1536 high the base scale is 2, and the button swings between 2.2 and 2, one full pulse per
  // second.
  next->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(kNextPulseSeconds, kNextPulse * scale),
      engine::ScaleTo::create(kNextPulseSeconds, scale),
  })));
  return next;
}
