// The top hub's table.
#include "shell/main_level_screen.h"

#include "app/globals.h"
#include "shell/abc_level_screen.h"
#include "shell/main_screen.h"
#include "shell/number_level_screen.h"
#include "shell/screen_support.h"

namespace {

// The category buttons lead to the test section menu, which is not built yet.
constexpr HubButton kButtons[] = {
    {{206, 610}, {212, 481}, nullptr, &AbcLevelScreen::createScene},
    {{554, 619}, {561, 486}, nullptr, &NumberLevelScreen::createScene},
    {{882, 612}, {893, 486}, [] { spTest = "animal"; }, nullptr},
    {{189, 293}, {199, 148}, [] { spTest = "vegetable"; }, nullptr},
    {{579, 300}, {578, 158}, [] { spTest = "fruit"; }, nullptr},
    // The star is a toy: it answers with its pulse, click and burst, and leads nowhere.
    {{903, 304}, {910, 164}, nullptr, nullptr},
};

constexpr HubTable kTable{.pictureFormat = "levelBtn_%d.png",
                          .captionFormat = "levelBtnName_%d.png",
                          .backButton = "btn_home.png",
                          .parent = &MainScreen::createScene,
                          .backFirst = true,
                          .feedback = HubFeedback::SoundThenCaption,
                          .buttons = kButtons};

}  // namespace

engine::Scene* MainLevelScreen::createScene() {
  return sceneWith<MainLevelScreen>();
}

MainLevelScreen* MainLevelScreen::create() {
  return engine::make<MainLevelScreen>();
}

MainLevelScreen::MainLevelScreen() : LevelHub(kTable) {}
