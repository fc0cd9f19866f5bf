// Where the game's files are: every asset is named relative to one resource folder that the host sets.
//
//   engine::setResourceRoot("/usr/share/plumvale");
//   auto bytes = engine::readFile("font.fnt");  // reads /usr/share/plumvale/font.fnt, or nullopt
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// The folder that asset names are relative to; empty (the default) means the working directory.
void setResourceRoot(std::string folder);
const std::string& resourceRoot();

// The path of an asset: `name` under the resource folder, or `name` itself when it is absolute.
std::string fullPath(const std::string& name);

// Whether `name`, read from inside a resource file in `folder` (an asset name's folder, "" or ending in
// '/'), may be opened: it is relative, and neither a ".." nor a link takes it out of the resource folder
// (or out of `folder`, for a file that the program itself named outside the resources). The files the game
// ships name only their own neighbours; a damaged or planted one must not reach the rest of the disk.
bool staysInsideResources(const std::string& folder, const std::string& name);

// Whether an asset is a file (a folder is not).
bool isFile(const std::string& name);

// The most bytes a resource file may have: far beyond any the game ships (the largest, a font, is under
// 1 MB), so that a damaged or planted file is refused before it is read.
inline constexpr size_t kMaxResourceFileBytes = 32 << 20;

// The whole content of an asset, or nullopt when it cannot be read or has more than `maxBytes`; `fault`,
// when given, then says why for a file that is there.
std::optional<std::string> readFile(const std::string& name, size_t maxBytes = kMaxResourceFileBytes,
                                    std::string* fault = nullptr);

}  // namespace engine
