// The category menu: its table, the word lists it loads and the activities it opens.
#include "spelling/test_level_screen.h"

#include <numeric>
#include <span>

#include "app/globals.h"
#include "spelling/spelling_lists.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/shuffle.h"

namespace {

// Spelling test, word matching, picture view.
enum Button { kSpellingButton = 1, kMatchingButton = 2, kPictureViewButton = 3 };
// The order follows Button: button n stands at index n - 1, so kMatchingButton (2) gets {776.5,
// 566}. Moving an entry here changes which activity a position opens.
constexpr engine::Vec2 kButtons[] = {{268, 566}, {776.5f, 566}, {495.5f, 237}};

struct Caption {
  const char* file;  // "%s" is the category
  engine::Vec2 at;
};
constexpr Caption kCaptions[] = {
    {asset::kTestTitle, {255.5f, 381.5f}},
    {asset::kMatchingTitle, {779, 383.5f}},
    {asset::kCategoryTextFormat, {502, 53.5f}},
};

// The activity buttons are tested before the back button, which lies above them.
constexpr FrameTable kTable{.background = asset::kBg,
                            .backZOrder = 100,
                            .backTest = BackTest::AfterGrid,
                            .parent = Route::MainLevelScreen,
                            .grid = {.pictures = kButtons, .pulse = TapPulse::Picture, .burst = true}};

constexpr engine::Vec2 kTitleAt{512, 762};

// Reads spTest afresh at each call, so the global must already hold the category when the screen
// places its content.
std::string categoryFile(const char* format) {
  return fileName(format, spTest.c_str());
}

}  // namespace

engine::Scene* TestLevelScreen::createScene() {
  return sceneWith<TestLevelScreen>();
}

TestLevelScreen* TestLevelScreen::create() {
  return engine::make<TestLevelScreen>();
}

TestLevelScreen::TestLevelScreen() : ScreenFrame(kTable) {}

void TestLevelScreen::setSpellings() {
  const std::span<const std::string_view> words = spelling::wordsOf(spTest);
  if (words.empty()) return;
  spellingList.assign(words.begin(), words.end());
  // Sized before the fill, because iota only writes over elements that exist. Three words give 0,
  // 1, 2.
  spellingLevelList.resize(words.size());
  std::iota(spellingLevelList.begin(), spellingLevelList.end(), 0);
}

void TestLevelScreen::placeContent() {
  placeOnScreen(this, categoryFile(asset::kTitleCategoryFormat), kTitleAt);
  for (const Caption& caption : kCaptions) placeOnScreen(this, categoryFile(caption.file), caption.at);
}

std::string TestLevelScreen::pictureFile(int number) const {
  constexpr const char* kFormats[] = {asset::kBtnTestCategoryFormat, asset::kBtnMatchCategoryFormat,
                                      asset::kBtnCategoryFormat};
  // Button numbers start at 1 and the array at 0; a number outside 1 to 3 would read beyond it.
  return categoryFile(kFormats[number - 1]);
}

bool TestLevelScreen::onTouchBegan(engine::Touch* touch) {
  // Claims the touch without handing it to the base class, so no button under the pop-up reacts.
  if (hasPopup()) return true;
  return ScreenFrame::onTouchBegan(touch);
}

void TestLevelScreen::picked(int number) {
  // setSpellings() leaves both lists alone for an unknown category. Without clearing them first,
  // the words of the category opened before would survive and pass the empty check below.
  spellingList.clear();
  spellingLevelList.clear();
  setSpellings();
  // Without words every activity would read past the end of the lists.
  if (spellingList.empty()) return;
  switch (number) {
    case kSpellingButton:
      whichNumber = 0;
      // Only the indices are shuffled. spellingList keeps its order, which the picture view needs
      // to match word i with slot i.
      clockShuffle(std::span(spellingLevelList));
      whichGame = kSpellingTest;
      goTo(Route::SpellingTest);
      break;
    case kMatchingButton:
      whichGame = kWordMatching;
      goTo(Route::MatchingWord);
      break;
    case kPictureViewButton:
      goTo(Route::TestView);
      break;
  }
}
