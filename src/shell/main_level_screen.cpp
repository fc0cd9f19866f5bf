// The top hub's table.
#include "shell/main_level_screen.h"

#include "app/globals.h"

namespace {

constexpr engine::Vec2 kPictures[] = {{206, 610}, {554, 619}, {882, 612}, {189, 293}, {579, 300}, {903, 304}};
constexpr engine::Vec2 kCaptions[] = {{212, 481}, {561, 486}, {893, 486}, {199, 148}, {578, 158}, {910, 164}};

constexpr GridAction kActions[] = {
    {nullptr, Route::AbcLevelScreen},
    {nullptr, Route::NumberLevelScreen},
    {[] { spTest = "animal"; }, Route::TestLevelScreen},
    {[] { spTest = "vegetable"; }, Route::TestLevelScreen},
    {[] { spTest = "fruit"; }, Route::TestLevelScreen},
    // The star is a toy: it answers with its pulse, click and burst, and leads nowhere.
    {nullptr, Route::None},
};

constexpr FrameTable kTable{.background = "bg.jpg",
                            .backButton = "btn_home.png",
                            .backTest = BackTest::BeforeGrid,
                            .parent = Route::MainScreen,
                            .grid = {.pictureFormat = "levelBtn_%d.png",
                                     .pictures = kPictures,
                                     .captionFormat = "levelBtnName_%d.png",
                                     .captions = kCaptions,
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
