// The system or virtual tick count.
#include "engine/base/clock.h"

#include <cmath>

namespace engine {

Clock& Clock::instance() {
  static Clock clock;
  return clock;
}

int64_t Clock::ticks() {
  if (!virtual_) return std::chrono::system_clock::now().time_since_epoch().count();
  // The value is returned before the increment, so after useVirtual(1000) two reads give 1000 and
  // then 1001.
  return virtualTicks_++;
}

void Clock::useVirtual(int64_t startTicks) {
  virtual_ = true;
  virtualTicks_ = startTicks;
}

void Clock::useSystem() {
  virtual_ = false;
}

void Clock::advance(double seconds) {
  // Each call rounds to whole ticks by itself, with no remainder carried over.
  if (virtual_) virtualTicks_ += std::llround(seconds * kTicksPerSecond);
}

}  // namespace engine
