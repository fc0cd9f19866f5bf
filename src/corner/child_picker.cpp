// The children's board: their pictures in a row, the one playing lit, and the way to the grown-ups.
#include "corner/child_picker.h"

#include "corner/parent_gate.h"
#include "engine/action/actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "progress/child_pictures.h"
#include "progress/family.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Lays a dimmed board over the screen below and answers the taps on it. placeContent fills
// pictures_ in the order of the family's list, and onTouchBegan relies on that order, handing the
// index of the picture hit to chooseChild. A pick closes the board, while the grown-ups' button
// opens the gate and leaves the board in place. Once closing_ is set, further touches are claimed
// but do nothing.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

constexpr engine::Color4B kDimmer{0, 0, 0, 150};
constexpr engine::Vec2 kBoardAt{512, 400};
constexpr float kBoardScale = 1.5f;
constexpr engine::Vec2 kTitleAt{512, 590};
constexpr float kTitleSize = 34;
constexpr float kPictureY = 420;
constexpr float kPictureSide = 130;
constexpr float kPictureSpacing = 170;
constexpr float kNameBelow = 88;
constexpr float kNameSize = 22;
constexpr float kGlowMargin = 8;
constexpr engine::Vec2 kGrownUpsAt{512, 218};
constexpr engine::Size kGrownUpsSize{220, 62};

// Centres the row on 512: three pictures stand at 342, 512 and 682, two at 427 and 597. The
// halving is done in floats, since an even count needs half steps.
float pictureX(int index, int count) {
  return 512 + (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kPictureSpacing;
}

}  // namespace

ChildPicker* ChildPicker::create() {
  return engine::make<ChildPicker>();
}

ChildPicker::ChildPicker() : ScreenFrame(kTable) {}

void ChildPicker::placeContent() {
  addChild(engine::ColorLayer::create(kDimmer));
  board_ = placeOnScreen(this, asset::kBordSpelling, kBoardAt);
  board_->setScale(baseScale() * kBoardScale);
  corner::placeText(this, "Who is playing?", kTitleAt, kTitleSize);
  const auto& children = progress::Family::instance().children();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    const progress::Child& child = children[static_cast<size_t>(i)];
    const float x = pictureX(i, count);
    if (i == progress::Family::instance().currentIndex()) {
      // The glow is a square of 146 points, 8 more than the picture on each side; placeBar takes
      // the bottom centre, hence the step down by half the side.
      const float side = kPictureSide + 2 * kGlowMargin;
      corner::placeBar(this, {x, kPictureY - side / 2}, {side, side}, corner::kChosenGlow);
    }
    pictures_.push_back(
        corner::placePicture(this, progress::childPicture(child.picture), {x, kPictureY}, kPictureSide));
    corner::placeText(this, child.name, {x, kPictureY - kNameBelow}, kNameSize);
  }
  grownUps_ = corner::placeButton(this, "Grown-ups", kGrownUpsAt, kGrownUpsSize);
}

bool ChildPicker::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (closing_ || hasPopup()) return true;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (!isHit(*pictures_[i], *this, location_)) continue;
    TapSound();
    corner::pulse(pictures_[i]);
    progress::chooseChild(static_cast<int>(i));
    if (onPicked_) onPicked_();
    close();
    return true;
  }
  if (isHit(*grownUps_.face, *this, location_)) {
    TapSound();
    corner::pulse(grownUps_.face);
    ParentGate::openOver(this, [] { goTo(Route::GrownUpsCorner); });
    return true;
  }
  // A tap on the board that hits no picture or button gets this far and leaves the board open.
  if (!isHit(*board_, *this, location_)) close();
  return true;
}

void ChildPicker::close() {
  closing_ = true;
  runAction(engine::RemoveSelf::create(true));
}
