// The rules of the spelling test that need no screen: how many letters a word hides and which, where the
// row of tiles starts and how large its tiles are, the seven letters offered, the leftmost empty tile that a
// chosen letter fills, and which letters of a full answer are wrong.
//
// An answer is as long as its word; an empty tile holds kEmptyTile.
//   const std::vector<bool> gaps = spelling::pickGaps(word.size());
//   spelling::Puzzle puzzle = spelling::hideLetters(word, gaps);   // answer "A T", hidden "N"
//   const std::string choices = spelling::choiceLetters(puzzle.hidden);
//   spelling::fillLeftmostGap(puzzle.answer, 'N');                 // 1; the answer reads "ANT"
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace spelling {

inline constexpr size_t kChoiceCount = 7;
inline constexpr char kEmptyTile = ' ';
// The distance between two tiles on the letter panel, and a tile's side, in the panel's pixels.
inline constexpr float kTileSpacing = 91;
inline constexpr float kTileSide = 86;
// The panel's frame, and the margin a row of tiles keeps inside it at each end.
inline constexpr float kPanelFrame = 15;
inline constexpr float kRowMargin = 8;
// The room for the picture on its board.
inline constexpr engine::Size kPictureRoom{450, 300};

// The word index at `position` of the word order, for a list of `wordCount` words; none when either the
// position or the index it holds lies outside its list.
std::optional<size_t> wordIndexAt(std::span<const int32_t> order, size_t wordCount, int32_t position);

// How many letters a word of `length` letters hides.
int gapCount(size_t length);
// The scale of the tiles of a word of `length` letters: 1, or less when the row would not fit inside the
// frame of a panel `panelWidth` wide with its margins; the spacing shrinks alike.
float tileScale(float panelWidth, size_t length);
// The panel x of the first of `length` tiles, so that the row is centred on a panel `panelWidth` wide.
int firstTileX(float panelWidth, size_t length);

// Which positions of a word of `length` letters are gaps: the first gapCount of its shuffled positions.
std::vector<bool> pickGapsWithSeed(size_t length, uint32_t seed);
std::vector<bool> pickGaps(size_t length);

struct Puzzle {
  std::string answer;  // the given letters in place, kEmptyTile in every gap
  std::string hidden;  // the letters of the gaps, in word order
};
Puzzle hideLetters(std::string_view word, const std::vector<bool>& gaps);

// The letters of the seven choices: 7 − k distinct letters of a shuffled alphabet and the k hidden ones,
// shuffled together. A filler may repeat a hidden letter.
std::string choiceLettersWithSeeds(std::string_view hidden, uint32_t alphabetSeed, uint32_t mixSeed);
std::string choiceLetters(std::string_view hidden);

// Writes the letter into the leftmost empty tile and returns its position; none when the answer is full.
std::optional<size_t> fillLeftmostGap(std::string& answer, char letter);
// The positions where a full answer differs from the word; none while a tile is still empty.
std::vector<size_t> wrongLetters(std::string_view answer, std::string_view word);

}  // namespace spelling
