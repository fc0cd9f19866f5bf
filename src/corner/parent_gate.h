// The gate laid over a screen before anything that leaves the game or belongs to the grown-ups: a board
// asking for four numbers, said aloud and written as words, to be tapped in order on a keypad of 1 to 9.
// The right answer removes the gate and does what it guards; any other tap removes it quietly and the
// screen below goes on as before. The back key of the screen below removes it too (it is a pop-up).
//   ParentGate::openOver(screen, [] { engine::LinkOpener::instance().open(kAboutPageAddress); });
#pragma once

#include <array>
#include <functional>

#include "corner/gate_riddle.h"
#include "toolkit/screen_frame.h"

namespace engine {
class Label;
}  // namespace engine

class ParentGate final : public ScreenFrame {
 public:
  static ParentGate* create();
  // Lays a gate over `screen` as its pop-up, guarding `onPass`.
  static void openOver(engine::Node* screen, std::function<void()> onPass);

  ParentGate();
  void setOnPass(std::function<void()> onPass) { onPass_ = std::move(onPass); }
  bool onTouchBegan(engine::Touch* touch) override;

  const GateRiddle& riddle() const { return riddle_; }
  engine::Sprite* key(int number) const { return keys_[static_cast<size_t>(number - 1)]; }
  // The key a touch at the point (in the gate's space) presses: 1 to 9, or 0 for none.
  int keyAt(engine::Vec2 point) const;

 private:
  void placeContent() override;
  void sayTheNumbers();
  // Taken off at the end of the frame, so that the screen below still sees it for this touch.
  void close();

  GateRiddle riddle_;
  std::function<void()> onPass_;
  engine::Sprite* board_ = nullptr;
  std::array<engine::Sprite*, GateRiddle::kKeys> keys_{};
  bool closing_ = false;
};
