// The one shuffle of the game: every activity that deals cards, boards or words shuffles with it.
//
// A uniform Fisher-Yates shuffle driven by the minimal standard generator (multiplier 48271, modulus
// 2^31 - 1), a fresh generator for every shuffle, seeded from the engine clock's tick count. The host's
// virtual clock (--clock, --seed) therefore makes every deal of a run reproducible.
//   std::vector<int> numbers = {1, 2, 3, 4};
//   clockShuffle(std::span(numbers));
//   shuffleWithSeed(std::span(numbers), 42);  // the same order for the same seed, on every platform
#pragma once

#include <cstdint>
#include <span>
#include <utility>

class MinimalStandardRandom final {
 public:
  static constexpr uint32_t kModulus = 2147483647;  // 2^31 - 1
  static constexpr uint32_t kMultiplier = 48271;

  // A seed of 0 (or a multiple of the modulus) would stay 0 for ever, so it becomes 1.
  explicit constexpr MinimalStandardRandom(uint32_t seed)
      : state_(seed % kModulus == 0 ? 1 : seed % kModulus) {}

  // The next state, in [1, modulus - 1].
  constexpr uint32_t next() {
    state_ = static_cast<uint32_t>(uint64_t{state_} * kMultiplier % kModulus);
    return state_;
  }

  // Uniform in [0, bound - 1] for bound >= 1: draws past the last whole multiple of bound are rejected,
  // so that no value is favoured.
  constexpr uint32_t below(uint32_t bound) {
    constexpr uint32_t kRange = kModulus - 1;  // next() gives kRange distinct values
    const uint32_t limit = kRange - kRange % bound;
    uint32_t draw = next() - 1;
    while (draw >= limit) draw = next() - 1;
    return draw % bound;
  }

 private:
  uint32_t state_;
};

// The seed of a fresh generator: the low 32 bits of the clock's tick count (the generator reduces it
// modulo 2^31 - 1 and replaces 0 by 1).
uint32_t clockSeed();

template <class T, size_t Extent>
constexpr void shuffleWithSeed(std::span<T, Extent> items, uint32_t seed) {
  MinimalStandardRandom random(seed);
  for (size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[random.below(static_cast<uint32_t>(i))]);
}

template <class T, size_t Extent>
void clockShuffle(std::span<T, Extent> items) {
  shuffleWithSeed(items, clockSeed());
}
