// The one definition of every process-wide global, with its start value.
#include "app/globals.h"

namespace {

constexpr int32_t kStartNumber = 1;
constexpr int32_t kStartGame = kCapitalTracing;
constexpr bool kStartSound = true;
constexpr bool kStartMusic = true;
constexpr int32_t kStartSequence = 1;
constexpr bool kStartWordMatching = false;
constexpr bool kStartLeftHanded = false;
constexpr bool kStartWriteFromMemory = false;

}  // namespace

int32_t whichNumber = kStartNumber;
int32_t whichGame = kStartGame;
bool isSound = kStartSound;
bool isMusic = kStartMusic;
int32_t randStartNo = kStartSequence;
bool isWordMatching = kStartWordMatching;
bool leftHanded = kStartLeftHanded;
bool writeFromMemory = kStartWriteFromMemory;
std::string spTest;
std::vector<std::string> spellingList;
std::vector<int32_t> spellingLevelList;

void resetGlobals() {
  whichNumber = kStartNumber;
  whichGame = kStartGame;
  isSound = kStartSound;
  isMusic = kStartMusic;
  randStartNo = kStartSequence;
  isWordMatching = kStartWordMatching;
  leftHanded = kStartLeftHanded;
  writeFromMemory = kStartWriteFromMemory;
  spTest.clear();
  spellingList.clear();
  spellingLevelList.clear();
}
