// What each child has done, as the activities report it: the grown-ups' corner reads it back and the tracing
// choosers show a star on every item finished.
//
// Items are named "capital:A", "small:a" and "number:12". Everything recorded goes to the child playing now
// and is written to that child's progress file at once (play time once a minute), so a crash loses at most
// a minute of play time.
//   progress::recordTrace(progress::capitalItem(1), 2, 0);  // A finished with two misses, no help
//   progress::recordGame("train:letters");
#pragma once

#include <string>

namespace progress {

// A traced item is finished: `misses` touches strayed off the ink, the coach showed the way `helps` times.
void recordTrace(const std::string& item, int misses, int helps);
// An item written from memory earned `stars` (0 to 3).
void recordWriting(const std::string& item, int stars);
// A game played to its end: "matching:pictures", "matching:small", "matching:numbers", "train:letters",
// "train:numbers", "spelling:cat", "words:animal".
void recordGame(const std::string& game);
// The name recordGame takes for the activity the globals say is playing (whichGame, isWordMatching, spTest);
// the spelling test names its word itself.
std::string currentGame();
// Seconds of play to add to today's minutes; written once a minute has gathered.
void addPlayTime(double seconds);
// Writes the play time gathered so far to the child playing (before another child plays, or the family
// is exported).
void savePlayTime();

// Reads the family kept in `folder` (beside the store; empty: in memory only) and lets its child play.
void openFamily(const std::string& folder);
// The child at `index` of the family plays from now on: the game's globals take its settings.
void chooseChild(int index);

// Seconds played today (daysAgo 0) or so many days before, by the local calendar of the game's clock.
int secondsPlayed(int daysAgo);
// The date `daysAgo` days before today, "YYYY-MM-DD".
std::string dayName(int daysAgo);
// The child playing has a daily limit and has reached it.
bool timeIsUp();

// The volumes the audio player takes while the menu's music and sound switches are on.
float musicVolume();
float effectsVolume();

// The stars a chooser tile shows for the child playing: 0, 1 once traced, 2 once written from memory.
int tileStars(const std::string& item);

// The ids of letter n (1 = A) and of number n.
std::string capitalItem(int letter);
std::string smallItem(int letter);
std::string numberItem(int number);

}  // namespace progress
