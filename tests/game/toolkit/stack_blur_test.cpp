// Stack Blur: the published constants, edge handling, uniform images and a direct reference computation.
#include "toolkit/stack_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/reference_stack_blur.h"

namespace {

using Pixels = std::vector<unsigned char>;

// The same seed gives the same image on every run, so a failure can be repeated from the size and
// radius in its message.
Pixels randomImage(unsigned width, unsigned height, unsigned seed) {
  std::mt19937 generator(seed);
  Pixels pixels(size_t{width} * height * 4);
  for (auto& byte : pixels) byte = static_cast<unsigned char>(generator());
  return pixels;
}

// Each output is the triangle-weighted sum over [i - r, i + r], indices clamped to the line, divided by
// the published multiplier and shift: the blur by definition, one pixel at a time.
void referenceLine(unsigned char* line, unsigned count, size_t stride, unsigned radius) {
  // Signed, because i + k goes below zero near the start of the line before it is clamped.
  const int r = static_cast<int>(radius);
  const int last = static_cast<int>(count) - 1;
  // The line is overwritten in place, so the sums read from a copy; otherwise later pixels would
  // take in neighbours already blurred.
  std::vector<unsigned char> source(count * 4);
  for (unsigned i = 0; i < count; ++i) std::copy_n(line + i * stride, 4, &source[i * 4]);
  for (int i = 0; i <= last; ++i)
    for (int c = 0; c < 4; ++c) {
      uint32_t sum = 0;
      // The weight is r + 1 at the centre and falls to 1 at both ends: radius 2 gives 1, 2, 3, 2,
      // 1, together 9. At radius 254 the weights add up to 255 * 255 = 65025, and a full channel
      // times the multiplier 259 is 4294576125, just within 32 bits.
      for (int k = -r; k <= r; ++k) sum += (r + 1 - std::abs(k)) * source[std::clamp(i + k, 0, last) * 4 + c];
      line[i * stride + c] =
          static_cast<unsigned char>((sum * stackblurMultiplier(radius)) >> stackblurShift(radius));
    }
}

// Rows go first and columns work on their result. Each pass rounds down, so swapping the two could
// change single bytes, and the tests compare for exact equality.
void referenceBlur(Pixels& pixels, unsigned width, unsigned height, unsigned radius) {
  for (unsigned y = 0; y < height; ++y) referenceLine(&pixels[y * width * 4], width, 4, radius);
  for (unsigned x = 0; x < width; ++x) referenceLine(&pixels[x * 4], height, size_t{width} * 4, radius);
}

TEST(StackBlur, PublishedConstants) {
  // Multiplier over two to the shift stands for one over the sum of weights. For radius 2 that is
  // 456 / 4096, about 1/9; for radius 0 it is 512 / 512, which changes nothing.
  constexpr struct {
    unsigned radius, multiplier, shift;
  } kRows[] = {{0, 512, 9}, {2, 456, 12}, {10, 271, 15}, {30, 273, 18}, {100, 412, 22}, {254, 259, 24}};
  for (const auto& row : kRows) {
    EXPECT_EQ(stackblurMultiplier(row.radius), row.multiplier) << row.radius;
    EXPECT_EQ(stackblurShift(row.radius), row.shift) << row.radius;
  }
}

TEST(StackBlur, MatchesTheDirectComputation) {
  // Several sizes are smaller than the radius, down to a single pixel, so that windows hang over
  // both ends of a line and the clamping decides the result.
  constexpr struct {
    unsigned width, height, radius;
  } kCases[] = {{64, 48, 30}, {200, 3, 30}, {5, 70, 30}, {1, 1, 30}, {40, 40, 2}, {300, 20, 254}};
  for (const auto& c : kCases) {
    Pixels blurred = randomImage(c.width, c.height, c.width * 31 + c.height);
    Pixels expected = blurred;
    stackblur(blurred.data(), c.width, c.height, c.radius);
    referenceBlur(expected, c.width, c.height, c.radius);
    EXPECT_EQ(blurred, expected) << c.width << "x" << c.height << " r" << c.radius;
  }
}

TEST(StackBlur, UniformImageIsUnchanged) {
  // With clamped edges each window sees one value, so only the rounding could alter it: 17 at
  // radius 30 sums to 17 * 961 = 16337, and 16337 * 273 >> 18 is 17 again. The four channels
  // differ so that mixing them up would show.
  Pixels pixels(97 * 61 * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 200, pixels[i + 1] = 17, pixels[i + 2] = 255, pixels[i + 3] = 128;
  }
  const Pixels before = pixels;
  stackblur(pixels.data(), 97, 61, 30);
  EXPECT_EQ(pixels, before);
}

TEST(StackBlur, RadiusOutsideTwoTo254LeavesPixelsAlone) {
  for (unsigned radius : {0u, 1u, 255u, 1000u}) {
    Pixels pixels = randomImage(20, 20, radius);
    const Pixels before = pixels;
    stackblur(pixels.data(), 20, 20, radius);
    EXPECT_EQ(pixels, before) << radius;
  }
}

TEST(StackBlur, SharesTogetherEqualOneShare) {
  Pixels whole = randomImage(90, 70, 5);
  Pixels shared = whole;
  stackblur(whole.data(), 90, 70, 30);
  // One scratch buffer as large as the image serves all three shares. The loops below finish pass
  // 1 for every share before any share starts pass 2.
  Pixels scratch(shared.size());
  for (int pass = 1; pass <= 2; ++pass)
    for (unsigned share = 0; share < 3; ++share)
      stackblurJob(shared.data(), scratch.data(), 90, 70, 30, 3, share, pass);
  EXPECT_EQ(shared, whole);
}

// The vector blur against the first, one-line-at-a-time implementation: every radius, odd sizes that
// leave rows and columns outside the vector groups, on one thread and on several.
TEST(StackBlur, EqualsTheLineByLineBlurAtEveryRadius) {
  std::mt19937 sizes(11);
  for (unsigned radius = 2; radius <= 254; ++radius) {
    // Widths run from 1 to 70 and heights from 1 to 40. The fixed generator seed gives each radius
    // the same size on every run.
    const unsigned width = 1 + sizes() % 70, height = 1 + sizes() % 40;
    const Pixels source = randomImage(width, height, radius);
    Pixels expected = source, single = source, parallel = source;
    reference::stackblur(expected.data(), width, height, radius);
    stackblur(single.data(), width, height, radius);
    stackblurParallel(parallel.data(), width, height, radius, 3);
    ASSERT_EQ(single, expected) << width << "x" << height << " r" << radius;
    ASSERT_EQ(parallel, expected) << width << "x" << height << " r" << radius;
  }
}

TEST(StackBlur, EqualsTheLineByLineBlurOnAWindowSizedImage) {
  // The smallest and largest radius that blur at all, with a middle one between them.
  for (unsigned radius : {2u, 30u, 254u}) {
    const Pixels source = randomImage(1024, 768, radius);
    Pixels expected = source, parallel = source;
    reference::stackblur(expected.data(), 1024, 768, radius);
    stackblurParallel(parallel.data(), 1024, 768, radius);
    ASSERT_EQ(parallel, expected) << "r" << radius;
  }
}

}  // namespace
