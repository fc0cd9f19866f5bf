// Tracing the numbers 1 to 20: every stroke's guide line shows from the start and no hand demonstrates;
// a praise greets the last segment, then the number's voice and a pulsing next button.
#pragma once

#include "tracing/tracing_layer.h"

class numberTraceing final : public TracingLayer {
 public:
  static engine::Scene* createScene();
  static numberTraceing* create();

  numberTraceing();
  bool init() override;
  // The next button, once it shows, and the back button work even while finished or under a pop-up.
  bool onTouchBegan(engine::Touch* touch) override;

  // nullptr until the finish shows it.
  engine::Sprite* nextButton() const { return next_; }

 private:
  void lastSegmentCovered() override;
  // The pulsing next button.
  void showFinish() override;
  // The number's name, and the writing from memory after it when the setting is on.
  std::vector<engine::FiniteTimeAction*> finishVoices() override;
  Route ownRoute() const override { return Route::numberTraceing; }

  engine::Sprite* next_ = nullptr;
};
