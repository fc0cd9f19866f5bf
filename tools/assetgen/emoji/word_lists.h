// The words the game shows as pictures and word images, in the order their file numbers follow.
#pragma once

#include <array>
#include <string_view>

#include "phonics/phonics_words.h"
#include "spelling/spelling_lists.h"

namespace assetgen::emoji {

using phonics::kPhonicsWords;

// The tracing reward of letter n ("A for Apple"): picture img_n.
inline constexpr std::array<std::string_view, 26> kTracingWords{
    "Apple", "Ball",  "Cat",      "Dog",    "Elephant", "Fish",      "Grapes",  "Hen",   "Ice cream",
    "Jug",   "Kite",  "Lion",     "Monkey", "Nest",     "Orange",    "Peacock", "Queen", "Rabbit",
    "Ship",  "Tiger", "Umbrella", "Van",    "Watch",    "Xylophone", "Yak",     "Zebra"};

// The letter phonics board holds its five pictures as squares of this side, one in the lower middle and
// four near the corners, each with its word image beside it.
inline constexpr int kPhonicsPictureSide = 140;

// Each phonics word starts with its letter, and each letter's tracing reward leads its phonics board. X is
// the exception: few words a child knows start with its reading sound, so most of its words hold the sound
// inside or at the end (box, fox).
constexpr bool holdsLetter(std::string_view word, char letter) {
  if (word.empty()) return false;
  if (letter != 'X') return word[0] == letter;
  return word[0] == 'X' || word.find('x') != std::string_view::npos;
}

static_assert([] {
  for (size_t letter = 0; letter < kPhonicsWords.size(); ++letter) {
    if (kTracingWords[letter] != kPhonicsWords[letter][0]) return false;
    for (const auto word : kPhonicsWords[letter]) {
      if (!holdsLetter(word, static_cast<char>('A' + letter))) return false;
    }
  }
  return true;
}());

// Number n is shown as n of its own kind of thing, on the number phonics board and the matching board.
inline constexpr std::array<std::string_view, 9> kCountingThings{
    "Apple", "Chick", "Balloon", "Fish", "Star", "Flower", "Ladybug", "Strawberry", "Butterfly"};

inline constexpr std::array<std::string_view, 9> kNumberWords{"One", "Two",   "Three", "Four", "Five",
                                                              "Six", "Seven", "Eight", "Nine"};

// The spelling categories' words, as the game spells them; a word's picture number is its position plus one.
inline constexpr const auto& kAnimals = spelling::kAnimalWords;
inline constexpr const auto& kVegetables = spelling::kVegetableWords;
inline constexpr const auto& kFruits = spelling::kFruitWords;

}  // namespace assetgen::emoji
