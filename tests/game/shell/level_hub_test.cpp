// The section hubs: which globals each button sets and where it leads, their feedback, the idle pulses,
// and the back button and back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "engine/action/instant_actions.h"
#include "shell/abc_level_screen.h"
#include "shell/main_level_screen.h"
#include "shell/menu_layouts.h"
#include "shell/number_level_screen.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/screen_frame.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// Values no button sets, to see which globals a button leaves alone.
constexpr int32_t kUntouchedGame = 7;
constexpr int32_t kUntouchedStart = 13;
const std::string kUntouchedCategory = "untouched";

// Ties a hub's class name and factory to the layout its screen uses, so the tests build file names
// from the same formats as the game. The layout is held by reference and must outlive the entry.
struct Hub {
  const char* name;
  engine::Scene* (*scene)();
  const HubLayout& layout;
};

constexpr Hub kTop{"MainLevelScreen", MainLevelScreen::createScene, kTopHub};
constexpr Hub kLetters{"AbcLevelScreen", AbcLevelScreen::createScene, kLetterHub};
constexpr Hub kNumbers{"NumberLevelScreen", NumberLevelScreen::createScene, kNumberHub};

// One button and the state expected after tapping it. A global the button should leave alone is
// expected at its preset value.
struct Route {
  const Hub* hub;
  int button;
  int32_t whichGame;
  bool isWordMatching;
  int32_t randStartNo;
  const char* spTest;
  // The screen the button opens.
  const char* opens;
};

// The text "untouched" repeats the value of kUntouchedCategory, so the two must change together.
// Button 6 of the top hub expects the hub's own name, because tapping it leads nowhere else.
const Route kRoutes[] = {
    {&kTop, 1, kUntouchedGame, true, kUntouchedStart, "untouched", "AbcLevelScreen"},
    {&kTop, 2, kUntouchedGame, true, kUntouchedStart, "untouched", "NumberLevelScreen"},
    {&kTop, 3, kUntouchedGame, true, kUntouchedStart, "animal", "TestLevelScreen"},
    {&kTop, 4, kUntouchedGame, true, kUntouchedStart, "vegetable", "TestLevelScreen"},
    {&kTop, 5, kUntouchedGame, true, kUntouchedStart, "fruit", "TestLevelScreen"},
    {&kTop, 6, kUntouchedGame, true, kUntouchedStart, "untouched", "MainLevelScreen"},
    {&kLetters, 1, kCapitalTracing, true, kUntouchedStart, "untouched", "AbcSelection"},
    {&kLetters, 2, kSmallTracing, true, kUntouchedStart, "untouched", "AbcSelection"},
    {&kLetters, 3, kCapitalTracing, true, kUntouchedStart, "untouched", "AbcPhonicLevelScreen"},
    {&kLetters, 4, kLetterMatching, true, kUntouchedStart, "untouched", "MatchingView"},
    {&kLetters, 5, kLetterMatching, false, kUntouchedStart, "untouched", "MatchingView"},
    {&kLetters, 6, kLetterSequence, true, 1, "untouched", "SequenceGame"},
    {&kNumbers, 1, kUntouchedGame, true, kUntouchedStart, "untouched", "NumberSelection"},
    {&kNumbers, 2, kNumberMatching, true, kUntouchedStart, "untouched", "MatchingView"},
    {&kNumbers, 3, kNumberSequence, true, 1, "untouched", "SequenceGame"},
    {&kNumbers, 4, kUntouchedGame, true, kUntouchedStart, "untouched", "NumberPhonicLevelScreen"},
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Route. Failures then name the hub and button instead of dumping the struct's bytes.
void PrintTo(const Route& route, std::ostream* out) {
  *out << route.hub->name << " button " << route.button;
}

// Serves the parameterized route test and, through the HubTest alias, the plain tests below. Those
// have no parameter, so they must not call GetParam.
class LevelHubTest : public ShellTest, public ::testing::WithParamInterface<Route> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Runs after the base fixture's set-up, so these values are the ones in force when the test
    // body begins.
    presetGlobals();
  }
  static void presetGlobals() {
    whichGame = kUntouchedGame;
    isWordMatching = true;
    randStartNo = kUntouchedStart;
    spTest = kUntouchedCategory;
  }
  void startHub(engine::Scene* (*scene)()) {
    start(scene());
    // Drops what opening the hub logged, so that later checks see the events of the taps.
    events();
  }
  engine::Sprite* sprite(const std::string& file) const {
    engine::Sprite* found = find(screen(), file);
    EXPECT_NE(found, nullptr) << file;
    return found;
  }
  // Compares all four globals on each call, so a button that writes one it should leave alone
  // fails as surely as one that sets the wrong value.
  void expectRoute(const Route& route) {
    EXPECT_EQ(whichGame, route.whichGame);
    EXPECT_EQ(isWordMatching, route.isWordMatching);
    EXPECT_EQ(randStartNo, route.randStartNo);
    EXPECT_EQ(spTest, route.spTest);
    EXPECT_EQ(nextScreen(), route.opens);
  }
};

// Runs each route twice, tapping the picture in one pass and the caption in the other. Both must
// have the same effect, including the burst, which is expected on the picture even when the
// caption was touched.
TEST_P(LevelHubTest, AButtonSetsItsGlobalsAndOpensItsScreenByPictureOrCaption) {
  const Route& route = GetParam();
  const Hub& hub = *route.hub;
  for (const std::string& file :
       {fileName(hub.layout.pictureFormat, route.button), fileName(hub.layout.captionFormat, route.button)}) {
    SCOPED_TRACE(file);
    // The first pass has already changed the screen and the globals. Without a fresh start, its
    // values could hide a caption that sets nothing.
    engine::Director::instance().reset();
    presetGlobals();
    startHub(hub.scene);
    ASSERT_EQ(className(*screen()), hub.name);
    engine::Sprite* picture = sprite(fileName(hub.layout.pictureFormat, route.button));
    tap(*sprite(file));
    expectRoute(route);
    // The screen opened may greet the child with a sound of its own (the train's horn).
    const Lines sounds = events("sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "sound btn_click.mp3");
    EXPECT_EQ(picture->children().size(), 1u) << "the burst on the picture";
  }
}

// GoogleTest needs unique names made of letters, digits and underscores. Hub name and button
// number give that, for example AbcLevelScreenButton3.
INSTANTIATE_TEST_SUITE_P(Routes, LevelHubTest, ::testing::ValuesIn(kRoutes), [](const auto& info) {
  return std::string(info.param.hub->name) + "Button" + std::to_string(info.param.button);
});

using HubTest = LevelHubTest;

// Tells the pulses apart by counting actions: each sprite starts with one, its idle pulse, and the
// tap adds a second to one of the pair. For the top hub the counts become caption 2 and picture 1,
// for the other hubs the reverse.
TEST_F(HubTest, TheTopHubClicksFirstAndPulsesTheCaptionTheOthersPulseThePicture) {
  struct Row {
    engine::Scene* (*scene)();
    const char* picture;
    const char* caption;
    bool captionPulses;
  };
  const Row rows[] = {
      {MainLevelScreen::createScene, "levelBtn_6.png", "levelBtnName_6.png", true},
      {AbcLevelScreen::createScene, "abcMenu_btn_3.png", "abcMenu_name_3.png", false},
      {NumberLevelScreen::createScene, "numberMenu_btn_4.png", "numberMenu_name_4.png", false},
  };
  for (const Row& row : rows) {
    // The buttons of the letter and number hubs start a fade; each hub starts afresh.
    engine::Director::instance().reset();
    startHub(row.scene);
    engine::Sprite* picture = sprite(row.picture);
    engine::Sprite* caption = sprite(row.caption);
    ASSERT_EQ(picture->numberOfRunningActions(), 1) << "the idle pulse";
    ASSERT_EQ(caption->numberOfRunningActions(), 1);
    tap(*picture);
    EXPECT_EQ(caption->numberOfRunningActions(), row.captionPulses ? 2 : 1) << row.picture;
    EXPECT_EQ(picture->numberOfRunningActions(), row.captionPulses ? 1 : 2) << row.picture;
  }
}

TEST_F(HubTest, EverySpriteOfTheGridPulsesOnItsOwnWithinSixSeconds) {
  for (const Hub* hub : {&kTop, &kLetters, &kNumbers}) {
    startHub(hub->scene);
    std::vector<engine::Sprite*> grid;
    for (int i = 1; i <= screenAs<ScreenFrame>()->gridSize(); ++i) {
      grid.push_back(sprite(fileName(hub->layout.pictureFormat, i)));
      grid.push_back(sprite(fileName(hub->layout.captionFormat, i)));
    }
    // Sprites peak at different moments, so the greatest scale of each is kept over the whole run
    // instead of comparing them in one chosen frame.
    std::vector<float> largest(grid.size(), 0);
    // At 60 frames a second this is 380 frames: six seconds and a third of a second to spare.
    for (int frame = 0; frame < 6 * 60 + 20; ++frame) {
      runFrames(1);
      for (size_t i = 0; i < grid.size(); ++i) largest[i] = std::max(largest[i], grid[i]->scale());
    }
    // The scale is sampled once per frame, so the true peak can fall between two samples; the
    // tolerance of 0.02 allows for that.
    for (size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(largest[i], 1.2f, 0.02f) << grid[i]->textureFile();
  }
}

TEST_F(HubTest, BackButtonAndBackKeyLeadToTheParent) {
  struct Row {
    engine::Scene* (*scene)();
    const char* backButton;
    const char* parent;
  };
  const Row rows[] = {
      {MainLevelScreen::createScene, "btn_home.png", "MainScreen"},
      {AbcLevelScreen::createScene, "btn_back.png", "MainLevelScreen"},
      {NumberLevelScreen::createScene, "btn_back.png", "MainLevelScreen"},
  };
  // Each hub is opened twice, because the button's tap already leads away from it. The reset
  // between the two makes sure that the parent seen after the back key comes from the key and not
  // from the earlier tap.
  for (const Row& row : rows) {
    startHub(row.scene);
    tap(*sprite(row.backButton));
    EXPECT_EQ(nextScreen(), row.parent) << row.backButton;
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
    engine::Director::instance().reset();

    startHub(row.scene);
    pressBack();
    EXPECT_EQ(nextScreen(), row.parent);
    engine::Director::instance().reset();
  }
}

TEST_F(HubTest, TheBackKeyRemovesAPopUpInsteadOfLeaving) {
  startHub(AbcLevelScreen::createScene);
  // A bare layer is enough to stand for a pop-up, since the back key is expected to recognise it
  // by its tag. The same constant is passed as draw order and as tag.
  screen()->addChild(engine::Layer::create(), kPopupTag, kPopupTag);
  // The first press takes the layer away and leaves the hub as the next screen; the second finds
  // no pop-up and goes to the parent.
  pressBack();
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  EXPECT_EQ(nextScreen(), "AbcLevelScreen");
  pressBack();
  EXPECT_EQ(nextScreen(), "MainLevelScreen");
}

TEST_F(HubTest, TheLetterHubsMatchingButtonsPickTheirCardsEachTime) {
  // The order matters. The globals are not preset between visits, so the flag is false after
  // button 5 and the third visit passes only if button 4 really writes true. The first visit alone
  // could pass on the preset value.
  const std::pair<int, bool> visits[] = {{4, true}, {5, false}, {4, true}};
  for (const auto& [button, pictures] : visits) {
    startHub(AbcLevelScreen::createScene);
    tap(*sprite(fileName("abcMenu_btn_%d.png", button)));
    EXPECT_EQ(isWordMatching, pictures) << button;
    EXPECT_EQ(whichGame, kLetterMatching);
    engine::Director::instance().reset();
  }
}

}  // namespace
