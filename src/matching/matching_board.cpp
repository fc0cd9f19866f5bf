// The matching board: its boards popping in, the line drawn between partners and the finish.
#include "matching/matching_board.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"
#include "toolkit/level_complite.h"

namespace {

// Design coordinates of the slots, top to bottom.
constexpr float kSlotY[matching::kSlots] = {625, 379, 133};
constexpr float kLeftX = 245;
constexpr float kRightX = 717.5f;

constexpr float kPopInDelay = 1.0f;
constexpr float kPopInStepSeconds = 0.1f;
constexpr float kPopInOvershoot = 1.2f;
constexpr float kPopInSettleSeconds = 0.3f;

// The line runs under the boards, so that it joins their edges and never hides a letter or a picture on
// them, while dragged or joined; the burst of a join shows over the partner's board.
constexpr int kLineZOrder = 1;
constexpr int kBoardZOrder = 2;
constexpr int kBurstZOrder = 3;
constexpr float kFinishDelay = 1.0f;

// Changes only rotation and length; the x scale that `startLine` gave the line, its thickness,
// stays as it is.
void aim(engine::Sprite* line, engine::Vec2 start, engine::Vec2 target) {
  const matching::LineAim aimed = matching::aimLine(start, target);
  line->setRotation(aimed.rotation);
  line->setScaleY(aimed.scaleY);
}

}  // namespace

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return {size.width / 2, size.height / 2};
}

void MatchingBoard::placeContent() {
  const matching::Deal dealt = deal();
  // The items must be stored before the loop, because `placeBoards` reads them to decide which
  // slots are empty.
  leftItems_ = dealt.left;
  rightItems_ = dealt.right;
  for (int slot = 0; slot < matching::kSlots; ++slot) placeBoards(slot);
}

void MatchingBoard::placeBoards(int slot) {
  const auto i = static_cast<size_t>(slot);
  const float scale = baseScale();
  const float overshootSeconds = kPopInStepSeconds * static_cast<float>(slot);
  for (auto* boards : {&leftBoards_, &rightBoards_}) {
    const float x = boards == &leftBoards_ ? kLeftX : kRightX;
    engine::Sprite* board =
        createSprite(this, asset::kMBord, layoutPoint(x, kSlotY[i]), kOpenTag, kBoardZOrder);
    board->setScale(0);
    board->runAction(
        engine::Sequence::create({engine::DelayTime::create(kPopInDelay),
                                  engine::ScaleTo::create(overshootSeconds, kPopInOvershoot * scale),
                                  engine::ScaleTo::create(kPopInSettleSeconds, scale)}));
    (*boards)[i] = board;
  }
  // An empty left slot has nothing to join.
  if (leftItems_[i] == matching::kNoItem)
    leftBoards_[i]->setTag(kConnectedTag);
  else
    placeLeftPiece(slot);
  if (rightItems_[i] != matching::kNoItem) placeRightPiece(slot);
}

bool MatchingBoard::onTouchBegan(engine::Touch* touch) {
  // Stored in the member because `startLine` aims the new line at it.
  location_ = touchInLayer(*this, *touch);
  if (hasOverlay(*this, true)) return true;
  // The fade has begun, but this touch still goes on to the boards.
  touchBack(location_);
  for (int slot = 0; slot < matching::kSlots; ++slot) {
    const engine::Sprite* board = leftBoards_[static_cast<size_t>(slot)];
    // A board already joined, or one whose slot was dealt empty, carries the connected tag and
    // starts no line.
    if (board->tag() == kOpenTag && isHit(*board, *this, location_)) startLine(slot);
  }
  return true;
}

void MatchingBoard::startLine(int slot) {
  const auto i = static_cast<size_t>(slot);
  selectedIndex_ = slot;
  selectedItem_ = leftItems_[i];
  TapSound();
  engine::Sprite* line = createSprite(this, asset::kLine, leftBoards_[i]->position(), 0, kLineZOrder);
  line->setAnchorPoint({0.5f, 1.0f});
  // As thick beside the boards at every window size; its length follows the finger.
  line->setScale(baseScale(), 0);
  lines_.push_back(line);
  lineStart_ = line->position();
  aim(line, lineStart_, location_);
}

void MatchingBoard::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup() || lines_.empty()) return;
  aim(lines_.back(), lineStart_, location_);
  std::array<engine::Rect, matching::kSlots> boxes;
  std::transform(rightBoards_.begin(), rightBoards_.end(), boxes.begin(),
                 [](const engine::Sprite* board) { return board->boundingBox(); });
  if (const int slot = matching::partnerSlot(boxes, rightItems_, selectedItem_, location_); slot >= 0)
    connect(slot);
}

void MatchingBoard::connect(int slot) {
  const auto i = static_cast<size_t>(slot);
  leftBoards_[static_cast<size_t>(selectedIndex_)]->setTag(kConnectedTag);
  engine::Sprite* partner = rightBoards_[i];
  ScaleInOutEffectOnce(partner);
  sayPartner(rightItems_[i]);
  engine::Sprite* line = lines_.back();
  aim(line, lineStart_, partner->position());
  // The snapped line stays; any other finger's line goes, so that no loose line is left on the board.
  lines_.pop_back();
  dropLines();
  ++matchedCount_;
  AddParticle(this, asset::kConnectPartical, partner->position(), false, true, kBurstZOrder);
  TapSound();
  if (matchedCount_ == matching::kSlots)
    scheduleOnce([this](float) { GameDone(); }, kFinishDelay, "GameDone");
}

// Does nothing here; `connect` passes it the item of the right board just joined.
void MatchingBoard::sayPartner(int) {}

void MatchingBoard::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (hasPopup()) return;
  // Lifting any finger removes every loose line. Joined lines have already left `lines_`, so they
  // stay on the board.
  dropLines();
}

void MatchingBoard::onTouchCancelled(engine::Touch* touch) {
  // A cancelled touch drops its loose line just as a lifted finger does.
  onTouchEnded(touch);
}

void MatchingBoard::dropLines() {
  for (engine::Sprite* line : lines_) line->removeFromParent();
  // Emptied along with the removal, so that `onTouchMoved` cannot aim a line that has left the
  // board.
  lines_.clear();
}

void MatchingBoard::GameDone() {
  progress::recordGame(progress::currentGame());
  showLevelComplete(this, kLevelCompleteTag);
}
