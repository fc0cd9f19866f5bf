// A question for the grown-up on a board laid over a screen, with the game's yes and no buttons: yes does
// what was asked, no (or the back key of the screen below) closes the board and nothing changes.
//   auto* box = ConfirmBox::create("Remove Mia?");
//   box->setOnYes([] { ... });
//   addChild(box, kPopupTag, kPopupTag);
#pragma once

#include <functional>
#include <string>

#include "toolkit/screen_frame.h"

class ConfirmBox final : public ScreenFrame {
 public:
  static ConfirmBox* create(const std::string& question);

  ConfirmBox();
  using ScreenFrame::init;
  bool init(const std::string& question);
  void setOnYes(std::function<void()> onYes) { onYes_ = std::move(onYes); }
  bool onTouchBegan(engine::Touch* touch) override;

  engine::Sprite* yesButton() const { return yes_; }
  engine::Sprite* noButton() const { return no_; }

 private:
  void placeContent() override;
  void close();

  std::string question_;
  std::function<void()> onYes_;
  engine::Sprite* yes_ = nullptr;
  engine::Sprite* no_ = nullptr;
  bool closing_ = false;
};
