// Finding the game's resources folder on this machine and checking that the first screens can be drawn.
//
//   const host::ResourceLookup found = host::findResources(options.resources, executableDir);
//   if (!found.error.empty()) { report(found.error); return 2; }
//   engine::setResourceRoot(found.folder);
#pragma once

#include <string>
#include <vector>

namespace host {

struct ResourceLookup {
  std::string folder;
  std::string error;  // one line for the user; empty when `folder` is good
};

// The folders tried in order when --resources is not given: resources/ beside the program (the build
// tree), then ../share/plumvale from the program (an installation under any prefix, or an unpacked .deb).
std::vector<std::string> defaultResourceDirs(const std::string& executableDir);

// `given` (from --resources) when it is not empty, else the first default folder that exists; then the
// folder must hold every essential file.
ResourceLookup findResources(const std::string& given, const std::string& executableDir);

// The first essential file `folder` lacks, or "" when it has them all.
std::string firstMissingEssential(const std::string& folder);

}  // namespace host
