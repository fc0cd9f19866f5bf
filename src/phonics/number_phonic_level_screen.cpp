// The number phonics chooser's table.
#include "phonics/number_phonic_level_screen.h"

#include "app/globals.h"
#include "phonics/phonics_boards.h"
#include "toolkit/asset_files.h"

namespace {

// A touched tile only clicks; it does not pulse.
constexpr FrameTable kTable{
    .background = asset::kBgLevelNumPhonics,
    .parent = Route::NumberLevelScreen,
    .grid = {.pictureFormat = asset::kPhonicNumberFormat, .pictures = phonics::kPhonicNumberTiles}};

}  // namespace

engine::Scene* NumberPhonicLevelScreen::createScene() {
  return sceneWith<NumberPhonicLevelScreen>();
}

NumberPhonicLevelScreen* NumberPhonicLevelScreen::create() {
  return engine::make<NumberPhonicLevelScreen>();
}

NumberPhonicLevelScreen::NumberPhonicLevelScreen() : ScreenFrame(kTable) {}

// The number travels in the whichNumber global, so it is set before goTo: the board screen reads
// it from there while it builds its content. The tile for 4 thus opens the board at 4.
void NumberPhonicLevelScreen::picked(int number) {
  whichNumber = number;
  goTo(Route::NumberPhoniceScreen);
}
