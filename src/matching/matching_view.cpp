// The letter and number matching games: what each deals, shows on its boards and says.
#include "matching/matching_view.h"

#include <string>

#include "app/globals.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

// The two tables differ only in the parent, the hub that the way back leads to.
constexpr FrameTable kLetterBoard{
    .background = asset::kBgAlphabet, .backZOrder = 100, .parent = Route::AbcLevelScreen};
constexpr FrameTable kNumberBoard{
    .background = asset::kBgAlphabet, .backZOrder = 100, .parent = Route::NumberLevelScreen};

// What each game shows and says; "%d" is the item number.
struct GameArt {
  const char* left;
  float leftScale;
  const char* right;
  // The right picture stands above its word.
  bool word;
  // Filled with the item number of the joined right board in sayPartner.
  const char* voice;
};
constexpr GameArt kSmallLetters{asset::kCapitalFormat, 1, asset::kSmallFormat, false, asset::kSound1Format};
constexpr GameArt kPictureWords{asset::kCapitalFormat, 1, asset::kImgFormat, true, asset::kSound1Format};
constexpr GameArt kNumbers{asset::kPhonicsNumFormat, 0.9f, asset::kObjFormat, false, asset::kNFormat};

// Numbers leaves the switch for the last return, so every path returns a table entry; a Game added
// without a case of its own would get the numbers' art.
const GameArt& artOf(matching::Game game) {
  switch (game) {
    case matching::Game::SmallLetters:
      return kSmallLetters;
    case matching::Game::PictureWords:
      return kPictureWords;
    case matching::Game::Numbers:
      break;
  }
  return kNumbers;
}

// The picture above its word, in the board's pixels: room for up to 260 x 150 under the top edge.
constexpr float kPictureTopGap = 10;
constexpr float kPictureMaxWidth = 260;
constexpr float kPictureMaxHeight = 150;
// Counted from the board's bottom edge, while the picture's gap is taken from the top.
constexpr float kWordY = 30;
constexpr float kWordSize = 30;
constexpr engine::Color3B kWordColour{206, 67, 77};

}  // namespace

engine::Scene* MatchingView::createScene() {
  return sceneWith<MatchingView>();
}

MatchingView* MatchingView::create() {
  return engine::make<MatchingView>();
}

// The base class is built before game_, so the frame has to be chosen from whichGame itself. game_
// is then fixed for the screen's life, and later changes of the globals don't alter its art or
// voice.
MatchingView::MatchingView()
    : MatchingBoard(whichGame == kNumberMatching ? kNumberBoard : kLetterBoard),
      game_(matching::gameFor(whichGame, isWordMatching)) {}

matching::Deal MatchingView::deal() {
  return matching::dealItems(matching::itemCount(game_));
}

// The piece is a child of the board, so it grows with the board's pop-in from scale 0, and its
// place and scale are in the board's own units.
void MatchingView::placeLeftPiece(int slot) {
  const GameArt& art = artOf(game_);
  engine::Sprite* board = leftBoard(slot);
  engine::Sprite* piece =
      createSprite(board, fileName(art.left, leftItems()[static_cast<size_t>(slot)]), centreOf(*board), 0, 0);
  piece->setScale(art.leftScale);
}

void MatchingView::placeRightPiece(int slot) {
  const GameArt& art = artOf(game_);
  const int number = rightItems()[static_cast<size_t>(slot)];
  engine::Sprite* board = rightBoard(slot);
  engine::Sprite* piece = createSprite(board, fileName(art.right, number), centreOf(*board), 0, 0);
  // Without a word the picture stays at the board's centre, at the scale it was created with.
  if (!art.word) return;
  const engine::Size room = board->contentSize();
  // Hung by its top centre, the picture keeps its 10 pixel gap whatever scale it gets below; at
  // the full height of 150 it ends 160 under the board's top.
  piece->setAnchorPoint({0.5f, 1.0f});
  piece->setPosition(room.width / 2, room.height - kPictureTopGap);
  createLabel(board, std::string(matching::pictureWord(number)), asset::kAachenb, room.width / 2, kWordY,
              kWordSize, kWordColour, 0);
  piece->setScale(fitScale(piece->contentSize(), {kPictureMaxWidth, kPictureMaxHeight}));
}

// connect() passes the right board's item, which already equals the left one's, so one voice fits
// both. The two letter games share a format: item 3 is said as C in either.
void MatchingView::sayPartner(int item) {
  PlaySfx(fileName(artOf(game_).voice, item));
}
