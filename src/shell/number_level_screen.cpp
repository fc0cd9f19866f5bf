// The number hub's table.
#include "shell/number_level_screen.h"

#include "app/globals.h"
#include "shell/menu_layouts.h"
#include "toolkit/asset_files.h"

namespace {

// Tracing and phonics keep whichGame as the last activity left it.
constexpr GridAction kActions[] = {
    {nullptr, Route::NumberSelection},
    {[] { whichGame = kNumberMatching; }, Route::MatchingView},
    {[] {
       // Each tap on the third button puts the start back to 1, so a value left by an earlier game
       // does not carry over.
       randStartNo = 1;
       whichGame = kNumberSequence;
     },
     Route::SequenceGame},
    {nullptr, Route::NumberPhonicLevelScreen},
};

// Pictures, captions and kActions have four entries each and are matched by position: the second
// picture belongs to the matching row, the third to the sequence game. A button added to
// kNumberHub needs its action at the same place here.
constexpr FrameTable kTable{.background = asset::kBg,
                            .banner = asset::kLevelBtnName2,
                            .bannerAt = {512, 720},
                            .backTest = BackTest::AfterGrid,
                            .parent = Route::MainLevelScreen,
                            .grid = {.pictureFormat = kNumberHub.pictureFormat,
                                     .pictures = kNumberHub.pictures,
                                     .captionFormat = kNumberHub.captionFormat,
                                     .captions = kNumberHub.captions,
                                     .idlePulse = true,
                                     .pulse = TapPulse::Picture,
                                     .burst = true,
                                     .actions = kActions}};

}  // namespace

// sceneWith adds the layer only when create() returns one; otherwise the caller gets an empty
// scene.
engine::Scene* NumberLevelScreen::createScene() {
  return sceneWith<NumberLevelScreen>();
}

NumberLevelScreen* NumberLevelScreen::create() {
  return engine::make<NumberLevelScreen>();
}

NumberLevelScreen::NumberLevelScreen() : ScreenFrame(kTable) {}
