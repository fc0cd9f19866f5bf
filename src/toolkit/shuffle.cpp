// The clock seed of the game's shuffle.
#include "toolkit/shuffle.h"

#include "engine/base/clock.h"

uint32_t clockSeed() {
  return static_cast<uint32_t>(engine::Clock::instance().ticks());
}
