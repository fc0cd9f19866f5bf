// The game's icon on the desktop: Plum on a round badge, at the icon theme's sizes and as SVG.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen::pictures {

// Writes "plumvale-SIZE.png" for each size into `outputDir`, and "plumvale.svg" when `svg` is asked for
// (which fails where cairo cannot write SVG). Returns a process exit status.
int writeAppIcons(const std::filesystem::path& outputDir, const std::vector<int>& sizes, bool svg);

}  // namespace assetgen::pictures
