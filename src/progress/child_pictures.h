// The pictures a child can be shown by: the game's own animals. Header only, so that the tests and the
// screens share it.
#pragma once

#include <algorithm>
#include <string>

#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"

namespace progress {

inline constexpr int kChildPictureCount = 8;

// The file of child picture n, 1-based.
inline std::string childPicture(int picture) {
  return fileName(asset::kCategoryPictureFormat, "animal", std::clamp(picture, 1, kChildPictureCount));
}

}  // namespace progress
