// The matching board: its deal, its boards popping in, the line drawn between partners and the finish.
#include "matching/matching_view.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "shell/level_complite.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"

namespace {

constexpr FrameTable kLetterBoard{
    .background = "bg_alphabet.jpg", .backZOrder = 100, .parent = Route::AbcLevelScreen};
constexpr FrameTable kNumberBoard{
    .background = "bg_alphabet.jpg", .backZOrder = 100, .parent = Route::NumberLevelScreen};

// What each game shows and says; "%d" is the item number.
struct GameArt {
  const char* left;
  float leftScale;
  const char* right;
  // The right picture stands above its word.
  bool word;
  const char* voice;
};
constexpr GameArt kSmallLetters{"capital_%d.png", 1, "small_%d.png", false, "sound_1_%d.mp3"};
constexpr GameArt kPictureWords{"capital_%d.png", 1, "img_%d.png", true, "sound_1_%d.mp3"};
constexpr GameArt kNumbers{"phonics_num_%d.png", 0.9f, "obj_%d.png", false, "n_%d.mp3"};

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

// Design coordinates of the slots, top to bottom.
constexpr float kSlotY[matching::kSlots] = {625, 379, 133};
constexpr float kLeftX = 245;
constexpr float kRightX = 717.5f;

constexpr float kPopInDelay = 1.0f;
constexpr float kPopInStepSeconds = 0.1f;
constexpr float kPopInOvershoot = 1.2f;
constexpr float kPopInSettleSeconds = 0.3f;

constexpr int kLineZOrder = 10;
constexpr float kFinishDelay = 1.0f;

// The picture above its word, in the board's pixels: room for up to 260 x 150 under the top edge.
constexpr float kPictureTopGap = 10;
constexpr float kPictureMaxWidth = 260;
constexpr float kPictureMaxHeight = 150;
constexpr float kWordY = 30;
constexpr float kWordSize = 30;
constexpr engine::Color3B kWordColour{206, 67, 77};

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return {size.width / 2, size.height / 2};
}

void aim(engine::Sprite* line, engine::Vec2 start, engine::Vec2 target) {
  const matching::LineAim aimed = matching::aimLine(start, target);
  line->setRotation(aimed.rotation);
  line->setScaleY(aimed.scaleY);
}

}  // namespace

engine::Scene* MatchingView::createScene() {
  return sceneWith<MatchingView>();
}

MatchingView* MatchingView::create() {
  return engine::make<MatchingView>();
}

MatchingView::MatchingView()
    : ScreenFrame(whichGame == kNumberMatching ? kNumberBoard : kLetterBoard),
      game_(matching::gameFor(whichGame, isWordMatching)) {}

void MatchingView::placeContent() {
  const matching::Deal deal = matching::dealItems(matching::itemCount(game_));
  leftNumbers_ = deal.left;
  rightNumbers_ = deal.right;
  for (int slot = 0; slot < matching::kSlots; ++slot) placeBoards(slot);
}

void MatchingView::placeBoards(int slot) {
  const auto i = static_cast<size_t>(slot);
  const float scale = baseScale();
  const float overshootSeconds = kPopInStepSeconds * static_cast<float>(slot);
  for (auto* boards : {&leftBoards_, &rightBoards_}) {
    const float x = boards == &leftBoards_ ? kLeftX : kRightX;
    engine::Sprite* board = createSprite(this, "m_bord.png", layoutPoint(x, kSlotY[i]), kOpenTag, 0);
    board->setScale(0);
    board->runAction(
        engine::Sequence::create({engine::DelayTime::create(kPopInDelay),
                                  engine::ScaleTo::create(overshootSeconds, kPopInOvershoot * scale),
                                  engine::ScaleTo::create(kPopInSettleSeconds, scale)}));
    (*boards)[i] = board;
  }
  placeLeftPiece(slot);
  placeRightPiece(slot);
}

void MatchingView::placeLeftPiece(int slot) {
  const auto i = static_cast<size_t>(slot);
  const GameArt& art = artOf(game_);
  engine::Sprite* board = leftBoards_[i];
  leftPieces_[i] = createSprite(board, fileName(art.left, leftNumbers_[i]), centreOf(*board), 0, 0);
  leftPieces_[i]->setScale(art.leftScale);
}

void MatchingView::placeRightPiece(int slot) {
  const auto i = static_cast<size_t>(slot);
  const GameArt& art = artOf(game_);
  const int number = rightNumbers_[i];
  engine::Sprite* board = rightBoards_[i];
  engine::Sprite* piece = createSprite(board, fileName(art.right, number), centreOf(*board), 0, 0);
  rightPieces_[i] = piece;
  if (!art.word) return;
  const engine::Size room = board->contentSize();
  piece->setAnchorPoint({0.5f, 1.0f});
  piece->setPosition(room.width / 2, room.height - kPictureTopGap);
  createLabel(board, std::string(matching::pictureWord(number)), "aachenb.ttf", room.width / 2, kWordY,
              kWordSize, kWordColour, 0);
  piece->setScale(fitScale(piece->contentSize(), {kPictureMaxWidth, kPictureMaxHeight}));
}

bool MatchingView::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasOverlay(*this, true)) return true;
  // The fade has begun, but this touch still goes on to the boards.
  touchBack(location_);
  for (int slot = 0; slot < matching::kSlots; ++slot) {
    const engine::Sprite* board = leftBoards_[static_cast<size_t>(slot)];
    if (board->tag() == kOpenTag && isHit(*board, *this, location_)) startLine(slot);
  }
  return true;
}

void MatchingView::startLine(int slot) {
  const auto i = static_cast<size_t>(slot);
  selectedIndex_ = slot;
  selectedNumber_ = leftNumbers_[i];
  TapSound();
  engine::Sprite* line = createSprite(this, "line.png", leftBoards_[i]->position(), 0, kLineZOrder);
  line->setAnchorPoint({0.5f, 1.0f});
  // As thick beside the boards at every window size; its length follows the finger.
  line->setScale(baseScale(), 0);
  lines_.push_back(line);
  lineStart_ = line->position();
  aim(line, lineStart_, location_);
}

void MatchingView::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup() || lines_.empty()) return;
  aim(lines_.back(), lineStart_, location_);
  std::array<engine::Rect, matching::kSlots> boxes;
  std::ranges::transform(rightBoards_, boxes.begin(),
                         [](const engine::Sprite* board) { return board->boundingBox(); });
  if (const int slot = matching::partnerSlot(boxes, rightNumbers_, selectedNumber_, location_); slot >= 0)
    connect(slot);
}

void MatchingView::connect(int slot) {
  const auto i = static_cast<size_t>(slot);
  leftBoards_[static_cast<size_t>(selectedIndex_)]->setTag(kConnectedTag);
  engine::Sprite* partner = rightBoards_[i];
  ScaleInOutEffectOnce(partner);
  PlaySfx(fileName(artOf(game_).voice, rightNumbers_[i]));
  engine::Sprite* line = lines_.back();
  aim(line, lineStart_, partner->position());
  // The snapped line stays; any other finger's line goes, so that no loose line is left on the board.
  lines_.pop_back();
  dropLines();
  ++matchedCount_;
  AddParticle(this, "connectPartical.plist", partner->position(), false, true, 0);
  TapSound();
  if (matchedCount_ == matching::kSlots)
    scheduleOnce([this](float) { GameDone(); }, kFinishDelay, "GameDone");
}

void MatchingView::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup()) return;
  dropLines();
}

void MatchingView::onTouchCancelled(engine::Touch* touch) {
  onTouchEnded(touch);
}

void MatchingView::dropLines() {
  for (engine::Sprite* line : lines_) line->removeFromParent();
  lines_.clear();
}

void MatchingView::GameDone() {
  showLevelComplete(this, kLevelCompleteTag);
}
