// The letter hub's table.
#include "shell/abc_level_screen.h"

#include "app/globals.h"

namespace {

constexpr engine::Vec2 kPictures[] = {{175, 590}, {512, 590}, {849, 590}, {175, 308}, {512, 308}, {849, 308}};
constexpr engine::Vec2 kCaptions[] = {{175, 470}, {512, 475}, {849, 458}, {175, 166}, {512, 185}, {849, 171}};

constexpr GridAction kActions[] = {
    {[] { whichGame = kCapitalTracing; }, Route::AbcSelection},
    {[] { whichGame = kSmallTracing; }, Route::AbcSelection},
    {[] { whichGame = kCapitalTracing; }, Route::AbcPhonicLevelScreen},
    {[] {
       isWordMatching = true;
       whichGame = kLetterMatching;
     },
     Route::MatchingView},
    {[] {
       whichGame = kLetterMatching;
       isWordMatching = false;
     },
     Route::MatchingView},
    {[] {
       randStartNo = 1;
       whichGame = kLetterSequence;
     },
     Route::SequenceGame},
};

constexpr FrameTable kTable{.background = "bg.jpg",
                            .banner = "levelBtnName_1.png",
                            .bannerAt = {512, 700},
                            .backTest = BackTest::AfterGrid,
                            .parent = Route::MainLevelScreen,
                            .grid = {.pictureFormat = "abcMenu_btn_%d.png",
                                     .pictures = kPictures,
                                     .captionFormat = "abcMenu_name_%d.png",
                                     .captions = kCaptions,
                                     .idlePulse = true,
                                     .pulse = TapPulse::Picture,
                                     .burst = true,
                                     .actions = kActions}};

}  // namespace

engine::Scene* AbcLevelScreen::createScene() {
  return sceneWith<AbcLevelScreen>();
}

AbcLevelScreen* AbcLevelScreen::create() {
  return engine::make<AbcLevelScreen>();
}

AbcLevelScreen::AbcLevelScreen() : ScreenFrame(kTable) {}
