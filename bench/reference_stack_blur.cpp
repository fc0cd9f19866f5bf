// The reference Stack Blur: one line at a time, four channels, a ring of stack entries.
#include "bench/reference_stack_blur.h"

#include <cstdint>

#include <algorithm>
#include <array>
#include <vector>

namespace reference {
namespace {

constexpr unsigned kMinRadius = 2;
// The last index of the 255-entry divisor table.
constexpr unsigned kMaxRadius = 254;

// Stands for a division by (radius + 1)², the sum of the window's weights: multiply, then shift
// right.
struct Divisor {
  uint16_t multiplier;
  uint8_t shift;
};

// The published tables hold, for each radius, the smallest shift whose 2^shift / (radius + 1)² exceeds
// 256, and the multiplier 2^shift / (radius + 1)² rounded up; computing them keeps all 255 entries exact.
constexpr std::array<Divisor, 255> makeDivisors() {
  std::array<Divisor, 255> table{};
  for (unsigned radius = 0; radius < table.size(); ++radius) {
    const uint64_t divisor = uint64_t{radius + 1} * (radius + 1);
    unsigned shift = 0;
    while ((uint64_t{1} << shift) <= 256 * divisor) ++shift;
    // For radius 30 the divisor is 961; 2^18 = 262144 is the first power above 256 × 961 = 246016,
    // and 262144 / 961 rounds up to 273. The multiplier never exceeds 512, so it fits 16 bits.
    // Rounding up keeps a flat area at its exact value, and the margin of 256 stops 255 from
    // reaching 256.
    const uint64_t multiplier = ((uint64_t{1} << shift) + divisor - 1) / divisor;
    table[radius] = {static_cast<uint16_t>(multiplier), static_cast<uint8_t>(shift)};
  }
  return table;
}

constexpr std::array<Divisor, 255> kDivisors = makeDivisors();
static_assert(kDivisors[30].multiplier == 273 && kDivisors[30].shift == 18);
static_assert(kDivisors[254].multiplier == 259 && kDivisors[254].shift == 24);

// Blurs `count` pixels that lie `stride` bytes apart, starting at `line`, with the stack as the sliding
// window of 2r+1 pixels weighted 1, 2, .., r+1, .., 2, 1.
void blurLine(unsigned char* line, unsigned count, size_t stride, unsigned radius, unsigned char* stack) {
  const unsigned window = 2 * radius + 1;
  // Needs count >= 1, or this wraps round; stackblurJob turns empty pictures away.
  const unsigned last = count - 1;
  const Divisor divisor = kDivisors[radius];
  // sum is the weighted window, sumOut the plain total of the centre and the entries before it,
  // sumIn that of the entries after it. Even at radius 254, 255 × 65025 × 259 = 4294576125 still
  // fits 32 bits.
  uint32_t sum[4] = {}, sumIn[4] = {}, sumOut[4] = {};

  const unsigned char* first = line;
  // The window starts centred on the first pixel, which also stands in for the missing pixels
  // before it.
  for (unsigned i = 0; i <= radius; ++i) {
    unsigned char* entry = stack + 4 * i;
    for (int c = 0; c < 4; ++c) {
      entry[c] = first[c];
      sum[c] += first[c] * (i + 1);
      sumOut[c] += first[c];
    }
  }
  for (unsigned i = 1; i <= radius; ++i) {
    // A line shorter than the radius repeats its last pixel.
    const unsigned char* source = line + std::min(i, last) * stride;
    unsigned char* entry = stack + 4 * (i + radius);
    for (int c = 0; c < 4; ++c) {
      entry[c] = source[c];
      sum[c] += source[c] * (radius + 1 - i);
      sumIn[c] += source[c];
    }
  }

  unsigned stackPointer = radius;
  unsigned readPosition = std::min(radius, last);
  for (unsigned i = 0; i < count; ++i) {
    unsigned char* out = line + i * stride;
    for (int c = 0; c < 4; ++c)
      out[c] = static_cast<unsigned char>((sum[c] * divisor.multiplier) >> divisor.shift);

    // The oldest entry lies radius + 1 slots past the centre, round the ring. The stack keeps
    // copies because the line is overwritten as the window moves.
    unsigned leaving = stackPointer + radius + 1;
    if (leaving >= window) leaving -= window;
    unsigned char* entry = stack + 4 * leaving;
    if (readPosition < last) ++readPosition;
    const unsigned char* source = line + readPosition * stride;
    for (int c = 0; c < 4; ++c) {
      // The order matters: every entry in sumOut loses one weight before the oldest is dropped,
      // and the new pixel joins sumIn before each entry there gains one. With radius 2 and pixels
      // 10, 20, 30, sum goes 130 - 30 + 80 = 180, the weighted sum of 10, 10, 20, 30, 30.
      sum[c] -= sumOut[c];
      sumOut[c] -= entry[c];
      entry[c] = source[c];
      sumIn[c] += source[c];
      sum[c] += sumIn[c];
    }

    // The next entry becomes the centre, so it moves from the rising total to the falling one.
    if (++stackPointer >= window) stackPointer = 0;
    const unsigned char* centre = stack + 4 * stackPointer;
    for (int c = 0; c < 4; ++c) {
      sumOut[c] += centre[c];
      sumIn[c] -= centre[c];
    }
  }
}

void stackblurJob(unsigned char* pixels, unsigned width, unsigned height, unsigned radius, unsigned shares,
                  unsigned share, int pass, unsigned char* stack) {
  if (radius < kMinRadius || radius > kMaxRadius || width == 0 || height == 0 || shares == 0) return;
  const size_t rowBytes = size_t{width} * 4;
  if (pass == 1) {
    // Shares meet without gap or overlap: 10 rows in 3 shares give 0–2, 3–5 and 6–9.
    for (unsigned y = share * height / shares; y < (share + 1) * height / shares; ++y)
      blurLine(pixels + y * rowBytes, width, 4, radius, stack);
  } else if (pass == 2) {
    for (unsigned x = share * width / shares; x < (share + 1) * width / shares; ++x)
      blurLine(pixels + size_t{x} * 4, height, rowBytes, radius, stack);
  }
}

}  // namespace

void stackblur(unsigned char* pixels, unsigned width, unsigned height, unsigned radius) {
  if (radius < kMinRadius || radius > kMaxRadius) return;
  // One buffer serves both passes, as blurLine refills every entry before reading it.
  std::vector<unsigned char> stack((2 * radius + 1) * 4);
  stackblurJob(pixels, width, height, radius, 1, 0, 1, stack.data());
  // Columns must follow the finished rows, since they blur the rows' results in place.
  stackblurJob(pixels, width, height, radius, 1, 0, 2, stack.data());
}

}  // namespace reference
