// The persistent key-value store: booleans and integers under text keys, kept in one file of the data folder.
//
// Reads come from memory; an absent key reads false or 0. flush() writes the whole store to a new file,
// syncs it and renames it over the old one, so a crash at any moment leaves the old or the new contents.
// A file that cannot be read (no permission, not a regular file) gives the defaults and is left in place:
// that run saves nothing, with one warning. A corrupt one, or one larger than kMaxFileBytes, (anything but
// one JSON object of booleans and 32-bit integers) gives the defaults too, all of them, with a warning saying
// what is wrong; it is renamed aside (store.json.corrupt-<time>) for diagnosis and the game goes on. A store
// never opened lives in memory only. Every set and flush is recorded in the event log ("store-set",
// "store-flush").
//   auto& store = engine::Store::instance();
//   store.open(dataFolder);
//   if (!store.getBool("isGameInstallOnce")) {
//     store.setBool("isGameInstallOnce", true);
//     store.flush();
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

enum class StoreLoad { Loaded, Missing, Corrupt, Unreadable };

class Store final {
 public:
  static constexpr const char* kFileName = "store.json";
  // The game's few keys take well under a kilobyte; a file far beyond that is damaged, and is refused
  // before it is read.
  static constexpr size_t kMaxFileBytes = 64 * 1024;

  static Store& instance();

  // Reads `folder`/store.json in place of what is in memory; the folder is made at the first flush.
  StoreLoad open(const std::string& folder);
  // The store file; empty until opened.
  const std::string& path() const { return path_; }

  // A key holds one kind of value: reading it as the other kind gives the default.
  bool getBool(const std::string& key) const;
  int32_t getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int32_t value);

  // Writes the store to disk; false, with a warning, when it cannot. False without one after a file that
  // could not be read.
  bool flush();

 private:
  using Value = std::variant<bool, int32_t>;

  void moveAside(const std::string& fault);

  std::map<std::string, Value> values_;
  std::string folder_;
  std::string path_;
  bool readOnly_ = false;
};

}  // namespace engine
