// The train game: the drive-in, the cards, the drag and drop, the hint and the finish.
#include "sequence/sequence_game.h"

#include <span>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/base/store.h"
#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/finish.h"
#include "toolkit/layout.h"

namespace {

// Runs one round of a drag-and-drop puzzle. The constructor picks the variant from whichGame, and
// placeContent builds the train, hides one of its four cards and deals three choices around the
// hidden value. A touch passes through pickUp and the moves to landOnWagon or flyBack, with
// selectedChoice_ holding the dragged card's index in between. A right drop sets solved_ and
// schedules GameDone, which moves randStartNo on before it adds the next button; that button opens
// the same route again, and the new screen starts from the new value.
constexpr FrameTable frameFor(Route parent) {
  return {.background = asset::kSequenceGameBg, .particles = false, .backZOrder = 100, .parent = parent};
}
constexpr FrameTable kLetterFrame = frameFor(sequence::kLetterTrain.parent);
constexpr FrameTable kNumberFrame = frameFor(sequence::kNumberTrain.parent);

const FrameTable& frameOf(sequence::Variant variant) {
  return variant == sequence::Variant::Numbers ? kNumberFrame : kLetterFrame;
}

constexpr engine::Vec2 kTrackAt{512, 297};
constexpr engine::Vec2 kTrainAt{509, 417};
constexpr float kDriveSeconds = 4.0f;
constexpr float kDriveDistance = 1024;  // one design width

// Train space: the train picture's own pixels, y up from its bottom left.
constexpr engine::Vec2 kSmokeAt{109.5f, 229};
constexpr float kEngineWheelsX[] = {106.5f, 160.5f, 216.5f, 271.5f};
constexpr float kWagonWheelsX[] = {410.5f, 473.5f, 580.5f, 643.5f, 750.5f, 814.5f, 922.5f, 985.5f};
struct WheelRow {
  const char* file;
  float degrees;  // turned during the drive-in
  float y;
  std::span<const float> xs;
};
// Over the drive an engine wheel makes 2304 / 360 = 6.4 turns, or 1024 / 6.4 = 160 design units a
// turn; a wagon wheel makes about 7.6, or 135 units a turn. Changing kDriveDistance alone changes
// these ratios.
constexpr WheelRow kWheelRows[] = {
    {asset::kWheel1, -2304, 20.5f, kEngineWheelsX},
    {asset::kWheel2, -2730, 14.5f, kWagonWheelsX},
};
constexpr engine::Vec2 kPlatforms[] = {{135, 21}, {242, 21}};
constexpr engine::Vec2 kWagons[] = {{442.5f, 16}, {612.5f, 16}, {782.5f, 16}, {953.5f, 16}};
constexpr engine::Vec2 kTrainCardsAt[] = {{446, 87}, {617, 87}, {786, 87}, {956, 87}};

// Design coordinates.
constexpr engine::Vec2 kChoicesAt[] = {{189.5f, 114}, {444.5f, 114}, {750.5f, 114}};
constexpr int kCelebrationZOrder = 200;
// A dragged card passes over the other cards, and the hint hand over them all.
constexpr int kDraggedZOrder = 1;
constexpr int kHintZOrder = 2;

// Just longer than kDriveSeconds (4.0): startHint measures its target once, so the train must
// already stand still.
constexpr float kHintDelay = 4.1f;
// Keeps clear of the choice cards' tags in the same layer, which are their values, 26 at most.
constexpr int kHintHandTag = 30;
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kHintFadeSeconds = 0.1f;

constexpr float kLandSeconds = 0.3f;
constexpr float kLandHeight = 30;
constexpr float kFlyBackSeconds = 0.3f;
constexpr float kFlyBackHeight = 100;
constexpr float kFinishDelay = 1.0f;

}  // namespace

engine::Scene* SequenceGame::createScene() {
  return sceneWith<SequenceGame>();
}

SequenceGame* SequenceGame::create() {
  return engine::make<SequenceGame>();
}

// Works the variant out twice because the base class is constructed before variant_, so frameOf
// cannot read the member yet. whichGame must be set before the screen is created.
SequenceGame::SequenceGame()
    : ScreenFrame(frameOf(sequence::variantFor(whichGame))), variant_(sequence::variantFor(whichGame)) {}

// The order matters: the train cards are children of train_, and the choices are dealt around
// missingValue_, which placeTrainCards sets.
void SequenceGame::placeContent() {
  placeOnScreen(this, asset::kTrainPata, kTrackAt);
  placeTrain();
  placeTrainCards();
  placeChoiceCards();
  auto& store = engine::Store::instance();
  if (store.getBool(kKeySequenceHint)) return;
  // Saved before the hand appears, so leaving during the 4.1 second wait still uses up the one
  // showing.
  store.setBool(kKeySequenceHint, true);
  store.flush();
  scheduleOnce([this](float) { startHint(); }, kHintDelay, "startHint");
}

void SequenceGame::placeTrain() {
  train_ = placeOnScreen(this, asset::kTrain, kTrainAt);
  driveIn();
  AddParticle(train_, asset::kTrainSmak, kSmokeAt, false, false, 0);
  PlaySfx(asset::kTrainHorn);
  for (const WheelRow& row : kWheelRows)
    for (const float x : row.xs)
      createSprite(train_, row.file, x, row.y)
          ->runAction(engine::RotateBy::create(kDriveSeconds, row.degrees));
  for (const engine::Vec2 at : kPlatforms) createSprite(train_, asset::kPlat, at.x, at.y);
  for (const engine::Vec2 at : kWagons) createSprite(train_, asset::kPlat2, at.x, at.y);
}

// Starts one design width to the right and stops where it belongs.
void SequenceGame::driveIn() {
  // The start is shifted by the same distance that the move takes off, so the train ends exactly
  // where placeOnScreen put it.
  const float distance = layoutX(kDriveDistance);
  train_->setPosition(train_->positionX() + distance, train_->positionY());
  train_->runAction(engine::MoveBy::create(kDriveSeconds, {-distance, 0}));
}

// Each card carries its value as its tag, which the drop test and the hint read later. With
// randStartNo at 5 the cards are 5, 6, 7 and 8; if index 2 is drawn, card 7 is hidden and
// missingValue_ becomes 7.
void SequenceGame::placeTrainCards() {
  const sequence::VariantTable& table = sequence::tableOf(variant_);
  const sequence::Block values = sequence::blockValues(randStartNo);
  for (size_t i = 0; i < values.size(); ++i) {
    engine::Sprite* card =
        createSprite(train_, fileName(table.cardFormat, values[i]), kTrainCardsAt[i], values[i], 0);
    card->setAnchorPoint({0.5f, 0});
    trainCards_[i] = card;
  }
  engine::Sprite* hidden =
      trainCards_[static_cast<size_t>(engine::Random::instance().integer(0, sequence::kTrainCards - 1))];
  hidden->setVisible(false);
  missingValue_ = hidden->tag();
}

void SequenceGame::placeChoiceCards() {
  const sequence::VariantTable& table = sequence::tableOf(variant_);
  choiceValues_ = sequence::dealChoices(table.poolSize, missingValue_);
  for (size_t k = 0; k < choiceValues_.size(); ++k) {
    engine::Sprite* card = placeOnScreen(this, fileName(table.cardFormat, choiceValues_[k]), kChoicesAt[k]);
    card->setTag(choiceValues_[k]);
    choiceCards_[k] = card;
  }
}

bool SequenceGame::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // The drive-in is recognised by actions on train_ itself, so an endless action added to the
  // train would block every touch for good.
  if (hasOverlay(*this, true) || train_->numberOfRunningActions() > 0) return true;
  if (nextButton_ != nullptr && isHit(*nextButton_, *this, location_)) {
    goTo(Route::SequenceGame);
    return true;
  }
  if (touchBack(location_)) return true;
  if (!solved_) pickUp(location_);
  return true;
}

void SequenceGame::pickUp(engine::Vec2 point) {
  for (size_t k = 0; k < choiceCards_.size(); ++k) {
    engine::Sprite* card = choiceCards_[k];
    // A card still flying back is skipped; otherwise returnPosition_ would be a point in mid-air,
    // and the card would later settle there.
    if (!isHit(*card, *this, point) || card->numberOfRunningActions() > 0) continue;
    TapSound();
    selectedChoice_ = static_cast<int>(k);
    returnPosition_ = card->position();
    reorderChild(card, kDraggedZOrder);
    setHintVisible(false);
  }
}

void SequenceGame::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup() || selectedChoice_ < 0) return;
  choiceCard(selectedChoice_)->setPosition(location_);
}

void SequenceGame::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup() || selectedChoice_ < 0) return;
  const int target = correctDropTarget();
  if (target >= 0)
    landOnWagon(target);
  else
    flyBack();
  selectedChoice_ = -1;
}

// A touch taken away (by the system, say) is no drop: the card goes home.
void SequenceGame::onTouchCancelled(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (selectedChoice_ < 0) return;
  flyBack();
  selectedChoice_ = -1;
}

// The card's position is in train space, and its anchor makes that the bottom centre; the way
// through world space applies the train's own place and scale.
engine::Vec2 SequenceGame::trainCardInLayer(int index) const {
  return convertToNodeSpace(train_->convertToWorldSpace(trainCard(index)->position()));
}

engine::Vec2 SequenceGame::trainCardCentreInLayer(int index) const {
  const engine::Sprite* card = trainCard(index);
  const engine::Size size = card->contentSize();
  return convertToNodeSpace(card->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// The target and the dragged card's bounding box are both in the layer's space. With 7 missing
// from 5 to 8, card 7 dropped on the hidden card gives index 2; a wrong card or another wagon
// gives -1.
int SequenceGame::correctDropTarget() const {
  const engine::Sprite* dragged = choiceCard(selectedChoice_);
  for (int i = 0; i < sequence::kTrainCards; ++i) {
    const engine::Sprite* card = trainCard(i);
    const engine::Rect target = sequence::trainCardTarget(trainCardInLayer(i), card->contentSize());
    if (sequence::isCorrectDrop(target, dragged->boundingBox(), card->tag(), dragged->tag(), missingValue_))
      return i;
  }
  return -1;
}

// The card lands on the hidden one, which then takes its place.
void SequenceGame::landOnWagon(int index) {
  // Set at once and not in GameDone, because touches go on arriving during the second before that
  // runs.
  solved_ = true;
  engine::Sprite* card = trainCard(index);
  choiceCard(selectedChoice_)
      ->runAction(engine::Sequence::create(
          {engine::JumpTo::create(kLandSeconds, trainCardCentreInLayer(index), kLandHeight, 1),
           engine::Hide::create()}));
  // Waits exactly as long as the jump lasts, so the wagon's card appears as the dragged one hides.
  card->runAction(
      engine::Sequence::create({engine::DelayTime::create(kLandSeconds), engine::Show::create()}));
  PlaySfx(fileName(sequence::tableOf(variant_).voiceFormat, missingValue_));
  // Added to train_, so this position stays in train space, unlike the jump's target above.
  AddParticle(train_, asset::kMathsPlace, card->position(), false, true, 0);
  scheduleOnce([this](float) { GameDone(); }, kFinishDelay, "GameDone");
}

// The jump and the scaling follow each other at 0.3 seconds each, so pickUp refuses this card for
// 0.6 seconds. Needs selectedChoice_, which the callers clear only afterwards.
void SequenceGame::flyBack() {
  setHintVisible(true);
  choiceCard(selectedChoice_)
      ->runAction(engine::Sequence::create(
          {engine::JumpTo::create(kFlyBackSeconds, returnPosition_, kFlyBackHeight, 1),
           engine::ScaleTo::create(kFlyBackSeconds, baseScale())}));
}

void SequenceGame::setHintVisible(bool visible) {
  if (hintHand_ != nullptr) hintHand_->setVisible(visible);
}

void SequenceGame::startHint() {
  engine::Vec2 start;
  for (const engine::Sprite* card : choiceCards_)
    if (card->tag() == missingValue_) start = card->position();
  engine::Vec2 target;
  for (int i = 0; i < sequence::kTrainCards; ++i)
    if (trainCard(i)->tag() == missingValue_) target = trainCardCentreInLayer(i);
  // The hand points with its fingertip, which is the picture's centre.
  hintHand_ = createSprite(this, asset::kHand, start, kHintHandTag, kHintZOrder);
  // One round takes 1.0 + 0.1 + 0.1 = 1.2 seconds. The hand goes back to the start while faded
  // out, so that jump is not seen.
  hintHand_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::MoveTo::create(kHintMoveSeconds, target),
      engine::FadeOut::create(kHintFadeSeconds),
      engine::Place::create(start),
      engine::FadeIn::create(kHintFadeSeconds),
  })));
}

void SequenceGame::GameDone() {
  addCelebration(this, kCelebrationZOrder);
  progress::recordGame(progress::currentGame());
  PlaySfx(asset::kVictory);
  // Only the next screen uses this, as the cards here are already built. Letters go from 17 to 21,
  // and 21, being above 18, leads back to 1; numbers go back after 13, which is above 12.
  randStartNo = sequence::nextBlockStart(variant_, randStartNo);
  nextButton_ = addPulsingNextButton(this);
}
