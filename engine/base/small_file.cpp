// Bounded reads, crash-safe replacement and moving aside of the program's own small files.
#include "engine/base/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

std::function<void()>& filesChangedHook() {
  static std::function<void()> hook;
  return hook;
}

void filesChanged() {
  if (filesChangedHook()) filesChangedHook()();
}

std::string systemError() {
  return std::strerror(errno);
}

SmallFile unreadable(std::string error) {
  return {SmallFile::Kind::Unreadable, {}, std::move(error)};
}

SmallFile unreadableClosing(int file) {
  const int error = errno;
  ::close(file);
  return unreadable(std::strerror(error));
}

// Opens a new file for the next contents beside `path`, under a name of its own. It is made exclusively
// and never through a link: whatever already lies at a name (a link planted to make the program overwrite
// another file, a leftover of a killed run) is passed by for the next name.
int createTemporary(const std::string& path, std::string& temporary) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// Writes `text` to a new file beside `path` and syncs it to disk; the new file's name, or nullopt (with
// errno set and nothing left behind) when it cannot.
std::optional<std::string> writeSynced(const std::string& path, const std::string& text) {
  std::string temporary;
  const int file = createTemporary(path, temporary);
  if (file < 0) return std::nullopt;
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(file, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    written += static_cast<size_t>(count);
  }
  const bool synced = written == text.size() && ::fsync(file) == 0;
  const int error = errno;
  const bool closed = ::close(file) == 0;
  if (synced && closed) return temporary;
  ::unlink(temporary.c_str());
  errno = error;
  return std::nullopt;
}

// Makes a rename inside `folder` durable.
void syncFolder(const std::filesystem::path& folder) {
  const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

SmallFile readSmallFile(const std::string& path, size_t mostBytes) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return {SmallFile::Kind::Missing, {}, {}};
  if (file < 0) return unreadable(systemError());
  struct stat status {};
  if (::fstat(file, &status) != 0) return unreadableClosing(file);
  if (!S_ISREG(status.st_mode)) {
    ::close(file);
    return unreadable(S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "it is not a regular file");
  }
  SmallFile read;
  if (static_cast<uintmax_t>(status.st_size) > mostBytes) read.kind = SmallFile::Kind::TooLarge;
  // The size is checked again as the file is read: it may grow meanwhile.
  char buffer[4096];
  while (read.kind == SmallFile::Kind::Text) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return unreadableClosing(file);
    if (count == 0) break;
    read.text.append(buffer, static_cast<size_t>(count));
    if (read.text.size() > mostBytes) read.kind = SmallFile::Kind::TooLarge;
  }
  ::close(file);
  if (read.kind == SmallFile::Kind::TooLarge) read.text.clear();
  return read;
}

bool replaceSmallFile(const std::string& path, const std::string& text, std::string& error) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const std::optional<std::string> temporary = writeSynced(path, text);
  if (!temporary || std::rename(temporary->c_str(), path.c_str()) != 0) {
    error = systemError();
    if (temporary) ::unlink(temporary->c_str());
    return false;
  }
  syncFolder(folder);
  filesChanged();
  return true;
}

std::string moveSmallFileAside(const std::string& path, const std::string& label, std::string& error) {
  const std::string stem = path + "." + label + "-" + std::to_string(std::time(nullptr));
  std::string aside = stem;
  std::error_code ignored;
  for (int n = 1; std::filesystem::exists(aside, ignored); ++n) aside = stem + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    error = systemError();
    return {};
  }
  filesChanged();
  return aside;
}

bool removeSmallFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  filesChanged();
  return true;
}

void onSmallFilesChanged(std::function<void()> changed) {
  filesChangedHook() = std::move(changed);
}

}  // namespace engine
