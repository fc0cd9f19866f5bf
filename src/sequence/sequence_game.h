// The train game: a train drives in with four consecutive letters or numbers on its wagons, one missing,
// and the child drags the right one of three cards onto the empty wagon.
//
// whichGame chooses the letters or the numbers, randStartNo the block's first value; a solved block moves
// randStartNo on and shows a pulsing next button that opens the next block. The first opening on a device
// shows a hand that demonstrates the drag ("SeqHint" in the store remembers it).
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "sequence/sequence_rules.h"
#include "toolkit/screen_frame.h"

namespace engine {
class Sprite;
}  // namespace engine

class SequenceGame final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static SequenceGame* create();

  SequenceGame();
  // Touches wait for the drive-in to end; then the next button, the back button and the choice cards.
  bool onTouchBegan(engine::Touch* touch) override;
  // The dragged card follows the finger.
  void onTouchMoved(engine::Touch* touch) override;
  // The dragged card lands on the empty wagon or flies back to where it lay.
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  // The hand shows the right card's way to the empty wagon, for ever.
  void startHint();
  // The celebration, the next block's start and the pulsing next button.
  void GameDone();

  engine::Sprite* train() const { return train_; }
  engine::Sprite* trainCard(int index) const { return trainCards_[static_cast<size_t>(index)]; }
  engine::Sprite* choiceCard(int index) const { return choiceCards_[static_cast<size_t>(index)]; }
  int missingValue() const { return missingValue_; }
  // The dragged card's index, or -1.
  int selectedChoice() const { return selectedChoice_; }
  // nullptr until the hint starts.
  engine::Sprite* hintHand() const { return hintHand_; }
  // nullptr until the puzzle is finished.
  engine::Sprite* nextButton() const { return nextButton_; }

 private:
  void placeContent() override;
  void placeTrain();
  void placeTrainCards();
  void placeChoiceCards();
  void driveIn();
  void pickUp(engine::Vec2 point);
  // The train card's bottom centre, in the layer's space.
  engine::Vec2 trainCardInLayer(int index) const;
  // Where the hidden card is shown, in the layer's space: where the right card lands and the hint points.
  engine::Vec2 trainCardCentreInLayer(int index) const;
  // The index of the train card the dragged card has been dropped on rightly, or -1.
  int correctDropTarget() const;
  void landOnWagon(int index);
  void flyBack();
  void setHintVisible(bool visible);

  const sequence::Variant variant_;
  engine::Sprite* train_ = nullptr;
  std::array<engine::Sprite*, sequence::kTrainCards> trainCards_{};
  std::array<engine::Sprite*, sequence::kChoices> choiceCards_{};
  int missingValue_ = 0;
  sequence::Choices choiceValues_{};
  engine::Vec2 returnPosition_;
  int selectedChoice_ = -1;
  engine::Sprite* hintHand_ = nullptr;
  engine::Sprite* nextButton_ = nullptr;
  // Set when the right card lands: no card can be picked up again, so the block finishes once.
  bool solved_ = false;
};
