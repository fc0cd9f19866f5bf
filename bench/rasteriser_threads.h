// The software rasteriser's thread count, stated beside the figures that depend on it.
#pragma once

#include <cstdlib>

// LP_NUM_THREADS as the environment sets it; -1 when unset (the rasteriser's own choice, one a core).
inline double rasteriserThreads() {
  const char* threads = std::getenv("LP_NUM_THREADS");
  return threads ? std::atof(threads) : -1;
}
