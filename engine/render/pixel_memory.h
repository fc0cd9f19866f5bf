// The memory decoded pictures are written into.
//
// A decoded picture lives from its decoding to its upload. Fresh memory costs a page fault every 4 KB, as
// much as the decoding of a large picture itself; blocks of a few megabytes are therefore laid on huge
// pages where the system offers them on request (one fault every 2 MB), smaller ones come from the heap.
//   engine::PixelBlock pixels(static_cast<uint8_t*>(engine::allocatePixels(bytes)));
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Like malloc, realloc and free; nullptr when there is no memory.
void* allocatePixels(size_t bytes);
void* reallocatePixels(void* block, size_t bytes);
void freePixels(void* block);

struct FreePixels {
  void operator()(uint8_t* block) const { freePixels(block); }
};
using PixelBlock = std::unique_ptr<uint8_t[], FreePixels>;

}  // namespace engine
