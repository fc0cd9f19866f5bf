// Small files the program keeps for itself (settings, saved state): bounded reads, crash-safe replacement.
//
// A read opens only a regular file, without blocking (a FIFO in its place would wait for a writer for
// ever), and refuses one larger than the caller's limit from its size, before reading it. A replacement
// goes to a fresh file beside the target (made exclusively, never through a link), is synced, and is
// renamed over the target, the folder synced too: a crash at any moment leaves the old contents or the
// new ones, never a mix. A damaged file is renamed aside rather than deleted, for whoever looks into it.
// Every change to the files (replaced, moved aside, removed) calls one hook, which a host whose files are
// only a copy of the real storage (a browser page's) sets to save them.
//   const engine::SmallFile file = engine::readSmallFile(path, 64 * 1024);
//   if (file.kind == engine::SmallFile::Kind::Text) use(file.text);
//   std::string error;
//   if (!engine::replaceSmallFile(path, text, error)) engine::warn(error);
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct SmallFile {
  enum class Kind { Text, Missing, TooLarge, Unreadable } kind = Kind::Text;
  std::string text;
  std::string error;  // why it is unreadable
};

// Missing when the file or its folder is absent; Unreadable (with why) when it cannot be opened or is not
// a regular file; TooLarge, without its text, when it holds more than `mostBytes`.
SmallFile readSmallFile(const std::string& path, size_t mostBytes);

// Puts `text` in place of the file's contents, making its folder when needed. False, with `error` set,
// when it cannot; the old contents then stay.
bool replaceSmallFile(const std::string& path, const std::string& text, std::string& error);

// Renames the file to PATH.LABEL-TIME (with -N added when that is taken). Its new name, or empty with
// `error` set when it cannot be moved.
std::string moveSmallFileAside(const std::string& path, const std::string& label, std::string& error);

// Removes the file; false when there was none or it cannot be removed.
bool removeSmallFile(const std::string& path);

// Called after every change the functions above made to the files; none by default.
void onSmallFilesChanged(std::function<void()> changed);

}  // namespace engine
