// The spelling test's rules: gaps, the tile row's start, the choices and filling a gap.
#include "spelling/spelling_rules.h"

#include <algorithm>
#include <numeric>

#include "toolkit/shuffle.h"

namespace spelling {

namespace {

// Builds and updates a spelling puzzle as plain data. gapCount decides how many letters to hide,
// pickGapsWithSeed where, hideLetters splits the word accordingly, and the choice functions mix
// the hidden letters with fillers. The functions that take seeds depend on their arguments alone,
// while pickGaps and choiceLetters supply seeds from the clock.
struct LengthGaps {
  size_t length;
  int gaps;
};
constexpr LengthGaps kGapsByLength[] = {{3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 4}};
// Every other length: all the longer words of the lists.
constexpr int kGapsOtherwise = 5;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::optional<size_t> wordIndexAt(std::span<const int32_t> order, size_t wordCount, int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= order.size()) return std::nullopt;
  const int32_t index = order[static_cast<size_t>(position)];
  if (index < 0 || static_cast<size_t>(index) >= wordCount) return std::nullopt;
  return static_cast<size_t>(index);
}

// Lengths below 3 are not in the table either and get 5, more than such a word has;
// pickGapsWithSeed caps the number.
int gapCount(size_t length) {
  for (const LengthGaps& row : kGapsByLength)
    if (row.length == length) return row.gaps;
  return kGapsOtherwise;
}

// On a panel 900 wide, five tiles start at 450 - 182 = 268. Four start at 450 - 91 - 45.5 = 313.5,
// cut to 313 by the cast.
int firstTileX(float panelWidth, size_t length) {
  const float half = static_cast<float>(length / 2) * kTileSpacing;
  // An even row has no middle tile: it starts half a spacing further right.
  const float x = length % 2 == 1 ? panelWidth * 0.5f - half
                                  : panelWidth * 0.5f - (half - kTileSpacing) - kTileSpacing / 2;
  return static_cast<int>(x);
}

// Shuffling all positions and marking the first few means no position is picked twice.
std::vector<bool> pickGapsWithSeed(size_t length, uint32_t seed) {
  std::vector<size_t> positions(length);
  std::iota(positions.begin(), positions.end(), size_t{0});
  shuffleWithSeed(std::span(positions), seed);
  std::vector<bool> gaps(length, false);
  const size_t count = std::min(length, static_cast<size_t>(gapCount(length)));
  for (size_t i = 0; i < count; ++i) gaps[positions[i]] = true;
  return gaps;
}

std::vector<bool> pickGaps(size_t length) {
  return pickGapsWithSeed(length, clockSeed());
}

Puzzle hideLetters(std::string_view word, const std::vector<bool>& gaps) {
  Puzzle puzzle;
  for (size_t i = 0; i < word.size(); ++i) {
    // Positions beyond the end of a shorter gaps vector count as given letters.
    const bool gap = i < gaps.size() && gaps[i];
    puzzle.answer += gap ? kEmptyTile : word[i];
    if (gap) puzzle.hidden += word[i];
  }
  return puzzle;
}

std::string choiceLettersWithSeeds(std::string_view hidden, uint32_t alphabetSeed, uint32_t mixSeed) {
  std::string alphabet(kAlphabet);
  shuffleWithSeed(std::span(alphabet), alphabetSeed);
  // The min keeps this unsigned subtraction from wrapping: two hidden letters leave 5 fillers, and
  // seven or more leave none, with only the first seven offered.
  const size_t fillers = kChoiceCount - std::min(hidden.size(), kChoiceCount);
  std::string choices = alphabet.substr(0, fillers);
  choices += hidden.substr(0, kChoiceCount - fillers);
  shuffleWithSeed(std::span(choices), mixSeed);
  return choices;
}

std::string choiceLetters(std::string_view hidden) {
  // Two fresh generators, each seeded as it starts.
  const uint32_t alphabetSeed = clockSeed();
  // The first seed sits in a local because C++ does not fix the order in which two arguments are
  // evaluated.
  return choiceLettersWithSeeds(hidden, alphabetSeed, clockSeed());
}

// The returned position tells the caller which tile to redraw.
std::optional<size_t> fillLeftmostGap(std::string& answer, char letter) {
  const size_t position = answer.find(kEmptyTile);
  if (position == std::string::npos) return std::nullopt;
  answer[position] = letter;
  return position;
}

}  // namespace spelling
