// How the process gives memory back to the system, so that resident memory follows the screen shown.
//
// Pictures, read-backs and the software rasteriser's copies are large and live for one screen; the C
// library would keep their memory once freed. The window maps large blocks on their own, and the director
// returns the heap's free pages once a screen and its textures have gone.
//   engine::mapLargeBlocksAlone();   // once, before the first picture
//   engine::returnFreeMemory();      // after a scene has ended
#pragma once

namespace engine {

// Every block of a picture's size is mapped on its own and unmapped when it is freed.
void mapLargeBlocksAlone();
// Gives the free pages of the heap back to the system.
void returnFreeMemory();

}  // namespace engine
