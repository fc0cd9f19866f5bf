// The test section's word categories and their words. Header-only, so that the asset generator draws the
// pictures of the very words the screens spell.
//
// A word's position in its list is its word index; its picture is "<category>_<index + 1>.png".
//   for (std::string_view word : spelling::wordsOf("fruit")) ...  // STRAWBERRY, CHERRY, ...
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace spelling {

inline constexpr std::array<std::string_view, 18> kAnimalWords{
    "ANT",     "BEAR",    "COW",   "ELEPHANT", "HORSE",   "IGUANA",  "JAGUAR", "LION",  "MONKEY",
    "OCTOPUS", "PENGUIN", "QUAIL", "SNAKE",    "UNICORN", "VAMPIRE", "YAK",    "ZEBRA", "GOAT"};
inline constexpr std::array<std::string_view, 20> kVegetableWords{
    "CORN",     "RADISH", "CARROT",   "EGGPLANT", "ZUCCHINI", "POTATO", "CAULIFLOWER",
    "CUCUMBER", "YAM",    "CABBAGE",  "BEETROOT", "GARLIC",   "ONION",  "MUSHROOM",
    "PUMPKIN",  "PEPPER", "BROCCOLI", "TOMATO",   "PEAS",     "CHILLI"};
inline constexpr std::array<std::string_view, 10> kFruitWords{
    "STRAWBERRY", "CHERRY", "MANGO", "ORANGE", "PEAR", "GUAVA", "GRAPES", "APPLE", "APRICOT", "BANANA"};

struct Category {
  std::string_view name;
  std::span<const std::string_view> words;
};

inline constexpr std::array<Category, 3> kCategories{{
    {"animal", kAnimalWords},
    {"vegetable", kVegetableWords},
    {"fruit", kFruitWords},
}};

// The words of the category with exactly this name; none for any other name.
constexpr std::span<const std::string_view> wordsOf(std::string_view category) {
  for (const Category& known : kCategories)
    if (known.name == category) return known.words;
  return {};
}

}  // namespace spelling
