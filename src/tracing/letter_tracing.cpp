// Letter tracing: the hand, the stroke changes and the finish sequence.
#include "tracing/letter_tracing.h"

#include <string>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "toolkit/asset_files.h"
#include "toolkit/custom_actions.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/finish.h"
#include "toolkit/layout.h"

namespace {

struct LetterWord {
  const char* word;
  float voiceSeconds;  // the first clip's share of the finish
};

// Rows are looked up by letter number minus one, so they must stay in alphabetical order: letter 3
// reads row 2, Cat.
constexpr LetterWord kLetterWords[26] = {
    {"Apple", 0.97f},   {"Ball", 0.86f},   {"Cat", 1.02f},    {"Dog", 0.86f},       {"Elephant", 0.91f},
    {"Fish", 0.86f},    {"Grapes", 1.02f}, {"Hen", 1.07f},    {"Ice cream", 1.12f}, {"Jug", 1.07f},
    {"Kite", 1.02f},    {"Lion", 0.91f},   {"Monkey", 0.97f}, {"Nest", 0.97f},      {"Orange", 1.02f},
    {"Peacock", 1.02f}, {"Queen", 1.12f},  {"Rabbit", 0.94f}, {"Ship", 0.86f},      {"Tiger", 0.86f},
    {"Umbrella", 1.1f}, {"Van", 1.07f},    {"Watch", 1.02f},  {"Xylophone", 0.84f}, {"Yak", 1.12f},
    {"Zebra", 1.07f},
};

// The finish, from the moment GameDone runs.
constexpr float kVoicesDelay = 1.3f;
constexpr float kForSeconds = 0.81f;
constexpr float kSecondVoiceSeconds = 2.0f;
constexpr float kBeforeNextLetter = 1.0f;
constexpr float kPictureFadeIn = 0.3f;

// The celebration shows over the blurred backdrop and under the picture.
constexpr int kCelebrationZOrder = 1500;
constexpr engine::Vec2 kPictureAt{512, 484};
constexpr int kPictureZOrder = 2000;
// The caption's top lies this far below the picture, in the picture's own pixels.
constexpr float kCaptionGap = 15;
constexpr float kCaptionSize = 60;

}  // namespace

namespace tracing {

// The letter indexes the table directly, so it must lie in 1 to 26. Letter 3 with small set gives
// 'a' + 3 - 1 = 'c' and row 2, hence "c for Cat".
std::string letterCaption(int letter, bool small) {
  const char first = static_cast<char>((small ? 'a' : 'A') + letter - 1);
  return std::string(1, first) + " for " + kLetterWords[letter - 1].word;
}

float letterVoiceSeconds(int letter) {
  return kLetterWords[letter - 1].voiceSeconds;
}

}  // namespace tracing

// letters_ refers to the caller's table instead of copying it, so the table must outlive the
// scene.
LetterTracing::LetterTracing(const tracing::LetterTable& table)
    : TracingLayer(table.tracing, kCelebrationZOrder), letters_(table) {}

bool LetterTracing::init() {
  if (!initScreen()) return false;
  demo_.create(this, table_.kind, item_, table_.centre);
  // With false the guide lines stay hidden until strokeChanged shows them stroke by stroke.
  placeStrokes(false);
  nextSegment_ = 1;
  return true;
}

// The order of the checks decides who gets the touch: an overlay swallows it even over the back
// button, then come the back button, the writing from memory and last the tracing itself.
bool LetterTracing::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasOverlay(*this, true)) return true;
  if (touchBack(location_)) return true;
  // The writing starts from the end of the finish, so it has to be asked before finished_, which
  // would swallow its touches.
  if (writing_.active()) {
    writing_.touchDown(location_);
    return true;
  }
  if (finished_) return true;
  touchItem(location_);
  return true;
}

std::vector<std::string> LetterTracing::contentPictures() const {
  std::vector<std::string> files = TracingLayer::contentPictures();
  files.push_back(tracing::DemoHand::kPicture);
  return files;
}

void LetterTracing::strokeChanged(int stroke) {
  guides_[stroke]->setVisible(true);
  demo_.demonstrate(stroke);
}

void LetterTracing::showFinish() {
  demo_.end();
  backdrop_ = addFinishBackdrop(this);
  showPicture();
}

void LetterTracing::showPicture() {
  auto* picture = createSprite(this, fileName(asset::kImgFormat, item_),
                               layoutPoint(kPictureAt.x, kPictureAt.y), 0, kPictureZOrder);
  picture->setScale(baseScale());
  picture_ = picture;
  picture->setOpacity(0);
  picture->runAction(engine::FadeIn::create(kPictureFadeIn));
  // The caption is a child of the picture: it shares the picture's scale and place, and leaves
  // with it in clearFinish. Its position is therefore in the picture's own pixels.
  auto* caption =
      createLabelWithBMFont(picture, tracing::letterCaption(item_, letters_.smallCaption), asset::kFont,
                            picture->contentSize().width / 2, -kCaptionGap, kCaptionSize, 0);
  // Anchored at its top centre, the caption hangs down from the gap whatever its height.
  caption->setAnchorPoint({0.5f, 1.0f});
  caption->setOpacity(0);
  caption->runAction(engine::FadeIn::create(kPictureFadeIn));
}

void LetterTracing::clearFinish() {
  if (backdrop_ != nullptr) backdrop_->removeFromParent();
  if (picture_ != nullptr) picture_->removeFromParent();
  // Cleared so that a second call does nothing and no pointer to a removed node is kept.
  backdrop_ = picture_ = nullptr;
}

// The steps play one after another. For Apple "for" starts at 1.3 + 0.97 = 2.27 s, the second clip
// at 3.08 s, and the last step runs at 6.08 s.
std::vector<engine::FiniteTimeAction*> LetterTracing::finishVoices() {
  const Route next = letters_.next;
  return {
      engine::DelayTime::create(kVoicesDelay),
      SoundAction::create(fileName(asset::kSound1Format, item_), tracing::letterVoiceSeconds(item_)),
      SoundAction::create(asset::kFor, kForSeconds),
      SoundAction::create(fileName(asset::kSound2Format, item_), kSecondVoiceSeconds),
      engine::DelayTime::create(kBeforeNextLetter),
      engine::CallFunc::create([this, next] {
        // Asked when the voices have ended, not when the list is built.
        if (writesFromMemory())
          startWriting();
        else
          goTo(next);
      }),
  };
}
