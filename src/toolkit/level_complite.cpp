// The level-complete panel: its routing by activity, its buttons, and the finish that slides it in.
#include "toolkit/level_complite.h"

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/custom_actions.h"
#include "toolkit/feedback.h"
#include "toolkit/finish.h"
#include "toolkit/layout.h"

namespace {

struct ActivityRoutes {
  int32_t activity;
  PanelRoutes routes;
};

// The values follow the field order of PanelRoutes: next, home, level, nextWord. The letter and
// number rows differ only in where level leads.
constexpr ActivityRoutes kActivityRoutes[] = {
    {kLetterMatching, {Route::MatchingView, Route::MainLevelScreen, Route::AbcLevelScreen, false}},
    {kNumberMatching, {Route::MatchingView, Route::MainLevelScreen, Route::NumberLevelScreen, false}},
    {kWordMatching, {Route::MatchingWord, Route::MainLevelScreen, Route::TestLevelScreen, true}},
    {kSpellingTest, {Route::SpellingTest, Route::MainLevelScreen, Route::TestLevelScreen, true}},
};
// touchNext tests for this Route::None and stops after the pulse and the click.
constexpr PanelRoutes kOtherActivity{Route::None, Route::MainLevelScreen, Route::None, false};

// Laid over a finished screen: no background, particles or back button of its own.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

// On the board, in its own pixels.
constexpr engine::Vec2 kHomeAt{326.5f, 335.5f};
constexpr engine::Vec2 kLevelAt{487.5f, 335.5f};
constexpr engine::Vec2 kNextAt{648.5f, 335.5f};

constexpr float kVictoryDelay = 1.5f;
constexpr float kVictorySeconds = 2.0f;
constexpr float kNextPulse = 1.2f;
constexpr float kNextPulseSeconds = 0.3f;

// The finish: the celebration shares the backdrop's z-order and lies above it, added after it.
constexpr int kCelebrationZOrder = kFinishBackdropZOrder;
constexpr int kPanelZOrder = 5000;
// In design units, so it is multiplied by the base scale. On the 768-high landscape canvas the
// panel's origin starts 132 units above the top edge.
constexpr float kPanelStartY = 900;
constexpr float kPanelSlideSeconds = 0.3f;

}  // namespace

// The first row with the activity wins, so an activity must not be listed twice.
PanelRoutes panelRoutes(int32_t activity) {
  for (const ActivityRoutes& row : kActivityRoutes)
    if (row.activity == activity) return row.routes;
  return kOtherActivity;
}

// With 5 words, position 3 gives 4, and position 4 gives 5, which is not below the count, so 0. An
// empty list gives 0 as well, and so does a negative next, because the cast turns it into a huge
// number.
int32_t nextWordPosition(int32_t position, size_t count) {
  const int32_t next = position + 1;
  return static_cast<size_t>(next) < count ? next : 0;
}

engine::Scene* LevelComplite::createScene() {
  return sceneWith<LevelComplite>();
}

LevelComplite* LevelComplite::create() {
  return engine::make<LevelComplite>();
}

LevelComplite::LevelComplite() : ScreenFrame(kTable) {}

bool LevelComplite::init() {
  if (!ScreenFrame::init()) return false;
  // The delay and sound run on the panel itself, so they come with every panel that initialises,
  // not only with one shown through showLevelComplete.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kVictoryDelay), SoundAction::create(asset::kVictory, kVictorySeconds)}));
  return true;
}

void LevelComplite::placeContent() {
  // The buttons are children of the board and move and scale with it. That is why their positions
  // are board pixels and they get no base scale of their own.
  board_ = placeOnScreen(this, asset::kBgCompleted, kCanvasCentre);
  home_ = createSprite(board_, asset::kBtnHome, kHomeAt, 0, 0);
  level_ = createSprite(board_, asset::kBtnLevel, kLevelAt, 0, 0);
  next_ = createSprite(board_, asset::kBtnNext, kNextAt, 0, 0);
}

bool LevelComplite::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // Read once, before touchNext can change whichNumber; the routes depend on whichGame alone.
  const PanelRoutes routes = panelRoutes(whichGame);
  // The buttons sit in the board's space, not the layer's; isHit converts the layer point for each
  // of them. The three tests are independent, so the buttons must not overlap, or one touch would
  // follow two routes.
  if (isHit(*next_, *this, location_)) touchNext();
  if (isHit(*home_, *this, location_)) {
    TapSound();
    goTo(routes.home);
  }
  if (isHit(*level_, *this, location_)) {
    TapSound();
    goTo(routes.level);
  }
  return true;
}

void LevelComplite::touchNext() {
  // The targets are 1.2 and 1 without the base scale, since the button already inherits that from
  // the board.
  next_->runAction(engine::Sequence::create({engine::ScaleTo::create(kNextPulseSeconds, kNextPulse),
                                             engine::ScaleTo::create(kNextPulseSeconds, 1)}));
  TapSound();
  const PanelRoutes routes = panelRoutes(whichGame);
  // Leaves before whichNumber changes, so an activity without a next route keeps its word.
  if (routes.next == Route::None) return;
  // The position must move on before goTo, which opens the activity for that word.
  if (routes.nextWord) whichNumber = nextWordPosition(whichNumber, spellingLevelList.size());
  goTo(routes.next);
}

void LevelComplite::onKeyReleased(engine::KeyCode) {}

void showLevelComplete(engine::Node* screen, int panelTag) {
  PlayPraise();
  // The backdrop comes before the celebration and the panel, so that its frozen picture of the
  // screen contains neither.
  addFinishBackdrop(screen);
  addCelebration(screen, kCelebrationZOrder);
  LevelComplite* panel = LevelComplite::create();
  screen->addChild(panel, kPanelZOrder, panelTag);
  panel->setPositionY(kPanelStartY * baseScale());
  // The easing overshoots at both ends: the panel first draws back upwards a little, then dips
  // below its resting place before it settles at (0, 0), where its layer covers the screen's.
  panel->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kPanelSlideSeconds, {0, 0})));
}
