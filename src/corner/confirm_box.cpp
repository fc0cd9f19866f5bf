// The yes-or-no board.
#include "corner/confirm_box.h"

#include "corner/corner_widgets.h"
#include "engine/action/actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Shows a question with two buttons and runs the stored action if yes is tapped. The question
// comes in through create and init, placeContent draws it, and onTouchBegan closes the box for
// either button. Touches elsewhere are claimed without effect.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

constexpr engine::Color4B kDimmer{0, 0, 0, 150};
constexpr engine::Vec2 kBoardAt{512, 400};
constexpr float kBoardScale = 1.2f;
constexpr engine::Vec2 kQuestionAt{512, 480};
constexpr float kQuestionSize = 22;
constexpr engine::Vec2 kYesAt{430, 330};
constexpr engine::Vec2 kNoAt{594, 330};

}  // namespace

ConfirmBox* ConfirmBox::create(const std::string& question) {
  return engine::make<ConfirmBox>(question);
}

ConfirmBox::ConfirmBox() : ScreenFrame(kTable) {}

bool ConfirmBox::init(const std::string& question) {
  // Set before the base init runs, because placeContent reads question_ when it draws the text.
  question_ = question;
  return ScreenFrame::init();
}

void ConfirmBox::placeContent() {
  addChild(engine::ColorLayer::create(kDimmer));
  placeOnScreen(this, asset::kBordSpelling, kBoardAt)->setScale(baseScale() * kBoardScale);
  corner::placeText(this, question_, kQuestionAt, kQuestionSize);
  yes_ = placeOnScreen(this, asset::kBtnYes, kYesAt, 1);
  no_ = placeOnScreen(this, asset::kBtnNo, kNoAt, 1);
}

bool ConfirmBox::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (closing_) return true;
  for (engine::Sprite* button : {yes_, no_}) {
    if (!isHit(*button, *this, location_)) continue;
    TapSound();
    corner::pulse(button);
    // Both buttons close the box. closing_ is set before onYes_ runs, so a second tap cannot ask
    // for the same action again.
    close();
    if (button == yes_ && onYes_) onYes_();
  }
  return true;
}

void ConfirmBox::close() {
  closing_ = true;
  runAction(engine::RemoveSelf::create(true));
}
