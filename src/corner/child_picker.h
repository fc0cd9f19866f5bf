// Who is playing: a board over the main menu with every child's picture and name; a tap on one lets that
// child play (no gate: it is the children's own choice). Its grown-ups button opens the gate before the
// grown-ups' corner; a tap beside the board closes it, as does the menu's back key.
#pragma once

#include <functional>
#include <vector>

#include "corner/corner_widgets.h"
#include "toolkit/screen_frame.h"

class ChildPicker final : public ScreenFrame {
 public:
  static ChildPicker* create();

  ChildPicker();
  // Called once a child has been picked, after it plays.
  void setOnPicked(std::function<void()> onPicked) { onPicked_ = std::move(onPicked); }
  bool onTouchBegan(engine::Touch* touch) override;

  engine::Sprite* childPicture(int index) const { return pictures_[static_cast<size_t>(index)]; }
  engine::Sprite* grownUpsButton() const { return grownUps_.face; }

 private:
  void placeContent() override;
  void close();

  std::function<void()> onPicked_;
  engine::Sprite* board_ = nullptr;
  std::vector<engine::Sprite*> pictures_;
  corner::TextButton grownUps_;
  bool closing_ = false;
};
