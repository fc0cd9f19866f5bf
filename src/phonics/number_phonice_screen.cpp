// The number phonics screen's table and pop-in.
#include "phonics/number_phonice_screen.h"

#include "engine/scene/sprite.h"
#include "phonics/phonics_boards.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

constexpr int kButtonZOrder = 10;
constexpr int kItemZOrder = 10;
// The length of one step, not of the whole pop-in: 0.3 s up to the overshoot and 0.3 s back make
// 0.6 s.
constexpr float kPopInStepSeconds = 0.3f;

// The base class keeps a reference to this table, not a copy, so it must outlive the screen.
constexpr BoardTable kTable{
    .frame = {.background = asset::kBgAlphabet,
              .particles = false,
              .backZOrder = kButtonZOrder,
              .parent = Route::NumberPhonicLevelScreen},
    .items = phonics::kNumbers,
    .voice = asset::kNFormat,
    .self = Route::NumberPhoniceScreen,
    .nextAt = [] { return layoutPoint(phonics::kNumberNextAt.x, phonics::kNumberNextAt.y); },
};

}  // namespace

engine::Scene* NumberPhoniceScreen::createScene() {
  return sceneWith<NumberPhoniceScreen>();
}

NumberPhoniceScreen* NumberPhoniceScreen::create() {
  return engine::make<NumberPhoniceScreen>();
}

NumberPhoniceScreen::NumberPhoniceScreen() : PhonicsBoardScreen(kTable) {}

// Runs only when the item lies from 1 to kNumbers, so number - 1 stays inside the table: 9 reads
// entry 8.
void NumberPhoniceScreen::placeItem(engine::Sprite* board) {
  const int number = item();
  const phonics::NumberBoard& layout = phonics::kNumberBoards[static_cast<size_t>(number - 1)];
  picture_ = createSprite(board, fileName(asset::kPhonicsImgFormat, number), layout.picture, 0, kItemZOrder);
  word_ = createSprite(board, fileName(asset::kPhonicsNameFormat, number), layout.word, 0, kItemZOrder);
  numeral_ = createSprite(board, fileName(asset::kPhonicsNumFormat, number), layout.numeral, 0, kItemZOrder);
  for (engine::Sprite* shown : {picture_, word_, numeral_}) popIn(shown, 0, kPopInStepSeconds);
}

// The picture's box reaches under the numeral: one touch says the number once, the numeral answering first.
void NumberPhoniceScreen::touchBoard(engine::Vec2 point) {
  // Both pointers are set by then, as touches reach this method only on a board whose item was
  // placed. The word is not in the list, so touching it does nothing.
  for (engine::Sprite* touched : {numeral_, picture_}) {
    if (!isHit(*touched, *this, point)) continue;
    TapSound();
    ScaleInOutEffectOnceChild(touched);
    // Uses item(), not whichNumber: a step button hit by the same touch has already moved
    // whichNumber on to the neighbour.
    PlaySfx(fileName(kTable.voice, item()));
    return;
  }
}
