// The process-wide state through which the screens talk to each other; it lives only in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The current item: a 1-based letter (1 = A) or number in tracing and phonics, a 0-based word position in
// the test section.
extern int32_t whichNumber;
// The current activity; one of the Activity values.
extern int32_t whichGame;
// Sound effects and music audible; they act through the audio player's two volumes.
extern bool isSound;
extern bool isMusic;
// The child writes with the left hand: the tracing hand and the coach mirror their side.
extern bool leftHanded;
// Tracing asks for letters written from memory, without the outline.
extern bool writeFromMemory;
// The first value the sequence game shows.
extern int32_t randStartNo;
// Letter matching's right-hand cards: pictures with words (true) or small letters (false).
extern bool isWordMatching;
// The current word category: "animal", "vegetable" or "fruit".
extern std::string spTest;
// The current category's words and the order in which they are used.
extern std::vector<std::string> spellingList;
extern std::vector<int32_t> spellingLevelList;

// Every global back to its start value, as at launch: a test's fixture starts from here.
void resetGlobals();

// The values of whichGame.
enum Activity : int32_t {
  kCapitalTracing = 1,
  kSmallTracing = 2,
  kNumberTracing = 3,
  kNumberSequence = 4,
  kLetterSequence = 5,
  kLetterMatching = 6,
  kNumberMatching = 7,
  kWordMatching = 8,
  kSpellingTest = 9,
};

// Keys of the persistent store.
inline constexpr const char* kKeyInstalledOnce = "isGameInstallOnce";
inline constexpr const char* kKeySequenceHint = "SeqHint";
inline constexpr const char* kKeyTotalCoin = "TotalCoin";
inline constexpr const char* kKeyHint1 = "hint1";
inline constexpr const char* kKeyHint2 = "hint2";
