// The top hub's table.
#include "shell/main_level_screen.h"

#include "app/globals.h"
#include "shell/menu_layouts.h"
#include "toolkit/asset_files.h"

namespace {

// Describes the top hub as data: the grid's actions, then the table of frame settings that the
// constructor passes to ScreenFrame. A null lambda means that the button sets no globals. The
// three word buttons share one route and differ only in spTest, so that string alone carries the
// chosen category.
constexpr GridAction kActions[] = {
    {nullptr, Route::AbcLevelScreen},
    {nullptr, Route::NumberLevelScreen},
    {[] { spTest = "animal"; }, Route::TestLevelScreen},
    {[] { spTest = "vegetable"; }, Route::TestLevelScreen},
    {[] { spTest = "fruit"; }, Route::TestLevelScreen},
    // The star is a toy: it answers with its pulse, click and burst, and leads nowhere.
    {nullptr, Route::None},
};

// Here the back button is tested before the grid and a tap pulses the caption; the letter hub does
// both the other way round.
constexpr FrameTable kTable{.background = asset::kBg,
                            .backButton = asset::kBtnHome,
                            .backTest = BackTest::BeforeGrid,
                            .parent = Route::MainScreen,
                            .grid = {.pictureFormat = kTopHub.pictureFormat,
                                     .pictures = kTopHub.pictures,
                                     .captionFormat = kTopHub.captionFormat,
                                     .captions = kTopHub.captions,
                                     .idlePulse = true,
                                     .pulse = TapPulse::Caption,
                                     .burst = true,
                                     .actions = kActions}};

}  // namespace

engine::Scene* MainLevelScreen::createScene() {
  return sceneWith<MainLevelScreen>();
}

MainLevelScreen* MainLevelScreen::create() {
  return engine::make<MainLevelScreen>();
}

MainLevelScreen::MainLevelScreen() : ScreenFrame(kTable) {}
