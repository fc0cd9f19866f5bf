// Giving memory back to the system through the C library's allocator, where it is glibc's.
#include "engine/platform/memory.h"

// Any C library header says which library this is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// The decoded pictures of tracing segments, labels and buttons are tens of kilobytes; blocks from here up
// would otherwise leave holes in the heap between the small objects that outlive them. The software
// rasteriser's 64 KB command blocks, a few each frame, come just above it: mapping them costs less than
// the heap growth they cause there.
constexpr int kLargeBlockBytes = 64 * 1024;

}  // namespace

void mapLargeBlocksAlone() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
