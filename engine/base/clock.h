// The clock whose tick count seeds the game's shuffles: the system clock, or a virtual one for a
// reproducible run.
//
// Ticks are std::chrono::system_clock's (kTicksPerSecond a second). The virtual clock starts at fixed ticks
// and moves with game time, which the director advances every frame; each read also moves it on by one
// tick, so that code reseeding in a loop within one frame still sees a new value every time.
//   engine::Clock::instance().useVirtual(1000);  // the host, for --clock
//   engine::Clock::instance().advance(1.0 / 60);  // the director, once a frame
//   uint32_t seed = static_cast<uint32_t>(engine::Clock::instance().ticks());
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock final {
 public:
  static constexpr int64_t kTicksPerSecond =
      std::chrono::system_clock::period::den / std::chrono::system_clock::period::num;

  static Clock& instance();

  // The current tick count: the system clock's time since its epoch, or the virtual clock's.
  int64_t ticks();

  void useVirtual(int64_t startTicks);
  void useSystem();
  bool isVirtual() const { return virtual_; }
  // Moves the virtual clock on by `seconds` of game time; the system clock ignores it.
  void advance(double seconds);

 private:
  bool virtual_ = false;
  int64_t virtualTicks_ = 0;
};

}  // namespace engine
