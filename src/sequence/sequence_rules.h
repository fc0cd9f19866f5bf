// The rules of the train game that need no screen: which variant the globals choose, the four values of a
// block, the three choices under the train, the correct drop and where the next block starts.
//
//   const sequence::Variant variant = sequence::variantFor(whichGame);
//   const sequence::Choices choices = sequence::dealChoices(sequence::tableOf(variant).poolSize, missing);
//   randStartNo = sequence::nextBlockStart(variant, randStartNo);
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/routes.h"
#include "engine/base/geometry.h"
#include "toolkit/asset_files.h"

namespace sequence {

inline constexpr int kTrainCards = 4;
inline constexpr int kChoices = 3;

enum class Variant { Letters, Numbers };

struct VariantTable {
  const char* cardFormat;   // the card picture of a value
  const char* voiceFormat;  // the value's voice, heard when the right card lands
  int poolSize;             // the choices are drawn from 1..poolSize
  int wrapAbove;            // a solved block starting above this sends the next one back to 1
  Route parent;             // where the back button and the back key lead
};

inline constexpr VariantTable kLetterTrain{.cardFormat = asset::kCapitalFormat,
                                           .voiceFormat = asset::kSound1Format,
                                           .poolSize = 26,
                                           .wrapAbove = 18,
                                           .parent = Route::AbcLevelScreen};
inline constexpr VariantTable kNumberTrain{.cardFormat = asset::kMachNumberFormat,
                                           .voiceFormat = asset::kNFormat,
                                           .poolSize = 20,
                                           .wrapAbove = 12,
                                           .parent = Route::NumberLevelScreen};

constexpr const VariantTable& tableOf(Variant variant) {
  return variant == Variant::Numbers ? kNumberTrain : kLetterTrain;
}
// The variant the hub chose through whichGame: the number train for its own activity, else the letters.
Variant variantFor(int32_t activity);

using Block = std::array<int, kTrainCards>;
// The four consecutive values on the wagons, from the block's first.
Block blockValues(int start);
// The first value of the block after the one starting at `start`: letters go 1, 5, .. 21 (A to X) and
// numbers 1, 5, 9, 13, then both begin again at 1.
int nextBlockStart(Variant variant, int start);

using Choices = std::array<int, kChoices>;
using SeedSource = std::function<uint32_t()>;
// Two distractors from 1..poolSize, neither the missing value, and the missing value, in shuffled order.
// Every shuffle is seeded afresh from `nextSeed`; the pool is shuffled again while the missing value is
// among its first two.
Choices dealChoices(int poolSize, int missing, const SeedSource& nextSeed);
// The same with every shuffle seeded from the clock.
Choices dealChoices(int poolSize, int missing);

// Where a dragged card must land on train card: the card picture's own size (the train's scale left out),
// standing on the card's bottom centre, given in the layer's space.
engine::Rect trainCardTarget(engine::Vec2 bottomCentre, engine::Size picture);
// A drop counts only on the empty wagon and with the missing value: a distractor that equals a visible train
// card is no right card, even dropped on its twin.
bool isCorrectDrop(const engine::Rect& target, const engine::Rect& dragged, int trainValue, int draggedValue,
                   int missing);

}  // namespace sequence
