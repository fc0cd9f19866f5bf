// Uniform integers by rejection sampling, so that a seed gives the same numbers everywhere.
#include "engine/base/random.h"

#include <utility>

namespace engine {

Random& Random::instance() {
  static Random random;
  return random;
}

Random::Random() {
  seedFromEntropy();
}

void Random::seed(uint64_t seed) {
  generator_.seed(seed);
}

void Random::seedFromEntropy() {
  std::random_device entropy;
  std::seed_seq sequence{entropy(), entropy(), entropy(), entropy()};
  generator_.seed(sequence);
}

int Random::integer(int low, int high) {
  if (low > high) std::swap(low, high);
  const uint64_t span = static_cast<uint64_t>(int64_t{high} - low) + 1;
  // Draws from the largest multiple of span below 2^64 are equally likely in every residue.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(int64_t{low} + static_cast<int64_t>(draw % span));
}

uint32_t Random::bits() {
  return static_cast<uint32_t>(generator_() >> 32);
}

}  // namespace engine
