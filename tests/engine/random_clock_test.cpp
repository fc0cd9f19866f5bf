// Random integers and the shuffle clock: ranges, seeds, and the virtual clock that makes a run repeatable.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace {

// Draws integers from seeded generators and counts what comes out, then compares clock readings
// with the standard system clock or with ticks worked out by hand. The generators and clocks are
// local to each test, so nothing carries over and the tests can run in any order. Fixed seeds keep
// the range and spread checks from varying between runs.
TEST(RandomTest, IntegersStayInTheirClosedRangeAndReachBothEnds) {
  struct Case {
    int low;
    int high;
  };
  constexpr Case kCases[] = {
      {0, 2}, {1, 26}, {-3, 3}, {5, 5}, {3, -3}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}};
  engine::Random random;
  random.seed(7);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
    // The bounds may come in either order: {3, -3} must give values from -3 to 3, so they are
    // sorted before the check.
    const int low = std::min(c.low, c.high);
    const int high = std::max(c.low, c.high);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.integer(c.low, c.high);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
      ++seen[value];
    }
    // The widest case in the list has 26 values, about 77 draws for each; an end that was not
    // drawn reads as 0 from the map.
    EXPECT_GT(seen[low], 0);
    EXPECT_GT(seen[high], 0);
  }
  const int any = random.integer(INT_MIN, INT_MAX);  // the whole range has no room to overflow
  EXPECT_GE(any, INT_MIN);
}

TEST(RandomTest, EveryValueIsEquallyLikely) {
  engine::Random random;
  random.seed(99);
  constexpr int kDraws = 60000;
  std::vector<int> counts(6);
  for (int i = 0; i < kDraws; ++i) ++counts[random.integer(0, 5)];
  // 60000 / 6 = 10000 expected per value, give or take 500; chance alone strays by about 91.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);  // within 5 %
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
  engine::Random first;
  engine::Random second;
  first.seed(42);
  second.seed(42);
  std::vector<int> a;
  std::vector<int> b;
  for (int i = 0; i < 50; ++i) {
    a.push_back(first.integer(0, 1000));
    b.push_back(second.integer(0, 1000));
  }
  EXPECT_EQ(a, b);
  second.seed(43);
  std::vector<int> c;
  for (int i = 0; i < 50; ++i) c.push_back(second.integer(0, 1000));
  EXPECT_NE(a, c);
  engine::Random fromEntropy;
  engine::Random alsoFromEntropy;
  EXPECT_NE(fromEntropy.bits() ^ (uint64_t{fromEntropy.bits()} << 32),
            alsoFromEntropy.bits() ^ (uint64_t{alsoFromEntropy.bits()} << 32));
}

TEST(ClockTest, SystemTicksAreTheSystemClocksCount) {
  engine::Clock clock;
  const auto before = std::chrono::system_clock::now().time_since_epoch().count();
  const int64_t ticks = clock.ticks();
  const auto after = std::chrono::system_clock::now().time_since_epoch().count();
  EXPECT_GE(ticks, before);
  EXPECT_LE(ticks, after);
  EXPECT_EQ(engine::Clock::kTicksPerSecond,
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(1)).count());
  clock.advance(10);  // the system clock ignores game time
  const int64_t afterAdvance = clock.ticks();
  // Had advance() added its ten seconds, this reading would lie ahead of the system clock.
  EXPECT_LE(afterAdvance, std::chrono::system_clock::now().time_since_epoch().count());
}

TEST(ClockTest, TheVirtualClockFollowsGameTimeAndMovesOnEveryRead) {
  auto run = [] {
    engine::Clock clock;
    clock.useVirtual(1000);
    std::vector<int64_t> reads;
    reads.push_back(clock.ticks());
    reads.push_back(clock.ticks());
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60);
    reads.push_back(clock.ticks());
    return reads;
  };
  const auto reads = run();
  EXPECT_EQ(reads[0], 1000);
  EXPECT_EQ(reads[1], 1001);
  // The two reads moved the clock to 1002, then 60 steps of 1/60 add one second; the slack allows
  // one tick of rounding per step.
  EXPECT_NEAR(static_cast<double>(reads[2] - 1002), static_cast<double>(engine::Clock::kTicksPerSecond), 60);
  EXPECT_EQ(run(), reads);

  engine::Clock clock;
  clock.useVirtual(5);
  clock.useSystem();
  EXPECT_FALSE(clock.isVirtual());
  EXPECT_GT(clock.ticks(), 1'000'000'000);
}

}  // namespace
