// The resource folder and reading assets from it.
#include "engine/base/file_utils.h"

#include <algorithm>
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

// Whether `path` is `folder` or lies under it; both canonical, `folder` perhaps with a closing '/'.
bool isWithin(const std::filesystem::path& path, std::filesystem::path folder) {
  if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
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

bool staysInsideResources(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  if (name.starts_with('/')) return false;
  // Links and ".." are followed to where they lead: the resource folder itself may be reached through a
  // link, and a link inside it may lead anywhere else inside.
  std::error_code error;
  const fs::path resources = fs::canonical(fullPath("."), error);
  if (error) return false;
  const fs::path described = fs::weakly_canonical(fullPath(folder.empty() ? "." : folder), error);
  if (error) return false;
  const fs::path target = fs::weakly_canonical(fullPath(folder + name), error);
  return !error && isWithin(target, isWithin(described, resources) ? resources : described);
}

bool isFile(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(fullPath(name), error);
}

std::optional<std::string> readFile(const std::string& name, size_t maxBytes, std::string* fault) {
  // A folder opens as a stream that reads nothing; it is not a file.
  if (!isFile(name)) return std::nullopt;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(fullPath(name), error);
  if (!error && size > maxBytes) {
    if (fault) *fault = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream file(fullPath(name), std::ios::binary);
  if (!file) return std::nullopt;
  // At most one byte past the limit is read, should the file have grown since its size was asked.
  std::string content(std::min<uintmax_t>(size, maxBytes) + 1, '\0');
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (file.bad()) return std::nullopt;
  content.resize(static_cast<size_t>(file.gcount()));
  if (content.size() > maxBytes) {
    if (fault) *fault = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  return content;
}

}  // namespace engine
