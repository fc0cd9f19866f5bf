// The letter hub's table.
#include "shell/abc_level_screen.h"

#include "app/globals.h"
#include "shell/main_level_screen.h"
#include "shell/screen_support.h"
#include "tracing/abc_selection.h"

namespace {

// Letter phonics, matching and the sequence game are not built yet.
constexpr HubButton kButtons[] = {
    {{175, 590}, {175, 470}, [] { whichGame = kCapitalTracing; }, &AbcSelection::createScene},
    {{512, 590}, {512, 475}, [] { whichGame = kSmallTracing; }, &AbcSelection::createScene},
    {{849, 590}, {849, 458}, [] { whichGame = kCapitalTracing; }, nullptr},
    {{175, 308},
     {175, 166},
     [] {
       isWordMatching = true;
       whichGame = kLetterMatching;
     },
     nullptr},
    {{512, 308},
     {512, 185},
     [] {
       whichGame = kLetterMatching;
       isWordMatching = false;
     },
     nullptr},
    {{849, 308},
     {849, 171},
     [] {
       randStartNo = 1;
       whichGame = kLetterSequence;
     },
     nullptr},
};

constexpr HubTable kTable{.pictureFormat = "abcMenu_btn_%d.png",
                          .captionFormat = "abcMenu_name_%d.png",
                          .banner = "levelBtnName_1.png",
                          .bannerAt = {512, 700},
                          .backButton = "btn_back.png",
                          .parent = &MainLevelScreen::createScene,
                          .backFirst = false,
                          .feedback = HubFeedback::PictureThenSound,
                          .buttons = kButtons};

}  // namespace

engine::Scene* AbcLevelScreen::createScene() {
  return sceneWith<AbcLevelScreen>();
}

AbcLevelScreen* AbcLevelScreen::create() {
  return engine::make<AbcLevelScreen>();
}

AbcLevelScreen::AbcLevelScreen() : LevelHub(kTable) {}
