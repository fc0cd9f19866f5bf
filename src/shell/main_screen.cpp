// The main menu: music restarts on every visit, the switches act through the player's two volumes.
#include "shell/main_screen.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/activity_calls.h"
#include "app/addresses.h"
#include "app/globals.h"
#include "corner/child_picker.h"
#include "corner/corner_widgets.h"
#include "corner/parent_gate.h"
#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/base/random.h"
#include "engine/platform/link.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "progress/child_pictures.h"
#include "progress/family.h"
#include "progress/progress.h"
#include "shell/exit_screen.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

// "For ever" as the menu's repeats count it.
constexpr unsigned kEndless = std::numeric_limits<uint32_t>::max();

// No back button: the back key leaves the app.
constexpr FrameTable kTable{.background = asset::kBg, .backButton = nullptr};

// The board's top centre, because placeTitle moves the anchor there.
constexpr engine::Vec2 kTitleBoardAt{512, 850};
constexpr float kTitlePulseScale = 1.2f;
constexpr float kTitlePulseSeconds = 3.0f;
constexpr float kSwingDegrees = 5.0f;
constexpr float kSwingSeconds = 5.0f;

constexpr engine::Vec2 kCharacterAt{512, 152};
constexpr int kJumpDelayMin = 3;
constexpr int kJumpDelayMax = 5;
constexpr float kJumpSeconds = 2.0f;
constexpr float kJumpHeight = 20.0f;
constexpr int kJumps = 2;

constexpr float kTreeInset = 102;
constexpr float kRightTreeY = -10;

constexpr engine::Vec2 kPlayAt{512, 434};
// From the right edge and the bottom, clear of the exit sign, the tree's trunk and the plum.
constexpr float kBadgeInset = 150;
constexpr float kBadgeY = 70;
constexpr float kBadgeSide = 90;
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

// A switch of the menu: the global it flips, its tree button, and the volume it acts through.
struct Switch {
  bool* flag;
  // Counts from 1, as the picture names do; the matching icon sits at treeIcons_[button - 1].
  int button;
  void (engine::AudioPlayer::*setVolume)(float);
  float (*volumeOn)();  // as the grown-ups' corner set it
};

constexpr Switch kMusicSwitch{&isMusic, 1, &engine::AudioPlayer::setMusicVolume, progress::musicVolume};
constexpr Switch kSoundSwitch{&isSound, 2, &engine::AudioPlayer::setEffectsVolume, progress::effectsVolume};

std::string switchIcon(const Switch& toggle, bool on) {
  return fileName(on ? kTreeIconFormat : kTreeIconOffFormat, toggle.button);
}

// The local `on` keeps the state from before the touch, and everything is set to its opposite.
// With music on, the icon changes to the off picture, the volume drops to 0 and isMusic becomes
// false; the next touch asks volumeOn() for the level afresh. Playback itself is not stopped.
void flip(const Switch& toggle, engine::Sprite* icon) {
  const bool on = *toggle.flag;
  icon->setTexture(switchIcon(toggle, !on));
  (engine::AudioPlayer::instance().*toggle.setVolume)(on ? 0.0f : toggle.volumeOn());
  *toggle.flag = !on;
}

// What a touch on each button of the left tree does, given the menu and the button's icon. Nothing takes a
// child out of the game without a grown-up: the links wait behind the gate.
using Press = void (*)(engine::Node* menu, engine::Sprite* icon);
// Entry i belongs to kTreeButtonPlaces[i], and the first two must stay the buttons that the
// switches above number 1 and 2.
constexpr Press kTreePresses[] = {
    [](engine::Node*, engine::Sprite* icon) { flip(kMusicSwitch, icon); },
    [](engine::Node*, engine::Sprite* icon) { flip(kSoundSwitch, icon); },
    [](engine::Node* menu, engine::Sprite*) {
      ParentGate::openOver(menu, [] { engine::LinkOpener::instance().open(kStorePageAddress); });
    },
    [](engine::Node* menu, engine::Sprite*) {
      ParentGate::openOver(menu, [] { BridgeClass::ShareAppLink(); });
    },
    [](engine::Node* menu, engine::Sprite*) {
      ParentGate::openOver(menu, [] { engine::LinkOpener::instance().open(kAboutPageAddress); });
    },
};
// onTouchBegan picks the press by the button's index, so a place without a press would read past
// the end of this table.
static_assert(std::size(kTreePresses) == std::size(kTreeButtonPlaces));

// Starts the track even when music is switched off, only at volume 0, so that flip merely has to
// raise the volume to make it heard.
void restartMusic() {
  auto& audio = engine::AudioPlayer::instance();
  audio.stopMusic();
  audio.playMusic(asset::kBgm, true);
  audio.setMusicVolume(isMusic ? progress::musicVolume() : 0.0f);
}

}  // namespace

engine::Scene* MainScreen::createScene() {
  return sceneWith<MainScreen>();
}

MainScreen* MainScreen::create() {
  return engine::make<MainScreen>();
}

MainScreen::MainScreen() : ScreenFrame(kTable) {}

// The music restarts once for each menu created, before the frame is set up, and only the frame's
// result decides whether init succeeds.
bool MainScreen::init() {
  restartMusic();
  return ScreenFrame::init();
}

void MainScreen::placeContent() {
  // A second drift over the frame's, as thick as the menu wants it.
  AddDriftingParticles(this);
  placeTitle();
  placeCharacter();
  placeTrees();
  placePlayButton();
  placeChildBadge();
}

void MainScreen::placeChildBadge() {
  const progress::Child& child = progress::Family::instance().current();
  childBadge_ = createSprite(this, progress::childPicture(child.picture),
                             {layoutFromRight(kBadgeInset), layoutY(kBadgeY)}, 0, 0);
  showChildBadge();
}

// Fits a picture of any size into a square of kBadgeSide: with baseScale() at 1, a 300 by 200
// picture gets 90 / 300 = 0.3 and shows as 90 by 60. The size is read after the texture is set, so
// that it belongs to the new picture.
void MainScreen::showChildBadge() {
  const progress::Child& child = progress::Family::instance().current();
  childBadge_->setTexture(progress::childPicture(child.picture));
  const engine::Size size = childBadge_->contentSize();
  const float largest = std::max(size.width, size.height);
  // A picture without a size keeps the scale it had, which avoids a division by zero.
  if (largest > 0) childBadge_->setScale(kBadgeSide * baseScale() / largest);
}

// The board hangs from its top edge and swings about it. The title is its child, so it swings
// along, and its pulse between 1.0 and 1.2 is relative to the board's scale.
void MainScreen::placeTitle() {
  titleBoard_ = placeOnScreen(this, asset::kTitleBg, kTitleBoardAt);
  titleBoard_->setAnchorPoint({0.5f, 1.0f});
  auto* title = createSprite(titleBoard_, asset::kTitle, kTitleOnBoard, 0, 0);
  title->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(kTitlePulseSeconds, kTitlePulseScale),
                                engine::ScaleTo::create(kTitlePulseSeconds, 1.0f)})));
  titleBoard_->runAction(engine::Repeat::create(
      engine::Sequence::create({engine::RotateTo::create(kSwingSeconds, -kSwingDegrees),
                                engine::RotateTo::create(kSwingSeconds, kSwingDegrees)}),
      kEndless));
}

void MainScreen::placeCharacter() {
  auto* character = placeOnScreen(this, asset::kCharTitle, kCharacterAt);
  // Drawn once per menu, so every wait during this visit has the same length.
  const int delay = engine::Random::instance().integer(kJumpDelayMin, kJumpDelayMax);
  // The jump has no net movement: two hops in 2 seconds end where they began, so the repeats do
  // not make the character drift.
  character->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(static_cast<float>(delay)),
                                engine::JumpBy::create(kJumpSeconds, {0, 0}, kJumpHeight, kJumps)})));
}

void MainScreen::placeTrees() {
  leftTree_ = placeOnScreen(this, asset::kTreeLeft, {kTreeInset, 0});
  // Anchored to the right edge: its x is not a plain design point.
  rightTree_ =
      createSprite(this, asset::kTreeRight, {layoutFromRight(kTreeInset), layoutY(kRightTreeY)}, 0, 0);
  // The right tree comes from createSprite with no scale given, so it is set by hand; the exit
  // sign, a child of the tree, scales with it.
  rightTree_->setScale(baseScale());
  for (engine::Sprite* tree : {leftTree_, rightTree_}) tree->setAnchorPoint({0.5f, 0.0f});
  for (size_t i = 0; i < std::size(kTreeButtonPlaces); ++i) {
    const int number = static_cast<int>(i + 1);
    treeButtons_[i] =
        createSprite(leftTree_, fileName(kTreeButtonFormat, number), kTreeButtonPlaces[i].button, 0, 0);
    treeIcons_[i] =
        createSprite(leftTree_, fileName(kTreeIconFormat, number), kTreeButtonPlaces[i].icon, 0, 0);
  }
  // The icons are first made in their on look; slots 0 and 1 belong to the music and sound
  // switches and are corrected to the current flags.
  if (!isMusic) treeIcons_[0]->setTexture(switchIcon(kMusicSwitch, false));
  if (!isSound) treeIcons_[1]->setTexture(switchIcon(kSoundSwitch, false));
  exitButton_ = createSprite(rightTree_, asset::kMainButtonExit, kExitOnTree, 0, 0);
}

// Grows from 0 to 1.5 times its size, settles and then pulses, all inside one running action.
// onTouchBegan expects exactly one, so another lasting action on this button would stop it from
// answering taps.
void MainScreen::placePlayButton() {
  const float scale = baseScale();
  playButton_ = createSprite(this, asset::kBtnPlay, layoutPoint(kPlayAt.x, kPlayAt.y), 0, 0);
  playButton_->setScale(0);
  playButton_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kPopSeconds, kPopScale * scale),
       engine::ScaleTo::create(kSettleSeconds, scale),
       engine::Repeat::create(
           engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kPulseScale * scale),
                                     engine::ScaleTo::create(kPulseSeconds, scale)}),
           kEndless)}));
}

bool MainScreen::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup()) return true;
  // A tap pulse still running beside the pop-in-and-pulse sequence means the play button was just tapped.
  if (isHit(*playButton_, *this, location_) && playButton_->numberOfRunningActions() == 1) {
    ScaleInOutEffectOnce(playButton_);
    TapSound();
    const engine::Size size = playButton_->contentSize();
    // The burst is a child of the button, so its centre is half the content size in the button's
    // own pixels.
    AddParticle(playButton_, asset::kConnectPartical, {size.width / 2, size.height / 2}, false, true, 0);
    goTo(Route::MainLevelScreen);
  }
  if (isHit(*childBadge_, *this, location_)) {
    TapSound();
    corner::pulse(childBadge_);
    auto* picker = ChildPicker::create();
    // The current child may have changed by then, so showChildBadge reads it afresh from the
    // family.
    picker->setOnPicked([this] { showChildBadge(); });
    addChild(picker, kPopupTag, kPopupTag);
    // Ends the touch here, so that nothing else under the same point reacts as well.
    return true;
  }
  // One index ties together the button, its press and its icon; the switches change the icon's
  // picture, while the links ignore it.
  for (size_t i = 0; i < treeButtons_.size(); ++i) {
    if (!isHit(*treeButtons_[i], *this, location_)) continue;
    ScaleInOutEffectOnceChild(treeButtons_[i]);
    TapSound();
    kTreePresses[i](this, treeIcons_[i]);
  }
  if (isHit(*exitButton_, *this, location_)) {
    ScaleInOutEffectOnceChild(exitButton_);
    TapSound();
    addChild(ExitScreen::create(), kPopupTag, kPopupTag);
  }
  return true;
}

// With a pop-up open the first press only closes it, and a second one leaves the app; other keys
// do nothing.
void MainScreen::onKeyReleased(engine::KeyCode key) {
  if (key != engine::kKeyBack) return;
  if (!removePopup(*this)) BridgeClass::exitGame();
}
