// Stack Blur over many lines at once, in the compiler's portable vector types.
#include "toolkit/stack_blur.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/base/worker_pool.h"
#include "engine/render/pixel_memory.h"

// Wide vectors pass between this file's own functions only, so the ABI note for them does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr unsigned kMinRadius = 2;
constexpr unsigned kMaxRadius = 254;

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
    const uint64_t multiplier = ((uint64_t{1} << shift) + divisor - 1) / divisor;
    table[radius] = {static_cast<uint16_t>(multiplier), static_cast<uint8_t>(shift)};
  }
  return table;
}

constexpr std::array<Divisor, 255> kDivisors = makeDivisors();
static_assert(kDivisors[30].multiplier == 273 && kDivisors[30].shift == 18);
static_assert(kDivisors[254].multiplier == 259 && kDivisors[254].shift == 24);

// Blurs `lanes` side-by-side byte lanes (channels of neighbouring pixels) of `count` steps from `in` into
// `out`, step j of a lane at j × stride. The window over [i - r, i + r] (indices clamped to the line)
// keeps three sums per lane: the triangle-weighted sum, the leaving side [i - r, i] and the entering side
// [i + 1, i + r]. The largest weighted sum, 255 × (r + 1)², times its multiplier stays below 2^32 for
// every radius, so 32-bit sums are exact. The lane loops are plain so that the compiler vectorises them.
template <unsigned kLanes>
[[gnu::always_inline]] inline void blurLanes(const uint8_t* __restrict in, size_t inStride,
                                             uint8_t* __restrict out, size_t outStride, unsigned count,
                                             unsigned radius) {
  const unsigned last = count - 1;
  const Divisor divisor = kDivisors[radius];
  uint32_t sum[kLanes], sumIn[kLanes], sumOut[kLanes];
  for (unsigned k = 0; k < kLanes; ++k) {
    sum[k] = in[k] * ((radius + 1) * (radius + 2) / 2);
    sumOut[k] = in[k] * (radius + 1);
    sumIn[k] = 0;
  }
  for (unsigned i = 1; i <= radius; ++i) {
    const uint8_t* pixel = in + std::min(i, last) * inStride;
    for (unsigned k = 0; k < kLanes; ++k) {
      sum[k] += pixel[k] * (radius + 1 - i);
      sumIn[k] += pixel[k];
    }
  }
  for (unsigned i = 0; i < count; ++i) {
    uint8_t* result = out + i * outStride;
    const uint8_t* leaving = in + (i > radius ? i - radius : 0) * inStride;
    const uint8_t* entering = in + std::min(i + radius + 1, last) * inStride;
    const uint8_t* centre = in + std::min(i + 1, last) * inStride;
    for (unsigned k = 0; k < kLanes; ++k) {
      result[k] = static_cast<uint8_t>((sum[k] * divisor.multiplier) >> divisor.shift);
      sum[k] -= sumOut[k];
      sumOut[k] -= leaving[k];
      sumIn[k] += entering[k];
      sum[k] += sumIn[k];
      sumOut[k] += centre[k];
      sumIn[k] -= centre[k];
    }
  }
}

// Where the processor has wider vectors than the build assumes, the passes are also compiled for them and
// the loader picks the best.
#if defined(__x86_64__) && defined(__GNUC__)
#define CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CLONES
#endif

// Eight pixels' worth of lanes at once fill the vector registers; a single pixel handles what is left.
constexpr unsigned kPixelsAtOnce = 8;
constexpr unsigned kWideLanes = 4 * kPixelsAtOnce;

// Rows [begin, end) of `in` into `out`. Eight rows at a time are interleaved pixel by pixel into a
// buffer, so that the lanes of one step are contiguous, blurred, and spread back.
CLONES void blurRows(const unsigned char* in, unsigned char* out, unsigned width, unsigned begin,
                     unsigned end, unsigned radius) {
  const size_t rowBytes = size_t{width} * 4;
  std::vector<uint8_t> gathered(size_t{width} * kWideLanes), blurred(gathered.size());
  unsigned y = begin;
  for (; y + kPixelsAtOnce <= end; y += kPixelsAtOnce) {
    for (unsigned row = 0; row < kPixelsAtOnce; ++row)
      for (unsigned x = 0; x < width; ++x)
        std::memcpy(&gathered[x * kWideLanes + 4 * row], in + (y + row) * rowBytes + 4 * x, 4);
    blurLanes<kWideLanes>(gathered.data(), kWideLanes, blurred.data(), kWideLanes, width, radius);
    for (unsigned row = 0; row < kPixelsAtOnce; ++row)
      for (unsigned x = 0; x < width; ++x)
        std::memcpy(out + (y + row) * rowBytes + 4 * x, &blurred[x * kWideLanes + 4 * row], 4);
  }
  for (; y < end; ++y) blurLanes<4>(in + y * rowBytes, 4, out + y * rowBytes, 4, width, radius);
}

// Columns [begin, end) of `in` into `out`, a strip of neighbours at a time, read row by row.
CLONES void blurColumns(const unsigned char* in, unsigned char* out, unsigned width, unsigned height,
                        unsigned begin, unsigned end, unsigned radius) {
  const size_t rowBytes = size_t{width} * 4;
  unsigned x = begin;
  for (; x + kPixelsAtOnce <= end; x += kPixelsAtOnce)
    blurLanes<kWideLanes>(in + size_t{x} * 4, rowBytes, out + size_t{x} * 4, rowBytes, height, radius);
  for (; x < end; ++x)
    blurLanes<4>(in + size_t{x} * 4, rowBytes, out + size_t{x} * 4, rowBytes, height, radius);
}

bool blurrable(unsigned width, unsigned height, unsigned radius) {
  return radius >= kMinRadius && radius <= kMaxRadius && width > 0 && height > 0;
}

}  // namespace

uint16_t stackblurMultiplier(unsigned radius) {
  return kDivisors.at(radius).multiplier;
}
uint8_t stackblurShift(unsigned radius) {
  return kDivisors.at(radius).shift;
}

void stackblurJob(unsigned char* pixels, unsigned char* scratch, unsigned width, unsigned height,
                  unsigned radius, unsigned shares, unsigned share, int pass) {
  if (!blurrable(width, height, radius) || share >= shares) return;
  if (pass == 1)
    blurRows(pixels, scratch, width, share * height / shares, (share + 1) * height / shares, radius);
  else if (pass == 2)
    blurColumns(scratch, pixels, width, height, share * width / shares, (share + 1) * width / shares, radius);
}

void stackblur(unsigned char* pixels, unsigned width, unsigned height, unsigned radius) {
  stackblurParallel(pixels, width, height, radius, 1);
}

void stackblurParallel(unsigned char* pixels, unsigned width, unsigned height, unsigned radius,
                       unsigned threads) {
  if (!blurrable(width, height, radius)) return;
  engine::WorkerPool& pool = engine::WorkerPool::shared();
  const unsigned shares = threads == 0 ? pool.workers() + 1 : threads;
  // The rows' pass writes every byte before the columns' pass reads it: no need to clear the scratch.
  // Picture memory lies on huge pages where it can: on fresh small pages, a frame-sized scratch faults
  // every 4 KB, which made the blur half as slow again.
  const engine::PixelBlock scratch(static_cast<uint8_t*>(engine::allocatePixels(size_t{width} * height * 4)));
  if (!scratch) return;
  for (int pass = 1; pass <= 2; ++pass)
    pool.run(shares, [&](size_t share) {
      stackblurJob(pixels, scratch.get(), width, height, radius, shares, static_cast<unsigned>(share), pass);
    });
}
