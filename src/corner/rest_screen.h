// The calm screen a child meets once the day's time is up, after the game in hand has ended: the plum
// resting, "Time to rest", and a grown-ups button behind the gate. The back key leaves the app, as on the
// main menu; nothing else leads back into the games until a grown-up changes the limit or tomorrow comes.
#pragma once

#include "corner/corner_widgets.h"
#include "toolkit/screen_frame.h"

class RestScreen final : public ScreenFrame {
 public:
  static engine::Scene* createScene();
  static RestScreen* create();

  RestScreen();
  bool onTouchBegan(engine::Touch* touch) override;
  void onKeyReleased(engine::KeyCode key) override;

  engine::Sprite* grownUpsButton() const { return grownUps_.face; }

 private:
  void placeContent() override;

  corner::TextButton grownUps_;
};
