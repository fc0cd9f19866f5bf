// The screen frame: building a screen from its table and answering its touches and keys.
#include "toolkit/screen_frame.h"

#include <iterator>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

constexpr int kIdleDelayMin = 3;
constexpr int kIdleDelayMax = 6;
// A factor on the base scale, not an absolute scale.
constexpr float kIdleScale = 1.2f;
constexpr float kIdleSeconds = 0.3f;

// Each sprite draws its own delay, so the grid never pulses in step.
void pulseIdly(engine::Sprite* sprite) {
  const float scale = baseScale();
  const int delay = engine::Random::instance().integer(kIdleDelayMin, kIdleDelayMax);
  // The delay is drawn once and reused in every round: a delay of 3 repeats every 3.6 s. Both
  // ScaleTo targets are absolute, so the sprite returns to the same scale each time and does not
  // drift.
  sprite->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(static_cast<float>(delay)),
                                engine::ScaleTo::create(kIdleSeconds, kIdleScale * scale),
                                engine::ScaleTo::create(kIdleSeconds, scale)})));
}

}  // namespace

engine::Sprite* placeBackground(engine::Node* screen, const std::string& file, Fit fit) {
  auto* background = placeOnScreen(screen, file, kCanvasCentre);
  // Each axis gets its own factor, so a stretched picture can lose its proportions.
  if (fit == Fit::Stretch) background->setScale(layoutX(1), layoutY(1));
  // A window of another shape than the drawing area shows it on in the margin.
  background->setMarginBackdrop(true);
  return background;
}

bool hasOverlay(const engine::Node& screen, bool orLevelComplete) {
  return screen.getChildByTag(kPopupTag) != nullptr ||
         (orLevelComplete && screen.getChildByTag(kLevelCompleteTag) != nullptr);
}

// The result tells the caller whether the key press has been used up.
bool removePopup(engine::Node& screen) {
  engine::Node* popup = screen.getChildByTag(kPopupTag);
  if (popup == nullptr) return false;
  screen.removeChild(popup, true);
  return true;
}

// The steps run in drawing order, and preloading comes before the first sprite is placed. frame_
// is a reference to the table given to the constructor, so that table must outlive the screen.
bool ScreenFrame::init() {
  if (!Layer::init()) return false;
  listenToTouchesAndKeys(this);
  preloadPictures();
  if (frame_.background) placeBackground(this, frame_.background, frame_.fit);
  if (frame_.particles) AddDriftingParticles(this);
  if (frame_.banner) placeOnScreen(this, frame_.banner, frame_.bannerAt);
  if (frame_.backButton) back_ = placeOnScreen(this, frame_.backButton, kBackButtonAt, frame_.backZOrder);
  // At this point backButton() is already set if the table names one, but the grid is still empty:
  // an override of placeContent sees gridSize() as 0 and gets nullptr from picture(n).
  placeContent();
  placeGrid();
  return true;
}

void ScreenFrame::onEnter() {
  // Only a layer directly under a scene counts time. If a pop-up counted as well, the same seconds
  // would be added twice.
  Layer::onEnter();
  // A pop-up laid over a screen lets the screen count the time.
  if (frame_.playTime && dynamic_cast<engine::Scene*>(parent())) scheduleUpdate();
}

void ScreenFrame::update(float dt) {
  progress::addPlayTime(dt);
}

// Names must be formed here just as placeGrid forms them, through the virtual pictureFile and the
// caption format, or the wrong files are preloaded.
void ScreenFrame::preloadPictures() const {
  std::vector<std::string> files;
  // Entries the table leaves out are null and must be skipped, since a string cannot be built from
  // a null pointer.
  for (const char* file : {frame_.background, frame_.banner, frame_.backButton})
    if (file) files.emplace_back(file);
  const PictureGrid& grid = frame_.grid;
  for (size_t i = 0; i < grid.pictures.size(); ++i) {
    files.push_back(pictureFile(static_cast<int>(i + 1)));
    if (grid.captionFormat) files.push_back(fileName(grid.captionFormat, static_cast<int>(i + 1)));
  }
  std::vector<std::string> content = contentPictures();
  files.insert(files.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
  engine::TextureCache::instance().preload(files);
}

// Pictures and captions are added in step, so index i in both lists belongs to item i + 1.
void ScreenFrame::placeGrid() {
  const PictureGrid& grid = frame_.grid;
  const bool captioned = grid.captionFormat != nullptr;
  for (size_t i = 0; i < grid.pictures.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    pictures_.push_back(placeOnScreen(this, pictureFile(number), grid.pictures[i]));
    // With a caption format set, the table needs at least as many caption positions as pictures,
    // because captions is indexed by the picture's position.
    if (captioned)
      captions_.push_back(placeOnScreen(this, fileName(grid.captionFormat, number), grid.captions[i]));
  }
  if (!grid.idlePulse) return;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    pulseIdly(pictures_[i]);
    if (captioned) pulseIdly(captions_[i]);
  }
}

std::string ScreenFrame::pictureFile(int number) const {
  return fileName(frame_.grid.pictureFormat, number);
}

// In a grid of four, picture(4) is pictures_[3], while 0 and 5 give nullptr.
engine::Sprite* ScreenFrame::picture(int number) const {
  return number >= 1 && number <= gridSize() ? pictures_[static_cast<size_t>(number - 1)] : nullptr;
}

// The check uses the captions' own count, which is 0 in a grid without captions, so every number
// then gives nullptr.
engine::Sprite* ScreenFrame::caption(int number) const {
  return number >= 1 && static_cast<size_t>(number) <= captions_.size()
             ? captions_[static_cast<size_t>(number - 1)]
             : nullptr;
}

bool ScreenFrame::onTouchBegan(engine::Touch* touch) {
  // Stored before any test, so an override of picked can already read where the touch fell.
  location_ = touchInLayer(*this, *touch);
  if (frame_.backTest == BackTest::BeforeGrid && touchBack(location_)) return true;
  touchGrid(location_);
  // The grid's outcome is not consulted here, so where a picture and the back button overlap, one
  // touch can trigger both.
  if (frame_.backTest == BackTest::AfterGrid) touchBack(location_);
  return true;
}

bool ScreenFrame::touchBack(engine::Vec2 point) {
  // back_ stays null when the table has no back button.
  if (back_ == nullptr || !isHit(*back_, *this, point)) return false;
  ScaleInOutEffectOnce(back_);
  TapSound();
  goTo(frame_.parent);
  return true;
}

void ScreenFrame::touchGrid(engine::Vec2 point) {
  // Items do not overlap, but the walk goes on after a hit all the same.
  for (int number = 1; number <= gridSize(); ++number) {
    engine::Sprite* itsCaption = caption(number);
    // picture(number) cannot be null inside this loop, but a caption can, hence the check before
    // it is dereferenced. A touch on both the picture and its caption still picks the item once.
    if (isHit(*picture(number), *this, point) || (itsCaption && isHit(*itsCaption, *this, point))) {
      acknowledge(number);
      picked(number);
    }
  }
}

// Runs before picked, so the feedback starts even when the pick leaves the screen. The click
// sounds for every pulse setting, None included. TapPulse::Caption needs a grid with captions,
// since caption(number) is otherwise null.
void ScreenFrame::acknowledge(int number) {
  engine::Sprite* touched = picture(number);
  switch (frame_.grid.pulse) {
    case TapPulse::Picture:
      ScaleInOutEffectOnce(touched);
      break;
    case TapPulse::Caption:
      ScaleInOutEffectOnce(caption(number));
      break;
    case TapPulse::None:
      break;
  }
  TapSound();
  if (!frame_.grid.burst) return;
  const engine::Size size = touched->contentSize();
  // Half the content size is the middle in the picture's own coordinates: (100, 50) for a picture
  // of 200 by 100.
  AddParticle(touched, asset::kConnectPartical, {size.width / 2, size.height / 2}, false, true, 0);
}

void ScreenFrame::picked(int number) {
  const std::span<const GridAction> actions = frame_.grid.actions;
  // A table without actions ends here, so touching an item then gives only its feedback unless the
  // screen overrides picked.
  if (number < 1 || static_cast<size_t>(number) > actions.size()) return;
  const GridAction& action = actions[static_cast<size_t>(number - 1)];
  // The globals are set before the route changes, so the target screen finds them ready.
  if (action.choose) action.choose();
  goTo(action.opens);
}

// Moving onto an item does not pick it; the grid is tested only when a touch begins.
void ScreenFrame::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ScreenFrame::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ScreenFrame::onTouchCancelled(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
}

void ScreenFrame::onKeyReleased(engine::KeyCode key) {
  if (key != engine::kKeyBack) return;
  // With a pop-up open, the first press closes it and a second one leaves the screen. A
  // level-complete panel does not hold the key back, as removePopup looks only for kPopupTag.
  if (!removePopup(*this)) goTo(frame_.parent);
}

void ScreenFrame::TouchOn() {
  switchTouches(true);
}

// This silences the shared dispatcher, so other layers and the back key are affected as well.
// Nothing in this class turns it on again by itself: each TouchOff needs a later TouchOn.
void ScreenFrame::TouchOff() {
  switchTouches(false);
}
