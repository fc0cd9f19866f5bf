// The JSON text of the automation protocol's answers.
#include "host/json.h"

#include <charconv>
#include <cmath>

#include "engine/base/event_log.h"

namespace host {

namespace {

// Writes JSON as text by appending to one string. Each add method calls key, which puts the comma
// and the escaped name, and then appends its value; str closes the brace on a copy, so the object
// itself stays open. Numbers go through to_chars in their own type, so 0.1f prints as 0.1.
template <class T>
std::string shortestNumber(T value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string jsonNumber(double value) {
  return shortestNumber(value);
}
std::string jsonNumber(float value) {
  return shortestNumber(value);
}

JsonObject& JsonObject::key(std::string_view key) {
  // A length of 1 is the opening brace alone, so the first field gets no comma.
  if (text_.size() > 1) text_ += ',';
  text_ += '"';
  text_ += engine::jsonEscape(std::string(key));
  text_ += "\":";
  return *this;
}

JsonObject& JsonObject::addBool(std::string_view name, bool value) {
  key(name).text_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::addInt(std::string_view name, int64_t value) {
  key(name).text_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::addNumber(std::string_view name, double value) {
  key(name).text_ += jsonNumber(value);
  return *this;
}

JsonObject& JsonObject::addString(std::string_view name, std::string_view value) {
  key(name).text_ += '"' + engine::jsonEscape(std::string(value)) + '"';
  return *this;
}

// The text is appended unchecked and unescaped, so the caller must pass complete JSON.
JsonObject& JsonObject::addRaw(std::string_view name, std::string_view json) {
  key(name).text_ += json;
  return *this;
}

std::string okAnswer() {
  return JsonObject().addBool("ok", true).str();
}

std::string errorAnswer(std::string_view error) {
  return JsonObject().addBool("ok", false).addString("error", error).str();
}

}  // namespace host
