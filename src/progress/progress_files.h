// The family's files on disk: whole-file reads, crash-safe writes, and damaged files moved aside.
//
// A write goes to a fresh temporary file beside the target (created exclusively, so that it never follows
// or reuses what lies there), is synced, and is renamed over the target: a crash at any moment leaves the
// old contents or the new ones, never a mix.
#pragma once

#include <optional>
#include <string>

namespace progress {

struct FileText {
  std::optional<std::string> text;  // nullopt: missing or unreadable
  bool missing = false;
  std::string error;  // why it could not be read, when it is not missing
};

FileText readText(const std::string& path);
// False, with `error` set, when the file could not be written; the old contents then stay.
bool writeText(const std::string& path, const std::string& text, std::string& error);
// Renames a damaged file to PATH.damaged-TIME (-N when taken); its new name, or empty when it cannot.
std::string moveAside(const std::string& path);
void removeFile(const std::string& path);

}  // namespace progress
