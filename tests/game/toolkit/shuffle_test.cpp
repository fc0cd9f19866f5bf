// The game's one shuffle: the generator, the deal for known seeds, and the clock seeding.
#include "toolkit/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/base/clock.h"

namespace {

// A generator of this kind carries its whole state from draw to draw, so one wrong draw spoils
// those after it; the assertion stops at the first and names it.
TEST(ShuffleTest, GeneratorIsTheMinimalStandardOne) {
  std::minstd_rand reference(12345);
  MinimalStandardRandom random(12345);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.next(), reference()) << "draw " << i;
}

TEST(ShuffleTest, SeedsThatWouldStickAtZeroStartFromOne) {
  // The next state is a multiple of the last, so zero would repeat forever. Twice the modulus,
  // 4294967294, still fits in 32 bits.
  for (uint32_t seed : {0u, MinimalStandardRandom::kModulus, 2u * MinimalStandardRandom::kModulus}) {
    MinimalStandardRandom random(seed);
    EXPECT_EQ(random.next(), 48271u) << "seed " << seed;
  }
}

TEST(ShuffleTest, KnownSeedsDealKnownOrders) {
  const struct {
    uint32_t seed;
    std::vector<int> input, result;
  } kCases[] = {
      {1, {1, 2, 3, 4, 5}, {4, 5, 3, 2, 1}},
      {0, {1, 2, 3, 4, 5}, {4, 5, 3, 2, 1}},
      {42, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 9, 8, 1, 2, 5, 3, 7, 6}},
      {2147483647, {1, 2, 3}, {3, 2, 1}},
      {123456789,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
       {8, 12, 26, 19, 16, 4, 24, 10, 3, 14, 7, 18, 13, 9, 1, 25, 22, 5, 6, 2, 17, 23, 21, 11, 15, 20}},
      {7, {1}, {1}},
      {7, {}, {}},
  };
  for (const auto& c : kCases) {
    std::vector<int> items = c.input;
    shuffleWithSeed(std::span(items), c.seed);
    EXPECT_EQ(items, c.result) << "seed " << c.seed;
  }
}

TEST(ShuffleTest, EveryOrderOfThreeComesEquallyOften) {
  std::array<int, 6> counts{};
  constexpr int kDeals = 60000;
  for (uint32_t seed = 1; seed <= kDeals; ++seed) {
    std::array<int, 3> items{0, 1, 2};
    // The product wraps at 32 bits, and as the multiplier is odd, distinct seeds stay distinct
    // while neighbouring ones land far apart.
    shuffleWithSeed(std::span(items), seed * 2654435761u);
    // Numbers the six orders 0 to 5: {1, 2, 0} gives 1 * 2 + 1 = 3.
    counts[static_cast<size_t>(items[0] * 2 + (items[1] > items[2]))]++;
  }
  for (int count : counts) EXPECT_NEAR(count, kDeals / 6, kDeals / 60);
}

TEST(ShuffleTest, TheVirtualClockMakesDealsRepeat) {
  auto deal = [] {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9};
    clockShuffle(std::span(items));
    return items;
  };
  engine::Clock::instance().useVirtual(5000);
  const auto first = deal();
  // Set again so that the second deal starts from the same reading as the first.
  engine::Clock::instance().useVirtual(5000);
  EXPECT_EQ(deal(), first);
  // The clock is shared by the whole process, so later tests need it back on system time.
  engine::Clock::instance().useSystem();
}

}  // namespace
