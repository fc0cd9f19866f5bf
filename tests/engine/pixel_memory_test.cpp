// Memory for decoded pictures: blocks of every size hold what is written to them, and keep it as they grow.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/pixel_memory.h"

namespace engine {
namespace {

TEST(PixelMemoryTest, BlocksOfEverySizeKeepTheirBytesAsTheyGrow) {
  struct Case {
    size_t bytes;
    size_t grownTo;
  };
  // From the heap, onto huge pages, across the line between them, and a huge block growing within and
  // past its last page.
  constexpr Case kCases[] = {
      {1, 3}, {100'000, 300'000}, {3'000'000, 5'000'000}, {9'000'000, 9'500'000}, {9'000'000, 23'000'000},
  };
  for (const Case& c : kCases) {
    auto* block = static_cast<uint8_t*>(allocatePixels(c.bytes));
    ASSERT_NE(block, nullptr) << c.bytes;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << c.bytes;
    for (size_t i = 0; i < c.bytes; ++i) block[i] = static_cast<uint8_t>(i * 7);
    auto* grown = static_cast<uint8_t*>(reallocatePixels(block, c.grownTo));
    ASSERT_NE(grown, nullptr) << c.bytes;
    std::memset(grown + c.bytes, 0xAB, c.grownTo - c.bytes);
    size_t kept = 0;
    while (kept < c.bytes && grown[kept] == static_cast<uint8_t>(kept * 7)) ++kept;
    EXPECT_EQ(kept, c.bytes) << c.bytes << " -> " << c.grownTo;
    freePixels(grown);
  }
  freePixels(nullptr);
  EXPECT_EQ(allocatePixels(SIZE_MAX - 8), nullptr);
}

}  // namespace
}  // namespace engine
