// Random numbers for the game: uniform integers in a closed range, seeded from entropy unless the host
// sets a seed, so that a run can be repeated.
//   engine::Random::instance().seed(42);         // the host, for --seed
//   int slot = engine::Random::instance().integer(0, 2);  // 0, 1 or 2
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random final {
 public:
  static Random& instance();

  // Starts from entropy.
  Random();

  void seed(uint64_t seed);
  void seedFromEntropy();

  // Uniform in [low, high], both included; the bounds may come in either order.
  int integer(int low, int high);
  // Uniform over all 32-bit values.
  uint32_t bits();

 private:
  // The 64-bit Mersenne Twister gives the same sequence for a seed on every platform.
  std::mt19937_64 generator_;
};

}  // namespace engine
