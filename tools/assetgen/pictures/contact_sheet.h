// Contact sheets: the generated pictures laid out as the screens place them, for checking the artwork by eye.
#pragma once

#include <filesystem>

namespace assetgen::pictures {

// Reads pictures from `resources` and writes one PNG per screen (and a gallery of every drawn picture) into
// `outputDir`; a missing picture shows as a magenta box with its name. Returns a process exit status.
int writeContactSheets(const std::filesystem::path& resources, const std::filesystem::path& outputDir);

}  // namespace assetgen::pictures
