// The spelling test: the word's picture and tiles, the choices, filling and clearing, and the finish.
#include "spelling/spelling_test.h"

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/level_complite.h"
#include "toolkit/spoken_words.h"

namespace {

struct CategoryTable {
  const char* category;
  FrameTable frame;
};
constexpr CategoryTable kCategoryTables[] = {
    {"animal", {.background = asset::kBgAnimalTest, .parent = Route::TestLevelScreen}},
    {"vegetable", {.background = asset::kBgVegetableTest, .parent = Route::TestLevelScreen}},
    {"fruit", {.background = asset::kBgFruitTest, .parent = Route::TestLevelScreen}},
};
// A category the game does not know has no words and no background of its own.
constexpr FrameTable kOtherCategory{.background = asset::kBg, .parent = Route::TestLevelScreen};

// The returned reference points into tables that live as long as the program, so it stays valid
// after the constructor that asks for it.
const FrameTable& tableFor(const std::string& category) {
  for (const CategoryTable& row : kCategoryTables)
    if (category == row.category) return row.frame;
  return kOtherCategory;
}

constexpr engine::Vec2 kBoardAt{512, 504};
constexpr engine::Vec2 kPanelAt{512, 226};
// Seven choices at this spacing run from x 136.5 to 136.5 + 6 * 123 = 874.5.
constexpr float kFirstChoiceX = 136.5f;
constexpr float kChoiceSpacing = 123;
constexpr float kChoiceY = 76;

// The three looks of a tile. The given look also serves for the choices, and for the whole row
// once the word is right.
constexpr const char* kGivenTile = asset::kBtnWord;
constexpr const char* kEmptyGap = asset::kBtnWordBack;
constexpr const char* kFilledGap = asset::kBtnWordSelected;

constexpr const char* kLetterFont = asset::kAachenb;
constexpr float kLetterSize = 50;
constexpr engine::Color3B kLetterColour{255, 255, 255};

constexpr float kPictureDelay = 0.8f;
constexpr float kPictureFadeSeconds = 1.0f;

// The ripple runs along the row, a tenth of a second from tile to tile.
constexpr float kRippleStep = 0.1f;
constexpr float kRippleScale = 1.2f;
constexpr float kRippleSeconds = 0.2f;
// Must outlast the ripple: in a row of 11 tiles the last one starts at 1.0 s and is back to size
// at 1.4 s.
constexpr float kFinishDelay = 2.0f;

// The wrong letters wiggle once, after the last letter's pulse has begun.
constexpr float kWiggleDelay = 0.3f;
constexpr float kWiggleDegrees = 12;
// The swing out and the swing back take one step each and the swing across takes two, so a wiggle
// lasts 0.32 s after its delay.
constexpr float kWiggleStep = 0.08f;

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return {size.width / 2, size.height / 2};
}

// Only adds a label as a child of the tile; a tile that already shows a letter must have its
// children removed first.
void writeLetter(engine::Node* tile, char letter) {
  const engine::Vec2 centre = centreOf(*tile);
  createLabel(tile, std::string(1, letter), kLetterFont, centre.x, centre.y, kLetterSize, kLetterColour, 0);
}

}  // namespace

engine::Scene* SpellingTest::createScene() {
  return sceneWith<SpellingTest>();
}

SpellingTest* SpellingTest::create() {
  return engine::make<SpellingTest>();
}

// The category is read from the global spTest at construction, so spTest has to be set before
// create() is called.
SpellingTest::SpellingTest() : ScreenFrame(tableFor(spTest)) {}

// The order matters: placeTiles reads panel_, word_ and answer_, and placeChoices needs the
// letters that hideLetters took out.
void SpellingTest::placeContent() {
  const auto index = spelling::wordIndexAt(spellingLevelList, spellingList.size(), whichNumber);
  engine::Sprite* board = placeOnScreen(this, asset::kBordSpelling, kBoardAt);
  if (index) {
    word_ = spellingList[*index];
    placePicture(board, static_cast<int>(*index) + 1);
  }
  panel_ = placeOnScreen(this, asset::kSPanal, kPanelAt);
  // Leaves tiles_ empty and the choices null, which the touch methods and checkCompletion allow
  // for.
  if (word_.empty()) return;
  const std::vector<bool> gaps = spelling::pickGaps(word_.size());
  const spelling::Puzzle puzzle = spelling::hideLetters(word_, gaps);
  answer_ = puzzle.answer;
  placeTiles();
  placeChoices(puzzle.hidden);
}

void SpellingTest::placePicture(engine::Sprite* board, int pictureNumber) {
  picture_ = createSprite(board, fileName(asset::kCategoryPictureFormat, spTest.c_str(), pictureNumber),
                          centreOf(*board), 0, 0);
  // Starts invisible, so nothing shows during the delay; the picture is fully visible after 1.8 s.
  picture_->setOpacity(0);
  picture_->setScale(fitScale(picture_->contentSize(), spelling::kPictureRoom));
  picture_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kPictureDelay), engine::FadeIn::create(kPictureFadeSeconds)}));
}

void SpellingTest::placeTiles() {
  const engine::Size panel = panel_->contentSize();
  const int x0 = spelling::firstTileX(panel.width, word_.size());
  // Kept for later: pulses and the ripple must bring a tile back to this scale, not to 1, or a
  // long row would outgrow its panel.
  tileScale_ = spelling::tileScale(panel.width, word_.size());
  for (size_t i = 0; i < word_.size(); ++i) {
    const engine::Vec2 at{
        static_cast<float>(x0) + spelling::kTileSpacing * tileScale_ * static_cast<float>(i),
        panel.height * 0.5f};
    engine::Sprite* tile = createSprite(panel_, kEmptyGap, at, 0, 0);
    tile->setScale(tileScale_);
    if (answer_[i] != spelling::kEmptyTile) {
      tile->setTexture(kGivenTile);
      // This tag is what stops touchTiles from clearing a letter that the word gives.
      tile->setTag(kGivenTag);
      writeLetter(tile, word_[i]);
    }
    // Tiles are stored in word order, so index i means the same letter in tiles_, answer_ and
    // word_.
    tiles_.push_back(tile);
  }
}

void SpellingTest::placeChoices(const std::string& hidden) {
  // choiceLetters returns exactly kChoiceCount letters, the size of choices_, so letters[j] stays
  // in range.
  const std::string letters = getRandomAnswer(hidden);
  for (size_t j = 0; j < choices_.size(); ++j) {
    engine::Sprite* choice =
        placeOnScreen(this, kGivenTile, {kFirstChoiceX + kChoiceSpacing * static_cast<float>(j), kChoiceY});
    // The name carries the letter for touchChoices to read back when the choice is tapped.
    choice->setName(std::string(1, letters[j]));
    writeLetter(choice, letters[j]);
    choices_[j] = choice;
  }
}

std::string SpellingTest::getRandomAnswer(const std::string& hidden) const {
  return spelling::choiceLetters(hidden);
}

bool SpellingTest::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // location_ is updated even when the touch is then ignored, under a pop-up or after the word is
  // solved.
  if (hasPopup() || finished_) return true;
  if (!touchChoices(location_)) return true;
  touchTiles(location_);
  checkCompletion();
  // A touch that has just completed the word does not go on to the back button.
  if (!finished_) touchBack(location_);
  return true;
}

bool SpellingTest::touchChoices(engine::Vec2 point) {
  for (engine::Sprite* choice : choices_) {
    if (choice == nullptr || !isHit(*choice, *this, point)) continue;
    ScaleInOutEffectOnce(choice);
    TapSound();
    const char letter = choice->name()[0];
    // answer_ changes here first; fill then only redraws the tile at the returned position. With
    // no gap left, the choice has still pulsed and sounded.
    const auto position = spelling::fillLeftmostGap(answer_, letter);
    if (!position) return false;
    fill(*position, letter);
    wiggleWrongLetters();
  }
  return true;
}

void SpellingTest::fill(size_t position, char letter) {
  engine::Sprite* tile = tiles_[position];
  // Pulses around tileScale_, since the tiles of a long word are smaller than full size.
  ScaleInOutEffectOnceAt(tile, tileScale_);
  tile->setTexture(kFilledGap);
  tile->removeAllChildren();
  writeLetter(tile, letter);
}

void SpellingTest::wiggleWrongLetters() {
  // Called after every filled gap, but the list is empty while a gap remains or when the word is
  // right, so only a full, wrong row moves.
  for (const size_t i : spelling::wrongLetters(answer_, word_))
    tiles_[i]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kWiggleDelay),
        engine::RotateTo::create(kWiggleStep, kWiggleDegrees),
        engine::RotateTo::create(2 * kWiggleStep, -kWiggleDegrees),
        engine::RotateTo::create(kWiggleStep, 0),
    }));
}

void SpellingTest::touchTiles(engine::Vec2 point) {
  for (size_t i = 0; i < tiles_.size(); ++i) {
    engine::Sprite* tile = tiles_[i];
    // Given letters are skipped, while an empty gap still pulses and sounds when tapped and simply
    // stays empty.
    if (tile->tag() == kGivenTag || !isHit(*tile, *this, point)) continue;
    ScaleInOutEffectOnceAt(tile, tileScale_);
    TapSound();
    // Reopens this position for fillLeftmostGap: with the second and fourth tiles cleared, the
    // next choice goes into the second.
    answer_[i] = spelling::kEmptyTile;
    tile->removeAllChildren();
    tile->setTexture(kEmptyGap);
  }
}

void SpellingTest::checkCompletion() {
  // Without the first test, a screen with no word would finish at the first touch, as both strings
  // are empty and so equal.
  if (word_.empty() || answer_ != word_) return;
  // Set at once, so that touches during the ripple and the wait can neither change the answer nor
  // schedule GameDone again.
  finished_ = true;
  PlaySfx(spokenWordFile(word_));
  for (size_t j = 0; j < tiles_.size(); ++j) {
    tiles_[j]->setTexture(kGivenTile);
    tiles_[j]->runAction(
        engine::Sequence::create({engine::DelayTime::create(kRippleStep * static_cast<float>(j)),
                                  engine::ScaleTo::create(kRippleSeconds, kRippleScale * tileScale_),
                                  engine::ScaleTo::create(kRippleSeconds, tileScale_)}));
  }
  scheduleOnce([this](float) { GameDone(); }, kFinishDelay, "GameDone");
}

void SpellingTest::onKeyReleased(engine::KeyCode key) {
  // Neither finished_ nor an open pop-up is checked, unlike in onTouchBegan.
  if (key == engine::kKeyBack) goTo(Route::TestLevelScreen);
}

void SpellingTest::GameDone() {
  // The record is keyed by the word, as in "spelling:ANT", and is made before the panel appears.
  progress::recordGame("spelling:" + word_);
  showLevelComplete(this, kPopupTag);
}
