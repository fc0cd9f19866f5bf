// Where the desktop host finds the game's resources, and whether the folder is complete enough to run.
#include "host/resources.h"

#include <filesystem>

namespace host {

namespace {

namespace fs = std::filesystem;

// What the splash and the main menu draw, the font and the hit test's shaders: without them the child sees
// a black window, so the game refuses to start instead. The other files are checked as they load.
constexpr const char* kEssentialFiles[] = {
    "splash_bg.jpg",
    "bg.jpg",
    "title_bg.png",
    "title.png",
    "char_title.png",
    "tree_left.png",
    "tree_right.png",
    "btn_play.png",
    "font.fnt",
    "font_0.png",
    "aachenb.ttf",
    "SolidColorShader.vsh",
    "SolidColorShader.fsh",
};

std::string looked(const std::vector<std::string>& folders) {
  std::string list;
  for (size_t i = 0; i < folders.size(); ++i)
    list += (i == 0 ? "" : i + 1 == folders.size() ? " and " : ", ") + folders[i];
  return list;
}

}  // namespace

std::vector<std::string> defaultResourceDirs(const std::string& executableDir) {
  const fs::path program(executableDir);
  return {(program / "resources").lexically_normal().string(),
          (program / ".." / "share" / "plumvale").lexically_normal().string()};
}

std::string firstMissingEssential(const std::string& folder) {
  for (const char* name : kEssentialFiles) {
    std::error_code error;
    if (!fs::is_regular_file(fs::path(folder) / name, error)) return name;
  }
  return "";
}

ResourceLookup findResources(const std::string& given, const std::string& executableDir) {
  std::error_code error;
  std::string folder = given;
  if (folder.empty()) {
    const std::vector<std::string> candidates = defaultResourceDirs(executableDir);
    for (const std::string& candidate : candidates) {
      if (fs::is_directory(candidate, error)) {
        folder = candidate;
        break;
      }
    }
    if (folder.empty())
      return {"",
              "no resources folder: looked in " + looked(candidates) + " (give one with --resources DIR)"};
  } else if (!fs::is_directory(folder, error)) {
    return {"", "the resources folder " + folder + " does not exist"};
  }
  if (const std::string missing = firstMissingEssential(folder); !missing.empty())
    return {"", "the resources folder " + folder + " is incomplete: " + missing + " is missing"};
  return {folder, ""};
}

}  // namespace host
