// The gate's board, its spoken riddle and its keypad.
#include "corner/parent_gate.h"

#include "corner/corner_widgets.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/custom_actions.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

// Shows a riddle as words and speech over another screen, and runs a guarded action once it is
// answered on nine keys. openOver hands the gate its action and adds it to the screen. A touch
// goes through keyAt to the riddle, and the state that comes back decides whether the gate waits,
// closes, or closes and runs the action. After closing_ is set, touches are swallowed without
// reaching the riddle.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

constexpr engine::Color4B kDimmer{0, 0, 0, 170};
constexpr engine::Color3B kInk{60, 40, 90};
constexpr const char* kFont = asset::kAachenb;
constexpr engine::Vec2 kBoardAt{512, 384};
constexpr float kBoardScale = 1.35f;
// On the board, in its own pixels (520 x 360).
constexpr engine::Vec2 kTitleAt{260, 322};
constexpr engine::Vec2 kPromptAt{260, 284};
constexpr float kTitleSize = 22;
constexpr float kPromptSize = 17;
constexpr engine::Vec2 kKeypadCentre{260, 138};
constexpr float kKeySpacing = 74;
constexpr float kKeyScale = 0.56f;
constexpr const char* kKeyFormat = asset::kMachNumberFormat;
constexpr const char* kNumberVoiceFormat = asset::kNFormat;
constexpr float kVoiceSeconds = 0.9f;
constexpr float kFirstVoiceDelay = 0.4f;

// Keys as on a telephone: 1 2 3 on the top row.
engine::Vec2 keyPlace(int number) {
  // Row and column count from 0 and the centre key is 5. For 8, row is 2 and column 1, which gives
  // x 260 and y 138 - 74 = 64, one row below the centre.
  const int row = (number - 1) / 3;
  const int column = (number - 1) % 3;
  return {kKeypadCentre.x + static_cast<float>(column - 1) * kKeySpacing,
          kKeypadCentre.y - static_cast<float>(row - 1) * kKeySpacing};
}

engine::Label* placeText(engine::Node* board, const std::string& text, engine::Vec2 at, float size) {
  auto* label = engine::Label::createWithTTF(text, kFont, size);
  label->setColor(kInk);
  label->setPosition(at);
  board->addChild(label, 1);
  return label;
}

}  // namespace

ParentGate* ParentGate::create() {
  return engine::make<ParentGate>();
}

void ParentGate::openOver(engine::Node* screen, std::function<void()> onPass) {
  auto* gate = create();
  gate->setOnPass(std::move(onPass));
  screen->addChild(gate, kPopupTag, kPopupTag);
}

// The riddle is drawn once per gate, so the written words, the voice and the keys share one
// answer.
ParentGate::ParentGate() : ScreenFrame(kTable), riddle_(GateRiddle::draw()) {}

void ParentGate::placeContent() {
  addChild(engine::ColorLayer::create(kDimmer));
  board_ = placeOnScreen(this, asset::kBordSpelling, kBoardAt);
  board_->setScale(baseScale() * kBoardScale);
  placeText(board_, "For grown-ups", kTitleAt, kTitleSize);
  placeText(board_, "Tap " + riddle_.words(), kPromptAt, kPromptSize);
  for (int number = 1; number <= GateRiddle::kKeys; ++number) {
    keys_[static_cast<size_t>(number - 1)] =
        createSprite(board_, fileName(kKeyFormat, number), keyPlace(number), 0, 0);
    keys_[static_cast<size_t>(number - 1)]->setScale(kKeyScale);
  }
  sayTheNumbers();
}

void ParentGate::sayTheNumbers() {
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kFirstVoiceDelay)};
  // The voices run in one sequence, in the order in which the keys must be tapped.
  for (int number : riddle_.answer())
    steps.push_back(SoundAction::create(fileName(kNumberVoiceFormat, number), kVoiceSeconds));
  runAction(engine::Sequence::create(steps));
}

int ParentGate::keyAt(engine::Vec2 point) const {
  for (int number = 1; number <= GateRiddle::kKeys; ++number)
    if (isHit(*key(number), *this, point)) return number;
  return 0;
}

bool ParentGate::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (closing_) return true;
  const int pressed = keyAt(location_);
  // A touch beside the keys is passed on too, as 0. The Waiting branch needs a pressed key from 1
  // to 9, since key(0) would index outside the array.
  switch (riddle_.press(pressed)) {
    case GateRiddle::State::Waiting:
      TapSound();
      corner::pulse(key(pressed));
      break;
    case GateRiddle::State::Failed:
      close();
      break;
    case GateRiddle::State::Passed:
      TapSound();
      close();
      if (onPass_) onPass_();
      break;
  }
  return true;
}

void ParentGate::close() {
  closing_ = true;
  // This stops voices still to come, and must stand before the removal is started or it would stop
  // that as well.
  stopAllActions();
  runAction(engine::RemoveSelf::create(true));
}
