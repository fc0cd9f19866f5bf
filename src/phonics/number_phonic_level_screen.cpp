// The number phonics chooser's table.
#include "phonics/number_phonic_level_screen.h"

#include "app/globals.h"

namespace {

// Three uneven rows of three.
constexpr engine::Vec2 kNumberTiles[] = {{234, 643}, {518, 640}, {819, 647}, {119, 388}, {484, 388},
                                         {921, 400}, {217, 123}, {527, 139}, {816, 141}};

// A touched tile only clicks; it does not pulse.
constexpr FrameTable kTable{.background = "bg_level_num_phonics.jpg",
                            .parent = Route::NumberLevelScreen,
                            .grid = {.pictureFormat = "phonicNumber_%d.png", .pictures = kNumberTiles}};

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
