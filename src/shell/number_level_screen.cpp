// The number hub's table.
#include "shell/number_level_screen.h"

#include "app/globals.h"
#include "shell/main_level_screen.h"
#include "shell/screen_support.h"
#include "tracing/number_selection.h"

namespace {

// Tracing and phonics keep whichGame as the last activity left it. Matching, the sequence game and
// number phonics are not built yet.
constexpr HubButton kButtons[] = {
    {{272.5f, 573}, {276.5f, 405.5f}, nullptr, &NumberSelection::createScene},
    {{732.5f, 573}, {728, 405.5f}, [] { whichGame = kNumberMatching; }, nullptr},
    {{263.5f, 236},
     {255.5f, 49.5f},
     [] {
       randStartNo = 1;
       whichGame = kNumberSequence;
     },
     nullptr},
    {{733.5f, 226}, {728.5f, 59.5f}, nullptr, nullptr},
};

constexpr HubTable kTable{.pictureFormat = "numberMenu_btn_%d.png",
                          .captionFormat = "numberMenu_name_%d.png",
                          .banner = "levelBtnName_2.png",
                          .bannerAt = {512, 720},
                          .backButton = "btn_back.png",
                          .parent = &MainLevelScreen::createScene,
                          .backFirst = false,
                          .feedback = HubFeedback::PictureThenSound,
                          .buttons = kButtons};

}  // namespace

engine::Scene* NumberLevelScreen::createScene() {
  return sceneWith<NumberLevelScreen>();
}

NumberLevelScreen* NumberLevelScreen::create() {
  return engine::make<NumberLevelScreen>();
}

NumberLevelScreen::NumberLevelScreen() : LevelHub(kTable) {}
