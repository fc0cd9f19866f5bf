// Whole-file reads and crash-safe writes of the family's files.
#include "progress/progress_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace progress {

namespace {

constexpr int kTemporaryTries = 100;

std::string systemError() {
  return std::strerror(errno);
}

bool writeAll(int file, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(file, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<size_t>(count);
  }
  return true;
}

// A new file beside `path` that nothing else has opened; -1 when none can be made.
int createTemporary(const std::string& path, std::string& temporary) {
  for (int n = 0; n < kTemporaryTries; ++n) {
    temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(n);
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

void syncFolder(const std::filesystem::path& folder) {
  const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

FileText readText(const std::string& path) {
  FileText result;
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    result.missing = errno == ENOENT;
    result.error = systemError();
    return result;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      result.error = systemError();
      ::close(file);
      return result;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<size_t>(count));
  }
  ::close(file);
  result.text = std::move(text);
  return result;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  std::string temporary;
  const int file = createTemporary(path, temporary);
  if (file < 0) {
    error = systemError();
    return false;
  }
  const bool written = writeAll(file, text) && ::fsync(file) == 0;
  const int writeError = errno;
  const bool closed = ::close(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = std::strerror(written && closed ? errno : writeError);
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

std::string moveAside(const std::string& path) {
  const std::string stem = path + ".damaged-" + std::to_string(std::time(nullptr));
  std::string aside = stem;
  std::error_code error;
  for (int n = 1; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
  return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

void removeFile(const std::string& path) {
  ::unlink(path.c_str());
}

}  // namespace progress
