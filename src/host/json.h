// Building the one-line JSON objects that the automation protocol answers with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The shortest text that reads back as the same number; null for infinities and NaN, which JSON lacks.
std::string jsonNumber(double value);
std::string jsonNumber(float value);

// Fields in the order they are added: JsonObject().addBool("ok", true).str() == R"({"ok":true})".
class JsonObject final {
 public:
  JsonObject& addBool(std::string_view key, bool value);
  JsonObject& addInt(std::string_view key, int64_t value);
  JsonObject& addNumber(std::string_view key, double value);
  JsonObject& addString(std::string_view key, std::string_view value);
  // `json` is already JSON text (an object, an array).
  JsonObject& addRaw(std::string_view key, std::string_view json);
  std::string str() const { return text_ + "}"; }

 private:
  JsonObject& key(std::string_view key);

  std::string text_ = "{";
};

// {"ok":true}
std::string okAnswer();
// {"ok":false,"error":"..."}
std::string errorAnswer(std::string_view error);

}  // namespace host
