// The resource folder and reading assets from it.
#include "engine/base/file_utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace engine {

namespace {

std::string& root() {
  static std::string folder;
  return folder;
}

}  // namespace

void setResourceRoot(std::string folder) {
  root() = std::move(folder);
}

const std::string& resourceRoot() {
  return root();
}

std::string fullPath(const std::string& name) {
  if (root().empty() || name.starts_with('/')) return name;
  return root().ends_with('/') ? root() + name : root() + '/' + name;
}

bool isFile(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(fullPath(name), error);
}

std::optional<std::string> readFile(const std::string& name) {
  // A folder opens as a stream that reads nothing; it is not a file.
  if (!isFile(name)) return std::nullopt;
  std::ifstream file(fullPath(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return content;
}

}  // namespace engine
