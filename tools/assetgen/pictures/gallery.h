// The gallery: every generated picture on a checkerboard with its name and size, for checking the artwork
// by eye.
#pragma once

#include <filesystem>

namespace assetgen::pictures {

// Reads the pictures of `resources` and writes pages of them into `outputDir`. Returns a process exit
// status.
int writeGallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir);

}  // namespace assetgen::pictures
