// The number phonics chooser's table.
#include "phonics/number_phonic_level_screen.h"

#include "app/globals.h"
#include "phonics/phonics_boards.h"

namespace {

// A touched tile only clicks; it does not pulse.
constexpr FrameTable kTable{
    .background = "bg_level_num_phonics.jpg",
    .parent = Route::NumberLevelScreen,
    .grid = {.pictureFormat = "phonicNumber_%d.png", .pictures = phonics::kPhonicNumberTiles}};

}  // namespace

engine::Scene* NumberPhonicLevelScreen::createScene() {
  return sceneWith<NumberPhonicLevelScreen>();
}

NumberPhonicLevelScreen* NumberPhonicLevelScreen::create() {
  return engine::make<NumberPhonicLevelScreen>();
}

NumberPhonicLevelScreen::NumberPhonicLevelScreen() : ScreenFrame(kTable) {}

void NumberPhonicLevelScreen::picked(int number) {
  whichNumber = number;
  goTo(Route::NumberPhoniceScreen);
}
