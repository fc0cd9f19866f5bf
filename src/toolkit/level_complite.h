// The level-complete panel that closes a finished matching, word-matching or spelling game, and the finish
// that brings it in.
//
// An activity's GameDone calls showLevelComplete once: a praise, the screen frozen and blurred, a burst of
// celebration (the parts of toolkit/finish.h) and the panel sliding down over it with the victory sound. The
// panel's home, level and next buttons lead where panelRoutes says for the current whichGame; next opens a
// fresh round of the same activity (in the test section on the following word of spellingLevelList, wrapping
// to the first). While the panel is there it is the screen's child with the given tag; the screen's own touch
// handlers keep quiet while they find it, and the panel ignores every key.
//   void MatchingView::GameDone() { showLevelComplete(this, kLevelCompleteTag); }
//   void SpellingTest::GameDone() { showLevelComplete(this, kPopupTag); }
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/routes.h"
#include "toolkit/screen_frame.h"

// Where the panel's buttons lead after an activity.
struct PanelRoutes {
  Route next;
  Route home;
  Route level;
  // Next moves whichNumber on to the following word before it opens the activity again.
  bool nextWord;
};

// The routes for a whichGame; only the finished games show the panel, any other activity gets a next and a
// level that lead nowhere and a home to the section hub.
PanelRoutes panelRoutes(int32_t activity);
// The word position after `position` in a list of `count` words: 0 again past the end.
int32_t nextWordPosition(int32_t position, size_t count);

class LevelComplite final : public ScreenFrame {
 public:
  // A scene holding the panel alone; the activities add the panel to themselves instead.
  static engine::Scene* createScene();
  static LevelComplite* create();

  LevelComplite();
  bool init() override;
  // Tests the next, home and level buttons in turn.
  bool onTouchBegan(engine::Touch* touch) override;
  // Ignores every key: the back key is the screen's below.
  void onKeyReleased(engine::KeyCode key) override;

 private:
  void placeContent() override;
  void touchNext();

  engine::Sprite* board_ = nullptr;
  engine::Sprite* home_ = nullptr;
  engine::Sprite* next_ = nullptr;
  engine::Sprite* level_ = nullptr;
};

// The finish of a game played to the end: a random praise, the screen's blurred snapshot over it, the
// celebration particles and the panel, added with `panelTag` and sliding in from above.
void showLevelComplete(engine::Node* screen, int panelTag);
