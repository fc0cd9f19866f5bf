// The phonics screens: what a board shows and plays on entry, stepping round the letters and numbers, the
// reactions of the letter board's pictures, the choosers' tiles, and where the back button and key lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "engine/action/action_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "phonics/abc_phonic_level_screen.h"
#include "phonics/abc_phonice_screen.h"
#include "phonics/number_phonic_level_screen.h"
#include "phonics/number_phonice_screen.h"
#include "phonics/phonics_boards.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// A fade and a frame more; and long enough for every pop-in to settle.
constexpr int kFadeFrames = 62;
constexpr int kPopInFrames = 60;

struct Board {
  const char* name;
  engine::Scene* (*scene)();
  const char* voice;
};

constexpr Board kLetters{"AbcPhoniceScreen", AbcPhoniceScreen::createScene, "sound_1_%d.mp3"};
constexpr Board kNumbers{"NumberPhoniceScreen", NumberPhoniceScreen::createScene, "n_%d.mp3"};

// A picture expected on the board, at its place in the board's own space.
struct Shown {
  std::string file;
  engine::Vec2 at;
};

std::vector<Shown> expectedOn(const Board& board, int item) {
  if (&board == &kNumbers) {
    const phonics::NumberBoard& layout = phonics::kNumberBoards[item - 1];
    return {{fileName("phonics_img_%d.png", item), layout.picture},
            {fileName("phonics_name_%d.png", item), layout.word},
            {fileName("phonics_num_%d.png", item), layout.numeral}};
  }
  const phonics::LetterBoard& layout = phonics::kLetterBoards[item - 1];
  std::vector<Shown> shown{{fileName("phonice_%d.png", item), layout.title}};
  for (int k = 1; k <= phonics::kWordsPerLetter; ++k) {
    shown.push_back({fileName("phonice_%d_%d.png", item, k), layout.pictures[k - 1]});
    shown.push_back({fileName("phonice_name_%d_%d.png", item, k), layout.words[k - 1]});
  }
  return shown;
}

class PhonicsTest : public ShellTest {
 protected:
  // Builds the board for the item and lets its first frame pass.
  PhonicsBoardScreen* enter(const Board& board, int item) {
    whichNumber = item;
    start(board.scene());
    return screenAs<PhonicsBoardScreen>();
  }
};

struct Entry {
  const Board* board;
  int item;
};

void PrintTo(const Entry& entry, std::ostream* out) {
  *out << entry.board->name << " " << entry.item;
}

class BoardEntry : public PhonicsTest, public ::testing::WithParamInterface<Entry> {};

// File numbers are plain decimals: letter 10 plays sound_1_10.mp3, never sound_1_010.mp3.
TEST_P(BoardEntry, PlaysTheVoiceAndPopsInTheItemsAtTheirPlaces) {
  const auto [board, item] = GetParam();
  PhonicsBoardScreen* screen = enter(*board, item);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(events("sound"), Lines{"sound " + fileName(board->voice, item)});
  EXPECT_EQ(screen->board()->opacity(), 0);
  const std::vector<Shown> expected = expectedOn(*board, item);
  EXPECT_EQ(screen->board()->children().size(), expected.size());
  for (const Shown& shown : expected) {
    engine::Sprite* sprite = find(screen->board(), shown.file);
    ASSERT_NE(sprite, nullptr) << shown.file;
    EXPECT_EQ(sprite->position(), shown.at) << shown.file;
    EXPECT_LT(sprite->scale(), 1) << shown.file;
  }
  runFrames(kPopInFrames);
  for (const Shown& shown : expected) EXPECT_FLOAT_EQ(find(screen, shown.file)->scale(), 1) << shown.file;
  EXPECT_EQ(engine::takeWarnings(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Items, BoardEntry,
                         ::testing::Values(Entry{&kLetters, 1}, Entry{&kLetters, 10}, Entry{&kLetters, 26},
                                           Entry{&kNumbers, 1}, Entry{&kNumbers, 5}, Entry{&kNumbers, 9}));

TEST_F(PhonicsTest, LetterPairsPopInOneAfterAnotherWithTheTitle) {
  PhonicsBoardScreen* screen = enter(kLetters, 13);
  // 0.15 s in: the first pair is rising, the third waits for its 0.2 s delay.
  runFrames(8);
  const float title = find(screen, "phonice_13.png")->scale();
  const float first = find(screen, "phonice_13_1.png")->scale();
  EXPECT_GT(title, 0);
  EXPECT_GT(first, 0);
  EXPECT_FLOAT_EQ(find(screen, "phonice_name_13_1.png")->scale(), first);
  EXPECT_FLOAT_EQ(find(screen, "phonice_13_3.png")->scale(), 0);
  EXPECT_FLOAT_EQ(find(screen, "phonice_name_13_3.png")->scale(), 0);
}

TEST_F(PhonicsTest, EachLetterPictureJumpsInPlaceToItsOwnRhythm) {
  PhonicsBoardScreen* screen = enter(kLetters, 1);
  const auto& places = phonics::kLetterBoards[0].pictures;
  std::vector<engine::Sprite*> pictures;
  for (int k = 1; k <= phonics::kWordsPerLetter; ++k)
    pictures.push_back(find(screen, fileName("phonice_1_%d.png", k)));
  // No jump before 5 s; by 11 s every picture has jumped once and come back to its place.
  runFrames(5 * 60 - 10);
  for (size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i]->position(), places[i]);
  std::vector<float> highest(pictures.size(), 0);
  for (int frame = 0; frame < 6 * 60 + 20; ++frame) {
    runFrames(1);
    for (size_t i = 0; i < pictures.size(); ++i)
      highest[i] = std::max(highest[i], pictures[i]->position().y - places[i].y);
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_GT(highest[i], phonics::kJumpHeight * 0.9f) << "picture " << i + 1;
    EXPECT_LE(highest[i], phonics::kJumpHeight + 0.01f) << "picture " << i + 1;
  }
}

enum class Button { Previous, Next, Back };

struct Step {
  const Board* board;
  int from;
  Button button;
  int to;
  const char* opens;
};

void PrintTo(const Step& step, std::ostream* out) {
  const char* names[] = {"previous", "next", "back"};
  *out << step.board->name << " " << step.from << " " << names[static_cast<int>(step.button)];
}

class Stepping : public PhonicsTest, public ::testing::WithParamInterface<Step> {};

TEST_P(Stepping, ClicksPulsesAndLeadsOn) {
  const Step step = GetParam();
  PhonicsBoardScreen* screen = enter(*step.board, step.from);
  runFrames(kPopInFrames);
  events();
  engine::Sprite* button = step.button == Button::Previous ? screen->previousButton()
                           : step.button == Button::Next   ? screen->nextButton()
                                                           : screen->backButton();
  tap(*button);
  // The next screen is built, and its voice starts, as the fade begins.
  Lines heard{"sound btn_click.mp3"};
  if (step.button != Button::Back) heard.push_back("sound " + fileName(step.board->voice, step.to));
  EXPECT_EQ(events("sound"), heard);
  EXPECT_EQ(button->numberOfRunningActions(), 1);
  EXPECT_EQ(whichNumber, step.to);
  EXPECT_EQ(nextScreen(), step.opens);
  runFrames(kFadeFrames);
  if (step.button != Button::Back) {
    EXPECT_EQ(screenAs<PhonicsBoardScreen>()->item(), step.to);
  }
}

INSTANTIATE_TEST_SUITE_P(RoundTheItems, Stepping,
                         ::testing::Values(Step{&kLetters, 26, Button::Next, 1, "AbcPhoniceScreen"},
                                           Step{&kLetters, 1, Button::Previous, 26, "AbcPhoniceScreen"},
                                           Step{&kLetters, 13, Button::Next, 14, "AbcPhoniceScreen"},
                                           Step{&kLetters, 13, Button::Back, 13, "AbcPhonicLevelScreen"},
                                           Step{&kNumbers, 9, Button::Next, 1, "NumberPhoniceScreen"},
                                           Step{&kNumbers, 1, Button::Previous, 9, "NumberPhoniceScreen"},
                                           Step{&kNumbers, 5, Button::Previous, 4, "NumberPhoniceScreen"},
                                           Step{&kNumbers, 5, Button::Back, 5, "NumberPhonicLevelScreen"}));

// Previous and next carry the base scale; their pulse goes to 1.1 times it and back, at any window.
TEST_F(PhonicsTest, PreviousAndNextPulseAboutTheBaseScaleOnAWideWindow) {
  engine::test::ensureGlContext(1920, 1080);
  for (const Board* board : {&kLetters, &kNumbers}) {
    for (const bool next : {false, true}) {
      SCOPED_TRACE(std::string(board->name) + (next ? " next" : " previous"));
      engine::Director::instance().reset();
      PhonicsBoardScreen* screen = enter(*board, 5);
      engine::Sprite* button = next ? screen->nextButton() : screen->previousButton();
      const float base = baseScale();
      EXPECT_FLOAT_EQ(button->scale(), base);
      tap(*button);
      // The screen being faded out stands still; let the pulse run to see where it goes.
      engine::ActionManager::instance().resumeTarget(button);
      float largest = 0;
      for (int frame = 0; frame < 32; ++frame) {
        runFrames(1);
        largest = std::max(largest, button->scale());
      }
      EXPECT_FLOAT_EQ(largest, 1.1f * base);
      EXPECT_FLOAT_EQ(button->scale(), base);
    }
  }
}

// What a touched letter picture did 0.16 s later: a wiggle turns it, a blink fades it, the pulse alone
// does neither; it pulses in every case.
std::string reactionOf(const engine::Sprite& picture) {
  if (picture.scale() <= 1) return "no pulse";
  if (picture.rotation() != 0) return "wiggle";
  if (picture.opacity() < 255) return "blink";
  return "pulse";
}

TEST_F(PhonicsTest, ATouchedPictureOrTitleClicksSaysItselfAndReactsAnewEachTime) {
  engine::Random::instance().seed(7);
  PhonicsBoardScreen* screen = enter(kLetters, 1);
  runFrames(kPopInFrames);
  events();
  // The title says its letter again, a picture its word.
  const std::pair<const char*, const char*> kTouched[] = {{"phonice_1.png", "sound_1_1.mp3"},
                                                          {"phonice_1_1.png", "say_apple.mp3"},
                                                          {"phonice_1_4.png", "say_avocado.mp3"}};
  for (const auto& [file, said] : kTouched) {
    engine::Sprite* touched = find(screen, file);
    std::set<std::string> seen;
    for (int touch = 0; touch < 12; ++touch) {
      tap(*touched);
      EXPECT_EQ(events("sound"), (Lines{"sound btn_click.mp3", std::string("sound ") + said})) << file;
      runFrames(8);
      seen.insert(reactionOf(*touched));
      // Every reaction ends where it began.
      runFrames(30);
      EXPECT_FLOAT_EQ(touched->scale(), 1);
      EXPECT_FLOAT_EQ(touched->rotation(), 0);
      EXPECT_EQ(touched->opacity(), 255);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pulse", "wiggle", "blink"})) << file;
  }
}

TEST_F(PhonicsTest, AWordImageOrTheEmptyBoardGiveNothing) {
  PhonicsBoardScreen* screen = enter(kLetters, 1);
  runFrames(kPopInFrames);
  events();
  // The word under the apple, and a spot of board that nothing covers (board space, at 4:3 the window's).
  const engine::Sprite* word = find(screen, "phonice_name_1_1.png");
  const engine::Vec2 empty =
      engine::Director::instance().convertToUI(screen->board()->convertToWorldSpace({400, 200}));
  for (const engine::Vec2 point : {centreInView(*word), empty}) {
    tapAt(point);
    EXPECT_EQ(events("sound"), Lines{});
    for (engine::Sprite* sprite : sprites(screen->board())) {
      const bool jumps = sprite->textureFile().starts_with("phonice_1_");
      EXPECT_EQ(sprite->numberOfRunningActions(), jumps ? 1 : 0) << sprite->textureFile();
    }
  }
  EXPECT_EQ(nextScreen(), "AbcPhoniceScreen");
}

// On a number board the picture and the numeral say the number; the word image stays still.
TEST_F(PhonicsTest, ATouchedNumberPictureOrNumeralPulsesAndSaysTheNumber) {
  PhonicsBoardScreen* screen = enter(kNumbers, 3);
  runFrames(kPopInFrames);
  events();
  for (const char* file : {"phonics_img_3.png", "phonics_num_3.png"}) {
    engine::Sprite* touched = find(screen, file);
    tap(*touched);
    EXPECT_EQ(events("sound"), (Lines{"sound btn_click.mp3", "sound n_3.mp3"})) << file;
    EXPECT_EQ(touched->numberOfRunningActions(), 1) << file;
    runFrames(30);
  }
  tap(*find(screen, "phonics_name_3.png"));
  EXPECT_EQ(events("sound"), Lines{});
}

// A board entered with an item outside its range shows nothing, and its buttons lead back into the range.
TEST_F(PhonicsTest, AnItemOutOfRangeShowsAnEmptyBoard) {
  PhonicsBoardScreen* screen = enter(kNumbers, 15);
  EXPECT_EQ(events("sound"), Lines{});
  EXPECT_TRUE(screen->board()->children().empty());
  tap(*screen->previousButton());
  EXPECT_EQ(whichNumber, 9);
  EXPECT_EQ(engine::takeWarnings(), Lines{});
}

struct Chooser {
  const char* name;
  engine::Scene* (*scene)();
  const char* tileFormat;
  int tiles;
  bool tilePulses;
  const char* voice;  // of the screen a tile opens
  const char* opens;
  const char* parent;
};

constexpr Chooser kChoosers[] = {
    {"AbcPhonicLevelScreen", AbcPhonicLevelScreen::createScene, "p_level_alpha_%d.png", 26, true,
     "sound_1_%d.mp3", "AbcPhoniceScreen", "AbcLevelScreen"},
    {"NumberPhonicLevelScreen", NumberPhonicLevelScreen::createScene, "phonicNumber_%d.png", 9, false,
     "n_%d.mp3", "NumberPhoniceScreen", "NumberLevelScreen"},
};

void PrintTo(const Chooser& chooser, std::ostream* out) {
  *out << chooser.name;
}

class Choosers : public PhonicsTest, public ::testing::WithParamInterface<Chooser> {};

// The back button covers the middle of tile A, so a tile under it is touched where it is clear of it.
engine::Vec2 clearSpotOf(const engine::Sprite& tile, const engine::Sprite& back) {
  const engine::Rect box = tile.boundingBox();
  const engine::Vec2 centre{box.midX(), box.midY()};
  const engine::Vec2 spot =
      back.boundingBox().containsPoint(centre)
          ? engine::Vec2{box.minX() + box.size.width * 0.85f, box.minY() + box.size.height * 0.15f}
          : centre;
  return engine::Director::instance().convertToUI(tile.parent()->convertToWorldSpace(spot));
}

TEST_P(Choosers, EveryTileOpensItsItem) {
  const Chooser& chooser = GetParam();
  for (int n = 1; n <= chooser.tiles; ++n) {
    SCOPED_TRACE(n);
    engine::Director::instance().reset();
    start(chooser.scene());
    events();
    engine::Sprite* tile = find(screen(), fileName(chooser.tileFormat, n));
    ASSERT_NE(tile, nullptr);
    tapAt(clearSpotOf(*tile, *screenAs<ScreenFrame>()->backButton()));
    EXPECT_EQ(whichNumber, n);
    EXPECT_EQ(events("sound"), (Lines{"sound btn_click.mp3", "sound " + fileName(chooser.voice, n)}));
    EXPECT_EQ(tile->numberOfRunningActions(), chooser.tilePulses ? 1 : 0);
    EXPECT_EQ(nextScreen(), chooser.opens);
  }
}

TEST_P(Choosers, TheBackButtonAndTheBackKeyLeadToTheHub) {
  const Chooser& chooser = GetParam();
  start(chooser.scene());
  auto* frame = screenAs<ScreenFrame>();
  events();
  tap(*frame->backButton());
  EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
  EXPECT_EQ(frame->backButton()->numberOfRunningActions(), 1);
  EXPECT_EQ(nextScreen(), chooser.parent);
  engine::Director::instance().reset();
  start(chooser.scene());
  pressBack();
  EXPECT_EQ(nextScreen(), chooser.parent);
}

INSTANTIATE_TEST_SUITE_P(Phonics, Choosers, ::testing::ValuesIn(kChoosers));

TEST_F(PhonicsTest, TheBackKeyIsIgnoredOnTheBoards) {
  for (const Board* board : {&kLetters, &kNumbers}) {
    engine::Director::instance().reset();
    enter(*board, 3);
    pressBack();
    runFrames(kFadeFrames);
    EXPECT_EQ(nextScreen(), board->name);
    EXPECT_EQ(whichNumber, 3);
  }
}

}  // namespace
