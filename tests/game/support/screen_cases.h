// The screens of the game as the tests build them: each one's scene, built the way its hub or chooser opens
// it (the globals it reads set first), a few of each kind of item, and a finished board under its panel.
//   for (const screen_cases::Screen& screen : screen_cases::kScreens) run(screen.scene());
#pragma once

#include <cstdint>
#include <ostream>

#include "app/globals.h"
#include "corner/child_picker.h"
#include "corner/grown_ups_corner.h"
#include "corner/parent_gate.h"
#include "corner/rest_screen.h"
#include "engine/scene/scene.h"
#include "matching/matching_view.h"
#include "matching/matching_word.h"
#include "phonics/abc_phonic_level_screen.h"
#include "phonics/abc_phonice_screen.h"
#include "phonics/number_phonic_level_screen.h"
#include "phonics/number_phonice_screen.h"
#include "progress/family.h"
#include "progress/progress.h"
#include "sequence/sequence_game.h"
#include "shell/abc_level_screen.h"
#include "shell/exit_screen.h"
#include "shell/main_level_screen.h"
#include "shell/main_screen.h"
#include "shell/number_level_screen.h"
#include "shell/splash_screen.h"
#include "spelling/spelling_test.h"
#include "spelling/test_level_screen.h"
#include "spelling/test_view.h"
#include "toolkit/screen_frame.h"
#include "tracing/abc_selection.h"
#include "tracing/abcd_capital.h"
#include "tracing/abcd_small.h"
#include "tracing/number_selection.h"
#include "tracing/number_traceing.h"

namespace screen_cases {

// Game time that a screen is played for, unless its case says otherwise.
constexpr double kSeconds = 2.5;

struct Screen {
  const char* name;
  engine::Scene* (*scene)();
  int32_t whichGame;
  int32_t whichNumber;
  // Game time to play for.
  double seconds = kSeconds;
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

// The exit pop-up lives only on the main menu, where its exit button puts it.
inline engine::Scene* mainScreenWithExitPopup() {
  engine::Scene* scene = MainScreen::createScene();
  scene->children().front()->addChild(ExitScreen::create(), kPopupTag, kPopupTag);
  return scene;
}

// Letter matching's two games, and a finished board under its panel.
inline engine::Scene* matchingWithWords() {
  isWordMatching = true;
  return MatchingView::createScene();
}
inline engine::Scene* matchingWithSmallLetters() {
  isWordMatching = false;
  return MatchingView::createScene();
}
inline engine::Scene* matchingUnderThePanel() {
  engine::Scene* scene = MatchingView::createScene();
  static_cast<MatchingView*>(scene->children().front())->GameDone();
  return scene;
}

// The test section's screens on a category, its words in list order.
inline constexpr char kAnimal[] = "animal";
inline constexpr char kVegetable[] = "vegetable";
inline constexpr char kFruit[] = "fruit";
template <const char* Category, engine::Scene* (*Screen)()>
engine::Scene* inCategory() {
  spTest = Category;
  spellingList.clear();
  spellingLevelList.clear();
  TestLevelScreen::setSpellings();
  return Screen();
}
inline engine::Scene* spellingUnderThePanel() {
  engine::Scene* scene = inCategory<kFruit, SpellingTest::createScene>();
  static_cast<SpellingTest*>(scene->children().front())->GameDone();
  return scene;
}
inline engine::Scene* wordMatchingUnderThePanel() {
  engine::Scene* scene = inCategory<kVegetable, MatchingWord::createScene>();
  static_cast<MatchingWord*>(scene->children().front())->GameDone();
  return scene;
}

// The menu with what its grown-ups' and children's buttons lay over it.
inline engine::Scene* mainScreenWithGate() {
  engine::Scene* scene = MainScreen::createScene();
  scene->children().front()->addChild(ParentGate::create(), kPopupTag, kPopupTag);
  return scene;
}
// Two children, the first with a little of everything done, the second playing.
inline void twoChildren() {
  progress::Family& family = progress::Family::instance();
  family.reset();
  family.rename(0, "Mia");
  family.add("Leo", 6);
  progress::chooseChild(0);
  for (int letter : {1, 2, 3, 13})
    progress::recordTrace(progress::capitalItem(letter), letter % 3, letter % 2);
  progress::recordTrace(progress::smallItem(1), 4, 2);
  progress::recordTrace(progress::numberItem(7), 0, 0);
  progress::recordWriting(progress::capitalItem(1), 3);
  progress::recordGame("train:letters");
  progress::recordGame("spelling:cat");
  family.updateCurrent([](progress::ChildProgress& progress) {
    for (int day = 0; day < 14; day += 2) progress.days[progress::dayName(day)] = 60 * (5 + 3 * day);
    progress.settings.dailyLimitMinutes = 30;
  });
}
inline engine::Scene* mainScreenWithChildren() {
  twoChildren();
  engine::Scene* scene = MainScreen::createScene();
  scene->children().front()->addChild(ChildPicker::create(), kPopupTag, kPopupTag);
  return scene;
}
template <GrownUpsCorner::Page Page>
engine::Scene* cornerAt() {
  twoChildren();
  return GrownUpsCorner::sceneAt(Page);
}
template <engine::Scene* (*Chooser)()>
engine::Scene* withStars() {
  twoChildren();
  return Chooser();
}

inline constexpr Screen kScreens[] = {
    // Past its 3 s and the fade into the main menu.
    {"Splash", SplashScreen::createScene, kCapitalTracing, 1, 6},
    {"Main", MainScreen::createScene, kCapitalTracing, 1},
    {"ExitPopup", mainScreenWithExitPopup, kCapitalTracing, 1},
    {"MainLevel", MainLevelScreen::createScene, kCapitalTracing, 1},
    {"AbcLevel", AbcLevelScreen::createScene, kCapitalTracing, 1},
    {"NumberLevel", NumberLevelScreen::createScene, kNumberTracing, 1},
    {"AbcSelectionCapitals", AbcSelection::createScene, kCapitalTracing, 1},
    {"AbcSelectionSmall", AbcSelection::createScene, kSmallTracing, 1},
    {"NumberSelection", NumberSelection::createScene, kNumberTracing, 1},
    {"CapitalA", AbcdCapital::createScene, kCapitalTracing, 1},
    {"CapitalM", AbcdCapital::createScene, kCapitalTracing, 13},
    {"CapitalZ", AbcdCapital::createScene, kCapitalTracing, 26},
    {"SmallA", AbcdSmall::createScene, kSmallTracing, 1},
    {"SmallM", AbcdSmall::createScene, kSmallTracing, 13},
    {"SmallZ", AbcdSmall::createScene, kSmallTracing, 26},
    {"Number1", numberTraceing::createScene, kNumberTracing, 1},
    {"Number10", numberTraceing::createScene, kNumberTracing, 10},
    {"Number20", numberTraceing::createScene, kNumberTracing, 20},
    {"MatchingSmallLetters", matchingWithSmallLetters, kLetterMatching, 1},
    {"MatchingPictures", matchingWithWords, kLetterMatching, 1},
    {"MatchingNumbers", MatchingView::createScene, kNumberMatching, 1},
    {"MatchingPanel", matchingUnderThePanel, kNumberMatching, 1},
    {"AnimalMenu", inCategory<kAnimal, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"VegetableMenu", inCategory<kVegetable, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"FruitMenu", inCategory<kFruit, TestLevelScreen::createScene>, kSpellingTest, 0},
    {"SpellingAnt", inCategory<kAnimal, SpellingTest::createScene>, kSpellingTest, 0},
    {"SpellingCauliflower", inCategory<kVegetable, SpellingTest::createScene>, kSpellingTest, 6},
    {"SpellingBanana", inCategory<kFruit, SpellingTest::createScene>, kSpellingTest, 9},
    {"SpellingPanel", spellingUnderThePanel, kSpellingTest, 0},
    // Nothing to spell: whichNumber past the end of the lists.
    {"SpellingPastTheWords", inCategory<kFruit, SpellingTest::createScene>, kSpellingTest, 10},
    {"WordMatchingAnimals", inCategory<kAnimal, MatchingWord::createScene>, kWordMatching, 0},
    {"WordMatchingVegetables", inCategory<kVegetable, MatchingWord::createScene>, kWordMatching, 0},
    {"WordMatchingFruits", inCategory<kFruit, MatchingWord::createScene>, kWordMatching, 0},
    {"WordMatchingPanel", wordMatchingUnderThePanel, kWordMatching, 0},
    // Long enough to open two pictures one after the other.
    {"AnimalPictures", inCategory<kAnimal, TestView::createScene>, kWordMatching, 0, 8},
    {"VegetablePictures", inCategory<kVegetable, TestView::createScene>, kWordMatching, 0, 8},
    {"FruitPictures", inCategory<kFruit, TestView::createScene>, kWordMatching, 0, 8},
    {"LetterPhonicsChooser", AbcPhonicLevelScreen::createScene, kCapitalTracing, 1},
    {"LetterPhonicsA", AbcPhoniceScreen::createScene, kCapitalTracing, 1},
    {"LetterPhonicsZ", AbcPhoniceScreen::createScene, kCapitalTracing, 26},
    {"NumberPhonicsChooser", NumberPhonicLevelScreen::createScene, kNumberTracing, 1},
    {"NumberPhonics1", NumberPhoniceScreen::createScene, kNumberTracing, 1},
    {"NumberPhonics9", NumberPhoniceScreen::createScene, kNumberTracing, 9},
    // Past the train's 4 s drive-in, during which touches wait.
    {"LetterTrain", SequenceGame::createScene, kLetterSequence, 1, 8},
    {"NumberTrain", SequenceGame::createScene, kNumberSequence, 1, 8},
    {"Gate", mainScreenWithGate, kCapitalTracing, 1},
    {"ChildPicker", mainScreenWithChildren, kCapitalTracing, 1},
    {"CornerProgress", cornerAt<GrownUpsCorner::Page::Progress>, kCapitalTracing, 1},
    {"CornerTime", cornerAt<GrownUpsCorner::Page::Time>, kCapitalTracing, 1},
    {"CornerSettings", cornerAt<GrownUpsCorner::Page::Settings>, kCapitalTracing, 1},
    {"CornerChildren", cornerAt<GrownUpsCorner::Page::Children>, kCapitalTracing, 1},
    {"CornerTransfer", cornerAt<GrownUpsCorner::Page::Transfer>, kCapitalTracing, 1},
    {"Rest", RestScreen::createScene, kCapitalTracing, 1},
    {"AbcSelectionStars", withStars<AbcSelection::createScene>, kCapitalTracing, 1},
    {"NumberSelectionStars", withStars<NumberSelection::createScene>, kNumberTracing, 1},
};

}  // namespace screen_cases
