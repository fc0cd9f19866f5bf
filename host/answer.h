// The automation protocol's answers: one JSON object on one line each.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace host {

// Keys stay in the order they are added, the order the protocol shows them in.
using Json = nlohmann::ordered_json;

// A number as the protocol writes it: the shortest text that reads back as the same value, a whole number
// without a fraction, and null for infinities and NaN, which JSON lacks.
Json jsonNumber(double value);
Json jsonNumber(float value);

// One line of JSON; bytes that are not UTF-8 become U+FFFD instead of breaking the line.
std::string oneLine(const Json& json);

// {"ok":true}
std::string okAnswer();
// {"ok":true,"KEY":VALUE}
std::string okAnswer(const std::string& key, Json value);
// {"ok":false,"error":"..."}
std::string errorAnswer(std::string_view error);

}  // namespace host
