// The one definition of every process-wide global, with its start value.
#include "app/globals.h"

namespace {

// Holds the state the screens share. Each start value of a number or flag is a constant used by
// both the definition and resetGlobals, so launch and reset cannot drift apart; a new global needs
// a line in both places.
constexpr int32_t kStartNumber = 1;
constexpr int32_t kStartGame = kCapitalTracing;
constexpr bool kStartSound = true;
constexpr bool kStartMusic = true;
constexpr bool kStartLeftHanded = false;
constexpr bool kStartWriteFromMemory = false;
constexpr int32_t kStartSequence = 1;
constexpr bool kStartWordMatching = false;

}  // namespace

int32_t whichNumber = kStartNumber;
int32_t whichGame = kStartGame;
bool isSound = kStartSound;
bool isMusic = kStartMusic;
bool leftHanded = kStartLeftHanded;
bool writeFromMemory = kStartWriteFromMemory;
int32_t randStartNo = kStartSequence;
bool isWordMatching = kStartWordMatching;
std::string spTest;
std::vector<std::string> spellingList;
std::vector<int32_t> spellingLevelList;

void resetGlobals() {
  whichNumber = kStartNumber;
  whichGame = kStartGame;
  isSound = kStartSound;
  isMusic = kStartMusic;
  leftHanded = kStartLeftHanded;
  writeFromMemory = kStartWriteFromMemory;
  randStartNo = kStartSequence;
  isWordMatching = kStartWordMatching;
  // The text and the lists have no start constant: they begin empty, so clearing them restores the
  // start.
  spTest.clear();
  spellingList.clear();
  spellingLevelList.clear();
}
