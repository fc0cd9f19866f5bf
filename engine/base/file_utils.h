// Where the game's files are: every asset is named relative to one resource folder that the host sets.
//
//   engine::setResourceRoot("/usr/share/plumvale");
//   auto bytes = engine::readFile("font.fnt");  // reads /usr/share/plumvale/font.fnt, or nullopt
#pragma once

#include <optional>
#include <string>

namespace engine {

// The folder that asset names are relative to; empty (the default) means the working directory.
void setResourceRoot(std::string folder);
const std::string& resourceRoot();

// The path of an asset: `name` under the resource folder, or `name` itself when it is absolute.
std::string fullPath(const std::string& name);

// Whether an asset is a file (a folder is not).
bool isFile(const std::string& name);

// The whole content of an asset, or nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& name);

}  // namespace engine
