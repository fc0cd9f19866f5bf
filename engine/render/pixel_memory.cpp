// Blocks for decoded pictures: on huge pages where the system is Linux, from the heap elsewhere.
#include "engine/render/pixel_memory.h"

#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

// A block starts with its size and how it was made; the pixels follow, aligned as malloc's blocks are.
struct alignas(std::max_align_t) BlockHeader {
  size_t capacity;  // usable bytes after the header
  size_t mapped;    // bytes mapped from the header on, or 0 for a block from the heap
};

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr size_t kHugePage = size_t{2} << 20;
// Below this the rounding up to whole huge pages would waste more than it saves.
constexpr size_t kHugeBlockBytes = 2 * kHugePage;

size_t roundUp(size_t bytes, size_t to) {
  return (bytes + to - 1) / to * to;
}

// A mapping of whole huge pages starting on one, so that the system can back all of it with them.
BlockHeader* mapHugeBlock(size_t bytes) {
  const size_t length = roundUp(sizeof(BlockHeader) + bytes, kHugePage);
  const size_t reserved = length + kHugePage;
  void* mapping = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapping);
  const uintptr_t aligned = roundUp(start, kHugePage);
  if (aligned > start) munmap(mapping, aligned - start);
  if (const uintptr_t end = aligned + length; end < start + reserved)
    munmap(reinterpret_cast<void*>(end), start + reserved - end);
  // Without huge pages on request the block still works, with small pages.
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  auto* header = reinterpret_cast<BlockHeader*>(aligned);
  *header = {length - sizeof(BlockHeader), length};
  return header;
}
#else
constexpr size_t kHugeBlockBytes = SIZE_MAX;
BlockHeader* mapHugeBlock(size_t) {
  return nullptr;
}
#endif

BlockHeader* headerOf(void* block) {
  return static_cast<BlockHeader*>(block) - 1;
}

}  // namespace

void* allocatePixels(size_t bytes) {
  if (bytes > SIZE_MAX / 2) return nullptr;
  BlockHeader* header = bytes >= kHugeBlockBytes ? mapHugeBlock(bytes) : nullptr;
  if (!header) {
    header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
    if (!header) return nullptr;
    *header = {bytes, 0};
  }
  return header + 1;
}

void* reallocatePixels(void* block, size_t bytes) {
  if (!block) return allocatePixels(bytes);
  const size_t capacity = headerOf(block)->capacity;
  if (bytes <= capacity) return block;
  void* grown = allocatePixels(bytes);
  if (!grown) return nullptr;
  std::memcpy(grown, block, capacity);
  freePixels(block);
  return grown;
}

void freePixels(void* block) {
  if (!block) return;
  BlockHeader* header = headerOf(block);
#if defined(__linux__)
  if (header->mapped > 0) {
    munmap(header, header->mapped);
    return;
  }
#endif
  std::free(header);
}

}  // namespace engine
