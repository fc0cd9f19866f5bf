// The number hub's table.
#include "shell/number_level_screen.h"

#include "app/globals.h"

namespace {

constexpr engine::Vec2 kPictures[] = {{272.5f, 573}, {732.5f, 573}, {263.5f, 236}, {733.5f, 226}};
constexpr engine::Vec2 kCaptions[] = {{276.5f, 405.5f}, {728, 405.5f}, {255.5f, 49.5f}, {728.5f, 59.5f}};

// Tracing and phonics keep whichGame as the last activity left it.
constexpr GridAction kActions[] = {
    {nullptr, Route::NumberSelection},
    {[] { whichGame = kNumberMatching; }, Route::MatchingView},
    {[] {
       randStartNo = 1;
       whichGame = kNumberSequence;
     },
     Route::SequenceGame},
    {nullptr, Route::NumberPhonicLevelScreen},
};

constexpr FrameTable kTable{.background = "bg.jpg",
                            .banner = "levelBtnName_2.png",
                            .bannerAt = {512, 720},
                            .backTest = BackTest::AfterGrid,
                            .parent = Route::MainLevelScreen,
                            .grid = {.pictureFormat = "numberMenu_btn_%d.png",
                                     .pictures = kPictures,
                                     .captionFormat = "numberMenu_name_%d.png",
                                     .captions = kCaptions,
                                     .idlePulse = true,
                                     .pulse = TapPulse::Picture,
                                     .burst = true,
                                     .actions = kActions}};

}  // namespace

engine::Scene* NumberLevelScreen::createScene() {
  return sceneWith<NumberLevelScreen>();
}

NumberLevelScreen* NumberLevelScreen::create() {
  return engine::make<NumberLevelScreen>();
}

NumberLevelScreen::NumberLevelScreen() : ScreenFrame(kTable) {}
