// The picture view of the category (spTest): every word of spellingList as a small picture popping in one
// after the other. A tapped picture comes up enlarged over a blurred copy of the view for 3 seconds, with
// its word under it for vegetables and fruits, and shrinks away; meanwhile every tap is ignored, the back
// button's too. There is nothing to finish: the back button leads to the category menu, and the back key
// does nothing here.
#pragma once

#include "toolkit/screen_frame.h"

namespace engine {
class Label;
}  // namespace engine

class TestView final : public ScreenFrame {
 public:
  // The tag of the blurred copy under the enlarged picture (which small picture 5 carries as well).
  static constexpr int kBlurTag = 5;

  static engine::Scene* createScene();
  static TestView* create();

  TestView();
  bool init() override;
  // Nothing while a picture is enlarged; else the back button, then the small pictures.
  bool onTouchBegan(engine::Touch* touch) override;
  void onKeyReleased(engine::KeyCode key) override;

  bool showing() const { return showing_; }
  // The blurred copy, the enlarged picture and its word while one is shown; nullptr otherwise.
  engine::Sprite* blurred() const { return blurred_; }
  engine::Sprite* enlarged() const { return enlarged_; }
  engine::Label* enlargedWord() const { return enlargedWord_; }

 private:
  void picked(int number) override;
  void popIn(int number);
  void shrunk();

  float itemScale_ = 1.0f;
  bool showing_ = false;
  engine::Sprite* blurred_ = nullptr;
  engine::Sprite* enlarged_ = nullptr;
  engine::Label* enlargedWord_ = nullptr;
};
