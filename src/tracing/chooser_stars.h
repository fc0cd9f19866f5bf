// The stars on a tracing chooser's tiles: one once the child playing has traced the item, two once it has
// written it from memory. They stand just outside the tile's right edge, low down, so that they never hide
// its letter and stay in the gap before the next tile; as children of the tile they pulse with it.
#pragma once

#include <string>

#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

class ScreenFrame;

namespace tracing {

// The star of the menu's store button.
inline std::string starPicture() {
  return fileName(asset::kMainIconFormat, 3);
}

// Every grid tile n of the chooser gets the stars of item(n).
void placeStars(ScreenFrame& chooser, std::string (*item)(int));

}  // namespace tracing
