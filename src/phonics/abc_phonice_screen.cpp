// The letter phonics screen's table, pop-ins, jumps and reactions.
#include "phonics/abc_phonice_screen.h"

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/scene/sprite.h"
#include "phonics/phonics_words.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/spoken_words.h"

namespace {

constexpr int kButtonZOrder = 10;

constexpr BoardTable kTable{
    .frame = {.background = asset::kBgPhonicsGameScreen,
              .backZOrder = kButtonZOrder,
              .parent = Route::AbcPhonicLevelScreen},
    .items = phonics::kLetters,
    .voice = asset::kSound1Format,
    .self = Route::AbcPhoniceScreen,
    .nextAt =
        [] {
          // Worked out when the function is called, not when the constexpr table is built. The y
          // is the previous button's, which keeps both buttons level.
          return engine::Vec2(layoutFromRight(phonics::kLetterNextFromRight),
                              layoutY(phonics::kPreviousAt.y));
        },
};

// The title overshoots with an elastic snap; the words and pictures pop in pair after pair.
constexpr float kTitleStepSeconds = 0.2f;
constexpr float kTitleOvershoot = 1.2f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kItemStepSeconds = 0.2f;
constexpr float kPairDelay = 0.1f;

// Each picture waits its own whole number of seconds between two hops in place.
constexpr int kJumpPauseMin = 5;
constexpr int kJumpPauseMax = 10;
constexpr float kJumpSeconds = 1.0f;
constexpr int kHops = 2;

constexpr float kWiggleDegrees = 20;
constexpr float kWiggleStepSeconds = 0.16f;
constexpr float kBlinkStepSeconds = 0.25f;

// Scale 0 is set first, so that the title doesn't show at full size before the action starts. It
// grows to 1.2 in 0.2 s and settles at 1 in another 0.2 s.
void popInElastically(engine::Node* title) {
  title->setScale(0);
  title->runAction(engine::Sequence::create({
      engine::EaseElasticIn::create(engine::ScaleTo::create(kTitleStepSeconds, kTitleOvershoot),
                                    kElasticPeriod),
      engine::EaseElasticOut::create(engine::ScaleTo::create(kTitleStepSeconds, 1), kElasticPeriod),
  }));
}

void jumpNowAndThen(engine::Node* picture) {
  // Drawn once for each picture and then repeated, so the pictures hop out of step. A pause of 7
  // gives a round of 8 s: 7 of waiting, then two hops in 1 s. The jump moves by {0, 0}, so the
  // picture lands where it started however often it repeats.
  const int pause = engine::Random::instance().integer(kJumpPauseMin, kJumpPauseMax);
  picture->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::DelayTime::create(static_cast<float>(pause)),
      engine::JumpBy::create(kJumpSeconds, {0, 0}, phonics::kJumpHeight, kHops),
  })));
}

// The reactions of a touched title or picture: the pulse alone, or with a wiggle, or with a blink.
void pulse(engine::Node* node) {
  ScaleInOutEffectOnceChild(node);
}

// Swings to -20, then to 20 degrees, and ends at 0, so the node is left upright after 0.48 s. The
// turn runs alongside the pulse, not after it.
void pulseAndWiggle(engine::Node* node) {
  pulse(node);
  node->runAction(engine::Sequence::create({engine::RotateTo::create(kWiggleStepSeconds, -kWiggleDegrees),
                                            engine::RotateTo::create(kWiggleStepSeconds, kWiggleDegrees),
                                            engine::RotateTo::create(kWiggleStepSeconds, 0)}));
}

// Fading back in comes last, so the node ends visible, 0.5 s after the touch.
void pulseAndBlink(engine::Node* node) {
  pulse(node);
  node->runAction(engine::Sequence::create(
      {engine::FadeOut::create(kBlinkStepSeconds), engine::FadeIn::create(kBlinkStepSeconds)}));
}

constexpr void (*kReactions[])(engine::Node*) = {pulse, pulseAndWiggle, pulseAndBlink};

void react(engine::Node* node) {
  TapSound();
  // The draw is 1 to 3 and the index 0 to 2. A reaction added to the table is not picked until the
  // upper bound grows with it.
  kReactions[engine::Random::instance().integer(1, 3) - 1](node);
}

}  // namespace

engine::Scene* AbcPhoniceScreen::createScene() {
  return sceneWith<AbcPhoniceScreen>();
}

AbcPhoniceScreen* AbcPhoniceScreen::create() {
  return engine::make<AbcPhoniceScreen>();
}

AbcPhoniceScreen::AbcPhoniceScreen() : PhonicsBoardScreen(kTable) {}

// Fills title_, words_ and pictures_, which touchBoard dereferences without a null check, so this
// must run before a touch reaches the board.
void AbcPhoniceScreen::placeItem(engine::Sprite* board) {
  const int letter = item();
  // Letters count from 1 and the table from 0: letter 1 reads entry 0. A letter of 0 would wrap to
  // a huge index in the cast.
  const phonics::LetterBoard& layout = phonics::kLetterBoards[static_cast<size_t>(letter - 1)];
  title_ = createSprite(board, fileName(asset::kPhoniceFormat, letter), layout.title, 0, 0);
  popInElastically(title_);
  for (size_t i = 0; i < words_.size(); ++i) {
    // File names count the pairs from 1, the arrays from 0.
    const int k = static_cast<int>(i + 1);
    // A word and its picture share one delay, so they appear together: the first pair at once, the
    // second after 0.1 s, the third, if there is one, after 0.2 s.
    const float delay = kPairDelay * static_cast<float>(i);
    words_[i] = createSprite(board, fileName(asset::kPhoniceNameFormat, letter, k), layout.words[i], 0, 0);
    popIn(words_[i], delay, kItemStepSeconds);
    pictures_[i] =
        createSprite(board, fileName(asset::kPhonicePictureFormat, letter, k), layout.pictures[i], 0, 0);
    popIn(pictures_[i], delay, kItemStepSeconds);
    // Runs beside the pop-in: one changes the scale, the other the position. The first hop waits
    // at least 5 s.
    jumpNowAndThen(pictures_[i]);
  }
}

// The title and the pictures answer a touch, and say themselves again: the letter, or the picture's word.
// The words do not.
void AbcPhoniceScreen::touchBoard(engine::Vec2 point) {
  const int letter = item();
  // A hit here doesn't end the search, nor does one in the loop below: where boxes overlap, each
  // node under the finger reacts and speaks.
  if (isHit(*title_, *this, point)) {
    react(title_);
    PlaySfx(fileName(kTable.voice, letter));
  }
  for (size_t k = 0; k < pictures_.size(); ++k) {
    if (!isHit(*pictures_[k], *this, point)) continue;
    react(pictures_[k]);
    // Here k counts from 0, so entry k is the word of the picture whose file was numbered k + 1 in
    // placeItem; the two orders must agree for a picture to say its own word.
    PlaySfx(spokenWordFile(phonics::kPhonicsWords[static_cast<size_t>(letter - 1)][k]));
  }
}
