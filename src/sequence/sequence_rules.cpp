// The train game's variants, blocks, choices and drop rule.
#include "sequence/sequence_rules.h"

#include <numeric>
#include <span>
#include <vector>

#include "app/globals.h"
#include "toolkit/shuffle.h"

namespace sequence {

namespace {

// Works out variants, blocks, deals and drop verdicts from their arguments and the variant tables,
// keeping no state, with a block step equal to the number of train cards so that successive blocks
// neither overlap nor skip a value.
constexpr int kBlockStep = kTrainCards;

}  // namespace

Variant variantFor(int32_t activity) {
  return activity == kNumberSequence ? Variant::Numbers : Variant::Letters;
}

Block blockValues(int start) {
  Block values{};
  std::iota(values.begin(), values.end(), start);
  return values;
}

// From 17 the letters go to 21, since 17 is not above 18; from 21 they return to 1.
int nextBlockStart(Variant variant, int start) {
  return start > tableOf(variant).wrapAbove ? 1 : start + kBlockStep;
}

Choices dealChoices(int poolSize, int missing, const SeedSource& nextSeed) {
  std::vector<int> pool(static_cast<size_t>(poolSize));
  const auto shuffled = [&] {
    // A retry refills the pool first, so each shuffle depends on its seed alone.
    std::iota(pool.begin(), pool.end(), 1);
    shuffleWithSeed(std::span(pool), nextSeed());
  };
  shuffled();
  while (pool[0] == missing || pool[1] == missing) shuffled();
  Choices choices{pool[0], pool[1], missing};
  // Without this second shuffle the missing value would lie last in every deal.
  shuffleWithSeed(std::span(choices), nextSeed());
  return choices;
}

Choices dealChoices(int poolSize, int missing) {
  return dealChoices(poolSize, missing, clockSeed);
}

engine::Rect trainCardTarget(engine::Vec2 bottomCentre, engine::Size picture) {
  return {bottomCentre.x - picture.width / 2, bottomCentre.y, picture.width, picture.height};
}

bool isCorrectDrop(const engine::Rect& target, const engine::Rect& dragged, int trainValue, int draggedValue,
                   int missing) {
  return target.intersectsRect(dragged) && trainValue == draggedValue && draggedValue == missing;
}

}  // namespace sequence
