// The rules of the matching board that need no screen: which game the globals choose, the deal of its
// three items, the words under the pictures, the partner under the finger and the aim of the drawn line.
//
//   const matching::Deal deal = matching::dealItems(matching::itemCount(game));
//   const int slot = matching::partnerSlot(rightBoxes, deal.right, selectedItem, finger);  // -1: none
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/geometry.h"

namespace matching {

inline constexpr int kSlots = 3;
// The items of a column, slot 0 at the top: item numbers (letters 1 = A .. 26, numbers 1 .. 9) or word
// indices.
using Column = std::array<int32_t, kSlots>;
// A slot left empty when there are fewer than three items to deal.
inline constexpr int32_t kNoItem = -1;

enum class Game {
  SmallLetters,  // capital to small letter
  PictureWords,  // capital to a picture with its word
  Numbers,       // numeral to a group of objects
};

// The game the hub chose through whichGame and isWordMatching.
Game gameFor(int32_t activity, bool wordMatching);
// How many items a game deals from.
int itemCount(Game game);

struct Deal {
  Column left;
  Column right;
};
// Shuffles `items` in place and deals its first three to the left; the right column holds the same three in
// an order of its own, which may be the left one.
Deal dealFromWithSeeds(std::span<int32_t> items, uint32_t itemsSeed, uint32_t rightSeed);
// The same with both shuffles seeded from the clock.
Deal dealFrom(std::span<int32_t> items);
// Three different items out of 1..count, the same way.
Deal dealItemsWithSeeds(int count, uint32_t itemsSeed, uint32_t rightSeed);
Deal dealItems(int count);

// The word printed under the picture of letter n (1 = A).
std::string_view pictureWord(int letter);

// The right slot whose box holds the point and whose item is the one the line started from; -1 when the
// point lies on no such box (on empty space or on a wrong partner).
int partnerSlot(std::span<const engine::Rect, kSlots> rightBoxes, const Column& right, int selectedItem,
                engine::Vec2 point);

// The line picture hangs from its top centre and is taken to be 768 units long.
inline constexpr float kLineLength = 768;
struct LineAim {
  float rotation;  // degrees, clockwise
  float scaleY;
};
// Swings the line from `start` to point at `target` and stretches it to reach it.
LineAim aimLine(engine::Vec2 start, engine::Vec2 target);

}  // namespace matching
