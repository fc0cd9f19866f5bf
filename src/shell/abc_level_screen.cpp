// The letter hub's table.
#include "shell/abc_level_screen.h"

#include "app/globals.h"
#include "shell/menu_layouts.h"
#include "toolkit/asset_files.h"

namespace {

// Turns the shared ScreenFrame into the letter hub through data alone: six grid actions, each a
// lambda with a route, go into one table that the constructor hands to the base class. Routes can
// repeat because the lambdas set whichGame and other globals, which tell the opened screen what to
// do.
constexpr GridAction kActions[] = {
    {[] { whichGame = kCapitalTracing; }, Route::AbcSelection},
    {[] { whichGame = kSmallTracing; }, Route::AbcSelection},
    {[] { whichGame = kCapitalTracing; }, Route::AbcPhonicLevelScreen},
    {[] {
       // Both matching buttons set the same whichGame and open the same route, so only this flag
       // tells them apart.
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
       // Starts the train at A; without this it would open at whatever block start randStartNo was
       // left with.
       randStartNo = 1;
       whichGame = kLetterSequence;
     },
     Route::SequenceGame},
};

constexpr FrameTable kTable{.background = asset::kBg,
                            .banner = asset::kLevelBtnName1,
                            .bannerAt = {512, 700},
                            .backTest = BackTest::AfterGrid,
                            .parent = Route::MainLevelScreen,
                            .grid = {.pictureFormat = kLetterHub.pictureFormat,
                                     .pictures = kLetterHub.pictures,
                                     .captionFormat = kLetterHub.captionFormat,
                                     .captions = kLetterHub.captions,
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
