// Where the desktop host finds the game's resources, and whether the folder is complete enough to run.
#include "host/resources.h"

#include <filesystem>

#include "toolkit/asset_files.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// The files without which a part of the game cannot be played at all: the main menu's play button (the
// only way in), the font of the word cards and the spelling tiles, and the hit test's shaders (tracing
// tells ink from paper with them). The game refuses to start without one of them; any other file that is
// missing or damaged leaves a gap where it would show or sound, and one warning.
constexpr const char* kEssentialFiles[] = {
    asset::kBtnPlay,
    asset::kAachenb,
    asset::kSolidColorShaderVsh,
    asset::kSolidColorShaderFsh,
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
