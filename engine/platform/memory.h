// How the process gives memory back to the system, so that resident memory follows the screen shown, and
// the memory decoded pictures are written into.
//
// Pictures, read-backs and the software rasteriser's copies are large and live for one screen; the C
// library would keep their memory once freed. The window maps large blocks on their own, and the director
// returns the heap's free pages once a screen and its textures have gone.
//
// A decoded picture lives from its decoding to its upload. Fresh memory costs a page fault every 4 KB, as
// much as the decoding of a large picture itself; blocks of a few megabytes are therefore laid on huge
// pages where the system offers them on request (one fault every 2 MB), smaller ones come from the heap.
//   engine::mapLargeBlocksAlone();   // once, before the first picture
//   engine::returnFreeMemory();      // after a scene has ended
//   engine::PixelBlock pixels(static_cast<uint8_t*>(engine::allocatePixels(bytes)));
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Every block of a picture's size is mapped on its own and unmapped when it is freed.
void mapLargeBlocksAlone();
// Gives the free pages of the heap back to the system.
void returnFreeMemory();

// Like malloc, realloc and free, for decoded pictures; nullptr when there is no memory.
void* allocatePixels(size_t bytes);
void* reallocatePixels(void* block, size_t bytes);
void freePixels(void* block);

struct FreePixels {
  void operator()(uint8_t* block) const { freePixels(block); }
};
using PixelBlock = std::unique_ptr<uint8_t[], FreePixels>;

}  // namespace engine
