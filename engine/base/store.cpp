// The persistent store: its file format, strict parsing, and the crash-safe flush.
#include "engine/base/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::variant<bool, int32_t>>;
using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text as a JSON string literal, for naming a key in a warning.
std::string jsonQuoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// JSON holds UTF-8 only; written with a replacement character, such a key could collide with another.
bool isUtf8(const std::string& key) {
  try {
    Json(key).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string withoutPrefix(const char* message) {
  const std::string_view text = message;
  const size_t end = text.find("] ");
  return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

std::optional<int32_t> int32Of(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number <= uint64_t{INT32_MAX}) return static_cast<int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

struct ParsedStore {
  Values values;
  std::string fault;  // why the text is not a store; empty when it is one
};

ParsedStore faulty(std::string fault) {
  return {{}, std::move(fault)};
}

// The file is one flat JSON object of booleans and 32-bit integers: {"SeqHint":true,"TotalCoin":-5}.
// Anything else, a repeated key included, makes the whole file corrupt rather than half a store.
ParsedStore parseStore(const std::string& text) {
  // The library would skip a byte-order mark; the store never writes one.
  if (text.starts_with(kByteOrderMark)) return faulty("it starts with a byte-order mark");
  std::set<std::string> keys;
  std::optional<std::string> repeated;
  const auto noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second)
      repeated = repeated.value_or(parsed.get<std::string>());
    return true;
  };
  Json json;
  try {
    json = Json::parse(text, noteKeys);
  } catch (const Json::exception& error) {  // a syntax error, or a number too large for any type
    return faulty(withoutPrefix(error.what()));
  }
  if (!json.is_object()) return faulty("it is not a JSON object");
  if (repeated) return faulty("the key " + jsonQuoted(*repeated) + " appears twice");
  ParsedStore parsed;
  for (const auto& [key, value] : json.items()) {
    if (value.is_boolean()) {
      parsed.values.emplace(key, value.get<bool>());
    } else if (const auto number = int32Of(value)) {
      parsed.values.emplace(key, *number);
    } else {
      return faulty("the value of " + jsonQuoted(key) + " is not true, false or a 32-bit integer");
    }
  }
  return parsed;
}

// A key per line, so that the file reads well in an editor. A key that is not UTF-8 is left out.
std::string toText(const Values& values, const std::string& path) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    if (isUtf8(key))
      std::visit([&json, &key = key](auto v) { json[key] = v; }, value);
    else
      warn("the key " + jsonQuoted(key) + " is not UTF-8 and is not written to the store '" + path + "'");
  }
  return json.dump(0) + "\n";
}

std::string systemError() {
  return std::strerror(errno);
}

// What reading the store file found: its text, or why there is none.
struct StoreFile {
  enum class Kind { Text, Missing, TooLarge, Unreadable } kind = Kind::Text;
  std::string text;
  std::string error;  // why it is unreadable
};

StoreFile unreadable(std::string error) {
  return {StoreFile::Kind::Unreadable, {}, std::move(error)};
}

// Reads the store when it is a regular file of at most Store::kMaxFileBytes. The open neither blocks (a
// FIFO in its place would wait for a writer for ever) nor reads a device, and a huge file is refused from
// its size before any of it is read.
StoreFile readStoreFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Nothing stands in the way when the path or its folder is absent; the flush makes the folder.
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return {StoreFile::Kind::Missing, {}, {}};
  if (file < 0) return unreadable(systemError());
  struct stat status {};
  if (::fstat(file, &status) != 0) {
    const int error = errno;
    ::close(file);
    return unreadable(std::strerror(error));
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(file);
    return unreadable(S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "it is not a regular file");
  }
  StoreFile read;
  char buffer[4096];
  while (read.text.size() <= Store::kMaxFileBytes && status.st_size <= off_t{Store::kMaxFileBytes}) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      ::close(file);
      return unreadable(std::strerror(error));
    }
    if (count == 0) break;
    read.text.append(buffer, static_cast<size_t>(count));
  }
  ::close(file);
  if (status.st_size > off_t{Store::kMaxFileBytes} || read.text.size() > Store::kMaxFileBytes) {
    read.kind = StoreFile::Kind::TooLarge;
    read.text.clear();
  }
  return read;
}

// Opens a new file for the store's next contents beside it, under a name of its own. It is made
// exclusively and never through a link: whatever already lies at a name (a link planted to make the game
// overwrite another file, a leftover of a killed run) is passed by for the next name.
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
void syncFolder(const std::string& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

Store& Store::instance() {
  static Store store;
  return store;
}

StoreLoad Store::open(const std::string& folder) {
  folder_ = folder;
  path_ = (std::filesystem::path(folder) / kFileName).string();
  values_.clear();
  readOnly_ = false;
  const StoreFile file = readStoreFile(path_);
  switch (file.kind) {
    case StoreFile::Kind::Missing:
      return StoreLoad::Missing;
    case StoreFile::Kind::Unreadable:
      // What could not be read may still hold a child's progress: it is left as it is, and the run saves
      // nothing rather than replace it with defaults.
      readOnly_ = true;
      warn("cannot read the store '" + path_ +
           "', playing with defaults and saving nothing this run: " + file.error);
      return StoreLoad::Unreadable;
    case StoreFile::Kind::TooLarge:
      moveAside("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
      return StoreLoad::Corrupt;
    case StoreFile::Kind::Text:
      break;
  }
  ParsedStore parsed = parseStore(file.text);
  if (!parsed.fault.empty()) {
    moveAside(parsed.fault);
    return StoreLoad::Corrupt;
  }
  values_ = std::move(parsed.values);
  return StoreLoad::Loaded;
}

void Store::moveAside(const std::string& fault) {
  const std::string stem = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
  std::string aside = stem;
  std::error_code error;
  for (int n = 1; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    if (filesChanged_) filesChanged_();
    warn("the store '" + path_ + "' is corrupt (" + fault + "), starting with defaults; it is kept as '" +
         aside + "'");
  } else {
    warn("the store '" + path_ + "' is corrupt (" + fault + "), starting with defaults: " + systemError());
  }
}

bool Store::getBool(const std::string& key) const {
  auto found = values_.find(key);
  return found != values_.end() && std::holds_alternative<bool>(found->second) &&
         std::get<bool>(found->second);
}

int32_t Store::getInt(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<int32_t>(found->second)) return 0;
  return std::get<int32_t>(found->second);
}

void Store::setBool(const std::string& key, bool value) {
  values_[key] = value;
  EventLog::instance().record("store-set", {{"key", key}, {"value", value}});
}

void Store::setInt(const std::string& key, int32_t value) {
  values_[key] = value;
  EventLog::instance().record("store-set", {{"key", key}, {"value", value}});
}

bool Store::flush() {
  EventLog::instance().record("store-flush");
  if (folder_.empty()) return true;
  if (readOnly_) return false;
  const std::string text = toText(values_, path_);
  // A file the next run would refuse as damaged is not written at all: the old one stays.
  if (text.size() > kMaxFileBytes) {
    warn("cannot write the store '" + path_ + "': it would be larger than " + std::to_string(kMaxFileBytes) +
         " bytes");
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::optional<std::string> temporary = writeSynced(path_, text);
  if (!temporary || std::rename(temporary->c_str(), path_.c_str()) != 0) {
    warn("cannot write the store '" + path_ + "': " + systemError());
    if (temporary) ::unlink(temporary->c_str());
    return false;
  }
  syncFolder(folder_);
  if (filesChanged_) filesChanged_();
  return true;
}

}  // namespace engine
