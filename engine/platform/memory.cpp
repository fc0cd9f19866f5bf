// Giving memory back to the system through the C library's allocator, where it is glibc's.
#include "engine/platform/memory.h"

// Any C library header says which library this is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

// The decoded pictures of labels and buttons are tens of kilobytes and more; blocks from here up would
// otherwise leave holes in the heap between the small objects that outlive them. The software
// rasteriser's command blocks (64 KB and a header, dozens each frame, freed when the frame is drawn) stay
// just below: mapping and unmapping each of them cost more than a millisecond a frame in page faults.
constexpr int kLargeBlockBytes = 68 * 1024;
// Those blocks come and go every frame at the top of the heap: handing that space back to the system
// each time and faulting it in again the next frame cost as much as mapping them. The heap keeps this much
// free at its top until a screen has gone, when returnFreeMemory gives it all back.
constexpr int kKeptHeapTopBytes = 8 * 1024 * 1024;

}  // namespace
#endif

void mapLargeBlocksAlone() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
