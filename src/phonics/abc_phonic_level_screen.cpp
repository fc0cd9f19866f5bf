// The letter phonics chooser's table.
#include "phonics/abc_phonic_level_screen.h"

#include "app/globals.h"
#include "toolkit/asset_files.h"
#include "toolkit/letter_grid.h"

namespace {

// Tile A keeps clear of the back button, which lies above the grid all the same.
constexpr FrameTable kTable{
    .background = asset::kBgLevelAlphaPhonics,
    .backZOrder = 1,
    .parent = Route::AbcLevelScreen,
    .grid = {
        .pictureFormat = asset::kPLevelAlphaFormat, .pictures = kLetterGrid, .pulse = TapPulse::Picture}};

}  // namespace

engine::Scene* AbcPhonicLevelScreen::createScene() {
  return sceneWith<AbcPhonicLevelScreen>();
}

AbcPhonicLevelScreen* AbcPhonicLevelScreen::create() {
  return engine::make<AbcPhonicLevelScreen>();
}

AbcPhonicLevelScreen::AbcPhonicLevelScreen() : ScreenFrame(kTable) {}

void AbcPhonicLevelScreen::picked(int letter) {
  whichNumber = letter;
  goTo(Route::AbcPhoniceScreen);
}
