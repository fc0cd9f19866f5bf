// The spelling test: the picture of one word of the category and the word as a row of tiles with some
// letters missing, filled by tapping letters from a row of seven choices.
//
// The word is spellingList[spellingLevelList[whichNumber]]. A chosen letter always goes into the leftmost
// empty tile; tapping a filled tile empties it again, so a wrong letter stays until the child clears it.
// When the last gap is filled and the word is wrong, the wrong letters wiggle once, without a sound, to show
// which tiles to tap away. A word too long for the panel has its row of tiles made smaller.
// When the tiles spell the word the row ripples, every touch is ignored, and 2.0 s later the level-complete
// panel (tag 5000) comes, whose next button opens the following word. The back key leaves at any time.
// Without a word to spell (no lists, or whichNumber outside them) the screen shows no tiles and no choices.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "spelling/spelling_rules.h"
#include "toolkit/screen_frame.h"

class SpellingTest final : public ScreenFrame {
 public:
  // The tag of a letter the word gives; gaps, empty or filled, have tag 0.
  static constexpr int kGivenTag = 10;

  static engine::Scene* createScene();
  static SpellingTest* create();

  SpellingTest();
  // Choices, then tiles, then the completion check, then the back button.
  bool onTouchBegan(engine::Touch* touch) override;
  // Leads back to the category menu, even from under the level-complete panel.
  void onKeyReleased(engine::KeyCode key) override;
  // The seven choice letters for the hidden letters of the word.
  std::string getRandomAnswer(const std::string& hidden) const;
  // Praise, the blurred screen and the level-complete panel.
  void GameDone();

  const std::string& word() const { return word_; }
  const std::string& answer() const { return answer_; }
  bool isFinished() const { return finished_; }
  size_t tileCount() const { return tiles_.size(); }
  engine::Sprite* tile(size_t i) const { return tiles_[i]; }
  // nullptr when there is no word.
  engine::Sprite* choice(size_t j) const { return choices_[j]; }
  engine::Sprite* picture() const { return picture_; }
  engine::Sprite* letterPanel() const { return panel_; }

 private:
  void placeContent() override;
  void placePicture(engine::Sprite* board, int pictureNumber);
  void placeTiles();
  void placeChoices(const std::string& hidden);
  // False when the touch hit a choice while every tile was full: the touch ends there.
  bool touchChoices(engine::Vec2 point);
  void fill(size_t position, char letter);
  void wiggleWrongLetters();
  void touchTiles(engine::Vec2 point);
  void checkCompletion();

  engine::Sprite* panel_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  std::array<engine::Sprite*, spelling::kChoiceCount> choices_{};
  std::vector<engine::Sprite*> tiles_;
  float tileScale_ = 1;
  std::string word_;
  std::string answer_;
  bool finished_ = false;
};
