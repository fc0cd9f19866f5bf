// The spelling test's rules: gaps, the tile row's start, the choices and filling a gap.
#include "spelling/spelling_rules.h"

#include <algorithm>
#include <numeric>

#include "toolkit/shuffle.h"

namespace spelling {

namespace {

struct LengthGaps {
  size_t length;
  int gaps;
};
// Lengths missing here get kGapsOtherwise: CAULIFLOWER, with 11 letters, hides 5, while ELEPHANT,
// with 8, hides 4.
constexpr LengthGaps kGapsByLength[] = {{3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 4}};
// Every other length: all the longer words of the lists.
constexpr int kGapsOtherwise = 5;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::optional<size_t> wordIndexAt(std::span<const int32_t> order, size_t wordCount, int32_t position) {
  // An empty order rejects every position, and so does a position equal to the order's size, the
  // one just past the last word.
  if (position < 0 || static_cast<size_t>(position) >= order.size()) return std::nullopt;
  const int32_t index = order[static_cast<size_t>(position)];
  // The stored index needs its own check, because the order and the word list are separate: an
  // order entry of 15 fits twenty vegetables but not ten fruits.
  if (index < 0 || static_cast<size_t>(index) >= wordCount) return std::nullopt;
  return static_cast<size_t>(index);
}

int gapCount(size_t length) {
  for (const LengthGaps& row : kGapsByLength)
    if (row.length == length) return row.gaps;
  return kGapsOtherwise;
}

float tileScale(float panelWidth, size_t length) {
  // With no letters, length - 1 below would wrap round to a huge unsigned number.
  if (length == 0) return 1;
  // A row spans one spacing fewer than its tiles, plus one tile side: 11 letters take 10 * 91 + 86
  // = 996. A panel 900 wide has room for 900 - 46 = 854, so the scale is about 0.857.
  const float row = static_cast<float>(length - 1) * kTileSpacing + kTileSide;
  const float room = panelWidth - 2 * (kPanelFrame + kRowMargin);
  // A panel with no room inside its frame is left to show the row as it is.
  return row > room && room > 0 ? room / row : 1;
}

int firstTileX(float panelWidth, size_t length) {
  const float spacing = kTileSpacing * tileScale(panelWidth, length);
  // An even row has no middle tile: it starts half a spacing further right.
  const float half = static_cast<float>(length / 2) * spacing;
  // On a panel 900 wide, five tiles start at 450 - 182 = 268 and four at 450 - 91 - 45.5 = 313.5,
  // which the cast below cuts to 313.
  const float x =
      length % 2 == 1 ? panelWidth * 0.5f - half : panelWidth * 0.5f - (half - spacing) - spacing / 2;
  return static_cast<int>(x);
}

std::vector<bool> pickGapsWithSeed(size_t length, uint32_t seed) {
  std::vector<size_t> positions(length);
  std::iota(positions.begin(), positions.end(), size_t{0});
  // Shuffling the positions, rather than drawing them one by one, means none comes up twice, so
  // the number of gaps is exact.
  shuffleWithSeed(std::span(positions), seed);
  std::vector<bool> gaps(length, false);
  // A two-letter word would ask for 5 gaps; the limit keeps the loop inside positions.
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
    // Positions beyond the end of gaps count as given letters.
    const bool gap = i < gaps.size() && gaps[i];
    puzzle.answer += gap ? kEmptyTile : word[i];
    if (gap) puzzle.hidden += word[i];
  }
  return puzzle;
}

std::string choiceLettersWithSeeds(std::string_view hidden, uint32_t alphabetSeed, uint32_t mixSeed) {
  std::string alphabet(kAlphabet);
  shuffleWithSeed(std::span(alphabet), alphabetSeed);
  // Two hidden letters leave room for 5 fillers. The inner min keeps the unsigned subtraction from
  // wrapping when more than seven letters are hidden; those past the seventh are then dropped.
  const size_t fillers = kChoiceCount - std::min(hidden.size(), kChoiceCount);
  std::string choices = alphabet.substr(0, fillers);
  choices += hidden.substr(0, kChoiceCount - fillers);
  // Without this second shuffle the hidden letters would always be the last choices in the row.
  shuffleWithSeed(std::span(choices), mixSeed);
  return choices;
}

std::string choiceLetters(std::string_view hidden) {
  // Two fresh generators, each seeded as it starts.
  const uint32_t alphabetSeed = clockSeed();
  return choiceLettersWithSeeds(hidden, alphabetSeed, clockSeed());
}

std::optional<size_t> fillLeftmostGap(std::string& answer, char letter) {
  const size_t position = answer.find(kEmptyTile);
  if (position == std::string::npos) return std::nullopt;
  answer[position] = letter;
  return position;
}

std::vector<size_t> wrongLetters(std::string_view answer, std::string_view word) {
  std::vector<size_t> wrong;
  // An unfinished answer reports no mistakes, so callers may ask after each letter. A full "AMT"
  // for "ANT" gives position 1.
  if (answer.find(kEmptyTile) != std::string_view::npos) return wrong;
  for (size_t i = 0; i < answer.size(); ++i)
    if (i >= word.size() || answer[i] != word[i]) wrong.push_back(i);
  return wrong;
}

}  // namespace spelling
