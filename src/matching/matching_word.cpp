// Word matching: the category's words dealt from spellingLevelList, written on the left, pictured on the
// right.
#include "matching/matching_word.h"

#include <span>

#include "app/globals.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/spoken_words.h"

namespace {

constexpr FrameTable kTable{
    .background = asset::kBgAlphabet, .backZOrder = 100, .parent = Route::TestLevelScreen};

constexpr float kWordSize = 50;
constexpr engine::Color3B kWordColour{255, 94, 8};
// A word stays inside the board's frame with this margin at each end, made smaller when it is too long.
constexpr float kBoardFrame = 12;
constexpr float kWordMargin = 12;

// The picture's room on its board, in the board's pixels.
constexpr float kPictureMaxWidth = 265;
constexpr float kPictureMaxHeight = 180;

}  // namespace

engine::Scene* MatchingWord::createScene() {
  return sceneWith<MatchingWord>();
}

MatchingWord* MatchingWord::create() {
  return engine::make<MatchingWord>();
}

MatchingWord::MatchingWord() : MatchingBoard(kTable) {}

matching::Deal MatchingWord::deal() {
  matching::Deal dealt = matching::dealFrom(std::span(spellingLevelList));
  // An order that names a word the list does not hold leaves that slot empty rather than read past the end.
  const auto words = static_cast<int32_t>(spellingList.size());
  for (matching::Column* column : {&dealt.left, &dealt.right})
    for (int32_t& item : *column)
      if (item < 0 || item >= words) item = matching::kNoItem;
  return dealt;
}

void MatchingWord::placeLeftPiece(int slot) {
  const auto i = static_cast<size_t>(slot);
  engine::Sprite* board = leftBoard(slot);
  const engine::Vec2 centre = centreOf(*board);
  const std::string& word = spellingList[static_cast<size_t>(leftItems()[i])];
  engine::Label* label =
      createLabel(board, word, asset::kAachenb, centre.x, centre.y, kWordSize, kWordColour, 0);
  const float room = board->contentSize().width - 2 * (kBoardFrame + kWordMargin);
  const float width = label->contentSize().width;
  if (width > room) label->setScale(room / width);
  leftLabels_[i] = label;
}

// A pair joined says its word.
void MatchingWord::sayPartner(int item) {
  if (item >= 0 && item < static_cast<int>(spellingList.size()))
    PlaySfx(spokenWordFile(spellingList[static_cast<size_t>(item)]));
}

void MatchingWord::placeRightPiece(int slot) {
  const auto i = static_cast<size_t>(slot);
  engine::Sprite* board = rightBoard(slot);
  const int number = rightItems()[i] + 1;
  engine::Sprite* picture = createSprite(
      board, fileName(asset::kCategoryPictureFormat, spTest.c_str(), number), centreOf(*board), 0, 0);
  picture->setScale(fitScale(picture->contentSize(), {kPictureMaxWidth, kPictureMaxHeight}));
  rightPictures_[i] = picture;
}
