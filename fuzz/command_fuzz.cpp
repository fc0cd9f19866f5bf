// libFuzzer target: the automation protocol's command lines from hostile bytes, split and parsed.
//
// Opt-in, with clang; not part of `make test`. How to build and run: the README's "Fuzzing" section.
// Every line comes out as a command within its bounds, an error that quotes little, or nothing at all.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "host/command.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// An error names what it refuses in a few dozen characters, whatever the line.
constexpr size_t kLongestError = 200;

bool isTouchPoint(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= host::kMaxTouchCoordinate &&
         std::fabs(y) <= host::kMaxTouchCoordinate;
}

void checkCommand(const host::Command& command) {
  if (const auto* step = std::get_if<host::command::Step>(&command)) require(step->frames >= 0);
  if (const auto* touch = std::get_if<host::command::Touch>(&command))
    require(isTouchPoint(touch->x, touch->y) && touch->finger >= 0 &&
            touch->finger <= host::command::kMaxFinger);
  if (const auto* tap = std::get_if<host::command::Tap>(&command))
    require(isTouchPoint(tap->x, tap->y) && tap->finger >= 0 && tap->finger <= host::command::kMaxFinger);
  if (const auto* key = std::get_if<host::command::Key>(&command)) require(host::isKeyName(key->name));
  if (const auto* shot = std::get_if<host::command::Shot>(&command)) require(!shot->file.empty());
  if (const auto* resize = std::get_if<host::command::Resize>(&command))
    require(resize->width >= 1 && resize->height >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  host::CommandLines lines(in);
  std::string line;
  for (host::CommandLines::Read read; (read = lines.next(line)) != host::CommandLines::Read::End;) {
    require(line.size() <= host::kMaxCommandLineBytes);
    if (read == host::CommandLines::Read::TooLong) {
      require(line.size() == host::kMaxCommandLineBytes && host::tooLongError(line).size() <= kLongestError);
      continue;
    }
    require(line.find('\n') == std::string::npos);
    const host::ParsedCommand parsed = host::parseCommand(line);
    require(!(parsed.command && !parsed.error.empty()));
    require(parsed.error.size() <= kLongestError);
    if (parsed.command) checkCommand(*parsed.command);
  }
  return 0;
}
