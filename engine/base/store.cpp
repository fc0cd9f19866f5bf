// The persistent store: its file format, strict parsing, and the crash-safe flush.
#include "engine/base/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/base/unicode.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::variant<bool, int32_t>>;

// The file is one flat JSON object, a key per line: {"SeqHint":true,"TotalCoin":-5}. The parser accepts
// exactly that shape and nothing else, so that any damage reads as corrupt instead of half a store.
class Parser final {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<Values> parse() {
    Values values;
    skipSpace();
    if (!take('{')) return std::nullopt;
    skipSpace();
    if (!take('}')) {
      do {
        skipSpace();
        auto key = string();
        skipSpace();
        if (!key || !take(':')) return std::nullopt;
        skipSpace();
        auto value = this->value();
        if (!value || !values.emplace(std::move(*key), *value).second) return std::nullopt;
        skipSpace();
      } while (take(','));
      if (!take('}')) return std::nullopt;
    }
    skipSpace();
    if (at_ != text_.size()) return std::nullopt;
    return values;
  }

 private:
  bool take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool takeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  void skipSpace() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }

  std::optional<char32_t> hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  // The code point of a \u escape, joining a surrogate pair.
  std::optional<char32_t> unicodeEscape() {
    auto high = hex4();
    if (!high || (*high >= 0xDC00 && *high <= 0xDFFF)) return std::nullopt;
    if (*high < 0xD800 || *high > 0xDBFF) return high;
    if (!takeWord("\\u")) return std::nullopt;
    auto low = hex4();
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
  }

  std::optional<std::string> string() {
    static constexpr std::string_view kEscaped = "\"\\/bfnrt";
    static constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    if (!take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char kind = text_[at_++];
      if (kind == 'u') {
        auto codePoint = unicodeEscape();
        if (!codePoint) return std::nullopt;
        appendUtf8(out, *codePoint);
      } else if (auto index = kEscaped.find(kind); index != std::string_view::npos) {
        out += kMeant[index];
      } else {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<std::variant<bool, int32_t>> value() {
    if (takeWord("true")) return true;
    if (takeWord("false")) return false;
    const bool negative = take('-');
    const size_t start = at_;
    int64_t magnitude = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      magnitude = magnitude * 10 + (text_[at_++] - '0');
      if (magnitude > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    const size_t digits = at_ - start;
    if (digits == 0 || (digits > 1 && text_[start] == '0')) return std::nullopt;
    const int64_t number = negative ? -magnitude : magnitude;
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(number);
  }

  std::string_view text_;
  size_t at_ = 0;
};

std::string toText(const Values& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    text += text.size() > 1 ? ",\n\"" : "\n\"";
    text += jsonEscape(key) + "\":";
    text += std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                : std::to_string(std::get<int32_t>(value));
  }
  return text + "\n}\n";
}

std::string systemError() {
  return std::strerror(errno);
}

// Reads the whole file; nullopt with errno set when it cannot.
std::optional<std::string> readAll(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      ::close(file);
      errno = error;
      return std::nullopt;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<size_t>(count));
  }
  ::close(file);
  return text;
}

// Writes `text` to a new file and syncs it to disk before returning true.
bool writeSynced(const std::string& path, const std::string& text) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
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
  errno = error;
  return synced && closed;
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
  auto text = readAll(path_);
  if (!text) {
    if (errno == ENOENT) return StoreLoad::Missing;
    warn("cannot read the store '" + path_ + "', starting with defaults: " + systemError());
    return StoreLoad::Unreadable;
  }
  auto values = Parser(*text).parse();
  if (!values) {
    moveAside();
    return StoreLoad::Corrupt;
  }
  values_ = std::move(*values);
  return StoreLoad::Loaded;
}

void Store::moveAside() {
  const std::string stem = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
  std::string aside = stem;
  std::error_code error;
  for (int n = 1; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    warn("the store '" + path_ + "' is corrupt, starting with defaults; it is kept as '" + aside + "'");
  } else {
    warn("the store '" + path_ + "' is corrupt, starting with defaults: " + systemError());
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
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::string temporary = path_ + ".new";
  if (!writeSynced(temporary, toText(values_)) || std::rename(temporary.c_str(), path_.c_str()) != 0) {
    warn("cannot write the store '" + path_ + "': " + systemError());
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder_);
  return true;
}

}  // namespace engine
